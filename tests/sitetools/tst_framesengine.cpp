// Frames tool engine: the frameset text of every layout in both cases and both size
// modes, the slider conversions and size labels, the checks before inserting, the
// name suggestion and the body-tag warning.
#include "sitetools/engine/framesbuilder.h"

#include <QtTest>

using namespace tf;

namespace {

// Joins with CR LF, the line end BuildFrames writes; no line end follows the last line, so every
// expected text ends right after its closing tag.
QString lines(const QStringList& l) {
    return l.join("\r\n");
}

// Two sets of frame settings: names and sources only, and every field used.
FramesOptions withFrames(const QString& set) {
    // Any set other than "plain" gives the full set. The braces fill, in order, source, name,
    // margin width, margin height, spacing, border, scrolling and no-resize, as F1U to F3U below
    // show. The plain set never sets no-resize, so the noresize in L, R and T comes from
    // FramesOptions' own default.
    FramesOptions o;
    if (set == "plain") {
        o.frames[0].source = "left.htm";
        o.frames[0].name = "l";
        o.frames[1].source = "right.htm";
        o.frames[1].name = "r";
        o.frames[2].source = "third.htm";
        o.frames[2].name = "t";
    } else {
        // Padded values check trimming: " a.htm " and " 7 " come out in F1U as a.htm and 7.
        o.frames[0] = {" a.htm ", " fa ", "5", "6", " 7 ", "yes", "auto", true};
        // An empty field and a field of spaces alone both drop their attribute, and false drops
        // NORESIZE, which gives the short F2U.
        o.frames[1] = {"b.htm", "fb", "", "2", "  ", "", "no", false};
        o.frames[2] = {"c.htm", "fc", "1", "2", "3", "no", "yes", true};
    }
    return o;
}

// The default no-frames lines as BuildFrames writes them inside the noframes block, each indented
// by six spaces.
const QString Def1 = "      You need a frames-capable browser to view this page.";
const QString Def2 = "      Try <a href=\"http://www.microsoft.com/ie/\">Internet Explorer</a>";
const QString Def3 = "      or <a href=\"http://home.netscape.com/\">Netscape Navigator</a>.";

// Expected upper-case attributes of the full set, in the fixed order source, name, margins,
// spacing, border, scrolling, no-resize.
const QString F1U =
    " SRC=\"a.htm\" NAME=\"fa\" MARGINWIDTH=\"5\" MARGINHEIGHT=\"6\" FRAMESPACING=\"7\" "
    "FRAMEBORDER=\"yes\" SCROLLING=\"auto\" NORESIZE";
const QString F2U = " SRC=\"b.htm\" NAME=\"fb\" MARGINHEIGHT=\"2\" SCROLLING=\"no\"";
const QString F3U =
    " SRC=\"c.htm\" NAME=\"fc\" MARGINWIDTH=\"1\" MARGINHEIGHT=\"2\" FRAMESPACING=\"3\" "
    "FRAMEBORDER=\"no\" SCROLLING=\"yes\" NORESIZE";
// Layout C keeps frame 3's spacing attribute in lower case.
const QString F3UC =
    " SRC=\"c.htm\" NAME=\"fc\" MARGINWIDTH=\"1\" MARGINHEIGHT=\"2\" framespacing=\"3\" "
    "FRAMEBORDER=\"no\" SCROLLING=\"yes\" NORESIZE";
// Lower-case attributes of the plain set, with no-resize coming from the default.
const QString L = " src=\"left.htm\" name=\"l\" noresize";
const QString R = " src=\"right.htm\" name=\"r\" noresize";
const QString T = " src=\"third.htm\" name=\"t\" noresize";

// Flattens the issues to "kind frame" pairs joined by ", ", so one string checks both the order
// and the frame numbers. An empty list gives "". Any kind other than the two missing kinds prints
// "doubtful".
QString issueCodes(const QList<FramesIssue>& issues) {
    QStringList codes;
    for (const FramesIssue& i : issues) {
        const char* kind = i.kind == FramesIssue::MissingSource ? "source"
                           : i.kind == FramesIssue::MissingName ? "name"
                                                                : "doubtful";
        codes << QString("%1 %2").arg(kind).arg(i.frame);
    }
    return codes.join(", ");
}

} // namespace

