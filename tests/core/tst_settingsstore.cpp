// The settings store shared by every running copy of the program.
#include "core/engine/settingsstore.h"
#include "support/engine/engineenv.h"

#include <QtTest>

using namespace tf;

// Each test builds its own test::EngineEnv before it reads or writes a setting, so no test sees
// values left by another.
class TstSettingsStore : public QObject {
    Q_OBJECT

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

  private Q_SLOTS:
    // A later read must see the outside value of 0. A later write must keep TagsUpperCase=1, which
    // this copy never set, so a write merges with what is in the file.
    void changesByAnotherCopyAreReadAndKept() {
        test::EngineEnv env;
        WriteSetting("Options", "HexColors", "1");
        QCOMPARE(ReadSetting("Options", "HexColors"), QString("1"));
        // Another copy of the program rewrites the file.
        writeFile(SettingsFile(), "[Options]\nHexColors=0\nTagsUpperCase=1\n\n");
        QCOMPARE(ReadSetting("Options", "HexColors"), QString("0"));
        WriteSetting("RecentFiles", "RecentFile1", "/x/a.htm");
        QFile f(SettingsFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.contains("TagsUpperCase=1"));
        QVERIFY(text.contains("RecentFile1=/x/a.htm"));
    }

    void valuesRoundTripThroughTheFile() {
        test::EngineEnv env;
        // The value mixes "=", a backslash, CR LF, spaces and brackets, all of which take part in
        // the layout of a settings line.
        const QString odd = "a=b\\c\r\nd [e]";
        WriteSetting("Misc", "App 1 Name", odd);
        WriteSetting("Misc", "App 1 EXE", "");
        // Pointing the store at the same file again makes the next reads come from disk.
        SetSettingsFile(SettingsFile()); // read the file afresh
        // Section and key names match whatever their case.
        QCOMPARE(ReadSetting("misc", "APP 1 NAME"), odd);
        QVERIFY(SettingExists("Misc", "App 1 EXE"));
        // A key stored with an empty value exists and answers "", not the default "def".
        QCOMPARE(ReadSetting("Misc", "App 1 EXE", "def"), QString(""));
        DeleteSetting("Misc", "app 1 exe");
        QVERIFY(!SettingExists("Misc", "App 1 EXE"));
        // Only "App 1 Name" is left in the section.
        QCOMPARE(ListSettings("Misc").size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstSettingsStore)
#include "tst_settingsstore.moc"
