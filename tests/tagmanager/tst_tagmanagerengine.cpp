// The Tag Manager catalogue and the text each tree action writes.
#include "editor/engine/colornames.h"
#include "editor/engine/markupscan.h"
#include "tagmanager/engine/tagcatalogue.h"
#include "tagmanager/engine/tagmanagerinsert.h"

#include <QtTest>

using namespace tf;

namespace {

// A lone double quote, so the expected texts below can spell attribute quotes without escaping
// them.
const QString Q = "\"";

// A plain text buffer standing in for the editor.
class Buffer : public TagEditTarget {
  public:
    // The whole buffer content; insert replaces the selected span of it.
    QString text;
    // Caret offset into text; insert moves it past what it wrote.
    int pos = 0;
    // Length of the selection starting at pos; setCaret and insert both clear it, so a selection
    // lasts only until the first write.
    int selLen = 0;
    QString answer; // chooser's choice; "-" closes it without a choice
    // One "key:attr" entry per chooser call, so a test can check which value list was requested,
    // such as "div_align:align".
    QStringList asked;
    // One "start lastTag byString" entry per colorize call.
    QStringList colored;

    int caret() const override { return pos; }
    // Clamps into [0, text.size()]: on "ab", setCaret(-3) gives 0 and setCaret(9) gives 2. It also
    // drops the selection.
    void setCaret(int p) override {
        pos = qBound(0, p, int(text.size()));
        selLen = 0;
    }
    // Positions outside the text give a null QChar, so the engine can look before the start or
    // past the end without its own bounds checks.
    QChar charAt(int p) const override { return p >= 0 && p < text.size() ? text[p] : QChar(); }
    QString selectedText() const override { return text.mid(pos, selLen); }
    // Replaces the selection and leaves the caret after the inserted text: "a[bc]d" has pos 1 and
    // selLen 2, and inserting "<img>" gives "a<img>d" with the caret at 6, as the "image replaces
    // selection" row expects.
    void insert(const QString& t) override {
        text.replace(pos, selLen, t);
        pos += int(t.size());
        selLen = 0;
    }
    // Records the request first. Any answer other than "-", the empty string included, is returned
    // as the chosen value.
    std::optional<QString> chooseValue(const QString& key, const QString& attr) override {
        asked << key + ":" + attr;
        if (answer == "-") return std::nullopt;
        return answer;
    }
    void colorize(int start, const QString& lastTag, bool byString) override {
        colored << QString("%1 %2 %3").arg(start).arg(lastTag).arg(byString);
        pos = int(text.size()); // the colouring leaves the caret after the text it coloured
    }
};

// Returns the first catalogue index, in catalogue order, whose trimmed caption matches. If a
// parent caption is given, that node's parent's trimmed caption must match too. The scan starts at
// 1, so the root never matches, and trimming lets "Applet" find the caption "Applet ".
int find(const QString& caption, const QString& parentCaption = QString()) {
    const auto& cat = TagCatalogue();
    for (int i = 1; i < cat.size(); ++i) {
        if (cat[i].caption.trimmed() != caption) continue;
        if (parentCaption.isEmpty() || cat[cat[i].parent].caption.trimmed() == parentCaption)
            return i;
    }
    // No match. Callers check for this with QVERIFY before using the index.
    return -1;
}

} // namespace

