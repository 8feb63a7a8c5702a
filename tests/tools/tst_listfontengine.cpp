// The list and font tools' text, the font size rules and the names of the font lists.
#include "tools/engine/fontbuilder.h"
#include "tools/engine/fontnames.h"
#include "tools/engine/listbuilder.h"

#include <QtTest>

using namespace tf;

// Runs the list and font builders on plain strings. Each _data slot fills rows that the slot of
// the same name reads back with QFETCH, so a column's name and type must match its QFETCH exactly.
class TstListFontEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The kind names come out in alphabetical order. Directory and Menu offer no type at all, so
    // any type given with them is dropped when the list is built.
    void typeChoices() {
        QCOMPARE(ListKindNames(),
                 QStringList({"Definition", "Directory", "Menu", "Ordered", "Unordered"}));
        // The list rows write this single choice as a bare attribute with no value, for example
        // "<dl compact>".
        QCOMPARE(ListTypeChoices(ListKind::Definition), QStringList{"compact"});
        QCOMPARE(ListTypeChoices(ListKind::Directory), QStringList{});
        QCOMPARE(ListTypeChoices(ListKind::Menu), QStringList{});
        // These choices are display names, not attribute values. The list rows map "Capital
        // letters" to type="A", "Small letters" to "a", "Small roman numerals" to "i" and
        // "Numbers" to "1".
        QCOMPARE(ListTypeChoices(ListKind::Ordered),
                 QStringList({"Capital letters", "Small letters", "Large roman numerals",
                              "Small roman numerals", "Numbers"}));
        // Unlike the ordered choices, these are the attribute values themselves and are written
        // unchanged, as in type="square".
        QCOMPARE(ListTypeChoices(ListKind::Unordered), QStringList({"disc", "circle", "square"}));
    }

    // Each row names the kind by its display name and gives the items as typed. lastTag is always
    // the lower-case closing tag, even when upper is true: the Menu row writes "</MENU>" in its
    // text but expects "</menu>".
    void list_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("lastTag");

        // Items are split at CR LF. Each item gets three spaces and "<li>", and the closing tag
        // stands alone on the last line.
        QTest::newRow("ordered, capital letters")
            << "Ordered"
            << "Capital letters" << false << "First\r\nSecond"
            << "<ol type=\"A\">\r\n   <li>First\r\n   <li>Second\r\n</ol>"
            << "</ol>";
        QTest::newRow("ordered types") << "Ordered"
                                       << "Small roman numerals" << false << "x"
                                       << "<ol type=\"i\">\r\n   <li>x\r\n</ol>"
                                       << "</ol>";
        // Upper case applies to tag and attribute names only, so TYPE is raised while its value
        // "1" is unchanged.
        QTest::newRow("ordered numbers, upper case") << "Ordered"
                                                     << "Numbers" << true << "x"
                                                     << "<OL TYPE=\"1\">\r\n   <LI>x\r\n</OL>"
                                                     << "</ol>";
        QTest::newRow("ordered capital letters, upper case")
            << "Ordered"
            << "Capital letters" << true << "x"
            << "<OL TYPE=\"A\">\r\n   <LI>x\r\n</OL>"
            << "</ol>";
        // The value "a" keeps its lower case because the letter itself selects the numbering
        // style. Upper case therefore changes only the names around it.
        QTest::newRow("ordered small letters keep their case")
            << "Ordered"
            << "Small letters" << true << "x"
            << "<OL TYPE=\"a\">\r\n   <LI>x\r\n</OL>"
            << "</ol>";
        // With an empty type no attribute is written, not even an empty one.
        QTest::newRow("ordered, no type") << "Ordered"
                                          << "" << false << "x"
                                          << "<ol>\r\n   <li>x\r\n</ol>"
                                          << "</ol>";
        QTest::newRow("unordered square") << "Unordered"
                                          << "square" << false << "x"
                                          << "<ul type=\"square\">\r\n   <li>x\r\n</ul>"
                                          << "</ul>";
        // "Numbers" is not one of Unordered's choices, so it is dropped instead of being written.
        QTest::newRow("unordered, a type of another kind is dropped") << "Unordered"
                                                                      << "Numbers" << false << "x"
                                                                      << "<ul>\r\n   <li>x\r\n</ul>"
                                                                      << "</ul>";
        // Definition items take "<dt>" where other kinds take "<li>".
        QTest::newRow("definition compact") << "Definition"
                                            << "compact" << false << "a\r\nb"
                                            << "<dl compact>\r\n   <dt>a\r\n   <dt>b\r\n</dl>"
                                            << "</dl>";
        QTest::newRow("definition compact, upper case") << "Definition"
                                                        << "compact" << true << "a"
                                                        << "<DL COMPACT>\r\n   <DT>a\r\n</DL>"
                                                        << "</dl>";
        // Directory has no type choices, so even "disc", a valid Unordered value, is dropped.
        QTest::newRow("directory never writes a type") << "Directory"
                                                       << "disc" << false << "a"
                                                       << "<dir>\r\n   <li>a\r\n</dir>"
                                                       << "</dir>";
        QTest::newRow("menu, upper case") << "Menu"
                                          << "" << true << "a"
                                          << "<MENU>\r\n   <LI>a\r\n</MENU>"
                                          << "</menu>";
        // An empty line gets no prefix and stays an empty line, so "a\r\n\r\nb" gives three body
        // lines, of which only two are items.
        QTest::newRow("empty line stays empty") << "Unordered"
                                                << "" << false << "a\r\n\r\nb"
                                                << "<ul>\r\n   <li>a\r\n\r\n   <li>b\r\n</ul>"
                                                << "</ul>";
        // This is the contrast to the row above: a line holding only spaces counts as an item and
        // keeps its spaces after "<li>".
        QTest::newRow("line of spaces gets the prefix")
            << "Unordered"
            << "" << false << "a\r\n  \r\nb"
            << "<ul>\r\n   <li>a\r\n   <li>  \r\n   <li>b\r\n</ul>"
            << "</ul>";
        // A lone LF counts as a line break and is written out as CR LF.
        QTest::newRow("typed line breaks become CR LF") << "Unordered"
                                                        << "" << false << "a\nb"
                                                        << "<ul>\r\n   <li>a\r\n   <li>b\r\n</ul>"
                                                        << "</ul>";
        // A trailing break does not open an empty last item, so two items give exactly two "<li>"
        // lines.
        QTest::newRow("final line break opens no empty line")
            << "Unordered"
            << "" << false << "a\r\nb\r\n"
            << "<ul>\r\n   <li>a\r\n   <li>b\r\n</ul>"
            << "</ul>";
        // The empty line inside the list is kept while the trailing LF adds nothing, so both rules
        // hold together.
        QTest::newRow("empty line inside, then a final line break")
            << "Unordered"
            << "" << false << "a\r\n\r\nb\n"
            << "<ul>\r\n   <li>a\r\n\r\n   <li>b\r\n</ul>"
            << "</ul>";
        // Upper case touches only the builder's own tags. Item text, with its markup and its "&",
        // is inserted exactly as typed and is not escaped.
        QTest::newRow("item text keeps its case and markup")
            << "Unordered"
            << "" << true << "<b>Bold</b> & co"
            << "<UL>\r\n   <LI><b>Bold</b> & co\r\n</UL>"
            << "</ul>";
    }
    // ListKindFromName turns the row's display name into the kind, so rows must use the names that
    // ListKindNames returns.
    void list() {
        QFETCH(QString, kind);
        QFETCH(QString, type);
        QFETCH(bool, upper);
        QFETCH(QString, items);
        QFETCH(QString, expected);
        QFETCH(QString, lastTag);
        ListOptions o;
        o.kind = ListKindFromName(kind);
        o.type = type;
        o.upperCase = upper;
        o.items = items;
        const ListResult r = BuildList(o);
        QCOMPARE(r.text, expected);
        QCOMPARE(r.lastTag, lastTag);
    }

    // Only a line with a non-space character counts as an item. Blank lines and line breaks alone
    // count as none, even though BuildList still prefixes a line of spaces.
    void listHasItems() {
        QVERIFY(!ListHasItems(""));
        QVERIFY(!ListHasItems("   \r\n  \n"));
        QVERIFY(ListHasItems("\r\n x"));
    }

    // The sign column is turned into flags in font(): 1 sets plus, -1 sets minus and 0 sets
    // neither.
    void font_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("substitute");
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("sign"); // 1 "+", -1 "-"
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("expected");

        // Worked example: face and substitute are joined with ", ", "Red" with hex on becomes
        // "#FF0000", and size "2" with plus becomes "+2". The attributes come out in the order
        // face, color, size.
        QTest::newRow("example") << "Arial"
                                 << "Helvetica"
                                 << "Red" << true << "2" << 1 << false << "Hello"
                                 << "<font face=\"Arial, Helvetica\" color=\"#FF0000\" "
                                    "size=\"+2\">Hello</font>";
        // The face is trimmed. With an empty substitute the face is written alone, with no
        // trailing comma.
        QTest::newRow("face trimmed, no substitute") << " Arial "
                                                     << ""
                                                     << "" << false << "" << 0 << false << "x"
                                                     << "<font face=\"Arial\">x</font>";
        QTest::newRow("substitute trimmed") << "Arial"
                                            << "  Helvetica "
                                            << "" << false << "" << 0 << false << "x"
                                            << "<font face=\"Arial, Helvetica\">x</font>";
        // The substitute is trimmed first, and a substitute that ends up empty is left out.
        QTest::newRow("substitute of spaces is not written")
            << "Arial"
            << "   "
            << "" << false << "" << 0 << false << "x"
            << "<font face=\"Arial\">x</font>";
        // With hex off, a colour name is written exactly as typed.
        QTest::newRow("colour only, name") << ""
                                           << ""
                                           << "Navy" << false << "" << 0 << false << "x"
                                           << "<font color=\"Navy\">x</font>";
        QTest::newRow("colour by name, hex on") << ""
                                                << ""
                                                << "Navy" << true << "" << 0 << false << "x"
                                                << "<font color=\"#000080\">x</font>";
        // Text already in hex form is kept as typed, including its lower-case digits.
        QTest::newRow("typed hex, hex on") << ""
                                           << ""
                                           << "#12ab34" << true << "" << 0 << false << "x"
                                           << "<font color=\"#12ab34\">x</font>";
        // "navy " is trimmed but does not match the listed "Navy", so it stays a name. The lookup
        // is therefore case-sensitive, as the "colour by name" row shows.
        QTest::newRow("unknown name, hex on") << ""
                                              << ""
                                              << "navy " << true << "" << 0 << false << "x"
                                              << "<font color=\"navy\">x</font>";
        // Unlike the substitute, a blank colour still writes the attribute, with an empty value.
        // FontHasData, however, treats a blank colour as no data.
        QTest::newRow("colour of spaces writes the empty value")
            << ""
            << ""
            << "  " << true << "" << 0 << false << "x"
            << "<font color=\"\">x</font>";
        // Without plus or minus the size is written bare, as an absolute size.
        QTest::newRow("absolute size") << ""
                                       << ""
                                       << "" << false << "5" << 0 << false << "x"
                                       << "<font size=\"5\">x</font>";
        QTest::newRow("smaller") << ""
                                 << ""
                                 << "" << false << "1" << -1 << false << "x"
                                 << "<font size=\"-1\">x</font>";
        // Upper case raises only the tag and attribute names. The values, such as "Arial" and "3",
        // are left as typed.
        QTest::newRow("upper case") << "Arial"
                                    << ""
                                    << "" << false << "3" << 0 << true << "x"
                                    << "<FONT FACE=\"Arial\" SIZE=\"3\">x</FONT>";
        QTest::newRow("upper case keeps values")
            << "Times"
            << "serif"
            << "Red" << false << "" << 0 << true << "Hi"
            << "<FONT FACE=\"Times, serif\" COLOR=\"Red\">Hi</FONT>";
        // An empty selection still produces a full pair of tags with nothing between them.
        QTest::newRow("nothing selected") << ""
                                          << ""
                                          << "Red" << false << "" << 0 << false << ""
                                          << "<font color=\"Red\"></font>";
        // The selection, with its line breaks, markup and trailing space, is placed between the
        // tags unchanged.
        QTest::newRow("selection kept exactly")
            << ""
            << ""
            << "" << false << "2" << 0 << false << "a\r\n <b>b</b> "
            << "<font size=\"2\">a\r\n <b>b</b> </font>";
    }
    // Every row closes with "</font>" in lower case, whatever the upper flag. caretBack is 7,
    // which is the length of that closing tag.
    void font() {
        QFETCH(QString, face);
        QFETCH(QString, substitute);
        QFETCH(QString, color);
        QFETCH(bool, hex);
        QFETCH(QString, size);
        QFETCH(int, sign);
        QFETCH(bool, upper);
        QFETCH(QString, selected);
        QFETCH(QString, expected);
        FontOptions o;
        o.face = face;
        o.substitute = substitute;
        o.color = color;
        o.hexColors = hex;
        o.size = size;
        o.plus = sign > 0;
        o.minus = sign < 0;
        o.upperCase = upper;
        o.selected = selected;
        const FontResult r = BuildFont(o);
        QCOMPARE(r.text, expected);
        QCOMPARE(r.lastTag, QString("</font>"));
        QCOMPARE(r.caretBack, 7);
    }

    // The arguments are face, colour and size. Each is trimmed, so only non-blank text in at least
    // one of them counts as data.
    void fontHasData() {
        QVERIFY(!FontHasData("", "", ""));
        QVERIFY(!FontHasData("  ", " ", " "));
        QVERIFY(FontHasData("Arial", "", ""));
        QVERIFY(FontHasData("", "Red", ""));
        QVERIFY(FontHasData("", "", "3"));
    }

    // afterChange is the typed size limited to the maximum: 7 for an absolute size and 2 when "+"
    // or "-" is ticked. The relative column is what FontSizeRelative gives, which is "1" for "0"
    // or empty and the typed value otherwise.
    void sizeRules_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("sign");
        QTest::addColumn<QString>("afterChange");
        QTest::addColumn<QString>("relative"); // when "+" or "-" is ticked or the box is left
        // 9 is above the absolute maximum of 7, so it is cut to 7.
        QTest::newRow("9 becomes 7") << "9" << 0 << "7"
                                     << "9";
        QTest::newRow("7 stays") << "7" << 0 << "7"
                                 << "7";
        // 5 is above the relative maximum of 2, so it is cut to 2. The relative column leaves "5"
        // alone, because FontSizeRelative does not apply the limit.
        QTest::newRow("5 with + becomes 2") << "5" << 1 << "2"
                                            << "5";
        QTest::newRow("3 with - becomes 2") << "3" << -1 << "2"
                                            << "3";
        QTest::newRow("2 with + stays") << "2" << 1 << "2"
                                        << "2";
        // Limiting never raises a low value. Only FontSizeRelative turns "0" or an empty size into
        // "1".
        QTest::newRow("0 stays, relative gives 1") << "0" << 1 << "0"
                                                   << "1";
        QTest::newRow("empty stays, relative gives 1") << "" << 1 << ""
                                                       << "1";
    }
    // FontSizeMaximum chooses the limit from the two sign flags, and FontSizeClamped applies it to
    // the typed text.
    void sizeRules() {
        QFETCH(QString, typed);
        QFETCH(int, sign);
        QFETCH(QString, afterChange);
        QFETCH(QString, relative);
        QCOMPARE(FontSizeClamped(typed, FontSizeMaximum(sign > 0, sign < 0)), afterChange);
        QCOMPARE(FontSizeRelative(typed), relative);
    }

    // The font lists: foundry tags gone, each family once, sorted without regard to case.
    void familyNames_data() {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QStringList>("names");
        // The trailing " [tag]" is removed, and the two "Nimbus Sans" entries with different tags
        // merge into one.
        QTest::newRow("foundry tags")
            << QStringList{"Nimbus Sans [UKWN]", "C059 [urw]", "Nimbus Sans [urw]"}
            << QStringList{"C059", "Nimbus Sans"};
        // Order ignores case, giving "a" < "Ab" < "b" < "C". A code-point sort would put "Ab" and
        // "C" first.
        QTest::newRow("case-blind order")
            << QStringList{"b", "C", "a", "Ab"} << QStringList{"a", "Ab", "b", "C"};
        // Names that differ only in case collapse into one. The expected spelling is that of the
        // first entry, after its tag is removed.
        QTest::newRow("one family in two cases")
            << QStringList{"Serif [x]", "serif", "SERIF"} << QStringList{"Serif"};
        // Only a bracket group at the end, after a space and after other text, counts as a tag. A
        // leading "[Mono]", an inner "[Style]" and an unclosed "[" are all kept, and " [x]" is
        // kept whole, leading space included, which is why it sorts first.
        QTest::newRow("brackets that are no tag")
            << QStringList{"[Mono]", "Old [Style] Sans", "Odd [", " [x]"}
            << QStringList{" [x]", "[Mono]", "Odd [", "Old [Style] Sans"};
    }
    void familyNames() {
        QFETCH(QStringList, families);
        QFETCH(QStringList, names);
        QCOMPARE(PlainFamilyNames(families), names);
    }
};

// Runs under a core application with no widgets, since every function tested here works on text
// alone.
QTEST_GUILESS_MAIN(TstListFontEngine)
#include "tst_listfontengine.moc"
