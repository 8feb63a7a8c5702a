// The Files tab on real widgets: listing by file type, opening by double-click and
// Enter (editor, image tool, multimedia tool, refused), the limit of open documents,
// the keys the lists refuse, dragging a file into a document, moving a file to the
// trash, an unreadable folder and a volume that is not ready.
#include "editor/docfixture.h"

#include "core/api.h"
#include "core/engine/settingsstore.h"
#include "core/filetools.h"
#include "mainwindow/filemanagerpane.h"
#include "support/engine/ordinaryuser.h"

#include <QComboBox>
#include <QDrag>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTimer>
#include <QtTest>

using namespace tf;
using tf::test::DocFixture;

namespace {

// Builds a "site" folder holding one file of each kind, a hidden file and a subfolder, shows the
// Files tab on it, and swaps the image and multimedia tools for recorders, so tests can compare
// toolCalls with the exact calls in order.
struct FilesFixture : DocFixture {
    FileManagerPane* pane = nullptr;
    QString site;
    // One entry per tool call, in call order: "image:" plus the full path, "show", "page:" plus
    // the page number, "sound:" or "video:" plus the bare file name.
    QStringList toolCalls;

    FilesFixture() {
        // Each file holds "<p>" + its own name + "</p>", so a test can tell from the editor's text
        // which file was loaded.
        for (const char* name : {"page.html", "notes.txt", "logo.gif", "song.mid", "clip.avi",
                                 "setup.exe", ".hidden.html", "style.css"})
            writeFile(QString("site/") + name, QByteArray("<p>") + name + "</p>");
        // The subfolder's name has a dot in it, so it looks like a file name but must still turn
        // up only in the folder list.
        writeFile("site/my.pages/index.html", "<p>index</p>");
        site = path("site");
        pane = main->FileManager();
        // Index 1 is the Files tab; the first test checks its caption.
        main->ManagerTabs()->setCurrentIndex(1);
        pane->SetFolder(site);
        SetImageToolHook({[this](const QString& p) { toolCalls << "image:" + p; }});
        MultimediaToolHooks mm;
        mm.show = [this] { toolCalls << "show"; };
        mm.choosePage = [this](int page) { toolCalls << "page:" + QString::number(page); };
        mm.setSound = [this](const QString& n) { toolCalls << "sound:" + n; };
        mm.setVideo = [this](const QString& n) { toolCalls << "video:" + n; };
        SetMultimediaToolHooks(mm);
    }
    // The trash handler and the drag runner are set through static members, so they are cleared
    // here; otherwise one test's handler would still be in force in the next.
    ~FilesFixture() {
        SetImageToolHook({});
        SetMultimediaToolHooks({});
        FileManagerPane::SetTrashHandler(nullptr);
        FileManagerPane::SetDragRunner(nullptr);
    }

    // Returns the file list's texts in display order, which the tests compare with sorted name
    // lists.
    QStringList listed() const {
        QStringList out;
        for (int i = 0; i < pane->File1->count(); ++i)
            out << pane->File1->item(i)->text();
        return out;
    }
    // Returns a null point for a name that is not listed, and QTest then clicks the centre of the
    // widget.
    QPoint itemCenter(const QString& name) const {
        const auto found = pane->File1->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? QPoint() : pane->File1->visualItemRect(found.first()).center();
    }
    void doubleClick(const QString& name) {
        // A press and release, then the second press that makes it a double-click.
        QTest::mouseClick(pane->File1->viewport(), Qt::LeftButton, {}, itemCenter(name));
        QTest::mouseDClick(pane->File1->viewport(), Qt::LeftButton, {}, itemCenter(name));
    }
    // SelectFile must find the name; focus goes to the list so that Return reaches the list's own
    // key handling.
    void enterOn(const QString& name) {
        QVERIFY(pane->SelectFile(name));
        pane->File1->setFocus();
        QTest::keyClick(pane->File1, Qt::Key_Return);
    }
};

} // namespace

class TstFileManager : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void tabIsThereAndListsByType() {
        FilesFixture fx;
        QVERIFY(fx.main->ManagerTabs()->isTabEnabled(1));
        QCOMPARE(fx.main->ManagerTabs()->tabText(1), QString("Files"));
        QCOMPARE(fx.pane->cboFile->currentText(), QString("Web Pages"));
        // "Web Pages" is the last of the eight sorted categories and is the one shown at start;
        // the engine test checks the same index.
        QCOMPARE(fx.pane->cboFile->currentIndex(), 7);
        QCOMPARE(fx.listed(), QStringList{"page.html"}); // hidden files left out
        fx.pane->ChooseCategory("Text Files");
        QCOMPARE(fx.listed(), QStringList{"notes.txt"});
        fx.pane->ChooseCategory("All Files");
        // Hidden files are still left out under "All Files", and the names come in alphabetical
        // order.
        QCOMPARE(fx.listed(), QStringList({"clip.avi", "logo.gif", "notes.txt", "page.html",
                                           "setup.exe", "song.mid", "style.css"}));
        QVERIFY(!fx.pane->Dir1->findItems("my.pages", Qt::MatchEndsWith).isEmpty());

