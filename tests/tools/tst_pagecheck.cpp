// Checking a page: problems of small broken pages at their line, column and position,
// line ends and characters that move columns, the doctype a page without one is checked
// as, the pages the program's own tools write, the options and the checking thread.
#include "core/engine/pagecheck.h"
#include "core/engine/registry.h"
#include "core/engine/settingsstore.h"
#include "sitetools/engine/framesbuilder.h"
#include "support/engine/engineenv.h"
#include "tools/engine/formbuilder.h"
#include "tools/engine/pagecheckrunner.h"
#include "tools/engine/tablebuilder.h"

#include <QtTest>

using namespace tf;

// Registers the severity enum so it can serve as a QTest data column and as a QFETCH type.
Q_DECLARE_METATYPE(tf::ProblemSeverity)

namespace {

using Sev = ProblemSeverity;

const QString Html5 = "<!DOCTYPE html>\n<html>\n<head><title>t</title></head>\n<body>\n";
const QString End = "\n</body>\n</html>\n";

// A whole page around a body, or around a frameset (no body).
QString page(PageDoctype doctype, const QString& content, bool frameset = false) {
    // Uses CR LF throughout. For a frameset page the content takes the place of the whole body
    // element rather than going inside it.
    return PageDoctypeDeclaration(doctype) + "\r\n<html>\r\n<head>\r\n<title>Page</title>\r\n" +
           "</head>\r\n" + (frameset ? content : "<body>\r\n" + content + "\r\n</body>") +
           "\r\n</html>\r\n";
}

// Gives the short word used by listed() for each severity.
QString severityName(Sev s) {
    switch (s) {
    case Sev::Error:
        return "error";
    case Sev::Warning:
        return "warning";
    case Sev::Access:
        return "access";
    case Sev::Info:
        return "info";
    }
    // Reached only for a value that none of the cases name, and gives an empty word.
    return {};
}

// Writes each problem as "kind line:column @position message", one per line. The failure messages
// print this text so the whole result can be seen.
QString listed(const PageCheckResult& r) {
    QStringList rows;
    for (const PageProblem& p : r.problems)
        rows << QString("%1 %2:%3 @%4 %5")
                    .arg(severityName(p.severity))
                    .arg(p.line)
                    .arg(p.column)
                    .arg(p.position)
                    .arg(p.message);
    return rows.join('\n');
}

// Keeps the messages of one severity in the order the result lists them. The warning tests compare
// the output as an ordered list.
QStringList messages(const PageCheckResult& r, Sev severity) {
    QStringList out;
    for (const PageProblem& p : r.problems)
        if (p.severity == severity) out << p.message;
    return out;
}

// Returns default options with only the assumed doctype changed.
PageCheckOptions assuming(PageDoctype doctype) {
    PageCheckOptions o;
    o.assumedDoctype = doctype;
    return o;
}

// A page of about `bytes` bytes for the checks that must still be running when
// something else happens.
QString bigPage(int bytes) {
    // The unit is ASCII, so its character count equals its byte count. The loop appends whole
    // units until the size is reached, so the body can run past bytes by up to one unit less one
    // character, and the reserve covers that overrun.
    QString body;
    const QString unit =
        "<p class=\"x\">Some text <b>bold</b> and <a href=\"a.html\">a link</a></p>\n";
    body.reserve(bytes + unit.size());
    while (body.size() < bytes)
        body += unit;
    return Html5 + body + End;
}

} // namespace

