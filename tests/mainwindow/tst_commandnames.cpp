// Commands are named once (mainwindow/commandnames.h) and every name the program uses
// is one the action table defines: the constants, every name still written as text in
// a look-up or registration anywhere in src/, and the frame's answer to a name it does
// not have.
#include "core/engine/failure.h"
#include "mainwindow/actiontable.h"
#include "mainwindow/commandnames.h"
#include "mainwindow/commandregistry.h"
#include "mainwindow/mditagforge.h"
#include "support/testenv.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace tf;

namespace {

QString sourceRoot() {
    return QFileInfo(QFINDTESTDATA("../../src/main.cpp")).absolutePath();
}

QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The names one namespace of commandnames.h gives, as written there.
QStringList namesIn(const QString& header, const QString& ns) {
    const int from = header.indexOf("namespace " + ns + " {");
    const int to = header.indexOf("} // namespace " + ns, from);
    static const QRegularExpression literal(QStringLiteral("\"([^\"]+)\""));
    QStringList out;
    for (const auto& m : literal.globalMatch(header.mid(from, to - from)))
        out << m.captured(1);
    return out;
}

bool isButtonKey(const QString& key) {
    for (const ActionDef& d : ActionTable())
        if (d.kind == ActionDef::Button && d.name == key) return true;
    return false;
}

bool isToolbar(const QString& name) {
    return ToolbarNames().contains(name) || name == QLatin1String(bar::picSlim);
}

} // namespace

class TstCommandNames : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void everyConstantIsDefinedByTheTable() {
        const QString header = readAll(sourceRoot() + "/mainwindow/commandnames.h");
        const QStringList commands = namesIn(header, "cmd");
        QVERIFY(commands.size() > 100);
        for (const QString& name : commands) {
            const ActionDef* d = FindActionDef(name);
            QVERIFY2(d && d->kind != ActionDef::Button, qPrintable(name));
        }
        for (const QString& name : namesIn(header, "bar"))
            QVERIFY2(isToolbar(name), qPrintable(name));
        for (const QString& key : namesIn(header, "btn"))
            QVERIFY2(isButtonKey(key), qPrintable(key));
    }

    void everyTableEntryIsNamedByAConstant() {
        const QString header = readAll(sourceRoot() + "/mainwindow/commandnames.h");
        const QStringList commands = namesIn(header, "cmd");
        const QStringList keys = namesIn(header, "btn");
        for (const ActionDef& d : ActionTable()) {
            if (d.name.isEmpty()) continue; // an unnamed separator
            if (d.kind == ActionDef::Button)
                QVERIFY2(keys.contains(d.name), qPrintable(d.name));
            else
                QVERIFY2(commands.contains(d.name), qPrintable(d.name));
        }
    }

    // A name written as text where an item, menu, button, toolbar or command is looked up
    // or registered must be one the table defines.
    void namesWrittenAsTextInTheSourcesResolve() {
        // frame->action("..."), m->button("...", "..."), RegisterCommand("..."),
        // CommandRegistrar reg("...") and the like.
        static const QRegularExpression use(QStringLiteral(
            "(?:(?:->|\\.)(action|menu|button|toolbar)|\\b(RegisterCommand|HasCommand|"
            "RunCommand|CommandRegistrar\\s+\\w+))\\(\\s*\"([^\"]*)\"(?:\\s*,\\s*\"([^\"]*)\")?"));
        QStringList wrong;
        QDirIterator it(sourceRoot(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            for (const auto& m : use.globalMatch(readAll(path))) {
                const QString kind = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
                const QString name = m.captured(3);
                bool ok = false;
                if (kind == "action" || kind == "menu")
                    ok = FindActionDef(name) != nullptr;
                else if (kind == "button")
                    ok = m.captured(4).isEmpty() ? isButtonKey(name)
                                                 : isToolbar(name) && isButtonKey(m.captured(4));
                else if (kind == "toolbar")
                    ok = isToolbar(name);
                else
                    ok = IsCommandName(name);
                if (!ok) wrong << QDir(sourceRoot()).relativeFilePath(path) + ": " + m.captured(0);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    void commandsAreItemsOrButtonKeys() {
        QVERIFY(IsCommandName(cmd::mnuTableItem));
        QVERIFY(IsCommandName(btn::Copy));     // a button with a command of its own
        QVERIFY(!IsCommandName(cmd::mnuFile)); // a menu runs nothing
        QVERIFY(!IsCommandName("mnuTabelItem"));
        for (const QString& id : RegisteredCommands())
            QVERIFY2(IsCommandName(id), qPrintable(id));
    }

#ifdef QT_NO_DEBUG
    // (A debug build stops at an assertion instead.)
    void theFrameRefusesANameItDoesNotHave() {
        test::TestEnv env;
        MDITagforge frame;
        QCOMPARE(frame.action(cmd::mnuSaveItem)->objectName(), QString(cmd::mnuSaveItem));
        QVERIFY_THROWS_EXCEPTION(Failure, frame.action("mnuSaveItm"));
        QVERIFY_THROWS_EXCEPTION(Failure, frame.menu("mnuEditt"));
        QVERIFY_THROWS_EXCEPTION(Failure, frame.button("Sve"));
        QVERIFY_THROWS_EXCEPTION(Failure, frame.toolbar("ToolbarStd"));
    }
#endif
};

QTEST_MAIN(TstCommandNames)
#include "tst_commandnames.moc"