        fx.main->ManagerTabs()->setCurrentIndex(1);
        // The window is made active so that focus changes take effect; the status panel text
        // follows whichever control has the focus.
        QApplication::setActiveWindow(fx.main.get());
        fx.pane->File1->setFocus();
        QCOMPARE(fx.main->panelText(1),
                 QString("To open a file, double-click it or drag it into the editor."));
        fx.pane->cboFile->setFocus();
        QCOMPARE(fx.main->panelText(1), QString("Specify the type of files you want displayed."));

        // A folder is opened from the folder list; its index opens in the editor.
        QListWidgetItem* sub = fx.pane->Dir1->findItems("my.pages", Qt::MatchEndsWith).first();
        // The signal is emitted directly, so no item position is needed to open the folder.
        emit fx.pane->Dir1->itemActivated(sub);
        QCOMPARE(fx.pane->Folder(), fx.path("site/my.pages"));
        fx.doubleClick("index.html");
        QCOMPARE(ActiveDocumentWindow()->Caption(), QString("index.html"));
    }

    void openingGoesWhereTheTypeSays() {
        FilesFixture fx;
        fx.pane->ChooseCategory("All Files");
        fx.doubleClick("page.html");
        QCOMPARE(OpenDocumentCount, 1);
        QCOMPARE(ActiveDocumentWindow()->Caption(), QString("page.html"));
        QCOMPARE(ActiveEditor()->Text(), QString("<p>page.html</p>"));
        QCOMPARE(fx.pane->lblFile->text(), fx.path("site/page.html"));

        // Three Enter presses, one for each tool, expected in this order: the image tool gets the
        // full path; the sound file gets "show" then its bare name; the video gets "show", page 1,
        // then its bare name.
        fx.enterOn("logo.gif");
        fx.enterOn("song.mid");
        fx.enterOn("clip.avi");
        QCOMPARE(fx.toolCalls, QStringList({"image:" + fx.path("site/logo.gif"), "show",
                                            "sound:song.mid", "show", "page:1", "video:clip.avi"}));
        // Files opened by the tools add no document.
        QCOMPARE(OpenDocumentCount, 1);

        // Executables are refused with a message, and it is the first message of this test.
        fx.enterOn("setup.exe");
        QCOMPARE(fx.env.messages.size(), 1);
        QCOMPARE(fx.env.messages.last().title, QString("Bad File Type"));
        QCOMPARE(fx.env.lastMessage(),
                 QString("The selected file type cannot be opened in the editor."));

        // A file deleted behind the list's back.
        QFile::remove(fx.path("site/style.css"));
        fx.enterOn("style.css");
        QCOMPARE(fx.env.messages.last().title, QString("File Not Found"));
        QVERIFY(!fx.listed().contains("style.css"));
        QCOMPARE(OpenDocumentCount, 1);
    }

    // With both tool hooks cleared, images, sounds and videos go to the open handler with their
    // full path; a handler that returns false makes the pane show the "No program" message.
    void withoutTheToolsTheDesktopOpensTheFile() {
        FilesFixture fx;
        SetImageToolHook({});
        SetMultimediaToolHooks({});
        QStringList opened;
        bool handled = true;
        SetOpenHandler([&](const QString& p) {
            opened << p;
            return handled;
        });
        fx.pane->ChooseCategory("All Files");
        fx.enterOn("logo.gif");
        fx.enterOn("clip.avi");
        QCOMPARE(opened, QStringList({fx.path("site/logo.gif"), fx.path("site/clip.avi")}));
        QVERIFY(fx.env.messages.isEmpty());
        handled = false;
        fx.enterOn("song.mid");
        QCOMPARE(fx.env.lastMessage(),
                 "No program is set up to open \"" + fx.path("site/song.mid") + "\".");
        SetOpenHandler(nullptr);
        // Nothing in this test opens a document in the editor.
        QCOMPARE(OpenDocumentCount, 0);
    }

    // After 49 new documents, page.html is allowed as the 50th with no message; any further open
    // is refused before its type is looked at, so even the image tool is never called.
    void limitOfOpenDocuments() {
        FilesFixture fx;
        while (OpenDocumentCount < 49)
            NewDocument();
        fx.doubleClick("page.html");
        QCOMPARE(OpenDocumentCount, 50);
        QVERIFY(fx.env.messages.isEmpty());
        fx.pane->ChooseCategory("All Files");
        fx.enterOn("logo.gif");
        QCOMPARE(fx.env.lastMessage(), QString("Please limit yourself to 50 open documents."));
        QCOMPARE(fx.env.messages.last().title, QString("Too many open documents"));
        QVERIFY(fx.toolCalls.isEmpty());
    }

    // Each of the two typed characters beeps, and the selection stays on clip.avi. A letter does
    // not jump to a matching name, while arrow keys still move: Down goes to logo.gif, the next
    // name. The folder list refuses letters too.
    void characterKeysAreRefusedWithABeep() {
        FilesFixture fx;
        fx.pane->ChooseCategory("All Files");
        QVERIFY(fx.pane->SelectFile("clip.avi"));
        fx.pane->File1->setFocus();
        QTest::keyClicks(fx.pane->File1, "sp");
        QCOMPARE(fx.env.beeps, 2);
        QCOMPARE(fx.pane->SelectedName(), QString("clip.avi"));
        QTest::keyClick(fx.pane->File1, Qt::Key_Down);
        QCOMPARE(fx.pane->SelectedName(), QString("logo.gif"));
        QTest::keyClicks(fx.pane->Dir1, "m");
        QCOMPARE(fx.env.beeps, 3);
    }

    // The drag runner stands in for running the drag. It records the dragged file and sends enter
    // and drop events straight to the editor viewport of the new document.
    void dragIntoAnOpenDocument() {
        FilesFixture fx;
        frmTemplate* doc = NewDocument();
        QStringList dragged;
        FileManagerPane::SetDragRunner([&](QDrag* drag) {
            dragged << drag->mimeData()->urls().first().toLocalFile();
            QWidget* target = doc->txtFile->viewport();
            const QPoint at = target->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, {});
            QApplication::sendEvent(target, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(at), Qt::CopyAction, drag->mimeData(), Qt::LeftButton, {});
            QApplication::sendEvent(target, &drop);
        });
        QWidget* list = fx.pane->File1->viewport();

        // A click does not drag.
        QTest::mousePress(list, Qt::LeftButton, {}, fx.itemCenter("page.html"));
        // Press for 100 ms, release, then wait 600 ms: a short click, even when followed by a
        // wait, must start no drag.
        QTest::qWait(100);
        QTest::mouseRelease(list, Qt::LeftButton, {}, fx.itemCenter("page.html"));
        QTest::qWait(600);
        QVERIFY(dragged.isEmpty());

        // Held for half a second, it does; the document window opens the file.
        QTest::mousePress(list, Qt::LeftButton, {}, fx.itemCenter("page.html"));
        // A held press starts the drag within two seconds.
        QTRY_COMPARE_WITH_TIMEOUT(dragged.size(), 1, 2000);
        QCOMPARE(QDir::toNativeSeparators(dragged.first()), fx.path("site/page.html"));
        QTest::mouseRelease(list, Qt::LeftButton, {}, fx.itemCenter("page.html"));
        // Two documents: the blank one from NewDocument and page.html, opened by the drop.
        QCOMPARE(OpenDocumentCount, 2);
        QCOMPARE(ActiveDocumentWindow()->Caption(), QString("page.html"));
        // The flag telling that a drag from the file list is in progress is cleared once the drop
        // is done.
        QVERIFY(!DragFromFileList);

        // A picture dropped is refused there.
        fx.pane->ChooseCategory("Images");
        QTest::mousePress(list, Qt::LeftButton, {}, fx.itemCenter("logo.gif"));
        QTRY_COMPARE_WITH_TIMEOUT(dragged.size(), 2, 2000);
        QTest::mouseRelease(list, Qt::LeftButton, {}, fx.itemCenter("logo.gif"));
        QCOMPARE(fx.env.lastMessage(),
                 QString("The selected file cannot be opened in the editor."));
        QCOMPARE(OpenDocumentCount, 2);
    }

    // With no document open, a press held well past the drag delay starts no drag at all.
    void noDragWithoutADocument() {
        FilesFixture fx;
        int drags = 0;
        FileManagerPane::SetDragRunner([&](QDrag*) { ++drags; });
        QTest::mousePress(fx.pane->File1->viewport(), Qt::LeftButton, {},
                          fx.itemCenter("page.html"));
        QTest::qWait(700);
        QTest::mouseRelease(fx.pane->File1->viewport(), Qt::LeftButton, {},
                            fx.itemCenter("page.html"));
        QCOMPARE(drags, 0);
    }

    void deleteMovesToTheTrashAfterYes() {
        FilesFixture fx;
        // The trash of this test's own home.
        const QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME");
        // HOME and XDG_DATA_HOME are pointed into the fixture's folder, so the trash used here is
        // the one under home/.local/share.
        qputenv("HOME", QFile::encodeName(fx.path("home")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(fx.path("home/.local/share")));
        QDir().mkpath(fx.path("home/.local/share"));
        fx.pane->ChooseCategory("All Files");
        const QString notes = fx.path("site/notes.txt");

        // No (the default) keeps the file.
        QVERIFY(fx.pane->SelectFile("notes.txt"));
        // msgAnswers is still empty, so the question is answered with its default, No; the file
        // stays.
        QTest::keyClick(fx.pane->File1, Qt::Key_Delete);
        QCOMPARE(fx.env.messages.size(), 1);
        const MsgRequest question = fx.env.messages.last();
        QCOMPARE(question.buttons(), int(Msg::YesNo));
        QCOMPARE(question.defaultButton(), 1);
        QVERIFY(question.text.contains("notes.txt"));
        QVERIFY(QFile::exists(notes));

        // Yes moves it to the trash.
        fx.env.msgAnswers = {Msg::Yes};
        QVERIFY(fx.pane->SelectFile("notes.txt"));
        QTest::keyClick(fx.pane->File1, Qt::Key_Delete);
        QVERIFY(!QFile::exists(notes));
        QVERIFY(QFile::exists(fx.path("home/.local/share/Trash/files/notes.txt")));
        QVERIFY(!fx.listed().contains("notes.txt"));
        // Two messages so far, each a delete question; a move to the trash that succeeds shows
        // nothing more.
        QCOMPARE(fx.env.messages.size(), 2);

        // A trash that refuses: the message, and the file stays.
        FileManagerPane::SetTrashHandler([](const QString&, QString* reason) {
            *reason = "No trash here.";
            return false;
        });
        fx.env.msgAnswers = {Msg::Yes};
        QVERIFY(fx.pane->SelectFile("page.html"));
        QTest::keyClick(fx.pane->File1, Qt::Key_Delete);
        QVERIFY(QFile::exists(fx.path("site/page.html")));
        QVERIFY(fx.listed().contains("page.html"));
        // Question plus failure message: two more, so four in all; the failure text says the file
        // was kept.
        QCOMPARE(fx.env.messages.size(), 4);
        QVERIFY(fx.env.lastMessage().contains("kept"));

        // Nothing selected: nothing asked.
        fx.pane->File1->clearSelection();
        // With nothing selected, Delete asks nothing.
        QTest::keyClick(fx.pane->File1, Qt::Key_Delete);
        QCOMPARE(fx.env.messages.size(), 4);
        // The environment is put back so that later tests use the real home.
        qputenv("HOME", oldHome);
        if (oldData.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldData);
    }

    // The folder is given no permissions, and SetFolder is run as an ordinary user, for whom these
    // permissions hold; the test is skipped when no such user can be had.
    void unreadableFolderShowsTheMessageOnce() {
        FilesFixture fx;
        const QString closed = fx.path("site/closed");
        QDir().mkpath(closed);
        QFile::setPermissions(closed, QFileDevice::Permissions());
        {
            test::AsOrdinaryUser user(fx.env.dir());
            if (!user.active()) QSKIP(qPrintable(user.why()));
            QVERIFY(!fx.pane->SetFolder(closed));
        }
        // Owner permissions are restored so the fixture can remove the folder afterwards.
        QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        QCOMPARE(fx.env.messages.size(), 1);
        QCOMPARE(fx.env.messages.first().title, QString("Could not access directory"));
        QCOMPARE(fx.env.lastMessage(),
                 QString("Web_Tagforge could not access the directory \"" + closed + "\"."));
        // A folder that fails keeps the previous folder and its listing.
        QCOMPARE(fx.pane->Folder(), fx.site);
        QCOMPARE(fx.listed(), QStringList{"page.html"});
    }

    // The volume source is set before the fixture because the pane reads the volumes while it is
    // built; it is reset right after so that no other test sees this card.
    void volumeNotReady() {
        FileManagerPane::SetVolumeSource([] {
            return QList<VolumeInfo>{{"/media/u/CARD", "CARD", "/dev/sdc1", "vfat", false}};
        });
        FilesFixture fx;
        FileManagerPane::SetVolumeSource(nullptr);
        // The card, supplied by the volume source, is the last entry in the volume list.
        const int card = fx.pane->Volumes().size() - 1;
        QVERIFY(fx.pane->Volumes()[card].text.contains("CARD"));
        const int before = fx.pane->Drive1->currentIndex();
        fx.pane->ChooseVolume(card);
        QCOMPARE(fx.env.messages.size(), 1);
        QCOMPARE(fx.env.messages.first().title, QString("Device Unavailable"));
        QCOMPARE(fx.env.messages.first().icon(), int(Msg::Critical));
        // Choosing a volume that is not ready shows a critical message and leaves the drive
        // selection and folder unchanged.
        QCOMPARE(fx.pane->Drive1->currentIndex(), before);
        QCOMPARE(fx.pane->Folder(), fx.site);
    }
};

QTEST_MAIN(TstFileManager)
#include "tst_filemanager.moc"
