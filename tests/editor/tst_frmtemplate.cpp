// The document window: the save question on closing, the frame without documents,
// the editor events that keep commands and the line indicator in step, minimised
// windows, and files dropped from the file list.
#include "editor/docfixture.h"

#include "core/commandregistry.h"
#include "core/engine/settingsstore.h"
#include "core/msgbox.h"
#include "editor/coloring.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

using namespace tf;
using tf::test::DocFixture;

namespace {
// A menu counts as shown when its action on the menu bar is visible.
bool menuShown(MDITagforge* m, const char* name) {
    return m->menu(name)->menuAction()->isVisible();
}

// The drop is sent the way a real drag arrives: the drag-enter event first, then the drop. Both
// are delivered synchronously to the viewport, which is the widget of the editor that receives
// drag events. The mime data names the file as a local file URL.
void drop(frmTemplate* w, const QString& path) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QWidget* target = w->txtFile->viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent dropEvent(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropEvent);
}
} // namespace

class TstFrmTemplate : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The frame keeps a command nobody performs disabled; stand-ins for printing and the
    // options window let the document's own rules about them show.
    void initTestCase() {
        // A command is registered only when it is missing, so running the suite more than once in
        // a process never registers it twice.
        for (const char* id : {"mnuPrintItem", "mnuPrintSetupItem", "mnuOptionsItem"})
            if (!HasCommand(id)) RegisterCommand(id, [] {});
    }

    // In the second row the answer is Yes, but the empty file answer leaves the save dialog
    // without a name, so the window stays open and nothing is written. No closes without saving,
    // and Cancel keeps the window and its changes.
    void closeAsksToSaveChanges_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("fileAnswer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Yes") << int(Msg::Yes) << "saved.html" << true << true;
        QTest::newRow("Yes, save dialog cancelled") << int(Msg::Yes) << "" << false << false;
        QTest::newRow("No") << int(Msg::No) << "" << true << false;
        QTest::newRow("Cancel") << int(Msg::Cancel) << "" << false << false;
    }
    void closeAsksToSaveChanges() {
        QFETCH(int, answer);
        QFETCH(QString, fileAnswer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        DocFixture fx;
        NewDocument();
        // The second new document is the one named "Untitled2" in the question, and typing "<p>"
        // into it marks it modified.
        frmTemplate* w = NewDocument();
        w->txtFile->setFocus();
        QTest::keyClicks(w->txtFile, "<p>");
        QVERIFY(SlotRecord(2)->modified);
        ActivateDocument(DocumentWindow(1)); // the window closing need not be the active one
        // One answer is queued for the message box, and a file answer is queued only when the row
        // gives a name for the save dialog.
        fx.env.msgAnswers = {answer};
        if (!fileAnswer.isEmpty()) fx.env.fileAnswers = {fx.path(fileAnswer)};
        QCOMPARE(w->CloseWindow(), closes);
        QCOMPARE(fx.env.messages.size(), 1);
        QCOMPARE(fx.env.lastMessage(), QString("Save changes to Untitled2?"));
        QCOMPARE(fx.env.messages.first().title, QString("Document Modified"));
        QCOMPARE(fx.env.messages.first().style, int(Msg::YesNoCancel | Msg::Question));
        QCOMPARE(QFile::exists(fx.path("saved.html")), saved);
        if (saved) QCOMPARE(DocFixture::readBytes(fx.path("saved.html")), QByteArray("<p>"));
        // Two documents are open, so a window that closes leaves 1 and one that stays leaves 2.
        QCOMPARE(OpenDocumentCount, closes ? 1 : 2);
        if (!closes) {
            QCOMPARE(w->txtFile->Text(), QString("<p>"));
            QVERIFY(SlotRecord(2)->modified);
        }
    }

    void lastCloseLeavesTheFrameWithoutDocumentCommands() {
        DocFixture fx;
        const char* menus[] = {"mnuEdit", "mnuView",  "mnuInsert",
                               "mnuTags", "mnuTools", "mnuWindow"};
        frmTemplate* w = NewDocument();
        for (const char* m : menus)
            QVERIFY2(menuShown(fx.main.get(), m), m);
        QTest::keyClicks(w->txtFile, "a");
        QCOMPARE(fx.main->panelText(4), QString("Line: 1"));
        // The flag is cleared directly, so CloseWindow closes the window without asking to save.
        SlotRecord(w->Slot())->modified = false;
        QVERIFY(w->CloseWindow());
        for (const char* m : menus)
            QVERIFY2(!menuShown(fx.main.get(), m), m);
        // Once the last document closes, the commands that belong to a document are disabled and
        // the line panel is emptied. The next NewDocument shows the menus again and enables those
        // commands.
        QVERIFY(!fx.main->action("mnuOptionsItem")->isEnabled());
        QVERIFY(!fx.main->action("mnuCloseItem")->isEnabled());
        QVERIFY(!fx.main->action("mnuSaveAsItem")->isEnabled());
        QVERIFY(!fx.main->button("Save")->isEnabled());
        QVERIFY(!fx.main->button("Paste")->isEnabled());
        QCOMPARE(fx.main->panelText(4), QString());
        QVERIFY(AllDocumentsClosed);
        QCOMPARE(ActiveDocument, 0);
        QVERIFY(!ActiveEditor());

        NewDocument();
        for (const char* m : menus)
            QVERIFY2(menuShown(fx.main.get(), m), m);
        QVERIFY(fx.main->action("mnuOptionsItem")->isEnabled());
        QVERIFY(fx.main->action("mnuCloseItem")->isEnabled());
    }

    void editorEventsKeepCommandsAndLineInStep() {
        DocFixture fx;
        frmTemplate* w = NewDocument();
        // An empty document leaves Save and Find disabled, and typing enables them.
        QVERIFY(!fx.main->button("Save")->isEnabled());
        QVERIFY(!fx.main->action("mnuFindItem")->isEnabled());
        w->txtFile->setFocus();
        QTest::keyClicks(w->txtFile, "<html>");
        QTest::keyClick(w->txtFile, Qt::Key_Return);
        QTest::keyClicks(w->txtFile, "<body>");
        QCOMPARE(fx.main->panelText(4), QString("Line: 2"));
        QCOMPARE(w->CurrentLine(), 2);
        for (const char* key : {"Save", "Print", "Find"})
            QVERIFY2(fx.main->button(key)->isEnabled(), key);
        QVERIFY(fx.main->action("mnuPrintItem")->isEnabled());
        QVERIFY(!fx.main->button("Cut")->isEnabled());

        QTest::keyClick(w->txtFile, Qt::Key_Left, Qt::ShiftModifier);
        QVERIFY(fx.main->button("Cut")->isEnabled());
        QVERIFY(fx.main->button("Copy")->isEnabled());
        QTest::keyClick(w->txtFile, Qt::Key_Up);
        QCOMPARE(fx.main->panelText(4), QString("Line: 1"));
        QVERIFY(!fx.main->button("Copy")->isEnabled());

        // Deleting everything disables the content commands again.
        w->txtFile->selectAll();
        // Deleting everything leaves the document empty again, so Save and Find are disabled once
        // more.
        QTest::keyClick(w->txtFile, Qt::Key_Delete);
        QVERIFY(!fx.main->button("Save")->isEnabled());
        QVERIFY(!fx.main->action("mnuFindItem")->isEnabled());
    }

    // Colours are no change: a page coloured on opening, by the Tags menu and after an
    // insertion keeps its modified flag as it was.
    void colouringPassesDoNotModify() {
        DocFixture fx;
        // With this setting the page is coloured as it opens. The expected colour of the first '<'
        // only shows that colouring has taken place.
        WriteSetting("Options", "ColorTagsOnOpen", "1");
        frmTemplate* w = OpenDocument(fx.writeFile("page.html", "<p><b>x</b></p>"));
        QVERIFY(w);
        QCOMPARE(w->txtFile->CharColor(0), quint32(65408)); // coloured as it opened
        QVERIFY(!SlotRecord(w->Slot())->modified);
        ColorizeDocument(true);
        // Colouring the whole document and colouring a span must both leave the modified flag
        // unset.
        ColorizeSpan(0, 4, true);
        QVERIFY(!w->IsModified());
        QTest::keyClicks(w->txtFile, "z");
        QVERIFY(w->IsModified());
        // A colouring pass made after an edit must not clear the flag either.
        ColorizeDocument(false);
        QVERIFY(w->IsModified());
        // Undoing back to what was loaded makes it unmodified again.
        w->txtFile->undo();
        QCOMPARE(w->txtFile->Text(), QString("<p><b>x</b></p>"));
        QVERIFY(!SlotRecord(w->Slot())->modified);
    }

    void activeDocumentFollowsTheFrame() {
        // Documents are numbered in the order they are created. Activating a subwindow changes
        // ActiveDocument and ActiveEditor to match it.
        DocFixture fx;
        frmTemplate* one = NewDocument();
        frmTemplate* two = NewDocument();
        QCOMPARE(ActiveDocument, 2);
        fx.main->mdiArea()->setActiveSubWindow(one->SubWindow());
        QCOMPARE(ActiveDocument, 1);
        QCOMPARE(ActiveEditor(), one->txtFile);
        fx.main->mdiArea()->setActiveSubWindow(two->SubWindow());
        QCOMPARE(ActiveDocument, 2);
        // Closing the active document makes the remaining one active.
        QVERIFY(two->CloseWindow());
        QCOMPARE(ActiveDocument, 1);
    }

    void typingIntoAMinimisedWindowMaximisesIt() {
        DocFixture fx;
        frmTemplate* w = NewDocument();
        w->SubWindow()->showMinimized();
        QVERIFY(w->SubWindow()->isMinimized());
        // The keystroke maximises the minimised window and still reaches the editor, so the text
        // becomes "x".
        QTest::keyClicks(w->txtFile, "x");
        QVERIFY(w->SubWindow()->isMaximized());
        QCOMPARE(w->txtFile->Text(), QString("x"));
    }

    // The case of the extension does not matter: "TXT" opens, and "GIF" is refused like "gif".
    // Image and project files dropped from the file list get the Bad File Type message. A drop
    // that does not come from the file list opens nothing and shows no message.
    void filesDroppedFromTheFileList_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fromFileList");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("refused");
        QTest::newRow("TXT") << "notes.TXT" << true << true << false;
        QTest::newRow("html") << "page.html" << true << true << false;
        QTest::newRow("GIF") << "logo.GIF" << true << false << true;
        QTest::newRow("gif") << "logo.gif" << true << false << true;
        QTest::newRow("vbg") << "proj.vbg" << true << false << true;
        QTest::newRow("not from the file list") << "notes.txt" << false << false << false;
    }
    void filesDroppedFromTheFileList() {
        QFETCH(QString, name);
        QFETCH(bool, fromFileList);
        QFETCH(bool, opens);
        QFETCH(bool, refused);
        DocFixture fx;
        frmTemplate* w = NewDocument();
        const QString path = fx.writeFile("files/" + name, "dropped");
        // The global flag is set only around the drop and reset afterwards, so later tests do not
        // see a drag from the file list.
        DragFromFileList = fromFileList;
        drop(w, path);
        DragFromFileList = false;
        QCOMPARE(OpenDocumentCount, opens ? 2 : 1);
        // The document that opens from the drop becomes the active one and keeps the dropped path.
        if (opens) QCOMPARE(ActiveDocumentWindow()->FullPath(), path);
        QCOMPARE(fx.env.messages.size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(fx.env.lastMessage(),
                     QString("The selected file cannot be opened in the editor."));
            QCOMPARE(fx.env.messages.first().title, QString("Bad File Type"));
            QCOMPARE(fx.env.messages.first().icon(), int(Msg::Exclamation));
        }
    }
};

QTEST_MAIN(TstFrmTemplate)
#include "tst_frmtemplate.moc"