// Drives the frames engine functions directly with data rows; no widgets are created.
class TstFramesEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // h is the horizontal slider and v the vertical one. A uses only h as its cols, and B only v
    // as its rows. C takes its outer rows from v and its inner cols from h. D takes its outer cols
    // from h and its inner rows from v. Percent gives "N%,(100-N)%" and pixels give "N,*".
    void frameset_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("set");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("v");
        QTest::addColumn<QString>("noFrames"); // "default": the box's starting text
        QTest::addColumn<QString>("text");

        // The default text's final line end closes its last line: no empty line follows.
        QTest::newRow("A defaults")
            << "a"
            << "plain" << false << true << 20 << 20 << "default"
            << lines({"<frameset cols=\"20%,80%\">", "   <frame" + L + "> <!-- Left frame -->",
                      "   <frame" + R + "> <!-- Right frame -->", "   <noframes>", Def1, Def2, Def3,
                      "   </noframes>", "</frameset>"});
        // h = 35 gives cols "35%,65%". v is ignored in A.
        QTest::newRow("A upper, every attribute")
            << "a"
            << "full" << true << true << 35 << 20 << "default"
            << lines({"<FRAMESET COLS=\"35%,65%\">", "   <FRAME" + F1U + "> <!-- Left frame -->",
                      "   <FRAME" + F2U + "> <!-- Right frame -->", "   <NOFRAMES>", Def1, Def2,
                      Def3, "   </NOFRAMES>", "</FRAMESET>"});
        // In A a blank no-frames text swaps the whole noframes block for one empty line.
        QTest::newRow("A pixels, blank no-frames text")
            << "a"
            << "plain" << false << false << 120 << 20 << ""
            << lines({"<frameset cols=\"120,*\">", "   <frame" + L + "> <!-- Left frame -->",
                      "   <frame" + R + "> <!-- Right frame -->", "", "</frameset>"});
        // Upper case reaches FRAMESET and FRAME but leaves the noframes tags lower. Each typed LF
        // line comes out on its own CR LF line, indented six spaces.
        QTest::newRow("B upper keeps no-frames tags lower, typed LF lines")
            << "b"
            << "full" << true << true << 20 << 40 << "Hi\nthere"
            << lines({"<FRAMESET ROWS=\"40%,60%\">", "   <FRAME" + F1U + "> <!-- Row 1 frame -->",
                      "   <FRAME" + F2U + "> <!-- Row 2 frame -->", "   <noframes>", "      Hi",
                      "      there", "   </noframes>", "</FRAMESET>"});
        // Text of only spaces and a line end counts as blank. h = 0 is ignored because B reads
        // only v.
        QTest::newRow("B blank (spaces and a line end)")
            << "b"
            << "plain" << false << true << 0 << 20 << "  \r\n "
            << lines({"<frameset rows=\"20%,80%\">", "   <frame" + L + "> <!-- Row 1 frame -->",
                      "   <frame" + R + "> <!-- Row 2 frame -->", "", "</frameset>"});
        // v = 25 makes the outer rows "25%,75%", and h = 30 makes the inner cols "30%,70%". The
        // nested frameset indents its frames three more spaces.
        QTest::newRow("C percent 30 and 25")
            << "c"
            << "plain" << false << true << 30 << 25 << "x"
            << lines({"<frameset rows=\"25%,75%\">", "   <frame" + L + "> <!-- Row 1 frame -->",
                      "   <frameset cols=\"30%,70%\">",
                      "      <frame" + R + "> <!-- Row 2, left frame -->",
                      "      <frame" + T + "> <!-- Row 2, right frame -->", "   </frameset>",
                      "   <noframes>", "      x", "   </noframes>", "</frameset>"});
        // Same layout in upper case. Frame 3 uses F3UC, and the noframes tags stay lower.
        QTest::newRow("C upper: frame 3 spacing and no-frames tags lower")
            << "c"
            << "full" << true << true << 50 << 10 << "x"
            << lines({"<FRAMESET ROWS=\"10%,90%\">", "   <FRAME" + F1U + "> <!-- Row 1 frame -->",
                      "   <FRAMESET COLS=\"50%,50%\">",
                      "      <FRAME" + F2U + "> <!-- Row 2, left frame -->",
                      "      <FRAME" + F3UC + "> <!-- Row 2, right frame -->", "   </FRAMESET>",
                      "   <noframes>", "      x", "   </noframes>", "</FRAMESET>"});
        // A lone LF is blank as well, so one empty line stands in for the block.
        QTest::newRow("C pixels, blank")
            << "c"
            << "plain" << false << false << 120 << 60 << "\n"
            << lines({"<frameset rows=\"60,*\">", "   <frame" + L + "> <!-- Row 1 frame -->",
                      "   <frameset cols=\"120,*\">",
                      "      <frame" + R + "> <!-- Row 2, left frame -->",
                      "      <frame" + T + "> <!-- Row 2, right frame -->", "   </frameset>", "",
                      "</frameset>"});
        // Column 1 holds frame 2 (R) and column 2 top holds frame 1 (L). The empty middle line of
        // the text gets no indent.
        QTest::newRow("D writes frame 2 first, empty lines stay bare")
            << "d"
            << "plain" << false << true << 25 << 40 << "msg\r\n\r\nend"
            << lines({"<frameset cols=\"25%,75%\">", "   <frame" + R + "> <!-- Column 1 frame -->",
                      "   <frameset rows=\"40%,60%\">",
                      "      <frame" + L + "> <!-- Column 2, top frame -->",
                      "      <frame" + T + "> <!-- Column 2, bottom frame -->", "   </frameset>",
                      "   <noframes>", "      msg", "", "      end", "   </noframes>",
                      "</frameset>"});
        // In pixel mode the cols and rows attribute names stay lower even in upper case. A blank
        // text here still keeps the noframes open and close tags, with nothing between them.
        QTest::newRow("D upper pixels blank: sizes and block lower, empty block")
            << "d"
            << "full" << true << false << 200 << 90 << ""
            << lines({"<FRAMESET cols=\"200,*\">", "   <FRAME" + F2U + "> <!-- Column 1 frame -->",
                      "   <FRAMESET rows=\"90,*\">",
                      "      <FRAME" + F1U + "> <!-- Column 2, top frame -->",
                      "      <FRAME" + F3U + "> <!-- Column 2, bottom frame -->", "   </FRAMESET>",
                      "   <noframes>", "   </noframes>", "</FRAMESET>"});
    }
    // The layout letter is the row's first character taken as Latin-1. "default" is swapped for
    // DefaultNoFramesText() so rows can use the real starting text.
    void frameset() {
        QFETCH(QString, layout);
        QFETCH(QString, set);
        QFETCH(bool, upper);
        QFETCH(bool, percent);
        QFETCH(int, h);
        QFETCH(int, v);
        QFETCH(QString, noFrames);
        QFETCH(QString, text);
        FramesOptions o = withFrames(set);
        o.layout = layout.at(0).toLatin1();
        o.upperCase = upper;
        o.percent = percent;
        o.horizontal = h;
        o.vertical = v;
        o.noFramesText = noFrames == "default" ? DefaultNoFramesText() : noFrames;
        QCOMPARE(BuildFrames(o), text);
    }

    // The text ends with CR LF, so the split gives a fourth, empty part. The link lines are
    // checked by their start and end only.
    void defaultNoFramesText() {
        const QStringList l = DefaultNoFramesText().split("\r\n");
        QCOMPARE(l.size(), 4); // three lines, each ended by CR LF
        QCOMPARE(l[0], "You need a frames-capable browser to view this page.");
        QVERIFY(l[1].startsWith("Try <a href=\"http://"));
        QVERIFY(l[1].endsWith("\">Internet Explorer</a>"));
        QVERIFY(l[2].startsWith("or <a href=\"http://"));
        QVERIFY(l[2].endsWith("\">Netscape Navigator</a>."));
        QCOMPARE(l[3], QString());
    }

    // An empty label marks the slider a layout doesn't use. Each label names the frames that
    // layout's slider divides. In pixels the second part is "*".
    void sizeLabel_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<QString>("label");
        QTest::newRow("A horizontal") << "a" << true << 20 << true << "Frame 1: 20%   Frame 2: 80%";
        QTest::newRow("A vertical unused") << "a" << false << 20 << true << "";
        QTest::newRow("B vertical pixels")
            << "b" << false << 120 << false << "Frame 1: 120 pixels   Frame 2: *";
        QTest::newRow("B horizontal unused") << "b" << true << 20 << true << "";
        QTest::newRow("C horizontal") << "c" << true << 30 << true << "Frame 2: 30%   Frame 3: 70%";
        QTest::newRow("C vertical")
            << "c" << false << 25 << true << "Frame 1: 25%   Frame 2 & 3: 75%";
        // 0 is a valid percent and leaves 100% to the other frame.
        QTest::newRow("D horizontal") << "d" << true << 0 << true << "Frame 2: 0%   Frame 3: 100%";
        QTest::newRow("D vertical pixels")
            << "d" << false << 600 << false << "Frame 1: 600 pixels   Frame 3: *";
    }
    void sizeLabel() {
        QFETCH(QString, layout);
        QFETCH(bool, horizontal);
        QFETCH(int, value);
        QFETCH(bool, percent);
        QFETCH(QString, label);
        QCOMPARE(FramesSizeLabel(layout.at(0).toLatin1(), horizontal, value, percent), label);
    }

    // Pixels become percent by dividing by 6 and rounding half up: 122/6 = 20.33 gives 20, 124/6 =
    // 20.67 gives 21, 15/6 = 2.5 gives 3, and 600 gives 100.
    void percentToggle_data() {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("percent");
        QTest::newRow("exact") << 120 << 20;
        QTest::newRow("down") << 122 << 20;
        QTest::newRow("up") << 124 << 21;
        QTest::newRow("half goes up") << 15 << 3;
        QTest::newRow("top") << 600 << 100;
        QTest::newRow("zero") << 0 << 0;
    }
    void percentToggle() {
        QFETCH(int, pixels);
        QFETCH(int, percent);
        QCOMPARE(FramesPixelsToPercent(pixels), percent);
        // Going back multiplies by 6, so the round trip loses the remainder: 122 becomes 20, then
        // 120, not 122.
        QCOMPARE(FramesPercentToPixels(FramesPixelsToPercent(pixels)), percent * 6);
    }

    // The pixel maximum of 600 is the percent maximum times the factor 6 used by the conversions
    // above.
    void ranges() {
        const FramesSliderRange p = FramesRange(true);
        QCOMPARE(p.maximum, 100);
        QCOMPARE(p.largeStep, 10);
        QCOMPARE(p.smallStep, 1);
        QCOMPARE(p.tickInterval, 10);
        const FramesSliderRange x = FramesRange(false);
        QCOMPARE(x.maximum, 600);
        QCOMPARE(x.largeStep, 40);
        QCOMPARE(x.smallStep, 10);
        QCOMPARE(x.tickInterval, 10);
    }

    // Each frame's source is checked before its name, except frame 3, whose name comes first. A
    // source of spaces counts as missing. A source with a backslash, more than one dot or no dot
    // is doubtful. All issues are listed, not just the first. A and B stop after frame 2.
    void validation_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("values"); // source and name of frames 1 to 3
        QTest::addColumn<QString>("issues");
        const QStringList good = {"a.htm", "a", "b.htm", "b", "c.htm", "c"};
        QTest::newRow("all good") << "c" << good << "";
        QTest::newRow("frame 1: source before name")
            << "a" << QStringList{" ", "", "b.htm", "b", "", ""} << "source 1, name 1";
        QTest::newRow("backslash")
            << "a" << QStringList{"d\\a.htm", "a", "b.htm", "b", "", ""} << "doubtful 1";
        QTest::newRow("two dots") << "b" << QStringList{"a.b.htm", "a", "b.htm", "b", "", ""}
                                  << "doubtful 1";
        QTest::newRow("no dot, then frame 2 missing")
            << "a" << QStringList{"page", "a", "", "b", "", ""} << "doubtful 1, source 2";
        QTest::newRow("frame 2 name")
            << "b" << QStringList{"a.htm", "a", "b.htm", " ", "x", ""} << "name 2";
        QTest::newRow("A and B never check frame 3")
            << "b" << QStringList{"a.htm", "a", "b.htm", "b", "bad", ""} << "";
        QTest::newRow("frame 3: name before source")
            << "d" << QStringList{"a.htm", "a", "b.htm", "b", "", ""} << "name 3, source 3";
        QTest::newRow("frame 3 file name")
            << "c" << QStringList{"a.htm", "a", "b.htm", "b", "x", "c"} << "doubtful 3";
    }
    // values[2k] is frame k's source and values[2k+1] its name. Every other field keeps its
    // default.
    void validation() {
        QFETCH(QString, layout);
        QFETCH(QStringList, values);
        QFETCH(QString, issues);
        FramesOptions o;
        o.layout = layout.at(0).toLatin1();
        for (int k = 0; k < 3; ++k) {
            o.frames[k].source = values[2 * k];
            o.frames[k].name = values[2 * k + 1];
        }
        QCOMPARE(issueCodes(FramesIssues(o)), issues);
    }

    // Frame 1 is left empty, frame 2 has the doubtful "page" and no name, and frame 3 has the
    // doubtful "x". That gives source 1, name 1, name 2, doubtful 2 and doubtful 3. The missing
    // messages carry no frame number, the doubtful ones do, and field names the box to go back to.
    void validationTexts() {
        FramesOptions o;
        o.layout = 'c';
        o.frames[1] = {"page", "", "", "", "", "", "", true};
        o.frames[2] = {"x", "t", "", "", "", "", "", true};
        const QList<FramesIssue> issues = FramesIssues(o);
        QCOMPARE(issues.size(), 5);
        QCOMPARE(
            issues[0].message,
            "The source attribute specifies the location and filename of the framed document.");
        QCOMPARE(issues[0].field, "source");
        QCOMPARE(issues[1].message,
                 "The name attribute specifies a unique identification for a frame.");
        QCOMPARE(issues[1].field, "name");
        QCOMPARE(issues[3].message, "The Frame 2 source field does not appear to contain a valid "
                                    "filename.\r\n\r\nProceed anyway?");
        QCOMPARE(issues[4].message, "The Frame 3 source field does not appear to contain a valid "
                                    "filename.\r\n\r\nProceed anyway?");
    }

    // Only the last extension is dropped. Nothing is suggested when a name is already set or the
    // source is spaces alone.
    void nameSuggestion_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("last extension") << ""
                                        << "menu.old.html"
                                        << "menu.old";
        QTest::newRow("no extension") << ""
                                      << "menu"
                                      << "menu";
        QTest::newRow("name kept") << "nav"
                                   << "menu.htm"
                                   << "";
        QTest::newRow("no source") << ""
                                   << "  "
                                   << "";
    }
    void nameSuggestion() {
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(QString, suggested);
        QCOMPARE(FramesSuggestedName(name, source), suggested);
    }

    // Only all-lower or all-upper body tags count, with or without attributes. "<Body>" is missed.
    void bodyWarning_data() {
        QTest::addColumn<QString>("doc");
        QTest::addColumn<bool>("warn");
        QTest::newRow("lower") << "<html><body>" << true;
        QTest::newRow("upper") << "<FRAMESET></FRAMESET><BODY BGCOLOR=red>" << true;
        QTest::newRow("mixed case") << "<Body>" << false;
        QTest::newRow("none") << "<frameset></frameset>" << false;
    }
    void bodyWarning() {
        QFETCH(QString, doc);
        QFETCH(bool, warn);
        QCOMPARE(FramesNeedsBodyWarning(doc), warn);
    }
};

QTEST_GUILESS_MAIN(TstFramesEngine)
#include "tst_framesengine.moc"
