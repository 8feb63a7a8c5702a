// The Tag Manager tree, the value chooser, the drop-down colour list and the special
// characters window on real widgets, driven with clicks and keys.
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/engine/appglobals.h"
#include "core/engine/settingsstore.h"
#include "editor/documents.h"
#include "editor/txtfile.h"
#include "mainwindow/helpviewer.h"
#include "mainwindow/mditagforge.h"
#include "support/testenv.h"
#include "tagmanager/frmattrvalues.h"
#include "tagmanager/frmcolors.h"
#include "tagmanager/frmspecial.h"
#include "tagmanager/tagmanagerpane.h"

#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

using namespace tf;

namespace {
// One double-quote character, so expected editor texts with quoted attribute values can be built
// by concatenation without escapes.
const QString Q = "\"";
}

// QtTest calls init before every private slot and cleanup after it. Each test therefore starts
// with a fresh environment, a shown main window, one new empty document and a visible Tag Manager
// pane.
class TstTagManagerUi : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The order matters: the environment comes before the frame, and a document must exist before
    // ActiveEditor is read. The pane is sized and exposed last, so visualItemRect gives positions
    // that the simulated clicks actually hit.
    void init() {
        env = std::make_unique<test::TestEnv>();
        frame = std::make_unique<MDITagforge>();
        frame->show();
        QVERIFY(NewDocument());
        ed = ActiveEditor();
        // static_cast does no check, so the pane returned here must really be a TagManagerPane. It
        // has no parent, so the test owns it and cleanup deletes it.
        pane = static_cast<TagManagerPane*>(CreateTagManagerPane(nullptr));
        pane->resize(250, 600);
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane));
    }
    // Teardown runs in reverse: the parentless pane first, then the frame, then the document
    // table, and the environment last.
    void cleanup() {
        delete pane;
        frame.reset();
        ResetDocumentTable();
        env.reset();
    }

    void treeStartsWithRootExpanded() {
        TagTree* tree = pane->TreeViewTags;
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        QCOMPARE(root->text(0), QString("HTML Tags"));
        QVERIFY(root->isExpanded());
        // The 65 top-level tag entries come first, and the HTML5 group is the last child, at index
        // 65.
        QCOMPARE(root->childCount(), 65 + 1); // top-level tags and the HTML5 group
        for (int i = 0; i < root->childCount(); ++i)
            QVERIFY(!root->child(i)->isExpanded());
        QCOMPARE(root->child(65)->text(0), QString("HTML5"));
        QCOMPARE(root->child(65)->child(0)->text(0), QString("Global attributes"));
        // Captions can carry trailing spaces. item() trims before matching, so the lookup works by
        // "Applet" while this check sees the raw caption.
        QCOMPARE(root->child(3)->text(0), QString("Applet "));
        QCOMPARE(pane->btnTreeAttr->text(), QString("A"));
        QCOMPARE(pane->btnTreeAttr->toolTip(), QString("Next attribute"));
        QCOMPARE(pane->btnTreeHelp->toolTip(), QString("Tag Manager help"));
    }

    // The selection begins at the spaces after "x". The expected text shows those spaces dropped
    // and the word wrapped. The caret ends at 5, just after "x<a >" and before "word".
    void rightClickTagTrimsSelection() {
        ed->SetText("x  word y");
        ed->Select(1, 6);
        rightClick(item("Anchor"));
        QCOMPARE(ed->Text(), QString("x<a >word</a> y"));
        QCOMPARE(ed->SelStart(), 5);
    }

    void attributesThenFinishInUpperCase() {
        WriteSetting("Options", "TagsUpperCase", "1");
        // With the upper-case option set first, both tag and attribute names come out in capitals.
        doubleClick(item("Image")); // expands it
        QVERIFY(item("Image")->isExpanded());
        doubleClick(item("src", "Image"));
        QCOMPARE(ed->Text(), "<IMG SRC=" + Q + Q);
        QTest::keyClicks(ed, "a.gif");
        doubleClick(item("alt", "Image"));
        rightClick(item("width", "Image"));
        QCOMPARE(ed->Text(),
                 "<IMG SRC=" + Q + "a.gif" + Q + " ALT=" + Q + Q + " WIDTH=" + Q + Q + ">");
        // "<IMG SRC="a.gif" ALT="" WIDTH="" is 31 characters long, so the caret sits between
        // WIDTH's empty quotes. IMG gets only ">" and no closing tag.
        QCOMPARE(ed->SelStart(), 31);
        // Finishing the tag with the right-click resets the pane's attribute count, so the next
        // attribute starts a new tag.
        QCOMPARE(pane->State().TreeAttrCount, 0);
    }

    // The open tag belongs to its document: elsewhere a double-click starts a new tag,
    // while typing in its own document, or looking at another one, leaves it open.
    void openTagStaysWithItsDocument() {
        doubleClick(item("Anchor"));
        doubleClick(item("href", "Anchor"));
        QTest::keyClicks(ed, "a.html");
        TxtFile* first = ed;
        QVERIFY(NewDocument());
        TxtFile* second = ActiveEditor();
        QVERIFY(second != first);
        // The Window menu lists documents by caption with an accelerator number, so "&1 Untitled1"
        // is the first document opened.
        switchTo("&1 Untitled1");
        QCOMPARE(ActiveEditor(), first);
        // Back in the first document, its own open anchor is continued: name is appended after the
        // typed href value.
        doubleClick(item("name", "Anchor"));
        QCOMPARE(first->Text(), "<a href=" + Q + "a.html" + Q + " name=" + Q + Q);

        switchTo("&2 Untitled2");
        QCOMPARE(ActiveEditor(), second);
        // The second document has no open tag of its own, so this double-click starts a fresh "<a"
        // there instead of continuing the first one.
        doubleClick(item("name", "Anchor"));
        QCOMPARE(second->Text(), "<a name=" + Q + Q);
        QTest::keyClicks(second, "top");
        rightClick(item("href", "Anchor"));
        QCOMPARE(second->Text(), "<a name=" + Q + "top" + Q + " href=" + Q + Q + "></a>");
        QCOMPARE(first->Text(), "<a href=" + Q + "a.html" + Q + " name=" + Q + Q);
    }

    // Two documents, each with a tag still open: going back to one continues its own
    // tag, never the other's, and neither is written into the other.
    void twoOpenTagsEachContinueInTheirOwnDocument() {
        doubleClick(item("Anchor"));
        doubleClick(item("href", "Anchor"));
        QTest::keyClicks(ed, "x.html");
        TxtFile* a = ed;
        QVERIFY(NewDocument());
        TxtFile* b = ActiveEditor();
        doubleClick(item("name", "Anchor"));
        QTest::keyClicks(b, "top");
        QCOMPARE(b->Text(), "<a name=" + Q + "top" + Q);

        switchTo("&1 Untitled1");
        QCOMPARE(ActiveEditor(), a);
        rightClick(item("target", "Anchor"));
        QCOMPARE(a->Text(), "<a href=" + Q + "x.html" + Q + " target=" + Q + Q + "></a>");
        // "target=" is 7 characters and the opening quote is one more, so +8 puts the caret
        // between target's empty quotes.
        QCOMPARE(a->SelStart(), a->Text().indexOf("target=") + 8);
        QCOMPARE(b->Text(), "<a name=" + Q + "top" + Q);

        switchTo("&2 Untitled2");
        QCOMPARE(ActiveEditor(), b);
        rightClick(item("href", "Anchor"));
        QCOMPARE(b->Text(), "<a name=" + Q + "top" + Q + " href=" + Q + Q + "></a>");
        QCOMPARE(a->Text(), "<a href=" + Q + "x.html" + Q + " target=" + Q + Q + "></a>");
    }

    // The Help button and F1 in the tree open the Tag Manager's page of the help.
    void helpOpensTheTagManagerSection() {
        // QT_TESTCASE_SOURCEDIR is the test's source folder. The help pages are read from the
        // data/help folder beside it, not from an installed copy.
        const QString shipped = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../data/help");
        QVERIFY(QFile::exists(shipped + "/tagmanager.html"));
        // HelpFolder is global state. It is saved here and restored at the end, so later tests see
        // the original folder.
        const QString helpFolder = HelpFolder;
        HelpFolder = QFileInfo(shipped).absoluteFilePath();
        SetCommonDialogHandler(nullptr); // the real help viewer
        QTest::mouseClick(pane->btnTreeHelp, Qt::LeftButton);
        HelpViewer* v = TheHelpViewer(false);
        QVERIFY(v);
        QVERIFY(v->isVisible());
        QCOMPARE(v->browser()->source().fileName(), QString("tagmanager.html"));
        QCOMPARE(v->browser()->source().fragment(), QString("topic640"));
        QVERIFY(v->browser()->toPlainText().contains("Inserting tags"));
        // Clearing the source makes the F1 check prove that F1 itself reopens the page, rather
        // than passing on the page left by the button click.
        v->browser()->setSource(QUrl());
        QTest::keyClick(pane->TreeViewTags, Qt::Key_F1);
        QCOMPARE(v->browser()->source().fragment(), QString("topic640"));
        v->close();
        HelpFolder = helpFolder;
    }

    void chooserSortsAndWritesTheChoice() {
        doubleClick(item("Division"));
        QStringList shown;
        QString tip;
        // The lambda must be queued before the right-click. The right-click opens the chooser
        // modally and does not return until it closes, so the zero-delay timer fires inside the
        // dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<frmAttrValues*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QString("Choose a value"));
            tip = dlg->List1->toolTip();
            for (int i = 0; i < dlg->List1->count(); ++i)
                shown << dlg->List1->item(i)->text();
            // After sorting, item 0 is "center". A click followed by a double-click on it mimics a
            // real user choosing that value.
            QListWidgetItem* center = dlg->List1->item(0);
            const QPoint at = dlg->List1->visualItemRect(center).center();
            QTest::mouseClick(dlg->List1->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(dlg->List1->viewport(), Qt::LeftButton, {}, at);
        });
        rightClick(item("align", "Division"));
        QCOMPARE(shown, (QStringList{"center", "left", "right"}));
        QCOMPARE(tip, QString("Select a value for the align attribute."));
        QCOMPARE(ed->Text(), "<div align=" + Q + "center" + Q + "></div>");
        // '<div align="center">' is 20 characters long, so the caret lands between the open and
        // close tags.
        QCOMPARE(ed->SelStart(), 20);
    }

    // Rejecting the chooser still writes the attribute with empty quotes and closes the tag. The
    // caret, at 14, sits just after the ">" of '<div align="">'.
    void chooserClosedWithoutChoiceStillClosesTag() {
        doubleClick(item("Division"));
        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<frmAttrValues*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            dlg->reject();
        });
        rightClick(item("align", "Division"));
        QCOMPARE(ed->Text(), "<div align=" + Q + Q + "></div>");
        QCOMPARE(ed->SelStart(), 14);
    }

    void colourAttributeByNameOrHex() {
        doubleClick(item("Body"));
        WriteSetting("Options", "HexColors", "0");
        // The setting is read when the chooser opens, so each pick is queued after the HexColors
        // value it is meant to test.
        auto pick = [](const QString& name) {
            QTimer::singleShot(0, [name] {
                auto* dlg = qobject_cast<frmAttrValues*>(QApplication::activeModalWidget());
                QVERIFY(dlg);
                // For a colour attribute the plain value list stays hidden and the colour list is
                // shown instead.
                QVERIFY(dlg->List1->isHidden());
                QCOMPARE(dlg->ListColors->count(), 138);
                const auto found = dlg->ListColors->findItems(name, Qt::MatchExactly);
                QCOMPARE(found.size(), 1);
                dlg->ListColors->setCurrentItem(found[0]);
                QTest::keyClick(dlg->ListColors, Qt::Key_Return);
            });
        };
        pick("DarkSlateBlue");
        doubleClick(item("bgcolor", "Body"));
        // With HexColors off, the chosen name is written in lower case even though the list shows
        // "DarkSlateBlue".
        QCOMPARE(ed->Text(), "<body bgcolor=" + Q + "darkslateblue" + Q);
        WriteSetting("Options", "HexColors", "1");
        pick("AliceBlue");
        rightClick(item("text", "Body"));
        // With HexColors on, the hex value is written instead. The right-click finishes the tag
        // with "></body>".
        QCOMPARE(ed->Text(), "<body bgcolor=" + Q + "darkslateblue" + Q + " text=" + Q + "#F0F8FF" +
                                 Q + "></body>");
    }

    // The HTML5 group as a user meets it: a group that only opens and closes, its tags
    // inserted like every other, value lists in the chooser, and attributes of every
    // element written into a tag typed by hand.
    void html5Group() {
        TagTree* tree = pane->TreeViewTags;
        QTreeWidgetItem* group = item("HTML5");
        // A group node inserts nothing on right-click and does not switch on tag-only mode. The
        // Return key below also inserts nothing.
        rightClick(group);
        QCOMPARE(ed->Text(), QString());
        QVERIFY(!pane->State().TreeTagOnly);
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(ed->Text(), QString());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(group).center());
        QCOMPARE(frame->panelText(1), QString("Double-click to open this group."));

        // A tag without attributes is inserted as an open and close pair. The caret, at 9, sits
        // just after "<article>".
        doubleClick(item("Article", "HTML5"));
        QCOMPARE(ed->Text(), QString("<article></article>"));
        QCOMPARE(ed->SelStart(), 9);

        // By keyboard: select a tag and press Enter.
        tree->setCurrentItem(item("Figure", "HTML5"));
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(ed->Text(), QString("<article><figure></figure></article>"));

        // The text is cleared, and the chooser answer is queued before the right-click that opens
        // it. item() finds "preload" under "Video", not under the HTML5 group node.
        ed->SetText("");
        QStringList shown;
        pickInChooser("metadata", &shown);
        rightClick(item("preload", "Video"));
        QCOMPARE(shown, (QStringList{"auto", "metadata", "none"}));
        QCOMPARE(ed->Text(), "<video preload=" + Q + "metadata" + Q + "></video>");
        // '<video preload="metadata">' is 26 characters long, so the caret lands before
        // "</video>".
        QCOMPARE(ed->SelStart(), 26);

        // The caret at 2 is inside "<p", before ">", so the global attribute goes into that
        // hand-typed tag rather than starting a new one.
        ed->SetText("<p>text</p>");
        ed->SetSelStart(2);
        pickInChooser("rtl", &shown);
        doubleClick(item("dir", "Global attributes"));
        QCOMPARE(shown, (QStringList{"auto", "ltr", "rtl"}));
        QCOMPARE(ed->Text(), "<p dir=" + Q + "rtl" + Q + ">text</p>");
        // No tag is left open, because the global attribute went into existing text.
        QCOMPARE(pane->State().TreeAttrCount, 0);
    }

    // The status bar hint depends on the kind of node clicked: a plain tag, a tag with attributes,
    // or an attribute under an open tag.
    void hintsFollowTheNode() {
        TagTree* tree = pane->TreeViewTags;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(item("Bold")).center());
        QCOMPARE(frame->panelText(1), QString("Double-click or right-click to insert."));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(item("Anchor")).center());
        QCOMPARE(frame->panelText(1),
                 QString("Double-click to see attributes, right-click to insert only tag."));
        doubleClick(item("Anchor"));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(item("href", "Anchor")).center());
        QCOMPARE(frame->panelText(1),
                 QString("Double-click to insert attribute, right-click to finish tag."));
    }

    // Each row gives the HexColors setting, the text left of the caret, the colour chosen and the
    // text expected. In the "hash typed" row an existing "#" is not doubled.
    void quickColourDropDown_data() {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("after");
        QTest::newRow("hash typed") << "1"
                                    << "color=#"
                                    << "Red"
                                    << "color=#FF0000";
        QTest::newRow("no hash") << "1"
                                 << "c="
                                 << "Navy"
                                 << "c=#000080";
        QTest::newRow("name") << "0"
                              << "c="
                              << "DarkSlateBlue"
                              << "c=darkslateblue";
    }
    void quickColourDropDown() {
        QFETCH(QString, hex);
        QFETCH(QString, before);
        QFETCH(QString, name);
        WriteSetting("Options", "HexColors", hex);
        ed->SetText(before);
        // The caret goes at the end of the text, where the colour is inserted.
        ed->SetSelStart(int(before.size()));
        QVERIFY(RunCommand("QuickColor"));
        frmColors* list = frmColors::Current();
        QVERIFY(list);
        QVERIFY(list->isVisible());
        const auto found = list->ListColors->findItems(name, Qt::MatchExactly);
        // value(0) yields nullptr when no item matches, so a wrong name shows up as a failed text
        // comparison rather than a crash.
        list->ListColors->setCurrentItem(found.value(0));
        QTest::keyClick(list->ListColors, Qt::Key_Return);
        QTEST(ed->Text(), "after");
        // Giving focus back to the editor closes the list. QTRY_VERIFY polls until it is gone, so
        // the next row starts with no list open.
        ed->window()->activateWindow();
        ed->setFocus();
        QTRY_VERIFY(!frmColors::Current());
    }

    void quickColourClosesWhenLeft() {
        ed->SetText("x");
        QVERIFY(RunCommand("QuickColor"));
        // A QPointer becomes null once the list is destroyed, which lets QTRY_VERIFY(!list) wait
        // for its deletion.
        QPointer<frmColors> list = frmColors::Current();
        QVERIFY(list);
        // Waiting until the list holds focus makes the activation below a real change of focus
        // away from it.
        QTRY_VERIFY(list->ListColors->hasFocus());
        ed->window()->activateWindow();
        ed->setFocus();
        QTRY_VERIFY(!list);
        QCOMPARE(ed->Text(), QString("x"));
    }

    void specialCharacters() {
        QVERIFY(RunCommand("mnuSpecialCharItem"));
        auto* sp = frame->findChild<frmSpecial*>();
        QVERIFY(sp);
        QVERIFY(sp->isVisible());
        QVERIFY(sp->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(sp->windowTitle(), QString("Special Characters"));
        QVERIFY(sp->chkEntity->isChecked());
        QCOMPARE(sp->btnSp[4]->text(), QString("\" \""));
        QCOMPARE(sp->btnSp[15]->toolTip(), QString("paragraph"));
        // With the entity box checked, buttons 0 and 2 give named entities and button 5 a numeric
        // one. Once unchecked, every button gives a numeric reference, as the expected text shows.
        for (int i : {0, 5, 2})
            QTest::mouseClick(sp->btnSp[i], Qt::LeftButton);
        QTest::mouseClick(sp->chkEntity, Qt::LeftButton);
        QVERIFY(!sp->chkEntity->isChecked());
        for (int i : {0, 3, 4, 12})
            QTest::mouseClick(sp->btnSp[i], Qt::LeftButton);
        QCOMPARE(ed->Text(), QString("&copy;&#162;&lt;&#169;&#62;&#160;&#188;"));
        QVERIFY(sp->isVisible());
        // An Enter event sent straight to the button triggers its hover hint without moving the
        // real mouse.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(sp->btnSp[5], &enter);
        QCOMPARE(frame->panelText(1), QString("Insert the cent character."));

        // A click in the tool window hands the keyboard back to the editor, so the
        // user types on after each character.
        frame->show();
        // The tool window is made active first, so the click starts from it. processEvents lets
        // the activation take effect before clicking.
        sp->activateWindow();
        QCoreApplication::processEvents();
        QTest::mouseClick(sp->btnSp[13], Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), ed->window());
        QVERIFY(ed->hasFocus());
        QVERIFY(sp->isVisible());
    }

  private:
    // Activates a document through the Window menu's list of windows.
    void switchTo(const QString& caption) {
        frame->PrepareMenu("mnuWindow");
        QAction* found = nullptr;
        for (QAction* a : frame->menu("mnuWindow")->actions())
            if (a->text() == caption) found = a;
        QVERIFY(found);
        found->trigger();
    }
    // Chooses a value in the chooser the next action opens, noting the values shown.
    static void pickInChooser(const QString& value, QStringList* shown) {
        shown->clear();
        QTimer::singleShot(0, [value, shown] {
            auto* dlg = qobject_cast<frmAttrValues*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            for (int i = 0; i < dlg->List1->count(); ++i)
                *shown << dlg->List1->item(i)->text();
            const auto found = dlg->List1->findItems(value, Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            dlg->List1->setCurrentItem(found[0]);
            QTest::keyClick(dlg->List1, Qt::Key_Return);
        });
    }
    // Never leave a chooser open: a test that fails inside it must not block.
    static void closeLeftOverChooser() {
        QTimer::singleShot(200, [] {
            if (auto* dlg = qobject_cast<frmAttrValues*>(QApplication::activeModalWidget()))
                dlg->reject();
        });
    }
    // Walks every item in the tree, matching trimmed captions, and returns the first match. An
    // empty parent accepts any item; otherwise only the immediate parent's caption is compared. It
    // returns nullptr when nothing matches, which the click helpers catch with QVERIFY.
    QTreeWidgetItem* item(const QString& caption, const QString& parent = QString()) {
        QTreeWidgetItemIterator it(pane->TreeViewTags);
        for (; *it; ++it) {
            QTreeWidgetItem* i = *it;
            if (i->text(0).trimmed() != caption) continue;
            if (parent.isEmpty() || (i->parent() && i->parent()->text(0).trimmed() == parent))
                return i;
        }
        return nullptr;
    }
    // The item is scrolled into view first, so its rectangle is on screen. A single click before
    // the double-click selects the item, as a real double-click would.
    void doubleClick(QTreeWidgetItem* i) {
        QVERIFY(i);
        TagTree* tree = pane->TreeViewTags;
        tree->scrollToItem(i);
        const QPoint at = tree->visualItemRect(i).center();
        closeLeftOverChooser();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    }
    // Press and release are sent separately at the item's centre, after the same scrolling and
    // chooser guard as doubleClick.
    void rightClick(QTreeWidgetItem* i) {
        QVERIFY(i);
        TagTree* tree = pane->TreeViewTags;
        tree->scrollToItem(i);
        const QPoint at = tree->visualItemRect(i).center();
        closeLeftOverChooser();
        QTest::mousePress(tree->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(tree->viewport(), Qt::RightButton, {}, at);
    }

    // env is declared first, so it is destroyed last on exit. ed is a borrowed pointer to the
    // first document's editor.
    std::unique_ptr<test::TestEnv> env;
    std::unique_ptr<MDITagforge> frame;
    TxtFile* ed = nullptr;
    TagManagerPane* pane = nullptr;
};

QTEST_MAIN(TstTagManagerUi)
#include "tst_tagmanagerui.moc"
