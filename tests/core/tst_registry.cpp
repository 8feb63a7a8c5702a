// Option readers, built-in defaults, pending display options and number parsing.
#include "core/engine/appglobals.h"
#include "core/engine/failure.h"
#include "core/engine/registry.h"
#include "core/engine/settingsstore.h"
#include "support/engine/engineenv.h"

#include <QtTest>

using namespace tf;

namespace {
// The display options that wait for the next start under the prefix "New".
const QStringList kDisplayKeys = {
    "EditorFontName",  "EditorFontSize", "EditorFontItalic", "EditorFontBold", "EditorFontColor",
    "EditorBackColor", "TagLinkColor",   "TagParColor",      "TagImgColor",    "TagCommentColor",
    "TagFontColor",    "TagTableColor",  "TagFormColor",     "TagOtherColor"};
} // namespace

// Most tests open a test::EngineEnv before touching the store. The checks assume it starts empty:
// emptyStoreAnswersDefaults ends by asserting that SettingsStoreEmpty still holds.
class TstRegistry : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // With nothing stored, each reader answers its built-in text. FillDefaults runs first so that
    // the Defaults values the readers may fall back on are the built-in ones, even if another test
    // changed them.
    void emptyStoreAnswersDefaults() {
        test::EngineEnv env;
        FillDefaults();
        QCOMPARE(ExtWebPagesValue(), QString("*.htm;*.html;*.shtml;*.asp;*.sml"));
        QCOMPARE(ExtScriptsValue(), QString("*.js;*.vbs;*.pl;*.cgi"));
        QCOMPARE(ExtImagesValue(), QString("*.gif;*.jpg;*.jpeg;*.jfif;*.png;*.bmp;*.tiff;*.tif"));
        QCOMPARE(ExtStylesheetsValue(), QString("*.css"));
        QCOMPARE(ExtVideosValue(), QString("*.mpg;*.mpeg;*.mov;*.qt;*.moov;*.movie;*.avi"));
        QCOMPARE(ExtSoundsValue(), QString("*.mid;*.midi;*.rmi;*.wav;*.au;*.aif;*.aiff;*.snd"));
        QCOMPARE(EditorFontColorValue(), quint32(16777215));
        QVERIFY(ColorInsertedTagsOn());
        QVERIFY(ClosingParTagOn());
        // Setting the global to true first shows that RefreshTagsUpperCase both returns the stored
        // flag and overwrites TagsUpperCaseFlag with it. Here that is the default false, not the
        // old value.
        TagsUpperCaseFlag = true;
        QVERIFY(!RefreshTagsUpperCase());
        QVERIFY(!TagsUpperCaseFlag);
        // HexColorsOn takes the flag by reference. Starting from false shows that the default "1"
        // turns it on.
        bool hex = false;
        HexColorsOn(hex);
        QVERIFY(hex);
        QCOMPARE(PreferredBrowser(), QString("internal"));
        QCOMPARE(DefaultDirValue(), ProgramFolder);
        QVERIFY(SettingsStoreEmpty()); // reading never writes
    }

    // Defaults is global state. Changing two fields first proves that FillDefaults writes every
    // built-in value back rather than only filling blanks. For example, 0xFF8080 = 255*65536 +
    // 128*256 + 128 = 16744576, the TagLinkColor text that the first start writes.
    void fillDefaultsRestoresBuiltInValues() {
        Defaults.editorFontName = "Arial";
        Defaults.tagTableColor = 1;
        FillDefaults();
        QCOMPARE(Defaults.editorFontName, QString("Courier New"));
        QCOMPARE(Defaults.tagTableColor, quint32(255));
        QCOMPARE(Defaults.tagLinkColor, quint32(0xFF8080));
        QCOMPARE(Defaults.prtLeftMargin, 0.5f);
    }

    // WriteDefaultOptions writes exactly these keys in exactly this order. None of the "New"
    // pending display keys is among them. Flags are written in two styles: "True"/"False" for the
    // font style and browser keys, and "0"/"1" for the rest.
    void firstStartWritesEveryOptionExceptPendingAndStartupFile() {
        test::EngineEnv env;
        WriteDefaultOptions();
        QList<QPair<QString, QString>> expected = {
            {"EditorFontName", "Courier New"},
            {"EditorFontSize", "10"},
            {"EditorFontItalic", "False"},
            {"EditorFontBold", "False"},
            {"EditorFontColor", "16777215"},
            {"EditorBackColor", "986895"},
            {"TagLinkColor", "16744576"},
            {"TagParColor", "65408"},
            {"TagImgColor", "8421631"},
            {"TagCommentColor", "12632256"},
            {"TagFontColor", "8454143"},
            {"TagTableColor", "255"},
            {"TagFormColor", "16776960"},
            {"TagOtherColor", "33023"},
            {"TagsUpperCase", "0"},
            {"UppTagWhileTyping", "0"},
            {"HexColors", "1"},
            {"ClosingParTag", "1"},
            {"ColorInsertedTags", "1"},
            {"ColorTypedTags", "1"},
            {"ColorTagsOnOpen", "1"},
            {"OfferFormatPage", "1"},
            {"CompleteWhileTyping", "1"},
            {"InternalBrowser", "True"},
            {"ExternalBrowser", "False"},
            {"IntBrowserViewing", "FullScreen"},
            {"BeforeViewSave", "0"},
            {"StartupWith", "0"},
            {"ReopenSession", "1"},
            {"Default Template", "Use default"},
            {"DefaultDir", ProgramFolder},
            {"DefaultEmailAddr", "you@example.com"},
            {"ExtWebPages", "*.htm;*.html;*.shtml;*.asp;*.sml"},
            {"ExtScripts", "*.js;*.vbs;*.pl;*.cgi"},
            {"ExtImages", "*.gif;*.jpg;*.jpeg;*.jfif;*.png;*.bmp;*.tiff;*.tif"},
            {"ExtStylesheets", "*.css"},
            {"ExtVideos", "*.mpg;*.mpeg;*.mov;*.qt;*.moov;*.movie;*.avi"},
            {"ExtSounds", "*.mid;*.midi;*.rmi;*.wav;*.au;*.aif;*.aiff;*.snd"},
            {"PrtLeftMargin", "0.5"},
            {"PrtRightMargin", "0.5"},
            {"PrtTopMargin", "0.5"},
            {"PrtBottomMargin", "0.5"},
            {"PrtPrintInColor", "1"},
            {"PrtDefaultLandscape", "0"},
            {"PrtResolution", "3"},
            {"CheckAfterSave", "0"},
            {"CheckShowWarnings", "1"},
            {"CheckDefaultDoctype", "HTML5"},
        };
        // ListSettings gives key/value pairs in stored order, so comparing whole lists fails on an
        // extra or missing key, a changed text or a changed order.
        QCOMPARE(ListSettings("Options"), expected);
    }

    // ApplyPendingSettings copies each "New" value onto its plain key and then deletes the pending
    // keys. Pending copies of unchanged values keep those values, as TagParColor does with 65408.
    void pendingDisplayOptionsBecomeCurrent() {
        test::EngineEnv env;
        WriteDefaultOptions();
        // The options dialog writes all 14 pending keys when only the link colour changed.
        for (const QString& k : kDisplayKeys)
            WriteSetting("Options", "New" + k, ReadSetting("Options", k));
        // These are written after the loop, so only these two pending values differ from the
        // current ones.
        WriteSetting("Options", "NewTagLinkColor", "255");
        WriteSetting("Options", "NewEditorFontName", "Monospace");
        ApplyPendingSettings();
        QCOMPARE(ReadSetting("Options", "TagLinkColor"), QString("255"));
        QCOMPARE(ReadSetting("Options", "EditorFontName"), QString("Monospace"));
        QCOMPARE(ReadSetting("Options", "TagParColor"), QString("65408"));
        for (const QString& k : kDisplayKeys)
            QVERIFY2(!SettingExists("Options", "New" + k), qPrintable(k));
    }

    // A pending key that holds empty text counts as nothing pending. No key is copied, and the
    // pending key is not deleted.
    void pendingKeysAllEmptyChangeNothing() {
        test::EngineEnv env;
        WriteSetting("Options", "TagLinkColor", "1");
        WriteSetting("Options", "NewTagLinkColor", "");
        ApplyPendingSettings();
        QCOMPARE(ReadSetting("Options", "TagLinkColor"), QString("1"));
        QVERIFY(SettingExists("Options", "NewTagLinkColor"));
    }

    // One non-empty pending key makes all fourteen be copied. EditorFontSize held "12" and had no
    // pending key, so it ends up as empty text.
    void onePendingKeyCopiesAllFourteen() {
        test::EngineEnv env;
        WriteSetting("Options", "EditorFontSize", "12");
        WriteSetting("Options", "NewTagImgColor", "7");
        ApplyPendingSettings();
        QCOMPARE(ReadSetting("Options", "TagImgColor"), QString("7"));
        // Absent pending keys read as empty text and are written as such.
        QVERIFY(SettingExists("Options", "EditorFontSize"));
        // The default "10" is not returned. A key that exists with empty text answers that text
        // rather than the default.
        QCOMPARE(ReadSetting("Options", "EditorFontSize", "10"), QString(""));
        QVERIFY(!SettingExists("Options", "NewTagImgColor"));
    }

    // After blanks are trimmed, only "1" sets the flag and "0" clears it. Other numbers, such as 2
    // and -1, leave the caller's value as it was.
    void hexColorsFlag_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("1 sets") << "1" << false << true;
        QTest::newRow("0 clears") << "0" << true << false;
        QTest::newRow("2 leaves true") << "2" << true << true;
        QTest::newRow("2 leaves false") << "2" << false << false;
        QTest::newRow("-1 leaves") << "-1" << false << false;
        QTest::newRow("blanks around") << " 1 " << false << true;
    }
    void hexColorsFlag() {
        QFETCH(QString, stored);
        QFETCH(bool, before);
        QFETCH(bool, after);
        test::EngineEnv env;
        WriteSetting("Options", "HexColors", stored);
        // The flag starts at the row's "before" value, so the rows can show it left unchanged.
        bool flag = before;
        HexColorsOn(flag);
        QCOMPARE(flag, after);
    }

    // Both the section and the key match without regard to case. The second write replaces the
    // first entry instead of adding one, so Options lists a single key even though it was first
    // written under "options".
    void keysMatchWithoutLetterCase() {
        test::EngineEnv env;
        WriteSetting("options", "ExtStyleSheets", "*.css;*.less");
        QCOMPARE(ExtStylesheetsValue(), QString("*.css;*.less"));
        WriteSetting("Options", "EXTSTYLESHEETS", "*.scss");
        QCOMPARE(ListSettings("Options").size(), 1);
        QCOMPARE(ExtStylesheetsValue(), QString("*.scss"));
    }

    // Unlike HexColors, these readers are on only for one exact text: "1" for the numeric flags
    // and "True" for InternalBrowser. So "True" turns ColorInsertedTags off, and "2" turns
    // TagsUpperCase off instead of leaving it.
    void flagsCompareExactly_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("inserted 1") << "ColorInsertedTags"
                                    << "1" << true;
        QTest::newRow("inserted 0") << "ColorInsertedTags"
                                    << "0" << false;
        QTest::newRow("inserted True") << "ColorInsertedTags"
                                       << "True" << false;
        QTest::newRow("closing p 0") << "ClosingParTag"
                                     << "0" << false;
        QTest::newRow("upper 1") << "TagsUpperCase"
                                 << "1" << true;
        QTest::newRow("upper 2") << "TagsUpperCase"
                                 << "2" << false;
        QTest::newRow("browser False") << "InternalBrowser"
                                       << "False" << false;
        QTest::newRow("browser True") << "InternalBrowser"
                                      << "True" << true;
    }
    // Each flag has its own reader, so the row's key picks which reader is checked.
    void flagsCompareExactly() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(bool, on);
        test::EngineEnv env;
        WriteSetting("Options", key, stored);
        if (key == "ColorInsertedTags") QCOMPARE(ColorInsertedTagsOn(), on);
        if (key == "ClosingParTag") QCOMPARE(ClosingParTagOn(), on);
        if (key == "TagsUpperCase") {
            QCOMPARE(RefreshTagsUpperCase(), on);
            QCOMPARE(TagsUpperCaseFlag, on);
        }
        // PreferredBrowser maps the InternalBrowser flag to the text "internal" or "external".
        if (key == "InternalBrowser")
            QCOMPARE(PreferredBrowser(), QString(on ? "internal" : "external"));
    }

    // Text that is not a number, including empty text, throws Failure 13 instead of falling back
    // to a default. So "yes" in HexColors throws, while "2" leaves the flag alone. 99999999999 is
    // larger than 4294967295, the largest unsigned 32-bit value, and throws Failure 6 instead.
    void numbersThatDoNotParseFail_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("number");
        QTest::newRow("letters in colour") << "EditorFontColor"
                                           << "white" << 13;
        QTest::newRow("empty colour") << "EditorFontColor"
                                      << "" << 13;
        QTest::newRow("letters in HexColors") << "HexColors"
                                              << "yes" << 13;
        QTest::newRow("colour too large") << "EditorFontColor"
                                          << "99999999999" << 6;
    }
    void numbersThatDoNotParseFail() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, number);
        test::EngineEnv env;
        WriteSetting("Options", key, stored);
        // QFAIL is reached only if the reader returns without throwing. An exception of another
        // type is not caught here.
        try {
            bool flag = false;
            if (key == "HexColors")
                HexColorsOn(flag);
            else
                EditorFontColorValue();
            QFAIL("no failure");
        } catch (const Failure& f) {
            QCOMPARE(f.number, number);
            // The description is checked only for the mismatch rows, where its text is known.
            if (number == 13) QCOMPARE(f.description, QString("Type mismatch"));
        }
    }

    // A leading period with no digit before it still parses, so ".5" reads as 0.5.
    void numbersParse_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("value");
        QTest::newRow("leading period") << ".5" << 0.5;
        QTest::newRow("decimal") << "0.75" << 0.75;
        QTest::newRow("integer") << "1" << 1.0;
    }
    void numbersParse() {
        QFETCH(QString, stored);
        QFETCH(double, value);
        test::EngineEnv env;
        WriteSetting("Options", "PrtLeftMargin", stored);
        // The key is stored, so the default 9 must never be the answer.
        QCOMPARE(ReadDoubleSetting("Options", "PrtLeftMargin", 9), value);
    }
};

QTEST_GUILESS_MAIN(TstRegistry)
#include "tst_registry.moc"
