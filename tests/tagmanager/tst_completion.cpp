// Completion while typing: what the caret stands in, the entries offered there, and
// the text and caret after choosing one. Texts mark the caret with "^".
#include "editor/engine/colornames.h"
#include "support/engine/markuptext.h"
#include "tagmanager/engine/completion.h"
#include "tagmanager/engine/tagcatalogue.h"
#include "tagmanager/engine/tagmanagerinsert.h"

#include <QtTest>

using namespace tf;

namespace {

using Kind = CompletionKind;

// The text with its caret marker taken out, and the caret's position in that text.
struct Marked {
    QString text;
    int caret = 0;
};

// The index of '^' in the marked string is the caret position once the marker is removed. For
// example, "<d^" gives the text "<d" with the caret at 2. A string with no '^' gives -1.
Marked parse(const QString& marked) {
    return {QString(marked).remove(u'^'), int(marked.indexOf(u'^'))};
}

} // namespace

// Each case gives a marked text, checks what kind of position the caret stands in, and checks the
// entries offered there or the edit that a chosen entry makes.
class TstCompletion : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // items: the first entries offered, in order; count: how many in all (-1: not checked).
    void offered_data() {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("count");
        const auto row = [](const char* name, const QString& marked, Kind kind,
                            const QString& prefix, const QStringList& items, int count) {
            QTest::newRow(name) << marked << int(kind) << prefix << items << count;
        };
        const QStringList dTags = {"datalist", "dd",  "del", "details", "dfn",
                                   "dialog",   "dir", "div", "dl",      "dt"};
        // These are the ten tag names that begin with d, in order. The prefix matches without
        // regard to case, so "<D" offers the same names.
        row("tag name", "<p>x</p><d^", Kind::TagName, "d", dTags, 10);
        row("tag name typed in capitals", "<D^", Kind::TagName, "D", dTags, 10);
        // The prefix is only the letters before the caret, so "<di^v>" gives "di".
        row("tag name in the middle of a word", "<di^v>", Kind::TagName, "di",
            {"dialog", "dir", "div"}, 3);
        row("HTML5 tags too", "<ar^", Kind::TagName, "ar", {"area", "article"}, 2);
        // A lone "<" offers every name, so the total count is not checked.
        row("lone <", "x <^", Kind::TagName, "", {"a", "abbr", "acronym"}, -1);

        // The open elements come first, innermost first, followed by every other name in
        // alphabetical order, starting with "a".
        row("end tag: innermost open first", "<html><body><div><ul><li>a</li><li>b</^",
            Kind::EndTag, "", {"li", "ul", "div", "body", "html", "a", "abbr"}, -1);
        row("end tag with a prefix", "<div><p>x</d^", Kind::EndTag, "d",
            {"div", "datalist", "dd", "del"}, 10);
        // Each li is closed by the next li and by </ul>, so only div is still open.
        row("end tag: elements closed by their parent", "<div><ul><li>a<li>b</ul></^", Kind::EndTag,
            "", {"div", "a"}, -1);
        row("end tag: void and self-closed elements", "<p>a<br><img src=x><x/></^", Kind::EndTag,
            "", {"p", "a"}, -1);
        // Tags inside comments and inside script text do not count as open elements.
        row("end tag: comments and scripts skipped",
            "<table><!-- <td> --><script>x = '<td>';</script></^", Kind::EndTag, "", {"table", "a"},
            -1);
        // Inside a script only the script end tag is offered, and "a < b" is not read as a tag.
        row("end tag closing a script", "<div><script>if (a < b) x();</sc^", Kind::EndTag, "sc",
            {"script"}, 1);

        row("attributes", "<a ^", Kind::AttributeName, "",
            {"accesskey", "aria-", "aria-describedby"}, -1);
        row("attribute with a prefix", "<a hr^>", Kind::AttributeName, "hr", {"href"}, 1);
        // Attributes already in the tag (src and alt) are not offered, which leaves nine that
        // start with "a".
        row("attributes present left out", "<img src=\"x\" a^ alt=\"y\">", Kind::AttributeName, "a",
            {"accesskey", "align", "aria-", "aria-describedby", "aria-hidden", "aria-label",
             "aria-labelledby", "aria-live", "autofocus"},
            9);
        row("attribute between others", "<img src=\"x\" ^ alt=\"y\" class=z>", Kind::AttributeName,
            "", {"accesskey", "align", "aria-"}, -1);
        // Element names match without regard to case. An element that is not in the catalogue gets
        // the 23 attributes shared by every element.
        row("HTML5 element's attributes", "<VIDEO c^", Kind::AttributeName, "c",
            {"class", "contenteditable", "controls", "crossorigin"}, 4);
        row("unknown element: attributes of every element", "<my-widget ^", Kind::AttributeName, "",
            {"accesskey", "aria-"}, 23);
        row("attribute on a new line", "<td\r\n   ^", Kind::AttributeName, "", {"accesskey"}, -1);

        row("values sorted as the chooser shows them", "<div align=\"^\">", Kind::AttributeValue,
            "", {"center", "left", "right"}, 3);
        row("value with a prefix", "<div align=\"ce^\">", Kind::AttributeValue, "ce", {"center"},
            1);
        // The values keep their case and come in code-point order: the digit, then capitals, then
        // lower case.
        row("values keep their case", "<ol type='^'>", Kind::AttributeValue, "",
            {"1", "A", "I", "a", "i"}, 5);
        row("HTML5 input types", "<input name=q type=\"e^\">", Kind::AttributeValue, "e", {"email"},
            1);
        row("value of an attribute of every element", "<p dir=\"^", Kind::AttributeValue, "",
            {"auto", "ltr", "rtl"}, 3);
        row("colour names in their order", "<body bgcolor=\"Dark^", Kind::AttributeValue, "Dark",
            {"DarkBlue", "DarkCyan", "DarkGoldenrod"}, 17);
        row("value without a list", "<a href=\"^\">", Kind::AttributeValue, "", {}, 0);

        row("in text", "<b>abc^</b>", Kind::None, "", {}, 0);
        row("right after a tag", "<b>^", Kind::None, "", {}, 0);
        row("after a value with no blank", "<a href=\"x\"^", Kind::None, "", {}, 0);
        row("unquoted value", "<div align=^", Kind::None, "", {}, 0);
        row("before the quote", "<div align= ^\"x\">", Kind::None, "", {}, 0);
        row("in an end tag's blanks", "</div ^", Kind::None, "", {}, 0);
        row("in a comment", "<!-- <d^", Kind::None, "", {}, 0);
        row("attribute in a comment", "<!-- <a ^", Kind::None, "", {}, 0);
        row("in a script", "<script>if (a <d^", Kind::None, "", {}, 0);
        row("in a style", "<style type=\"text/css\">p <d^", Kind::None, "", {}, 0);
        // A "<" followed by a digit does not start a tag.
        row("less-than and digit", "1 <2^", Kind::None, "", {}, 0);
    }
    // The kind and prefix are compared with their columns. Only the head of the offered list is
    // compared with items, and the full size is checked only when count is 0 or more.
    void offered() {
        QFETCH(QString, marked);
        QFETCH(QStringList, items);
        QFETCH(int, count);
        const Marked m = parse(marked);
        const CompletionContext c = CompletionContextAt(m.text, m.caret);
        QTEST(int(c.kind), "kind");
        QTEST(c.prefix, "prefix");
        const QStringList offered = CompletionItems(c, {});
        QCOMPARE(offered.mid(0, items.size()), items);
        if (count >= 0) QCOMPARE(int(offered.size()), count);
    }

    // The list opens once a name or attribute can be typed, but not after a lone "<" or after a
    // closing ">".
    void listOpensWhileTyping() {
        QVERIFY(!ListOpensWhileTyping(CompletionContextAt(u"<", 1)));
        QVERIFY(ListOpensWhileTyping(CompletionContextAt(u"<d", 2)));
        QVERIFY(ListOpensWhileTyping(CompletionContextAt(u"</", 2)));
        QVERIFY(ListOpensWhileTyping(CompletionContextAt(u"<a ", 3)));
        QVERIFY(!ListOpensWhileTyping(CompletionContextAt(u"<a>", 3)));
    }

    // In the cases shown, the first flag alone upper-cases, while the second flag needs the third
    // as well.
    void upperCaseNames() {
        const CompletionContext c = CompletionContextAt(u"<h", 2);
        QCOMPARE(CompletionItems(c, {true, false}).mid(0, 3), (QStringList{"H1", "H2", "H3"}));
        QVERIFY(!CompletionUpperCase(false, true, false));
        QVERIFY(CompletionUpperCase(true, false, false));
        QVERIFY(CompletionUpperCase(false, true, true));
        QVERIFY(!CompletionUpperCase(false, false, true)); // no upper-casing without colouring
    }

    // expected: the text after the choice, "^" at the caret.
    void chosen_data() {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("expected");
        // Each row yields a lower-case variant and an upper-case variant of the same edit.
        const auto row = [](const char* name, const QString& marked, const QString& chosen,
                            const QString& lower, const QString& upper, bool hex = false) {
            QTest::newRow((QByteArray(name) + " lower").constData())
                << marked << chosen << false << hex << lower;
            QTest::newRow((QByteArray(name) + " upper").constData())
                << marked << chosen << true << hex << upper;
        };
        row("tag name", "<d^", "div", "<div^", "<DIV^");
        row("typed letters take the case", "<Ta^", "table", "<table^", "<TABLE^");
        row("rest of the word replaced", "<d^v class=x>", "div", "<div^ class=x>",
            "<DIV^ class=x>");
        // In an end tag the ">" is added and the caret goes after it. Only the name follows the
        // case option.
        row("end tag", "<div>x</^", "div", "<div>x</div>^", "<div>x</DIV>^");
        row("end tag with its > there", "<p>x</p^>", "p", "<p>x</p>^", "<p>x</P>^");
        // A chosen attribute gets ="" with the caret between the quotes. An attribute like checked
        // gets no value, a family like "data-" gets no "=", and an "=" already there is not
        // doubled.
        row("attribute", "<a ^", "href", "<a href=\"^\"", "<a HREF=\"^\"");
        row("attribute from a prefix", "<a hr^>", "href", "<a href=\"^\">", "<a HREF=\"^\">");
        row("attribute without a value", "<input ch^>", "checked", "<input checked^>",
            "<input CHECKED^>");
        row("family of attributes", "<div da^", "data-", "<div data-^", "<div DATA-^");
        row("attribute before its =", "<a hr^=\"x\">", "href", "<a href^=\"x\">",
            "<a HREF^=\"x\">");
        // When another attribute follows, a blank is inserted after the new value.
        row("attribute before another", "<a ^href=\"x\">", "title", "<a title=\"^\" href=\"x\">",
            "<a TITLE=\"^\" href=\"x\">");
        // Values are never upper-cased. The closing quote is added if missing, and the caret goes
        // after it.
        row("value", "<div align=\"^", "center", "<div align=\"center\"^",
            "<div align=\"center\"^");
        row("value before its quote", "<div align=\"l^\">", "left", "<div align=\"left\"^>",
            "<div align=\"left\"^>");
        row("value replaces the word", "<div align=\"ce^nt\">", "center", "<div align=\"center\"^>",
            "<div align=\"center\"^>");
        row("value in single quotes", "<div align='^'>", "right", "<div align='right'^>",
            "<div align='right'^>");
        row("value in capitals stays", "<ol type=\"^\">", "I", "<ol type=\"I\"^>",
            "<ol type=\"I\"^>");
        row("colour by name", "<body bgcolor=\"na^", "Navy", "<body bgcolor=\"navy\"^",
            "<body bgcolor=\"navy\"^");
        // A colour is inserted by name in lower case, or as its hex value when the hex option is
        // set.
        row("colour as hex", "<font color=\"^\">", "Firebrick", "<font color=\"#B22222\"^>",
            "<font color=\"#B22222\"^>", true);
    }
    void chosen() {
        QFETCH(QString, marked);
        QFETCH(QString, chosen);
        QFETCH(bool, upper);
        QFETCH(bool, hex);
        const Marked m = parse(marked);
        const CompletionOptions o{upper, hex};
        const CompletionContext c = CompletionContextAt(m.text, m.caret);
        // The entry as the list shows it.
        const QStringList offered = CompletionItems(c, o);
        // The entry is found without regard to case, because the upper option changes how the list
        // spells it.
        const auto at = std::find_if(offered.begin(), offered.end(), [&](const QString& e) {
            return e.compare(chosen, Qt::CaseInsensitive) == 0;
        });
        QVERIFY2(at != offered.end(), qPrintable(offered.join(',')));
        const CompletionEdit e = ApplyCompletion(c, *at, o);
        QString after = m.text;
        // The edit replaces the range from start to end with its text, and the caret is then
        // marked at e.caret.
        after.replace(e.start, e.end - e.start, e.text);
        after.insert(e.caret, u'^');
        QTEST(after, "expected");
    }

    // What the typing aids need to know after a choice: whether the caret stands in a
    // value (typed letters then keep their case) and which tag was finished (to colour
    // it as if its ">" had been typed).
    void stateAfterChoice() {
        const CompletionOptions o;
        CompletionContext c = CompletionContextAt(u"<a ", 3);
        // After an attribute, the caret stands between the new quotes, so it is in a value.
        CompletionEdit e = ApplyCompletion(c, "href", o);
        QVERIFY(e.caretInValue);
        QCOMPARE(e.finishedTag, -1);
        c = CompletionContextAt(u"<p align=\"", 10);
        e = ApplyCompletion(c, "left", o);
        QVERIFY(!e.caretInValue);
        c = CompletionContextAt(u"<p>x</", 6);
        e = ApplyCompletion(c, "p", o);
        // In "<p>x</" the finished end tag's "<" is at offset 4.
        QCOMPARE(e.finishedTag, 4);
        c = CompletionContextAt(u"<p>x</p>", 7);
        QCOMPARE(ApplyCompletion(c, "p", o).finishedTag, -1); // the ">" was there
        c = CompletionContextAt(u"abc", 3);
        e = ApplyCompletion(c, "p", o);
        // In plain text the edit is empty: nothing is replaced and nothing is inserted.
        QCOMPARE(e.start, e.end);
        QVERIFY(e.text.isEmpty());
    }

    // The open elements are looked for OpenElementScanLimit characters back at most.
    void openElementBeyondTheBound() {
        // The repeated markup closes every element, so the outer div is the only open element, and
        // it lies within the scan limit.
        const QString nearPage = "<div>" + test::RepeatedMarkup(OpenElementScanLimit - 1000) + "</";
        CompletionContext c = CompletionContextAt(nearPage, int(nearPage.size()));
        QCOMPARE(c.open, QStringList{"div"});
        const QString farPage = "<div>" + test::RepeatedMarkup(OpenElementScanLimit + 1000) + "</";
        // Here the div lies beyond the limit, so no open element is found. The kind is still
        // EndTag, and all names are offered.
        c = CompletionContextAt(farPage, int(farPage.size()));
        QCOMPARE(c.kind, Kind::EndTag);
        QVERIFY(c.open.isEmpty());
        QCOMPARE(CompletionItems(c, {}).first(), QString("a")); // every name, sorted
    }

    // Every tag of the catalogue is offered, and every attribute with a list offers
    // values after `attribute="` in its tag.
    void catalogueIsOffered() {
        // Catalogue nodes other than the root and groups are tags unless their image is "leaf".
        // Leaves whose key ends with '*' are attributes with value lists, and those are tried on
        // their owning tag, or on span when the owner is a group.
        const QStringList tags = CompletionItems(CompletionContextAt(u"<", 1), {});
        const auto& cat = TagCatalogue();
        for (const CatalogueNode& n : cat) {
            if (n.parent < 0 || CatalogueIsGroup(n)) continue;
            if (n.image != "leaf") {
                QVERIFY2(tags.contains(CatalogueTagName(n)), qPrintable(n.caption));
                continue;
            }
            if (!n.key.endsWith('*')) continue;
            const CatalogueNode& owner = cat[n.parent];
            const QString tag = CatalogueIsGroup(owner) ? "span" : CatalogueTagName(owner);
            const QString text = "<" + tag + " " + n.caption + "=\"";
            const QStringList values =
                CompletionItems(CompletionContextAt(text, int(text.size())), {});
            QVERIFY2(!values.isEmpty(), qPrintable(text));
        }
        // No tag name is offered twice: the set of names is the same size as the list.
        QCOMPARE(tags.size(), QSet<QString>(tags.begin(), tags.end()).size());
    }
};

// These tests open no windows, so no GUI application object is created.
QTEST_GUILESS_MAIN(TstCompletion)
#include "tst_completion.moc"
