// Commands are named once (core/commandnames.h) and every name the program uses
// is one the action table defines: the constants, every name still written as text in
// a look-up or registration anywhere in src/, and the frame's answer to a name it does
// not have.
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/failure.h"
#include "mainwindow/actiontable.h"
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
    void everyListedNameIsDefinedByTheTable() {
        QVERIFY(MenuNames().size() > 100);
        for (const QString& name : MenuNames()) {
            const ActionDef* d = FindActionDef(name);
            QVERIFY2(d && d->kind != ActionDef::Button, qPrintable(name));
        }
        for (const QString& name : BarNames())
            QVERIFY2(isToolbar(name), qPrintable(name));
        for (const QString& key : ButtonKeys())
            QVERIFY2(isButtonKey(key), qPrintable(key));
        QCOMPARE(QString(btn::HTMLHelp), QString("HTML Help"));
        QCOMPARE(QString(cmd::mnuRecentFile[4]), QString("mnuRecentFile4"));
    }

    void everyTableEntryIsNamedByTheList() {
        for (const ActionDef& d : ActionTable()) {
            if (d.name.isEmpty()) continue; // an unnamed separator
            if (d.kind == ActionDef::Button)
                QVERIFY2(ButtonKeys().contains(d.name), qPrintable(d.name));
            else
                QVERIFY2(MenuNames().contains(d.name), qPrintable(d.name));
        }
    }

    // A name written as text where an item, menu, button, toolbar or command is looked up
    // or registered must be one the table defines.
    void namesWrittenAsTextInTheSourcesResolve() {
        // frame->action("..."), m->button("...", "..."), commands.Register("..."),
        // RunCommand("...") and the like.
        static const QRegularExpression use(QStringLiteral(
            "(?:(?:->|\\.)(action|menu|button|toolbar|Register|Has|Run)|\\b(RegisterCommand|"
            "HasCommand|RunCommand))\\(\\s*\"([^\"]*)\"(?:\\s*,\\s*\"([^\"]*)\")?"));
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
