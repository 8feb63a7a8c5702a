// Settings keys: every key is named once, in the settings module. The sources outside
// it reach the store only through the key constants, never by a spelled-out section or
// key.
#include "core/engine/settingkeys.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace tf;

namespace {

QString sourceRoot() {
    return QFileInfo(QFINDTESTDATA("../../src/main.cpp")).absolutePath();
}

// The files of the settings module, relative to src/.
const QStringList kSettingsModule = {"core/engine/settingkeys.h", "core/engine/settingkeys.cpp",
                                     "core/engine/settingsstore.h",
                                     "core/engine/settingsstore.cpp"};

struct Literal {
    int line = 0;
    QString text;
};

// A source without its comments; string and character literals stay as they are and
// are also listed (their text without escapes resolved) with their lines.
struct Source {
    QString code;
    QList<Literal> literals;
};

Source scan(const QString& text) {
    Source s;
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (c == '/' && next == '/') {
            while (i < text.size() && text[i] != '\n')
                ++i;
            --i;
            continue;
        }
        if (c == '/' && next == '*') {
            for (i += 2; i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/'); ++i)
                if (text[i] == '\n') s.code += '\n', ++line;
            ++i;
            continue;
        }
        if (c == '"' || c == '\'') {
            Literal lit{line, QString()};
            s.code += c;
            for (++i; i < text.size() && text[i] != c; ++i) {
                if (text[i] == '\\' && i + 1 < text.size()) {
                    s.code += text[i];
                    lit.text += text[i];
                    ++i;
                }
                s.code += text[i];
                lit.text += text[i];
            }
            s.code += c;
            if (c == '"') s.literals.append(lit);
            continue;
        }
        if (c == '\n') ++line;
        s.code += c;
    }
    return s;
}

// The top-level arguments of the call whose "(" is at open.
QStringList arguments(const QString& code, qsizetype open) {
    QStringList args{QString()};
    int depth = 0;
    bool inString = false;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            args.last() += c;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '(' || c == '[' || c == '{') {
            if (depth++ == 0) continue;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) break;
        } else if (c == ',' && depth == 1) {
            args.append(QString());
            continue;
        }
        args.last() += c;
    }
    return args;
}

struct SourceFile {
    QString path; // relative to src/
    Source source;
};

QList<SourceFile> sourcesOutsideSettingsModule() {
    QList<SourceFile> out;
    const QString root = sourceRoot();
    QDirIterator it(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        if (kSettingsModule.contains(rel)) continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        out.append({rel, scan(QString::fromUtf8(f.readAll()))});
    }
    return out;
}

int lineAt(const QString& code, qsizetype at) {
    return int(code.left(at).count('\n')) + 1;
}

} // namespace

class TstSettingKeys : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void scannerSeesCallsAndLiterals() {
        const Source s = scan("// WriteSetting(\"a\", \"b\", v);\n/* \"Skipped\" */ "
                              "x = ReadSetting(OptionsSection, f(\"In\", 1), \"d\");\n");
        QCOMPARE(s.literals.size(), 2);
        QCOMPARE(s.literals[0].text, QString("In"));
        QCOMPARE(s.literals[0].line, 2);
        const qsizetype call = s.code.indexOf("ReadSetting(");
        QCOMPARE(arguments(s.code, call + 11),
                 QStringList({"OptionsSection", " f(\"In\", 1)", " \"d\""}));
        QVERIFY(!s.code.contains("WriteSetting"));
    }

    // The store's own functions take a section and a key; outside the settings module
    // neither may be spelled out ("Options", "RecentFile" + n, ...).
    void noSectionOrKeySpelledOutInAStoreCall() {
        static const QRegularExpression call(
            "\\b(ReadSetting|WriteSetting|SettingExists|DeleteSetting|ListSettings|"
            "ReadIntSetting|ReadDoubleSetting|ReadColorSetting)\\s*\\(");
        QStringList wrong;
        int calls = 0;
        for (const SourceFile& f : sourcesOutsideSettingsModule()) {
            auto it = call.globalMatch(f.source.code);
            while (it.hasNext()) {
                const auto m = it.next();
                ++calls;
                const QStringList args = arguments(f.source.code, m.capturedEnd() - 1);
                if (args.value(0).contains('"') || args.value(1).contains('"'))
                    wrong << f.path + ":" +
                                 QString::number(lineAt(f.source.code, m.capturedStart())) + " " +
                                 m.captured(1) + "(" + args.join(',') + ")";
            }
        }
        QVERIFY(calls > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // No text outside the settings module is the name of a key: the names live in the
    // key constants alone.
    void noKeyNameSpelledOutElsewhere() {
        QStringList names;
        for (const SettingKey& k : AllSettingKeys())
            names << k.name;
        QStringList wrong;
        for (const SourceFile& f : sourcesOutsideSettingsModule())
            for (const Literal& l : f.source.literals)
                if (names.contains(l.text))
                    wrong << f.path + ":" + QString::number(l.line) + " \"" + l.text + "\"";
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // The store matches names without regard to case: two constants for one key
    // would give it two defaults.
    void eachKeyIsNamedOnce() {
        QSet<QString> seen;
        for (const SettingKey& k : AllSettingKeys()) {
            const QString id = QString(k.section).toLower() + "/" + QString(k.name).toLower();
            QVERIFY2(!seen.contains(id), qPrintable(id));
            seen.insert(id);
        }
    }

    // Typed built-in values derive from the key texts.
    void typedDefaultsFollowTheText() {
        QCOMPARE(DefaultNumber(SettingKey{"", "", "-2147483648"}), qint64(-2147483648LL));
        QCOMPARE(DefaultNumber(key::TagFormColor), qint64(16776960));
        QCOMPARE(DefaultDecimal(SettingKey{"", "", "12.75"}), 12.75);
        QCOMPARE(DefaultDecimal(SettingKey{"", "", "3"}), 3.0);
        QCOMPARE(DefaultDecimal(key::PrtTopMargin), 0.5);
        QVERIFY(DefaultFlag(key::InternalBrowser));
        QVERIFY(DefaultFlag(key::HexColors));
        QVERIFY(!DefaultFlag(key::ExternalBrowser));
        QVERIFY(!DefaultFlag(key::TagsUpperCase));
        QVERIFY(!DefaultFlag(SettingKey{"", "", "Trueish"}));
    }
};

QTEST_GUILESS_MAIN(TstSettingKeys)
#include "tst_settingkeys.moc"
