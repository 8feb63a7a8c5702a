// The rules under the options dialog and printing: typed extensions, the extension
// list's stored form, the margins' quarter inches, the options written in the dialog's
// order (pending display keys), the print rectangle in twips, and the colours that
// print on white paper.
#include "core/engine/appglobals.h"
#include "core/engine/registry.h"
#include "core/engine/settingsstore.h"
#include "options/engine/basiccolors.h"
#include "options/engine/extensionrules.h"
#include "options/engine/optionsvalues.h"
#include "options/engine/printrules.h"
#include "support/engine/engineenv.h"

#include <QtTest>

using namespace tf;

namespace {
// "#RRGGBB" as a colour number 0x00BBGGRR.
quint32 bgrOf(const QString& hex) {
    // Drops the leading '#' and parses the rest as hexadecimal, so "#FF8000" gives 0xFF8000; text
    // that does not parse gives 0.
    const quint32 rgb = hex.mid(1).toUInt(nullptr, 16);
    // Swaps the outer bytes so red ends up in the low byte: 0xFF8000 becomes 0xFF | 0x8000 | 0x00
    // << 16 = 0x0080FF, the form PaperColor takes and returns.
    return (rgb >> 16) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}
} // namespace

// QTest::addColumn and QFETCH need these types registered as metatypes before they can carry them
// as row data.
Q_DECLARE_METATYPE(tf::NewExtensionCheck)
Q_DECLARE_METATYPE(tf::PrintMargins)

class TstOptionsEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row gives the raw typed text, the verdict and the normalised extension, checked against
    // an existing list of ".HTM" and ".html". Together the rows show trimming, lowercasing, an
    // added leading period and a rule of two to five letters a–z.
    void newExtensions_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<NewExtensionCheck>("check");
        QTest::addColumn<QString>("extension");
        using C = NewExtensionCheck;
        QTest::newRow("empty") << "" << C::Empty << "";
        // Text made only of spaces counts as Empty, the same as nothing typed.
        QTest::newRow("spaces") << "   " << C::Empty << "";
        // "XYZ" gains a period and is lowercased, giving ".xyz".
        QTest::newRow("three letters get a period") << "XYZ" << C::Accepted << ".xyz";
        QTest::newRow("two letters with period") << " .Ab " << C::Accepted << ".ab";
        QTest::newRow("five letters") << ".abcde" << C::Accepted << ".abcde";
        // One letter is too short and six letters are too long, while ".abcde" is accepted, so 2
        // to 5 letters pass. The extension is still returned lowercased even when rejected.
        QTest::newRow("one letter") << ".a" << C::Invalid << ".a";
        QTest::newRow("seven characters") << ".abcdef" << C::Invalid << ".abcdef";
        QTest::newRow("two periods") << ".a.b" << C::Invalid << ".a.b";
        QTest::newRow("digit") << ".mp3" << C::Invalid << ".mp3";
        // A period anywhere but the front makes the text Invalid, and no leading period is added:
        // the extension comes back as "ab.c".
        QTest::newRow("period inside") << "ab.c" << C::Invalid << "ab.c";
        // "ü" is a letter but lies outside a–z, so it is rejected.
        QTest::newRow("letter beyond a-z") << ".grü" << C::Invalid << ".grü";
        // "HTM" becomes ".htm" and matches ".HTM" in the list regardless of case, so it is
        // reported as Duplicate rather than Accepted.
        QTest::newRow("already there") << "HTM" << C::Duplicate << ".htm";
    }
    void newExtensions() {
        QFETCH(QString, typed);
        QFETCH(NewExtensionCheck, check);
        QFETCH(QString, extension);
        const NewExtension e = CheckNewExtension(typed, {".HTM", ".html"});
        QCOMPARE(e.check, check);
        QCOMPARE(e.extension, extension);
    }

    // The empty piece between ";;" is dropped and each "*" is stripped. PatternsFromExtensions
    // goes the other way, joining "*"-prefixed extensions with ';'.
    void extensionListsAndPatterns() {
        QCOMPARE(ExtensionsFromPatterns("*.htm;*.html;;*.asp"),
                 QStringList({".htm", ".html", ".asp"}));
        QCOMPARE(PatternsFromExtensions({".htm", ".xyz"}), QString("*.htm;*.xyz"));
        QStringList names;
        // The expected category names below also fix the order in which ExtensionCategories
        // returns them.
        for (const ExtensionCategory& c : ExtensionCategories())
            names << c.name;
        QCOMPARE(names, QStringList({"images", "scripts", "sounds", "videos", "web pages"}));
        // The prompt names the category inside a fixed sentence, and the two spaces before
        // "Example" are part of the expected text.
        QCOMPARE(AddExtensionPrompt("web pages"),
                 QString("Enter the extension you want to add to the web pages filetype.  "
                         "Example: .YYY"));
    }

    // A spin value counts quarter inches. 0.6 × 4 = 2.4 rounds to 2, shown as "0.5". 2.0 would be
    // 8 but is capped at 6 (1.5 inches), and negatives clamp to 0. MarginText prints spin / 4
    // without trailing zeros.
    void marginsInQuarterInches_data() {
        QTest::addColumn<double>("inches");
        QTest::addColumn<int>("spin");
        QTest::addColumn<QString>("text");
        QTest::newRow("default") << 0.5 << 2 << "0.5";
        QTest::newRow("nearest") << 0.6 << 2 << "0.5";
        QTest::newRow("three quarters") << 0.75 << 3 << "0.75";
        QTest::newRow("none") << 0.0 << 0 << "0";
        QTest::newRow("beyond the control") << 2.0 << 6 << "1.5";
        QTest::newRow("negative") << -1.0 << 0 << "0";
    }
    void marginsInQuarterInches() {
        QFETCH(double, inches);
        QFETCH(int, spin);
        QFETCH(QString, text);
        QCOMPARE(MarginSpinFor(inches), spin);
        QCOMPARE(MarginText(spin), text);
    }

    // Sets every kind of option to a non-default value, writes it, then reads the raw stored texts
    // and the whole set back.
    void optionsRoundTrip() {
        test::EngineEnv env;
        OptionsValues v;
        v.internalBrowser = false;
        v.beforeViewSave = 2;
        v.intBrowserViewing = "TileVert";
        v.editorFontName = "DejaVu Sans Mono";
        v.editorFontSize = 12;
        v.editorFontBold = true;
        // Colour numbers keep red in the low byte, so 255 is red and 16777215 is white.
        v.editorFontColor = 255;
        v.editorBackColor = 16777215;
        v.tagColors.table = 128;
        v.defaultDir = env.dir() + "/pages";
        v.startupWith = 2;
        v.startupFile = env.dir() + "/start.htm";
        v.defaultTemplate = env.dir() + "/t.htm";
        v.defaultEmailAddr = "me@example.org";
        v.hexColors = false;
        v.tagsUpperCase = true;
        v.uppTagWhileTyping = true;
        v.closingParTag = false;
        v.colorTypedTags = false;
        v.colorTagsOnOpen = false;
        v.colorInsertedTags = false;
        v.offerFormatPage = false;
        v.margins[0] = "0.75";
        v.margins[3] = "1.5";
        v.printInColor = false;
        v.defaultLandscape = true;
        v.resolution = 0;
        WriteOptions(v, false);
        // ExternalBrowser is never set on the values, but it is stored as the opposite of
        // internalBrowser.
        QCOMPARE(ReadSetting("Options", "ExternalBrowser"), QString("True"));
        QCOMPARE(ReadSetting("Options", "InternalBrowser"), QString("False"));
        QCOMPARE(ReadSetting("Options", "EditorFontSize"), QString("12"));
        QCOMPARE(ReadSetting("Options", "EditorFontBold"), QString("True"));
        // Most flags are stored as "True"/"False", but HexColors is stored as "0", so each key's
        // text form must be kept when changing it.
        QCOMPARE(ReadSetting("Options", "TagTableColor"), QString("128"));
        QCOMPARE(ReadSetting("Options", "HexColors"), QString("0"));
        QCOMPARE(ReadSetting("Options", "PrtLeftMargin"), QString("0.75"));
        const OptionsValues r = ReadOptions();
        QCOMPARE(r.internalBrowser, false);
        QCOMPARE(r.beforeViewSave, 2);
        QCOMPARE(r.intBrowserViewing, QString("TileVert"));
        // Compares the font and colour values through their display texts rather than field by
        // field.
        QCOMPARE(DisplayValueTexts(r), DisplayValueTexts(v));
        QCOMPARE(r.defaultDir, v.defaultDir);
        QCOMPARE(r.startupWith, 2);
        QCOMPARE(r.startupFile, v.startupFile);
        QCOMPARE(r.defaultTemplate, v.defaultTemplate);
        QCOMPARE(r.defaultEmailAddr, v.defaultEmailAddr);
        QCOMPARE(r.hexColors, false);
        QCOMPARE(r.tagsUpperCase, true);
        QCOMPARE(r.uppTagWhileTyping, true);
        QCOMPARE(r.closingParTag, false);
        QCOMPARE(r.colorTypedTags, false);
        QCOMPARE(r.colorTagsOnOpen, false);
        QCOMPARE(r.colorInsertedTags, false);
        QCOMPARE(r.offerFormatPage, false);
        QCOMPARE(r.margins[0], QString("0.75"));
        QCOMPARE(r.margins[3], QString("1.5"));
        QCOMPARE(r.printInColor, false);
        QCOMPARE(r.defaultLandscape, true);
        QCOMPARE(r.resolution, 0);
    }

    // Writing the defaults stores every key, and ListSettings returns them in writing order, which
    // must follow the dialog's order. "Default Template" keeps its space, and no StartupFile key
    // appears for the default values.
    void writesInTheDialogsOrder() {
        test::EngineEnv env;
        WriteOptions(OptionsValues{}, false);
        QStringList keys;
        for (const auto& kv : ListSettings("Options"))
            keys << kv.first;
        QCOMPARE(keys,
                 QStringList({"IntBrowserViewing", "EditorFontName",      "EditorFontSize",
                              "EditorFontItalic",  "EditorFontBold",      "EditorFontColor",
                              "EditorBackColor",   "TagLinkColor",        "TagParColor",
                              "TagImgColor",       "TagCommentColor",     "TagFontColor",
                              "TagTableColor",     "TagFormColor",        "TagOtherColor",
                              "ExternalBrowser",   "InternalBrowser",     "TagsUpperCase",
                              "UppTagWhileTyping", "HexColors",           "ClosingParTag",
                              "ColorInsertedTags", "ColorTypedTags",      "ColorTagsOnOpen",
                              "OfferFormatPage",   "CompleteWhileTyping", "Default Template",
                              "DefaultDir",        "StartupWith",         "DefaultEmailAddr",
                              "PrtLeftMargin",     "PrtRightMargin",      "PrtTopMargin",
                              "PrtBottomMargin",   "PrtPrintInColor",     "PrtDefaultLandscape",
                              "PrtResolution",     "BeforeViewSave",      "CheckAfterSave",
                              "CheckShowWarnings", "CheckDefaultDoctype", "ReopenSession"}));
    }

    // A display change goes to the New keys; the current ones stay until the next start.
    void pendingDisplayKeys() {
        // Seeds a current link colour first, so the test can show that the current key survives a
        // pending write.
        test::EngineEnv env;
        WriteSetting("Options", "TagLinkColor", "16744576");
        OptionsValues v = ReadOptions();
        v.tagColors.link = 255;
        // Passing true sends the display settings to "New"-prefixed keys instead of the current
        // ones.
        WriteOptions(v, true);
        QCOMPARE(ReadSetting("Options", "TagLinkColor"), QString("16744576"));
        QCOMPARE(ReadSetting("Options", "NewTagLinkColor"), QString("255"));
        // Every pending display key gets a New copy, not only the link colour that changed.
        for (const QString& key : PendingDisplayKeys())
            QVERIFY2(SettingExists("Options", "New" + key), qPrintable(key));
        // Copies each New value onto its current key and deletes the New key.
        ApplyPendingSettings();
        QCOMPARE(ReadSetting("Options", "TagLinkColor"), QString("255"));
        QVERIFY(!SettingExists("Options", "NewTagLinkColor"));
    }

    // An empty template or folder choice is never stored.
    void emptyChoicesSaveTheDefaults() {
        // An empty template is stored as "Use default" and a blank (spaces only) folder as
        // ProgramFolder. With startupWith 1, no StartupFile key is written even though a path is
        // given.
        test::EngineEnv env;
        OptionsValues v;
        v.defaultTemplate = "";
        v.defaultDir = "  ";
        v.startupWith = 1;
        v.startupFile = "/ignored.htm";
        WriteOptions(v, false);
        QCOMPARE(ReadSetting("Options", "Default Template"), QString("Use default"));
        QCOMPARE(ReadSetting("Options", "DefaultDir"), ProgramFolder);
        QVERIFY(!SettingExists("Options", "StartupFile"));
    }

    // Unreadable values read as their defaults: the dialog always opens.
    void unreadableValues() {
        // A value out of range ("7", "-1") or not a number ("high", "abc") falls back to that
        // key's default. The resolution default is 3, not 0.
        test::EngineEnv env;
        WriteSetting("Options", "BeforeViewSave", "7");
        WriteSetting("Options", "PrtResolution", "high");
        WriteSetting("Options", "StartupWith", "-1");
        WriteSetting("Options", "PrtTopMargin", "abc");
        const OptionsValues r = ReadOptions();
        QCOMPARE(r.beforeViewSave, 0);
        QCOMPARE(r.resolution, 3);
        QCOMPARE(r.startupWith, 0);
        QCOMPARE(r.margins[2], QString("0"));
    }

    // There are 1440 twips to the inch, so 0.5 inches is 720 and 0.75 is 1080. At 1200 dpi, 720
    // twips is 720 × 1200 / 1440 = 600 pixels, and the conversion back gives 720.
    void twips() {
        QCOMPARE(InchesToTwips(0.5), 720);
        QCOMPARE(InchesToTwips(0.75), 1080);
        QCOMPARE(TwipsToPixels(720, 1200), 600);
        QCOMPARE(PixelsToTwips(600, 1200), 720);
        test::EngineEnv env;
        // ".25" reads as 0.25 inch (360 twips). The unset right margin reads as 720, and "1,5"
        // stops at the comma and reads as 1 inch.
        WriteSetting("Options", "PrtLeftMargin", ".25");
        WriteSetting("Options", "PrtBottomMargin", "1,5");
        const PrintMargins m = ReadPrintMargins();
        QCOMPARE(m.left, 360);
        QCOMPARE(m.right, 720);
        QCOMPARE(m.bottom, 1440); // "1,5" reads as 1
    }

    // Margins are listed left, top, right, bottom, and the offset is the unprintable edge of the
    // paper. The target is in printer coordinates with inclusive corners: for 720 margins and no
    // offset, 12240 − 720 − 1 = 11519 and 15840 − 720 − 1 = 15119.
    void printRectangle_data() {
        QTest::addColumn<PrintMargins>("margins");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QRect>("target");
        QTest::newRow("no offsets") << PrintMargins{720, 720, 720, 720} << QPoint(0, 0)
                                    << QRect(QPoint(720, 720), QPoint(11519, 15119));
        // Every edge moves by the offset: 720 − 360 = 360 and 720 − 180 = 540 on the left and top,
        // and 11519 − 360 = 11159 on the right.
        QTest::newRow("offsets") << PrintMargins{720, 720, 720, 720} << QPoint(360, 180)
                                 << QRect(QPoint(360, 540), QPoint(11159, 14939));
        // A 0 margin minus a 360 offset would be −360 and clamps to the printable edge, 0. The
        // right edge is 12240 − 720 − 360 − 1 = 11159.
        QTest::newRow("margin inside the offset")
            << PrintMargins{0, 0, 720, 720} << QPoint(360, 360)
            << QRect(QPoint(0, 0), QPoint(11159, 14759));
        // 7000 + 7000 exceeds the 12240-twip width (and 8000 + 8000 the 15840 height below), so
        // the result is an empty QRect.
        QTest::newRow("no room across")
            << PrintMargins{7000, 720, 7000, 720} << QPoint(0, 0) << QRect();
        QTest::newRow("no room down")
            << PrintMargins{720, 8000, 720, 8000} << QPoint(0, 0) << QRect();
    }
    void printRectangle() {
        QFETCH(PrintMargins, margins);
        QFETCH(QPoint, offset);
        QFETCH(QRect, target);
        const QSize paper(12240, 15840); // 8.5 x 11 inches
        // The printable area loses the offset on both sides, so the offset is treated as
        // symmetric.
        const QSize printable(paper.width() - 2 * offset.x(), paper.height() - 2 * offset.y());
        QCOMPARE(PrintTargetTwips(margins, paper, offset, printable), target);
    }

    // A resolution index maps to a negative quality code, and indexes past 3 clamp to −4.
    // QualityDpi turns −1 into 150 dpi and −4 into 1200 dpi.
    void quality() {
        QCOMPARE(PrintQuality(0), -1);
        QCOMPARE(PrintQuality(3), -4);
        QCOMPARE(PrintQuality(9), -4);
        QCOMPARE(QualityDpi(-1), 150);
        QCOMPARE(QualityDpi(-4), 1200);
    }

    // Colours on paper keep their hue, darkened just enough to read (4.5:1 on white);
    // white and near-white print black.
    void paperColors_data() {
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("printed");
        QTest::newRow("white text") << "#FFFFFF"
                                    << "#000000";
        QTest::newRow("ivory text") << "#FFFFF0"
                                    << "#000000";
        QTest::newRow("light grey #E0E0E0") << "#E0E0E0"
                                            << "#000000";
        // The result is scaled in proportion to the original: 0xFF becomes 0x79 (121), and 0x80
        // scales by 121/255 to 60.7, rounded to 61 (0x3D).
        QTest::newRow("font tags #FFFF80: olive") << "#FFFF80"
                                                  << "#79793D";
        QTest::newRow("paragraph tags #80FF00: green") << "#80FF00"
                                                       << "#438600";
        QTest::newRow("link tags #8080FF") << "#8080FF"
                                           << "#6A6AD4";
        QTest::newRow("image tags #FF8080") << "#FF8080"
                                            << "#B65B5B";
        QTest::newRow("comments #C0C0C0: grey") << "#C0C0C0"
                                                << "#767676";
        // Pure red falls just short of 4.5:1, so it only drops from FF to EE.
        QTest::newRow("tables #FF0000, a little darker") << "#FF0000"
                                                         << "#EE0000";
        QTest::newRow("forms #00FFFF") << "#00FFFF"
                                       << "#008484";
        QTest::newRow("other #FF8000") << "#FF8000"
                                       << "#BA5D00";
        QTest::newRow("yellow") << "#FFFF00"
                                << "#7A7A00";
        // Colours that already reach the contrast come back unchanged.
        QTest::newRow("navy reads as it is") << "#000080"
                                             << "#000080";
        QTest::newRow("dark green reads as it is") << "#006400"
                                                   << "#006400";
        QTest::newRow("black") << "#000000"
                               << "#000000";
    }
    void paperColors() {
        QFETCH(QString, color);
        QFETCH(QString, printed);
        QCOMPARE(PaperColor(bgrOf(color)), bgrOf(printed));
    }

    // Over a grid of colours: what prints always reads on white, keeps the hue of
    // what was asked for (the components in the same proportions), and is no darker
    // than needed (one step lighter in the same hue would not read).
    void paperColorsReadAndKeepTheirHue() {
        // Packs red into the low byte, as PaperColor expects.
        const auto bgr = [](int r, int g, int b) {
            return quint32(r) | quint32(g) << 8 | quint32(b) << 16;
        };
        // Steps of 25 give 11 values per component (0 to 250), so 1331 colours are checked.
        for (int r = 0; r < 256; r += 25)
            for (int g = 0; g < 256; g += 25)
                for (int b = 0; b < 256; b += 25) {
                    const quint32 color = bgr(r, g, b);
                    const quint32 p = PaperColor(color);
                    // Unpacks the printed colour, with red in the low byte.
                    const int pr = p & 0xFF, pg = (p >> 8) & 0xFF, pb = (p >> 16) & 0xFF;
                    const QByteArray what =
                        QString::asprintf("%02X%02X%02X -> %02X%02X%02X", r, g, b, pr, pg, pb)
                            .toLatin1();
                    // Whatever prints must reach PaperContrast on white, including the black used
                    // for near-white colours.
                    QVERIFY2(ContrastOnWhite(p) >= PaperContrast, what);
                    // All components at 224 (0xE0) or more print as black (0) instead of as a
                    // darkened shade.
                    if (qMin(r, qMin(g, b)) >= 224) {
                        QVERIFY2(p == 0, what);
                        continue;
                    }
                    // A colour that already reads must pass through unchanged.
                    if (ContrastOnWhite(color) >= PaperContrast) {
                        QVERIFY2(p == color, what);
                        continue;
                    }
                    // Otherwise the brightest component must drop.
                    const int top = qMax(r, qMax(g, b));
                    const int ptop = qMax(pr, qMax(pg, pb));
                    QVERIFY2(ptop < top, what);
                    // Checks asked / top == printed / ptop by cross-multiplying, allowing up to
                    // one top of rounding. For r = 250, g = 125 and ptop = 100, pg must be 50:
                    // |125·100 − 50·250| = 0.
                    const auto inProportion = [&](int asked, int printed) {
                        return qAbs(asked * ptop - printed * top) <= top; // within rounding
                    };
                    QVERIFY2(inProportion(r, pr) && inProportion(g, pg) && inProportion(b, pb),
                             what);
                    // Rebuilds the colour one step brighter in the same hue, at top ptop + 1. That
                    // colour must fail the contrast, which proves the darkening went no further
                    // than needed.
                    const auto lighter = [&](int c) {
                        return int(std::lround(double(c) * (ptop + 1) / top));
                    };
                    QVERIFY2(ContrastOnWhite(bgr(lighter(r), lighter(g), lighter(b))) <
                                 PaperContrast,
                             what);
                }
    }

    void basicColors() {
        const QList<BasicColor> colors = BasicColors();
        // There are 16 basic colours, in an order that starts with Black and puts white at index
        // 15.
        QCOMPARE(colors.size(), 16);
        QCOMPARE(colors.first().name, QString("Black"));
        QCOMPARE(BasicColorIndex(16777215), 15);
        // 255 is red because the colour number keeps red in the low byte. A number that is not in
        // the list gives −1.
        QCOMPARE(BasicColorIndex(255), 9); // red
        QCOMPARE(BasicColorIndex(986895), -1);
    }
};

// Runs the tests under a core application without a GUI, since none of these checks need widgets.
QTEST_GUILESS_MAIN(TstOptionsEngine)
#include "tst_optionsengine.moc"