// Runs CheckPage on in-memory strings, together with its summary, doctype names and settings. It
// then runs PageCheckRunner, which checks on a thread and reports through Finished and Progress
// signals.
class TstPageCheck : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each page holds one problem; it is listed with its kind, line, column and
    // position (the text there starts with `at`) and a word of its message.
    void brokenPages_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Sev>("severity");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("word");

        QTest::newRow("unclosed element")
            << Html5 + "<div>\n<p>text</p>" + End << Sev::Warning << 5 << 1 << "<div>"
            << "missing </div>";
        // "<p>text</p>" is 11 characters long, so "</span>" starts in column 12.
        QTest::newRow("stray end tag")
            << Html5 + "<p>text</p></span>" + End << Sev::Warning << 5 << 12 << "</span>"
            << "unexpected </span>";
        // "<p>a " is 5 characters long, so the unknown tag starts in column 6.
        QTest::newRow("unknown element")
            << Html5 + "<p>a <blink2>b</blink2></p>" + End << Sev::Error << 5 << 6 << "<blink2>"
            << "not recognized";
        QTest::newRow("duplicate id") << Html5 + "<p id=\"a\">x</p>\n  <p id=\"a\">y</p>" + End
                                      << Sev::Warning << 6 << 3 << "<p id"
                                      << "already defined";
        // The position points at the element ("<img") rather than at its attributes. "<p>" comes
        // first, so the column is 4.
        QTest::newRow("missing alt")
            << Html5 + "<p><img src=\"a.png\"></p>" + End << Sev::Warning << 5 << 4 << "<img"
            << "\"alt\"";
        // The problem is placed at the element's start, "<a href", in column 6 after "<p>x ", not
        // at the attribute itself.
        QTest::newRow("attribute without its value")
            << Html5 + "<p>x <a href>y</a></p>" + End << Sev::Warning << 5 << 6 << "<a href"
            << "lacks value";
        QTest::newRow("unterminated comment")
            << Html5 + "<p>x</p>\n<!-- open\n<p>y</p>" + End << Sev::Error << 6 << 1 << "<!--"
            << "end of the comment";
        // Line ends and characters before the problem.
        const QString foo = "<foo>x</foo>";
        QTest::newRow("CR LF") << QString(Html5 + "\n<p>\n" + foo + End).replace("\n", "\r\n")
                               << Sev::Error << 7 << 1 << foo << "not recognized";
        QTest::newRow("CR") << QString(Html5 + "\n<p>\n" + foo + End).replace("\n", "\r")
                            << Sev::Error << 7 << 1 << foo << "not recognized";
        QTest::newRow("mixed line ends")
            << "<!DOCTYPE html>\r\n<title>t</title>\r<p>\n\r\n\n\r" + foo << Sev::Error << 7 << 1
            << foo << "not recognized";
        // "<p>ééé " is 7 characters, so foo is in column 8. Columns count characters, not the two
        // UTF-8 bytes each "é" takes.
        QTest::newRow("accented letters")
            << Html5 + "<p>ééé " + foo + End << Sev::Error << 5 << 8 << foo << "not recognized";
        // Each emoji is two UTF-16 units but only one column. That makes "<p>", two emoji and a
        // space 6 columns, so foo is in column 7, where counting units would give 9.
        QTest::newRow("beyond the basic plane")
            << Html5 + "<p>😀😀 " + foo + End << Sev::Error << 5 << 7 << foo << "not recognized";
        // Tabs are not expanded to tab stops. "\t<p>\t\t" is 6 characters, so foo is in column 7.
        QTest::newRow("tabs are one character")
            << Html5 + "\t<p>\t\t" + foo + End << Sev::Error << 5 << 7 << foo << "not recognized";
        // The literal is split so that "b" is not read as part of the hex escape, since "\x02b"
        // would be a single escape. "<p>a", two control characters and "b" make 7 characters, so
        // foo is in column 8.
        QTest::newRow("control characters count")
            << Html5 +
                   "<p>a\x01\x02"
                   "b" +
                   foo + End
            << Sev::Error << 5 << 8 << foo << "not recognized";
        QTest::newRow("byte order mark") << QChar(0xFEFF) + Html5 + "<p>" + foo + End << Sev::Error
                                         << 5 << 4 << foo << "not recognized";
        // On its own line, the byte order mark counts as one column, so foo is in column 2.
        QTest::newRow("first line after a byte order mark")
            << QChar(0xFEFF) + foo + Html5 << Sev::Error << 1 << 2 << foo << "not recognized";
        // A last line with no line end is still counted, so foo is in column 6 after "<p>x ".
        QTest::newRow("last line without line end")
            << Html5 + "<p>x " + foo << Sev::Error << 5 << 6 << foo << "not recognized";
    }
    // The row passes if any problem matches the severity, line, column and message word. Other
    // problems in the result are ignored.
    void brokenPages() {
        QFETCH(QString, text);
        QFETCH(Sev, severity);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, at);
        QFETCH(QString, word);
        const PageCheckResult r = CheckPage(text, PageCheckOptions{});
        QVERIFY(!r.cancelled);
        bool found = false;
        for (const PageProblem& p : r.problems)
            if (p.severity == severity && p.line == line && p.column == column &&
                p.message.contains(word)) {
                // position is an index into the given QString, since mid() is applied to the text
                // itself.
                QVERIFY2(text.mid(p.position).startsWith(at), qPrintable(listed(r)));
                found = true;
            }
        QVERIFY2(found, qPrintable(listed(r)));
    }

    // Pages made of random pieces (line ends of every kind, tabs, control characters,
    // accented letters, characters beyond the basic plane, unknown elements): every
    // problem's line and column agree with its position, and each unknown element is
    // found where the parser says it is.
    void placesAgreeOnRandomPages() {
        // The pieces include every kind of line end, characters that are two UTF-16 units long,
        // and a byte order mark that can land anywhere.
        const QStringList pieces = {"\r\n",     "\n", "\r",         "\t",     "\x01",
                                    "é",        "😀",  "<p>",        "</div>", "text ",
                                    "<b>x</b>", " ",  QChar(0xFEFF)};
        // A fixed seed makes every run build the same 300 pages, so any failure can be repeated.
        QRandomGenerator random(2024);
        for (int round = 0; round < 300; ++round) {
            // About half of the pages start with a doctype and the rest have none.
            QString text = random.bounded(2) ? Html5 : QString();
            QStringList unknown;
            for (int i = 0, n = int(random.bounded(5, 60)); i < n; ++i) {
                // About one piece in eight is an unknown element. Each is named after its index,
                // so every name is unique and the found and expected lists can be matched one to
                // one.
                if (random.bounded(8) == 0) {
                    unknown << QString("x%1").arg(i);
                    text += "<" + unknown.last() + ">";
                } else {
                    text += pieces[int(random.bounded(pieces.size()))];
                }
            }
            const PageCheckResult r = CheckPage(text, PageCheckOptions{});
            QStringList found;
            for (const PageProblem& p : r.problems) {
                // A position equal to the text's size is allowed, for a problem reported at the
                // very end.
                QVERIFY(p.position >= 0 && p.position <= text.size());
                int line = 1;
                qsizetype lineStart = 0;
                // Line numbers are recounted by hand. An LF always ends a line. A CR ends one only
                // when no LF follows, so a CR LF counts once, at its LF.
                for (qsizetype i = 0; i < p.position; ++i)
                    if (text[i] == u'\n' || (text[i] == u'\r' && text.mid(i + 1, 1) != "\n")) {
                        ++line;
                        lineStart = i + 1;
                    }
                const QString before = text.mid(lineStart, p.position - lineStart);
                QCOMPARE(p.line, line);
                // The expected column is the number of code points before the position, plus one.
                // toUcs4 counts a surrogate pair as one code point.
                QCOMPARE(p.column, int(before.toUcs4().size()) + 1);
                if (p.message.endsWith("is not recognized!")) {
                    // For a message such as "<x3> is not recognized!", the text before the first
                    // '>' with its first character removed is the element name "x3".
                    const QString tag = p.message.section('>', 0, 0).mid(1);
                    QVERIFY2(text.mid(p.position).startsWith("<" + tag + ">"),
                             qPrintable(
                                 QString("%1 at %2 in %3")
                                     .arg(p.message)
                                     .arg(p.position)
                                     .arg(QString::fromLatin1(text.toUtf8().toPercentEncoding()))));
                    found << tag;
                }
            }
            found.sort();
            unknown.sort();
            // Sorting both lists checks that each unknown element is reported exactly once and
            // that no other name is reported.
            QCOMPARE(found, unknown);
        }
    }

    // The problems must come in order of position, and each message must be non-empty and fit on a
    // single line.
    void problemsComeInOrderOfPosition() {
        const QString text =
            Html5 + "<foo>\n<p><img src=\"a\"></p>\n<p id=\"a\"><p id=\"a\">" + End;
        const PageCheckResult r = CheckPage(text, PageCheckOptions{});
        QVERIFY(r.problems.size() >= 3);
        for (int i = 1; i < r.problems.size(); ++i)
            QVERIFY2(r.problems[i - 1].position <= r.problems[i].position, qPrintable(listed(r)));
        for (const PageProblem& p : r.problems) {
            QVERIFY(!p.message.isEmpty());
            QVERIFY2(!p.message.contains('\n'), qPrintable(p.message));
        }
    }

    // A clean page gives no problems at all. The summary sentence comes only from PageCheckSummary
    // and is never stored among the problems.
    void summariesAreNotProblems() {
        const PageCheckResult clean = CheckPage(Html5 + "<p>Fine.</p>" + End, PageCheckOptions{});
        QVERIFY2(clean.problems.isEmpty(), qPrintable(listed(clean)));
        QCOMPARE(PageCheckSummary(clean), QString("No problems found."));
    }

    void theTextIsCheckedAsGiven() {
        // Nothing is read from disk and nothing changes: the same text, the same answer.
        const QString text = Html5 + "<p>x</span>" + End;
        const QString copy = text;
        const PageCheckResult a = CheckPage(text, PageCheckOptions{});
        QCOMPARE(text, copy);
        QCOMPARE(listed(CheckPage(text, PageCheckOptions{})), listed(a));
    }

    // With warnings turned off, the result holds exactly the errors of the full run. This page has
    // one error, from <foo>.
    void warningsCanBeLeftOut() {
        const QString text = Html5 + "<p><img src=\"a\"></p><foo>\n<center>x</center>" + End;
        PageCheckOptions o;
        const PageCheckResult all = CheckPage(text, o);
        QVERIFY(all.Count(Sev::Warning) > 0);
        o.showWarnings = false;
        const PageCheckResult errors = CheckPage(text, o);
        QCOMPARE(errors.problems.size(), all.Count(Sev::Error));
        QCOMPARE(errors.Count(Sev::Error), 1);
    }

    // Accessibility problems appear only when accessLevel is above 0. At level 1, the image
    // without alt produces one.
    void accessibilityRowsOnlyWhenAsked() {
        const QString text = Html5 + "<p><img src=\"a.png\"></p>" + End;
        QCOMPARE(CheckPage(text, PageCheckOptions{}).Count(Sev::Access), 0);
        PageCheckOptions o;
        o.accessLevel = 1;
        const PageCheckResult r = CheckPage(text, o);
        QVERIFY2(r.Count(Sev::Access) > 0, qPrintable(listed(r)));
        QVERIFY2(messages(r, Sev::Access).join('\n').contains("alt"), qPrintable(listed(r)));
    }

    // A page without a doctype is checked as the assumed one, and still told that it
    // has none; a page with one is checked as what it declares.
    void assumedDoctype_data() {
        QTest::addColumn<QString>("declaration");
        QTest::addColumn<PageDoctype>("assumed");
        QTest::addColumn<bool>("missingDoctype");
        QTest::addColumn<bool>("html5Warnings");

        // Each row checks the same body of center and font. The missing-doctype warning tracks
        // whether a declaration is present, and the HTML5 removal warnings follow the doctype the
        // page is actually checked as.
        QTest::newRow("none, HTML5") << "" << PageDoctype::Html5 << true << true;
        QTest::newRow("none, transitional")
            << "" << PageDoctype::Html4Transitional << true << false;
        QTest::newRow("none, strict") << "" << PageDoctype::Html4Strict << true << false;
        QTest::newRow("none, frameset") << "" << PageDoctype::Html4Frameset << true << false;
        // A declared doctype overrides the assumed one in both directions.
        QTest::newRow("declared HTML5 wins")
            << "<!DOCTYPE html>" << PageDoctype::Html4Transitional << false << true;
        QTest::newRow("declared transitional wins")
            << PageDoctypeDeclaration(PageDoctype::Html4Transitional) << PageDoctype::Html5 << false
            << false;
    }
    void assumedDoctype() {
        QFETCH(QString, declaration);
        QFETCH(PageDoctype, assumed);
        QFETCH(bool, missingDoctype);
        QFETCH(bool, html5Warnings);
        // center and font are allowed in HTML 4.01 but removed in HTML5, so they give warnings at
        // most and never errors.
        const QString text = declaration + "\n<html>\n<head><title>t</title></head>\n<body>\n" +
                             "<center><font color=\"red\">x</font></center>" + End;
        const PageCheckResult r = CheckPage(text, assuming(assumed));
        const QString warnings = messages(r, Sev::Warning).join('\n');
        QCOMPARE(r.Count(Sev::Error), 0);
        QCOMPARE(warnings.contains("missing <!DOCTYPE>"), missingDoctype);
        QCOMPARE(warnings.contains("<center> element removed from HTML5"), html5Warnings);
        QCOMPARE(warnings.contains("<font> element removed from HTML5"), html5Warnings);
    }

    // The pages the tools write, inside a whole page: no errors under their own doctype
    // nor under HTML5, where what HTML5 dropped is a warning.
    void toolPagesHaveNoErrors_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("frameset");
        QTest::addColumn<PageDoctype>("own");
        QTest::addColumn<QStringList>("ownWarnings");
        QTest::addColumn<QStringList>("html5Warnings");

        // The table is given a widthPercent, a caption and three rows of two cells. The expected
        // warnings below are compared in the order they occur.
        TableOptions table;
        table.border = "1";
        table.cellPadding = "2";
        table.cellSpacing = "0";
        table.align = "center";
        table.bgColor = "white";
        table.hexColors = true;
        table.width = "80";
        table.widthPercent = true;
        table.vAlign = "top";
        table.caption = "Prices";
        table.captionAlign = "top";
        table.cells[0] = {"Item", "Price"};
        table.cells[1] = {"Tea", "2.50"};
        table.cells[2] = {"Cake", ""};
        // HTML 4.01 has no valign on a table: the table tool writes it when asked.
        QTest::newRow("table") << BuildTable(table) << false << PageDoctype::Html4Transitional
                               << QStringList{"<table> lacks \"summary\" attribute",
                                              "<table> proprietary attribute \"valign\""}
                               << QStringList{
                                      "<table> attribute \"align\" not allowed for HTML5",
                                      "<table> proprietary attribute \"valign\"",
                                      "<caption> attribute \"align\" not allowed for HTML5"};

        // The same tags object is passed to every cell, row break and the form, so that all the
        // calls build from the same tag texts.
        FormTagTexts tags;
        FormOptions form;
        form.name = "order";
        form.action = "/cgi-bin/order.cgi";
        form.method = "post";
        form.border = "0";
        // Builds one element and appends its cell to the accumulation. Only the text area gets a
        // value, "Hello", while rows and cols are set on every kind.
        const auto add = [&](FormElementKind kind, const QString& name,
                             const QStringList& items = {}) {
            FormElement e;
            e.kind = kind;
            e.name = name;
            e.value = kind == FormElementKind::TextArea ? "Hello" : "";
            e.items = items;
            e.description = "Your " + name + ":";
            e.rows = "3";
            e.cols = "20";
            form.accumulation += BuildFormCell(e, false, tags);
        };
        add(FormElementKind::TextBox, "name");
        add(FormElementKind::TextArea, "note");
        // The three row breaks split the cells into four rows: name and note, news and size,
        // colour and extras, then id, photo and go.
        form.accumulation += BuildFormRowBreak(false, tags);
        add(FormElementKind::CheckBox, "news");
        add(FormElementKind::ComboBox, "size", {"Small", "Large"});
        form.accumulation += BuildFormRowBreak(false, tags);
        add(FormElementKind::RadioGroup, "colour", {"Red", "Blue"});
        add(FormElementKind::ListBox, "extras", {"Milk", "Sugar"});
        form.accumulation += BuildFormRowBreak(false, tags);
        add(FormElementKind::HiddenField, "id");
        add(FormElementKind::FileUpload, "photo");
        add(FormElementKind::Button, "go");
        // A text area's text is its content; the form tool also writes it as a value.
        QTest::newRow("form") << BuildForm(form, false, tags) << false
                              << PageDoctype::Html4Transitional
                              << QStringList{"<table> lacks \"summary\" attribute",
                                             "<textarea> proprietary attribute \"value\""}
                              << QStringList{"<textarea> proprietary attribute \"value\""};

        // The expected HTML5 warnings follow document order: a frameset, a frame, then one more
        // frameset and frame wherever FramesHasFrame3 is true for the layout, then a frame and
        // finally noframes.
        for (const char layout : {'a', 'b', 'c', 'd'}) {
            FramesOptions frames;
            frames.layout = layout;
            frames.noFramesText = DefaultNoFramesText();
            frames.frames[0] = {"top.htm", "top", "5", "5", "", "1", "auto", true};
            frames.frames[1] = {"left.htm", "left", "", "", "", "", "", false};
            frames.frames[2] = {"main.htm", "main", "", "", "", "0", "yes", true};
            const QString name = QString("frames, layout ") + layout;
            const QString removed = "<%1> element removed from HTML5";
            QStringList html5 = {removed.arg("frameset"), removed.arg("frame")};
            if (FramesHasFrame3(layout)) html5 << removed.arg("frameset") << removed.arg("frame");
            html5 << removed.arg("frame") << removed.arg("noframes");
            // true makes page() put the frames in place of the body. No warnings are expected
            // under the page's own frameset doctype.
            QTest::newRow(qPrintable(name)) << BuildFrames(frames) << true
                                            << PageDoctype::Html4Frameset << QStringList{} << html5;
        }
    }
    void toolPagesHaveNoErrors() {
        QFETCH(QString, content);
        QFETCH(bool, frameset);
        QFETCH(PageDoctype, own);
        QFETCH(QStringList, ownWarnings);
        QFETCH(QStringList, html5Warnings);
        // Each page is checked twice, once under its own declaration and once under HTML5. Both
        // checks must find no errors, and the warnings must match the expected lists exactly and
        // in order.
        const PageCheckResult mine = CheckPage(page(own, content, frameset), PageCheckOptions{});
        QVERIFY2(mine.Count(Sev::Error) == 0, qPrintable(listed(mine)));
        QCOMPARE(messages(mine, Sev::Warning), ownWarnings);
        const PageCheckResult html5 =
            CheckPage(page(PageDoctype::Html5, content, frameset), PageCheckOptions{});
        QVERIFY2(html5.Count(Sev::Error) == 0, qPrintable(listed(html5)));
        QCOMPARE(messages(html5, Sev::Warning), html5Warnings);
    }

    void summaryLine_data() {
        // Each letter becomes one problem. Any letter other than e, w or a counts as an info note.
        QTest::addColumn<QString>("severities"); // one letter a problem: e w a i
        QTest::addColumn<QString>("summary");
        QTest::newRow("none") << ""
                              << "No problems found.";
        // Errors and warnings are always both counted, each in the singular when there is exactly
        // 1. Notes and accessibility notes are added only when there are some, as in the last row.
        QTest::newRow("errors and warnings") << "eeewwwww"
                                             << "3 errors, 5 warnings";
        QTest::newRow("one of each") << "ew"
                                     << "1 error, 1 warning";
        QTest::newRow("warnings only") << "ww"
                                       << "0 errors, 2 warnings";
        QTest::newRow("notes and access") << "eiia"
                                          << "1 error, 0 warnings, 2 notes, 1 accessibility note";
    }
    void summaryLine() {
        QFETCH(QString, severities);
        QFETCH(QString, summary);
        // The result is built from bare problems. Only the severity matters to the summary.
        PageCheckResult r;
        for (const QChar c : severities) {
            PageProblem p;
            p.severity = c == 'e'   ? Sev::Error
                         : c == 'w' ? Sev::Warning
                         : c == 'a' ? Sev::Access
                                    : Sev::Info;
            r.problems << p;
        }
        QCOMPARE(PageCheckSummary(r), summary);
    }

    // Names map to doctypes and back again. Matching ignores surrounding spaces and letter case,
    // and an unknown or empty name falls back to HTML5.
    void doctypeNames() {
        QCOMPARE(PageDoctypeNames(), (QStringList{"HTML5", "HTML 4.01 Transitional",
                                                  "HTML 4.01 Strict", "HTML 4.01 Frameset"}));
        for (const QString& name : PageDoctypeNames())
            QCOMPARE(PageDoctypeName(PageDoctypeFromName(name)), name);
        QCOMPARE(PageDoctypeFromName(" html 4.01 strict "), PageDoctype::Html4Strict);
        QCOMPARE(PageDoctypeFromName("XHTML 9"), PageDoctype::Html5);
        QCOMPARE(PageDoctypeFromName(""), PageDoctype::Html5);
    }

    // EngineEnv starts with an empty store, so every option is at its default. The settings are
    // then written under the same keys that PageCheckOptionsFromSettings reads.
    void optionsFromSettings() {
        test::EngineEnv env;
        QVERIFY(!CheckAfterSaveOn());
        PageCheckOptions o = PageCheckOptionsFromSettings();
        QVERIFY(o.showWarnings);
        QCOMPARE(o.assumedDoctype, PageDoctype::Html5);
        QCOMPARE(o.accessLevel, 0);
        QVERIFY(SettingsStoreEmpty()); // reading writes nothing
        WriteSetting(OptionsSection, "CheckAfterSave", "1");
        WriteSetting(OptionsSection, "CheckShowWarnings", "0");
        WriteSetting(OptionsSection, "CheckDefaultDoctype", "HTML 4.01 Frameset");
        QVERIFY(CheckAfterSaveOn());
        o = PageCheckOptionsFromSettings();
        QVERIFY(!o.showWarnings);
        QCOMPARE(o.assumedDoctype, PageDoctype::Html4Frameset);
    }

    // Cancelling stops the reading at once and gives no problems.
    void cancelStopsReading() {
        // The page holds about 4 << 20 (4194304) characters with an unknown element at the very
        // end, which only a full read can reach.
        const QString text = bigPage(4 << 20) + "<foo>";
        double last = 0;
        bool stop = false;
        PageCheckHooks hooks;
        // Progress must never go backwards. A stop is requested once progress passes 0.2.
        hooks.progress = [&](double f) {
            QVERIFY(f >= last);
            last = f;
            stop = stop || f > 0.2;
        };
        hooks.cancelled = [&] { return stop; };
        const PageCheckResult r = CheckPage(text, PageCheckOptions{}, hooks);
        QVERIFY(r.cancelled);
        QVERIFY(r.problems.isEmpty());
        // The last progress reported lies between 0.2 and 0.25, so the stop took effect shortly
        // after it was asked for rather than at the end.
        QVERIFY2(last > 0.2 && last < 0.25, qPrintable(QString::number(last)));

        // Without cancelling the same page reads to its end.
        last = 0;
        stop = false;
        // Without a stop the same page is read to the end, reaching exactly 1.0 and finding the
        // <foo> appended.
        hooks.cancelled = [] { return false; };
        const PageCheckResult full = CheckPage(text, PageCheckOptions{}, hooks);
        QVERIFY(!full.cancelled);
        QCOMPARE(last, 1.0);
        QCOMPARE(messages(full, Sev::Error), QStringList{"<foo> is not recognized!"});
    }

    // Start returns a check number. Finished carries that number and then the result, and a later
    // Start returns a higher number.
    void runnerDeliversNumberedResults() {
        PageCheckRunner runner;
        QSignalSpy finished(&runner, &PageCheckRunner::Finished);
        const quint64 first = runner.Start(Html5 + "<foo>" + End, PageCheckOptions{});
        QVERIFY(runner.Running());
        // Allows up to 20 seconds for the check thread to finish.
        QVERIFY(finished.wait(20000));
        QVERIFY(!runner.Running());
        QCOMPARE(finished.at(0).at(0).value<quint64>(), first);
        const auto r = finished.at(0).at(1).value<PageCheckResult>();
        QCOMPARE(r.Count(Sev::Error), 1);
        const quint64 second = runner.Start(Html5 + "<p>ok</p>" + End, PageCheckOptions{});
        QVERIFY(second > first);
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.at(1).at(0).value<quint64>(), second);
        QVERIFY(finished.at(1).at(1).value<PageCheckResult>().problems.isEmpty());
    }

    // A new check cancels the running one; a cancelled check delivers nothing. The
    // checks run one after another, so the last one's result comes after any other.
    void staleResultsAreNeverDelivered() {
        PageCheckRunner runner;
        QSignalSpy finished(&runner, &PageCheckRunner::Finished);
        QSignalSpy progress(&runner, &PageCheckRunner::Progress);
        // The page is about 8 << 20 characters, large enough that a check is still running when
        // the next Start arrives.
        const QString big = bigPage(8 << 20) + "<foo>";
        const quint64 replaced = runner.Start(big, PageCheckOptions{});
        // The test waits until the first check is reporting progress, so that the second Start
        // replaces a check that is actually running.
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 20000);
        const quint64 cancelled = runner.Start(big, PageCheckOptions{});
        // Progress carries the check number first. Waiting until that number is the second check's
        // proves the second check is running before it is cancelled.
        QTRY_VERIFY_WITH_TIMEOUT(progress.last().at(0).value<quint64>() == cancelled, 20000);
        // Cancel takes effect at once, so Running is already false on the next line.
        runner.Cancel();
        QVERIFY(!runner.Running());
        const quint64 last = runner.Start(Html5 + "<p>x</span>" + End, PageCheckOptions{});
        QVERIFY(finished.wait(60000));
        // Exactly one Finished arrives, for the last check. Neither the replaced check nor the
        // cancelled one delivers a result.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).value<quint64>(), last);
        QVERIFY(replaced < cancelled && cancelled < last);
        // Every progress value from any of the three checks lies between 0 and 1.
        for (const QList<QVariant>& p : progress)
            QVERIFY(p.at(1).toDouble() >= 0 && p.at(1).toDouble() <= 1);
    }

    // Destroys the runner while a big check is running. The test passes if that returns without
    // hanging or crashing.
    void runnerEndsWhileChecking() {
        auto runner = std::make_unique<PageCheckRunner>();
        QSignalSpy progress(runner.get(), &PageCheckRunner::Progress);
        runner->Start(bigPage(8 << 20), PageCheckOptions{});
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 20000);
        runner.reset(); // cancels and waits for the thread
    }
};

// Runs without widgets; the runner's signals still need an event loop, which QSignalSpy::wait and
// QTRY_ run.
QTEST_GUILESS_MAIN(TstPageCheck)
#include "tst_pagecheck.moc"