// Tests the catalogue's shape and the text each tree action writes into the Buffer above.
class TstTagManagerEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // First checks the tree rules: every parent index is lower than its child's, leaf keys are
    // unique, non-empty non-leaf keys are unique, and leaves hang only under "closed" or group
    // nodes. Then it counts node kinds in the classic range and in the HTML5 range.
    void catalogueCounts() {
        const auto& cat = TagCatalogue();
        QCOMPARE(cat[0].key, QString("root"));
        QCOMPARE(cat[0].caption, QString("HTML Tags"));
        struct Counts {
            int closed = 0, cyl = 0, leaves = 0, listed = 0, bare = 0, groups = 0;
        };
        // Tallies over the half-open range [from, to). "listed" counts leaf keys ending in '*' and
        // "bare" counts leaf keys ending in '|', the two suffixes ValueListKey strips.
        const auto count = [&](int from, int to) {
            Counts c;
            for (int i = from; i < to; ++i) {
                const CatalogueNode& n = cat[i];
                c.closed += n.image == "closed";
                c.cyl += n.image == "cyl";
                c.groups += CatalogueIsGroup(n);
                if (n.image == "leaf") {
                    ++c.leaves;
                    c.listed += n.key.endsWith('*');
                    c.bare += n.key.endsWith('|');
                }
            }
            return c;
        };
        QSet<QString> leafKeys, tagKeys;
        for (int i = 1; i < cat.size(); ++i) {
            const CatalogueNode& n = cat[i];
            // A parent always comes earlier, so the ancestor walk further down must reach the
            // HTML5 node or go past it.
            QVERIFY(n.parent >= 0 && n.parent < i);
            if (n.image == "leaf") {
                QVERIFY2(!leafKeys.contains(n.key), qPrintable(n.key));
                leafKeys.insert(n.key);
                const CatalogueNode& owner = cat[n.parent];
                QVERIFY(owner.image == "closed" || CatalogueIsGroup(owner));
            } else if (!n.key.isEmpty()) {
                QVERIFY2(!tagKeys.contains(n.key), qPrintable(n.key));
                tagKeys.insert(n.key);
            }
        }

        // The classic catalogue comes first, unchanged.
        const int html5 = 309;
        // The classic range is [1, html5), so the HTML5 node itself is not counted here.
        const Counts classic = count(1, html5);
        QCOMPARE(classic.closed, 42);
        QCOMPARE(classic.cyl, 39);
        QCOMPARE(classic.leaves, 227);
        QCOMPARE(classic.listed, 66);
        QCOMPARE(classic.bare, 9);
        QCOMPARE(classic.groups, 0);

        // Then the HTML5 group, the root's last child, holding every node after it.
        QCOMPARE(cat[html5].caption, QString("HTML5"));
        // The HTML5 group hangs directly off the root.
        QCOMPARE(cat[html5].parent, 0);
        QVERIFY(CatalogueIsGroup(cat[html5]));
        // Climbs each later node's parents until the index is at or below html5; landing anywhere
        // but html5 would mean the node lies outside the group.
        for (int i = html5 + 1; i < cat.size(); ++i) {
            int p = cat[i].parent;
            while (p > html5)
                p = cat[p].parent;
            QCOMPARE(p, html5);
        }
        // Starts after the HTML5 node, so the single group counted is the one nested inside it.
        const Counts now = count(html5 + 1, int(cat.size()));
        QCOMPARE(now.groups, 1); // "Global attributes"
        QCOMPARE(now.closed, 23);
        QCOMPARE(now.cyl, 19);
        QCOMPARE(now.leaves, 126);
        QCOMPARE(now.listed, 20);
        QCOMPARE(now.bare, 23);
    }

    // The tags the catalogue writes without an end tag stand alone for the matching
    // tag too.
    void emptyElementsAreVoid() {
        // Checks only non-leaf nodes the catalogue flags as empty, and each one's tag name must
        // pass IsVoidElement.
        for (const CatalogueNode& n : TagCatalogue())
            if (n.parent >= 0 && n.image != "leaf" && CatalogueIsEmptyElement(n))
                QVERIFY2(IsVoidElement(CatalogueTagName(n)), qPrintable(n.caption));
    }

    // Leaf keys in the global group are "global_" plus the attribute name, followed by '*' for a
    // value list or '|' for a bare attribute. CatalogueAttributeName strips the prefix back off.
    void html5Group() {
        const auto& cat = TagCatalogue();
        const CatalogueNode& global = cat[find("Global attributes", "HTML5")];
        QCOMPARE(global.key, QString("global"));
        QVERIFY(CatalogueIsGroup(global));
        const CatalogueNode& data = cat[find("data-*", "Global attributes")];
        QCOMPARE(data.key, QString("global_data-"));
        QVERIFY(CatalogueIsAttributeFamily(data));
        QCOMPARE(CatalogueAttributeName(data), QString("data-"));
        QCOMPARE(cat[find("aria-hidden", "Global attributes")].key, QString("global_aria-hidden*"));
        QCOMPARE(cat[find("hidden", "Global attributes")].key, QString("global_hidden|"));
        // The HTML5 input type list lives under "input5_type", apart from the classic
        // "input_type".
        QCOMPARE(AttributeValueList("input5_type").size(), 22);
        QVERIFY(AttributeValueList("input5_type").contains("datetime-local"));
        QCOMPARE(AttributeValueList("video_preload"), (QStringList{"none", "metadata", "auto"}));
        QCOMPARE(AttributeValueList("track_kind").first(), QString("subtitles"));
        // The classic input keeps its own list.
        QCOMPARE(AttributeValueList("input_type").last(), QString("textarea"));
    }

    // Every '*' leaf must have exactly one of two things: a non-empty value list, or the colour
    // flag with an empty list. A list together with the flag fails, and so does neither.
    void everyListLeafHasValues() {
        for (const CatalogueNode& n : TagCatalogue()) {
            if (n.image != "leaf" || !n.key.endsWith('*')) continue;
            bool color = false;
            const QStringList values = AttributeValueList(ValueListKey(n.key), &color);
            QVERIFY2(color != !values.isEmpty(), qPrintable(n.key));
        }
    }

    // Each row names a node by caption and parent caption, where an empty parent means the first
    // match in catalogue order. It also gives the expected key, image, tag name and empty flag.
    void nodeRows_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("empty");
        QTest::newRow("Body") << "Body"
                              << "HTML Tags"
                              << "pBody"
                              << "closed"
                              << "body" << false;
        // The same caption under another parent is a different node with its own tag.
        QTest::newRow("table Body") << "Body"
                                    << "Table"
                                    << "*nTbody"
                                    << "cyl"
                                    << "tbody" << false;
        // The tag name is found even though this node's key is empty.
        QTest::newRow("Head") << "Head"
                              << "HTML Tags"
                              << ""
                              << "cyl"
                              << "head" << false;
        QTest::newRow("table Head") << "Head"
                                    << "Table"
                                    << "*nThead"
                                    << "cyl"
                                    << "thead" << false;
        QTest::newRow("Meta") << "Meta"
                              << ""
                              << "pMeta"
                              << "closed"
                              << "meta" << false;
        QTest::newRow("Area") << "Area"
                              << "Image map"
                              << "pArea"
                              << "closed"
                              << "area" << false;
        QTest::newRow("Option") << "Option"
                                << "Select"
                                << "pOption"
                                << "closed"
                                << "option" << false;
        QTest::newRow("Column") << "Column"
                                << "Table"
                                << "*pCol"
                                << "closed"
                                << "col" << false;
        QTest::newRow("Word break") << "Word break"
                                    << ""
                                    << "*nWbr"
                                    << "cyl"
                                    << "wbr" << false;
        // "empty" is the catalogue's own flag: Meta, Area and Column are false here, while
        // Parameter, Input and Source are true.
        QTest::newRow("Parameter") << "Parameter"
                                   << "Applet"
                                   << "*pParam/ "
                                   << "closed"
                                   << "param" << true;
        QTest::newRow("Anchor") << "Anchor"
                                << ""
                                << "*pA "
                                << "closed"
                                << "a" << false;
        QTest::newRow("HTML5 Input") << "Input"
                                     << "HTML5"
                                     << "*pInput/ "
                                     << "closed"
                                     << "input" << true;
        QTest::newRow("Article") << "Article"
                                 << "HTML5"
                                 << ""
                                 << "cyl"
                                 << "article" << false;
        QTest::newRow("Navigation") << "Navigation"
                                    << "HTML5"
                                    << "*nNav"
                                    << "cyl"
                                    << "nav" << false;
        QTest::newRow("Source") << "Source"
                                << "HTML5"
                                << "pSource/"
                                << "closed"
                                << "source" << true;
    }
    // QTEST compares each value with the data column of the given name.
    void nodeRows() {
        QFETCH(QString, caption);
        QFETCH(QString, parent);
        const int i = find(caption, parent);
        QVERIFY(i > 0);
        const CatalogueNode& n = TagCatalogue()[i];
        QTEST(n.key, "key");
        QTEST(n.image, "image");
        QTEST(CatalogueTagName(n), "tag");
        QTEST(CatalogueIsEmptyElement(n), "empty");
    }

    // A leaf key need not spell the caption in full: Body's "background" is "body_backg". Captions
    // may keep a trailing blank, which find trims away.
    void leafKeys() {
        const auto& cat = TagCatalogue();
        QCOMPARE(cat[find("background", "Body")].key, QString("body_backg"));
        QCOMPARE(cat[find("background", "Table")].key, QString("table_background"));
        QCOMPARE(cat[find("checked", "Input")].key, QString("input_checked|"));
        QCOMPARE(cat[find("type", "Input")].key, QString("input_type*"));
        QCOMPARE(cat[find("Applet")].caption, QString("Applet "));
        QCOMPARE(cat[find("Frame")].caption, QString("Frame "));
    }

    // One action sequence per row: "d:" double-click, "r:" right-click, "t:" tag
    // only (double-click a "cyl" node or Enter), "R:" right-click on a tag node.
    // Nodes as "caption" or "caption/parent".
    void actions_data() {
        QTest::addColumn<QString>("before"); // initial text, "[" "]" mark the selection
        // Action strings like "r:href/Anchor"; the prefixes are explained above.
        QTest::addColumn<QStringList>("steps");
        // The chooser's answer for every value list the row opens.
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("text");
        // The expected caret after the last step.
        QTest::addColumn<int>("caret");

        // Each sequence in lower and in upper case: only tag and attribute names change.
        const auto row = [](const char* name, const QString& before, const QStringList& steps,
                            const QString& choice, const QString& lower, const QString& upper,
                            int caret) {
            // The case suffix keeps the two row names unique.
            QTest::newRow((QByteArray(name) + " lower").constData())
                << before << steps << choice << false << lower << caret;
            QTest::newRow((QByteArray(name) + " upper").constData())
                << before << steps << choice << true << upper << caret;
        };
        // The caret lands between the start and end tags: after "<b>", at 3.
        row("bold", "", {"t:Bold"}, "", "<b></b>", "<B></B>", 3);
        row("acronym", "", {"t:Acronym"}, "", "<acronym></acronym>", "<ACRONYM></ACRONYM>", 9);
        // Tag-only for a tag with attributes leaves a blank for them, with the caret at 4, just
        // after "<a ".
        row("anchor tag only", "", {"R:Anchor"}, "", "<a ></a>", "<A ></A>", 4);
        row("break tag only", "", {"R:Break"}, "", "<br>", "<BR>", 4);
        row("applet tag only", "", {"R:Applet"}, "", "<applet ></applet>", "<APPLET ></APPLET>", 9);
        // "[ word ]" is trimmed to "word" before it is wrapped, and the caret goes back inside the
        // start tag at 5, after "x<a ".
        row("anchor trims selection", "x[ word ]y", {"R:Anchor"}, "", "x<a >word</a>y",
            "x<A >word</A>y", 5);
        row("image replaces selection", "a[bc]d", {"R:Image"}, "", "a<img>d", "a<IMG>d", 6);
        // A "closed" node writes nothing on a tag-only action unless a right-click came first.
        row("closed node without right-click", "", {"t:Division"}, "", "", "", 0);
        // TreeTagOnly stays set from the right-click, so Enter on Paragraph nests "<p></p>" at
        // caret 5 and the caret ends at 8, between the p tags.
        row("enter after right-click", "", {"R:Division", "t:Paragraph"}, "", "<div><p></p></div>",
            "<DIV><P></P></DIV>", 8);
        // After the double-click on Paragraph, the following Enter on it writes nothing.
        row("double-click clears tag only", "", {"R:Division", "d:Paragraph", "t:Paragraph"}, "",
            "<div></div>", "<DIV></DIV>", 5);
        // Caret 9 lies between the two quotes of href="".
        row("href", "", {"r:href/Anchor"}, "", "<a href=" + Q + Q + "></a>",
            "<A HREF=" + Q + Q + "></A>", 9);
        // With a chosen value the caret goes past ">", to 20, at the start of the element content.
        row("div align", "", {"r:align/Division"}, "center",
            "<div align=" + Q + "center" + Q + "></div>",
            "<DIV ALIGN=" + Q + "center" + Q + "></DIV>", 20);
        // With the chooser closed the value stays empty, and the caret still goes past ">", to 14.
        row("div align closed", "", {"r:align/Division"}, "-", "<div align=" + Q + Q + "></div>",
            "<DIV ALIGN=" + Q + Q + "></DIV>", 14);
        row("noshade", "", {"r:noshade/Horizontal rule"}, "", "<hr noshade>", "<HR NOSHADE>", 12);
        // Input has no end tag, so the caret ends the text at 23.
        row("input type", "", {"r:type/Input"}, "checkbox",
            "<input type=" + Q + "checkbox" + Q + ">", "<INPUT TYPE=" + Q + "checkbox" + Q + ">",
            23);
        // Each double-click appends an attribute to the still open tag. The right-click adds the
        // last one and ">", and leaves the caret at 26, between width's quotes.
        row("img src alt width", "", {"d:src/Image", "d:alt/Image", "r:width/Image"}, "",
            "<img src=" + Q + Q + " alt=" + Q + Q + " width=" + Q + Q + ">",
            "<IMG SRC=" + Q + Q + " ALT=" + Q + Q + " WIDTH=" + Q + Q + ">", 26);
        // With only double-clicks the tag stays open without ">". The caret sits at 23, between
        // class's quotes.
        row("add with list value", "", {"d:align/Paragraph", "d:class/Paragraph"}, "left",
            "<p align=" + Q + "left" + Q + " class=" + Q + Q,
            "<P ALIGN=" + Q + "left" + Q + " CLASS=" + Q + Q, 23);
        // Closing the chooser on a double-click leaves the caret at 10, between the empty quotes.
        row("add closed chooser", "", {"d:align/Paragraph"}, "-", "<p align=" + Q + Q,
            "<P ALIGN=" + Q + Q, 10);
        // Caret 22 lies between the quotes of value="".
        row("bare then valued", "", {"d:checked/Input", "r:value/Input"}, "",
            "<input checked value=" + Q + Q + ">", "<INPUT CHECKED VALUE=" + Q + Q + ">", 22);
        // A bare attribute has no closing quote to step over: the text after stays put.
        row("bare then valued mid-text", "a[]b", {"d:checked/Input", "r:value/Input"}, "",
            "a<input checked value=" + Q + Q + ">b", "a<INPUT CHECKED VALUE=" + Q + Q + ">b", 23);
        // With no selection the caret starts at the end of "ab". Caret 19 lies between href's
        // quotes.
        row("anchor body text", "ab", {"d:name/Anchor", "r:href/Anchor"}, "",
            "ab<a name=" + Q + Q + " href=" + Q + Q + "></a>",
            "ab<A NAME=" + Q + Q + " HREF=" + Q + Q + "></A>", 19);
        // The test maps "HTML Tags" to index 0, and its R branch calls TagOnly only for nodes
        // above 0, so the buffer stays empty.
        row("root writes nothing", "", {"R:HTML Tags"}, "", "", "", 0);

        // The HTML5 group: its tags are written like every other; its groups write
        // nothing; an attribute of every element joins the open tag or goes alone.
        row("html5 tag", "", {"t:Article"}, "", "<article></article>", "<ARTICLE></ARTICLE>", 9);
        // The parent caption picks the HTML5 Input over the classic one.
        row("html5 input tag only", "", {"R:Input/HTML5"}, "", "<input >", "<INPUT >", 8);
        // Track has no end tag, so the caret ends the text at 23.
        row("html5 list value", "", {"r:kind/Track"}, "captions",
            "<track kind=" + Q + "captions" + Q + ">", "<TRACK KIND=" + Q + "captions" + Q + ">",
            23);
        // A bare attribute has no quotes to stop between, so the caret goes past ">", to 16.
        row("html5 bare attribute", "", {"r:controls/Video"}, "", "<video controls></video>",
            "<VIDEO CONTROLS></VIDEO>", 16);
        // Right-click, Enter and double-click on group nodes all write nothing.
        row("groups write nothing", "", {"R:HTML5", "t:Global attributes", "d:HTML5"}, "", "", "",
            0);
        // The global attribute is written into the video tag that src opened, and the caret ends
        // just past ">", at 21.
        row("global attribute finishes the open tag", "",
            {"d:src/Video", "r:hidden/Global attributes"}, "",
            "<video src=" + Q + Q + " hidden></video>", "<VIDEO SRC=" + Q + Q + " HIDDEN></VIDEO>",
            21);
        // Caret 21 lies between lang's quotes, and the tag stays open.
        row("global attribute joins the open tag", "", {"d:src/Source", "d:lang/Global attributes"},
            "", "<source src=" + Q + Q + " lang=" + Q + Q,
            "<SOURCE SRC=" + Q + Q + " LANG=" + Q + Q, 21);
        // Inside an existing "<p>", only the attribute is written, with its own leading blank. The
        // tag name keeps its case, and the caret goes to 9, between the quotes.
        row("global attribute alone", "<p[]>", {"d:lang/Global attributes"}, "",
            "<p lang=" + Q + Q + ">", "<p LANG=" + Q + Q + ">", 9);
        // A blank already before the caret is not doubled, so the text matches the previous row.
        row("global attribute after a blank", "<p []>", {"d:lang/Global attributes"}, "",
            "<p lang=" + Q + Q + ">", "<p LANG=" + Q + Q + ">", 9);
        // Caret 11 sits just before the closing quote of "rtl".
        row("global attribute alone with a value", "<p[]>", {"r:dir/Global attributes"}, "rtl",
            "<p dir=" + Q + "rtl" + Q + ">", "<p DIR=" + Q + "rtl" + Q + ">", 11);
        // A family writes only its prefix, with no "=" or quotes, and the caret stays right after
        // it, at 10.
        row("family of attributes", "<div[]>", {"d:data-*/Global attributes"}, "", "<div data->",
            "<div DATA->", 10);
    }
    // Rebuilds the buffer from "before". The '[' index becomes the caret, and the selection length
    // is the ']' index minus that index minus 1, since '[' is removed first: "x[ word ]y" gives
    // caret 1 and length 6, the span " word ". Without brackets the caret goes to the end with no
    // selection.
    void actions() {
        QFETCH(QString, before);
        QFETCH(QStringList, steps);
        QFETCH(bool, upper);
        Buffer b;
        QFETCH(QString, choice);
        b.answer = choice;
        const int open = int(before.indexOf('['));
        b.text = QString(before).remove('[').remove(']');
        b.pos = open >= 0 ? open : int(b.text.size());
        b.selLen = open >= 0 ? int(before.indexOf(']')) - open - 1 : 0;
        // One state is shared by every step of a row, so a right-click's TreeTagOnly carries into
        // the steps after it.
        TagManagerState st;
        for (const QString& step : steps) {
            const QString what = step.mid(2);
            // section() yields an empty parent when there is no '/', and find then accepts any
            // parent.
            const int node =
                what == "HTML Tags" ? 0 : find(what.section('/', 0, 0), what.section('/', 1));
            QVERIFY2(node >= 0, qPrintable(step));
            const QChar kind = step[0];
            if (kind == 't') TagOnly(node, upper, st, b);
            if (kind == 'd') AddAttribute(node, upper, st, b);
            if (kind == 'r') FinishTag(node, upper, st, b);
            if (kind == 'R' && node > 0) {
                // Models the right-click by setting the flag before TagOnly. Nothing clears it
                // here afterwards.
                st.TreeTagOnly = true;
                TagOnly(node, upper, st, b);
            }
        }
        QTEST(b.text, "text");
        QTEST(b.caret(), "caret");
    }

    // Each finish colours once, starting where its tag begins. The first tag starts at 2, after
    // "xy", with lastTag "</a>". The second starts at 11, which is 2 + 9, the offset between the
    // quotes where the "href" row leaves its caret. A void img reports "none". The chooser is
    // asked with the value-list key and the attribute name.
    void finishingColoursFromTagStartToClosingTag() {
        Buffer b;
        b.text = "xy";
        b.pos = 2;
        TagManagerState st;
        FinishTag(find("href", "Anchor"), true, st, b);
        QCOMPARE(b.colored, QStringList{"2 </a> 1"});
        b.colored.clear();
        FinishTag(find("src", "Image"), false, st, b);
        QCOMPARE(b.colored.last(), QString("%1 none 1").arg(11));
        QCOMPARE(st.TreeAttrCount, 0);
        b.answer = "left";
        FinishTag(find("align", "Division"), false, st, b);
        QCOMPARE(b.asked.last(), QString("div_align:align"));
    }

    // The names and hex values are checked as listed, spellings included. Lookup is exact and
    // case-sensitive, so "Chocolate" and "navy" give an empty string. Every hex value is "#" plus
    // six capital hex digits.
    void colourList() {
        const QStringList& names = ColorNameList();
        QCOMPARE(names.size(), 138);
        QCOMPARE(names.first(), QString("AliceBlue"));
        QCOMPARE(names[4], QString("Azura"));
        QCOMPARE(names.last(), QString("YellowGreen"));
        // "Grey" is absent, while "DarkGray" is present.
        QVERIFY(!names.contains("Grey"));
        for (const QString& n : names) {
            const QString hex = ColorNameToHex(n);
            QVERIFY2(QRegularExpression("^#[0-9A-F]{6}$").match(hex).hasMatch(), qPrintable(n));
        }
        QCOMPARE(ColorNameToHex("Choclate"), QString("#D2691E"));
        QCOMPARE(ColorNameToHex("Chocolate"), QString());
        QCOMPARE(ColorNameToHex("Azura"), QString("#F0FFFF"));
        QCOMPARE(ColorNameToHex("MediumAquaMarine"), QString("#66CDAA"));
        QCOMPARE(ColorNameToHex("navy"), QString());
        QCOMPARE(ColorNameToHex("Green"), QString("#008000"));
        QCOMPARE(ColorNameToHex("Lime"), QString("#00FF00"));
        QCOMPARE(ColorNameToHex("DarkGray"), QString("#A9A9A9"));
    }

    void valueLists() {
        // Starts true, so the first check shows a fixed list sets the flag to false; a colour
        // attribute then sets it true with an empty list.
        bool color = true;
        QCOMPARE(AttributeValueList("h4_align", &color), (QStringList{"left", "center", "right"}));
        QVERIFY(!color);
        QCOMPARE(AttributeValueList("ol_type"), (QStringList{"A", "a", "I", "i", "1"}));
        QVERIFY(AttributeValueList("tr_bordercolordark", &color).isEmpty());
        QVERIFY(color);
        // ValueListKey strips the trailing '|' or '*' of a leaf key.
        QCOMPARE(ValueListKey("input_checked|"), QString("input_checked"));
        QCOMPARE(ValueListKey("meta_http-equiv*"), QString("meta_http-equiv"));
    }
};

QTEST_MAIN(TstTagManagerEngine)
#include "tst_tagmanagerengine.moc"
