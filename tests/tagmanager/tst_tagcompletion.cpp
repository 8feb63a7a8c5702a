// Completion while typing in a real document window: keys typed into the editor as a
// user types them, the list the editor shows, the text and caret a choice leaves, and
// the typing aids working alongside.
#include "../editor/editorfixture.h"
#include "core/engine/registry.h"
#include "editor/typingaids.h"
#include "tagmanager/tagcompletion.h"

using namespace tf;
using namespace tf::test;

class TstTagCompletion : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> f;

    TagCompletion* completion() const { return f->ed->findChild<TagCompletion*>(); }
    QStringList entries() const { return completion()->Entries(); }
    void type(const QString& keys) { QTest::keyClicks(f->ed, keys); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(f->ed, k, mods);
    }
    // The text with "^" at the caret.
    QString marked() const {
        QString t = f->ed->Text();
        return t.insert(f->ed->SelStart(), u'^');
    }

  private Q_SLOTS:
    void init() { f = std::make_unique<EditorFixture>(); }
    void cleanup() { f.reset(); }

    void everyDocumentWindowCompletes() {
        QVERIFY(completion());
        QVERIFY(!completion()->ListShown());
    }

    // "<ta": the list narrows to the table; Enter or Tab writes it in the case asked for.
    void tagNameChosenByEnterOrTab_data() {
        QTest::addColumn<int>("chooseKey");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Enter, lower case") << int(Qt::Key_Return) << "0"
                                           << "x <table^";
        QTest::newRow("Tab, lower case") << int(Qt::Key_Tab) << "0"
                                         << "x <table^";
        QTest::newRow("Enter, capitals") << int(Qt::Key_Return) << "1"
                                         << "x <TABLE^";
        QTest::newRow("Tab, capitals") << int(Qt::Key_Tab) << "1"
                                       << "x <TABLE^";
    }
    void tagNameChosenByEnterOrTab() {
        QFETCH(int, chooseKey);
        QFETCH(QString, upper);
        QFETCH(QString, expected);
        WriteSetting("Options", "TagsUpperCase", upper);
        type("x <t");
        QVERIFY(completion()->ListShown());
        QVERIFY(entries().size() > 5);
        QVERIFY(entries().contains(upper == "1" ? "TABLE" : "table"));
        type("a");
        QCOMPARE(entries(), QStringList{upper == "1" ? "TABLE" : "table"});
        key(Qt::Key(chooseKey));
        QVERIFY(!completion()->ListShown());
        QCOMPARE(marked(), expected);
        // One undo step takes the choice back to what was typed.
        f->ed->undo();
        QCOMPARE(f->ed->Text(), QString("x <ta"));
    }

    void endTagOffersTheOpenElementFirst() {
        type("<ul><li>one</li>");
        type("</");
        QVERIFY(completion()->ListShown());
        QCOMPARE(entries().value(0), QString("ul"));
        key(Qt::Key_Return);
        QCOMPARE(marked(), QString("<ul><li>one</li></ul>^"));
        // Finished as a typed end tag: coloured like its start tag.
        QCOMPARE(f->ed->CharColor(16), f->ed->CharColor(0));
        QCOMPARE(f->ed->CharColor(20), f->ed->CharColor(3));
    }

    // Attributes already in the tag are left out; the chosen one gets its quotes, and
    // its value list opens between them.
    void attributeThenItsValues() {
        type("<div align=\"left\" ");
        QVERIFY(completion()->ListShown());
        QVERIFY(!entries().contains("align"));
        QVERIFY(entries().contains("class"));
        key(Qt::Key_Escape);
        f->ed->SetText("<p ");
        f->ed->SetSelStart(3);
        type("al");
        QCOMPARE(entries().value(0), QString("align"));
        key(Qt::Key_Tab);
        QCOMPARE(marked(), QString("<p align=\"^\""));
        QVERIFY(completion()->ListShown());
        QVERIFY(entries().contains("center"));
        type("r");
        QCOMPARE(entries(), QStringList{"right"});
        key(Qt::Key_Return);
        QCOMPARE(marked(), QString("<p align=\"right\"^"));
        QVERIFY(!completion()->ListShown());
    }

    void arrowsPickAnEntry() {
        type("<p align=\"");
        QVERIFY(completion()->ListShown());
        const QStringList offered = entries();
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(marked(), "<p align=\"" + offered.value(1) + "\"^");
    }

    void escapeClosesAndLeavesTheText() {
        type("<ta");
        QVERIFY(completion()->ListShown());
        key(Qt::Key_Escape);
        QVERIFY(!completion()->ListShown());
        QCOMPARE(marked(), QString("<ta^"));
        // Backspace alone opens nothing; typing on offers again.
        key(Qt::Key_Backspace);
        QVERIFY(!completion()->ListShown());
        type("a");
        QCOMPARE(entries(), QStringList{"table"});
    }

    void typingOnNarrowsAndBackspaceWidens() {
        type("<te");
        const QStringList te = entries();
        QVERIFY(te.contains("textarea") && te.contains("template"));
        type("x");
        QCOMPARE(entries(), QStringList{"textarea"});
        key(Qt::Key_Backspace);
        QCOMPARE(entries(), te);
        // A name typed whole, the only one it starts, needs no list: Enter breaks the line.
        type("xtarea");
        QVERIFY(!completion()->ListShown());
        type(" ");
        QVERIFY(completion()->ListShown()); // its attributes
        type(">");
        QVERIFY(!completion()->ListShown());
        key(Qt::Key_Return);
        QCOMPARE(f->ed->Text(), QString("<textarea >\r\n"));
    }

    void nothingWhereNothingIsOffered_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("in a comment") << "<!-- <ta";
        QTest::newRow("in a script") << "<script>if (a <ta";
        QTest::newRow("in a value without a list") << "<a href=\"ta";
        QTest::newRow("text") << "a ta";
        QTest::newRow("a lone \"<\"") << "<";
    }
    void nothingWhereNothingIsOffered() {
        QFETCH(QString, keys);
        type(keys);
        QVERIFY(!completion()->ListShown());
    }

    void optionOffOffersNothing() {
        WriteSetting("Options", "CompleteWhileTyping", "0");
        type("<ta");
        QVERIFY(!completion()->ListShown());
        QCOMPARE(f->ed->Text(), QString("<ta"));
        key(Qt::Key_Tab);
        QCOMPARE(f->ed->Text(), QString("<ta   ")); // the typing aids' Tab
    }

    // Upper-casing while typing and the tag colouring work through a whole tag typed
    // with the lists: names in capitals, the value left as typed, the tag coloured by ">".
    void withTheTypingAids() {
        WriteSetting("Options", "UppTagWhileTyping", "1");
        type("<ta");
        QCOMPARE(entries(), QStringList{"TABLE"});
        key(Qt::Key_Return);
        type(" bo");
        QCOMPARE(entries().value(0), QString("BORDER"));
        key(Qt::Key_Return);
        QCOMPARE(marked(), QString("<TABLE BORDER=\"^\""));
        type("x1");
        key(Qt::Key_End);
        type(">");
        QCOMPARE(f->ed->Text(), QString("<TABLE BORDER=\"x1\">"));
        const quint32 tableColor = TagColorsValue().table;
        for (int i = 0; i < 19; ++i)
            QCOMPARE(f->ed->CharColor(i), tableColor);
        auto* aids = f->ed->findChild<TypingAids*>();
        QVERIFY(!aids->InTag());
        type("a</");
        QCOMPARE(entries().value(0), QString("TABLE"));
        key(Qt::Key_Return);
        QCOMPARE(marked(), QString("<TABLE BORDER=\"x1\">a</TABLE>^"));
        QCOMPARE(f->ed->CharColor(19), Plain);
        for (int i = 20; i < 28; ++i)
            QCOMPARE(f->ed->CharColor(i), tableColor);
    }
};

QTEST_MAIN(TstTagCompletion)
#include "tst_tagcompletion.moc"
