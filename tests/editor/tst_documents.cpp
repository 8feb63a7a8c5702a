// The document table and file input/output: slots, captions, the open-document
// limit, already-open files, the recent-file list, plain and rich text saving,
// encoding and line-end round trips, and failed opens and saves.
#include "docfixture.h"
#include "support/engine/ordinaryuser.h"

#include "core/engine/generic.h"
#include "core/engine/settingsstore.h"
#include "core/msgbox.h"
#include "mainwindow/recentfiles.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QtTest>

using namespace tf;
using tf::test::DocFixture;

// Each private slot runs as one Qt Test case. Every case starts by constructing a local
// DocFixture, then drives the document functions directly and checks the messages and dialog
// answers recorded on fx.env.
class TstDocuments : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void slotsAreReusedWithTheirCaptions() {
        DocFixture fx;
        // The first document's caption is plain "Untitled" with no number, even though its tag is
        // already 1.
        frmTemplate* first = OpenFirstDocument();
        QCOMPARE(first->Caption(), QString("Untitled"));
        QCOMPARE(first->Tag(), QString("1"));
        QCOMPARE(NewDocument()->Caption(), QString("Untitled2"));
        frmTemplate* third = NewDocument();
        QCOMPARE(third->Caption(), QString("Untitled3"));
        QCOMPARE(OpenDocumentCount, 3);
        QCOMPARE(ActiveDocument, 3);

        // Closing leaves slot 1 in the table marked free instead of removing it, so the open count
        // falls to 2 while SlotCount stays 3.
        QVERIFY(first->CloseWindow());
        QCOMPARE(OpenDocumentCount, 2);
        QVERIFY(SlotRecord(1)->free);
        // The next new document fills the free slot 1 before any new slot is added, and its
        // caption now carries the number: Untitled1, not plain Untitled.
        frmTemplate* again = NewDocument();
        QCOMPARE(again->Tag(), QString("1"));
        QCOMPARE(again->Caption(), QString("Untitled1"));
        QCOMPARE(SlotCount(), 3);
        QVERIFY(!SlotRecord(1)->free && !SlotRecord(1)->modified);
        // With no free slot left, the table grows to 4 and the caption follows the slot number,
        // giving Untitled4.
        QCOMPARE(NewDocument()->Caption(), QString("Untitled4"));
        QCOMPARE(SlotCount(), 4);
    }

    void theFiftiethDocumentIsTheLast() {
        DocFixture fx;
        for (int i = 0; i < MaxOpenDocuments; ++i)
            QVERIFY(NewDocument());
        QVERIFY(!NewDocument());
        QCOMPARE(fx.env.lastMessage(), QString("Please limit yourself to 50 open documents."));
        QCOMPARE(fx.env.messages.last().title, QString("Too many open documents"));
        QCOMPARE(fx.env.messages.last().icon(), int(Msg::Exclamation));
        // At the limit, the New Blank menu item is disabled as well as the call being refused.
        QVERIFY(!fx.main->action("mnuNewBlankItem")->isEnabled());

        // The limit is checked before any file dialog opens. A second message is recorded and the
        // dialog list stays empty.
        QVERIFY(!OpenWithDialog());
        QCOMPARE(fx.env.messages.size(), 2);
        QVERIFY(fx.env.dialogs.isEmpty());
        QCOMPARE(OpenDocumentCount, 50);
        // A recent or dropped file is refused as well.
        QVERIFY(!OpenDocument(fx.writeFile("more.html", "<p>")));
        QCOMPARE(fx.env.messages.size(), 3);
        QCOMPARE(fx.env.lastMessage(), QString("Please limit yourself to 50 open documents."));
        QCOMPARE(OpenDocumentCount, 50);

        // Closing document 7 enables New Blank again, and the freed slot 7 is the one the next new
        // document takes, hence Untitled7.
        QVERIFY(DocumentWindow(7)->CloseWindow());
        QVERIFY(fx.main->action("mnuNewBlankItem")->isEnabled());
        QCOMPARE(NewDocument()->Caption(), QString("Untitled7"));
    }

    // Paths are compared in normalised form. "site/../site/./page.html" counts as the open file
    // and is refused. PAGE.html, which differs only in case, opens as a second file.
    void aFileIsOpenedOnlyOnce() {
        DocFixture fx;
        const QString a = fx.writeFile("site/page.html", "<p>a</p>");
        frmTemplate* w = OpenDocument(a);
        QVERIFY(w);
        QCOMPARE(w->Caption(), QString("page.html"));
        QCOMPARE(w->FullPath(), a);
        QCOMPARE(w->txtFile->Text(), QString("<p>a</p>"));
        // A freshly opened file starts unmodified.
        QVERIFY(!SlotRecord(w->Slot())->modified);

        // The same file by another spelling of its path.
        QVERIFY(!OpenDocument(fx.path("site/../site/./page.html")));
        // The message puts CR LF between the quoted file name and the quoted folder path.
        QCOMPARE(fx.env.lastMessage(), "The file \"page.html\" in directory \r\n\"" +
                                           fx.path("site") + "\" is already open.");
        QCOMPARE(fx.env.messages.last().title, QString("Not Allowed"));
        QCOMPARE(fx.env.messages.last().icon(), int(Msg::Information));
        QCOMPARE(OpenDocumentCount, 1);

        // Names that differ only in case are two files here.
        const QString upper = fx.writeFile("site/PAGE.html", "<P>A</P>");
        QVERIFY(OpenDocument(upper));
        QCOMPARE(OpenDocumentCount, 2);
    }

    // Two answers are queued. The empty first answer makes OpenWithDialog return false with
    // nothing opened; the second answer opens a.htm.
    void openWithDialogUsesTheFilterAndFolder() {
        DocFixture fx;
        WriteSetting("Options", "ExtScripts", "*.js");
        const QString a = fx.writeFile("a.htm", "x");
        fx.env.fileAnswers = {QString(), a};
        QVERIFY(!OpenWithDialog());
        QCOMPARE(OpenDocumentCount, 0);
        // The Scripts entry of the filter comes from the ExtScripts setting written above, here
        // "*.js". The other entries are fixed.
        QCOMPARE(
            CommonDialog1().Filter,
            QString(
                "Web Pages|*.htm;*.html;*.shtml;*.asp;*.sml|Scripts|*.js|Web_Tagforge "
                "Scripts|*.TGFS|"
                "Stylesheets|*.css|Text Files|*.txt|Rich Text Files|*.rtf|All Files (*.*)|*.*"));
        QCOMPARE(CommonDialog1().DialogTitle, QString("Choose a file to open"));
        QCOMPARE(CommonDialog1().InitDir, ProgramFolder);
        QVERIFY(OpenWithDialog());
        QCOMPARE(ActiveDocumentWindow()->Caption(), QString("a.htm"));
        // The filter built with true labels the script entry with a space instead of the
        // underscore, so the two filters differ only in that label.
        QVERIFY(OpenSaveFilter(true).contains("|Web Tagforge Scripts|*.TGFS|"));
    }

    // The newest file is stored as RecentFile1. The separator stays hidden while the list is
    // empty.
    void recentFilesKeepTheirRules() {
        DocFixture fx;
        RefreshRecentMenu();
        QVERIFY(!fx.main->action("sepRecentFile")->isVisible());

        const QString x = fx.writeFile("one/x.html", "x");
        const QString y = fx.writeFile("two/y.html", "y");
        QVERIFY(OpenDocument(x));
        QVERIFY(OpenDocument(y));
        QCOMPARE(ReadSetting("RecentFiles", "RecentFile1"), y);
        QCOMPARE(ReadSetting("RecentFiles", "RecentFile2"), x);
        QVERIFY(fx.main->action("sepRecentFile")->isVisible());
        // Each menu entry shows an accelerator built from its 1-based position, a period, two
        // spaces and the bare file name.
        QCOMPARE(fx.main->action("mnuRecentFile0")->text(), QString("&1.  y.html"));
        QCOMPARE(fx.main->action("mnuRecentFile1")->text(), QString("&2.  x.html"));
        QVERIFY(fx.main->action("mnuRecentFile1")->isVisible());

        // Shown at its own position already: neither added nor moved, whatever its folder.
        QVERIFY(OpenDocument(fx.writeFile("three/y.html", "y3")));
        QVERIFY(OpenDocument(fx.writeFile("three/x.html", "x3")));
        QCOMPARE(ListSettings("RecentFiles").size(), 2);
        QCOMPARE(ReadSetting("RecentFiles", "RecentFile1"), y);

        // Files in the temporary folder never enter the list, opened or saved.
        QVERIFY(OpenDocument(fx.writeFile("temp/preview.html", "t")));
        QVERIFY(WriteDocument(TempFolder + QDir::separator() + "copy.html", false));
        QCOMPARE(ListSettings("RecentFiles").size(), 2);

        // Five at most; the oldest drops out.
        for (const char* name : {"a.html", "b.html", "c.html", "d.html"})
            QVERIFY(OpenDocument(fx.writeFile(QString("four/") + name, "z")));
        const auto list = ListSettings("RecentFiles");
        QCOMPARE(list.size(), 5);
        QCOMPARE(list.first().second, fx.path("four/d.html"));
        QCOMPARE(list.last().second, y);
        QCOMPARE(fx.main->action("mnuRecentFile4")->text(), QString("&5.  y.html"));
    }

    // An upper-case .RTF extension is saved as plain text with no note and unchanged bytes. Only
    // lower-case .rtf goes through rich text conversion and shows the Note.
    void rtfOnlyForTheLowerCaseExtension() {
        DocFixture fx;
        NewDocument();
        ActiveEditor()->SetText("<b>bold</b>\r\nnext");
        const QString upper = fx.path("plain.RTF");
        fx.env.fileAnswers = {upper};
        SaveDocument();
        QVERIFY(fx.env.messages.isEmpty());
        QCOMPARE(DocFixture::readBytes(upper), QByteArray("<b>bold</b>\r\nnext"));
        QCOMPARE(ActiveDocumentWindow()->Caption(), QString("plain.RTF"));
        QVERIFY(!SlotRecord(ActiveDocument)->modified);

        const QString lower = fx.path("rich.rtf");
        fx.env.fileAnswers = {lower};
        SaveDocument(true);
        QCOMPARE(fx.env.messages.size(), 1);
        QCOMPARE(fx.env.lastMessage(), QString("Saving documents in rich text format is intended "
                                               "for use with other applications (such "
                                               "as Microsoft Word).  Web_Tagforge saves files in "
                                               "text only format so they can be viewed "
                                               "in web browsers."));
        QCOMPARE(fx.env.messages.last().title, QString("Note"));
        QCOMPARE(fx.env.messages.last().icon(), int(Msg::Information));
        const QByteArray rtf = DocFixture::readBytes(lower);
        // The rich text output starts with the RTF header and still contains the word itself.
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QVERIFY(rtf.contains("bold"));
        QCOMPARE(ActiveDocumentWindow()->FullPath(), lower);
        // The page takes the editor's background so that its white text stays readable;
        // a lone CR still ends a line.
        QVERIFY(rtf.contains("{\\sn fillColor}{\\sv " +
                             QByteArray::number(ActiveEditor()->BackColor()) + "}"));
        ActiveEditor()->SetText("a\rb");
        // A bare CR with no LF becomes a paragraph break followed by a newline in the RTF.
        QVERIFY(ActiveEditor()->ToRtf().contains("a\\par\nb"));
    }

    // Each row gives the file's bytes, the text the editor shows, and the bytes expected after
    // typing X at the start and saving. The editor always shows CR LF, while saving restores the
    // file's own encoding, byte order mark and line ends.
    void roundTripsKeepEncodingAndLineEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("edited");
        QTest::newRow("LF") << QByteArray("<p>\none\n</p>") << QString("<p>\r\none\r\n</p>")
                            << QByteArray("X<p>\none\n</p>");
        QTest::newRow("CR LF") << QByteArray("<p>\r\none\r\n</p>\r\n")
                               << QString("<p>\r\none\r\n</p>\r\n")
                               << QByteArray("X<p>\r\none\r\n</p>\r\n");
        // Single bytes above 0x7F that are not valid UTF-8 decode as Windows-1252, and the edited
        // save writes them back as the same single bytes.
        QTest::newRow("Windows-1252")
            << QByteArray("caf\xE9 \x80 na\xEFve\r\n") << QString::fromUtf8("café € naïve\r\n")
            << QByteArray("Xcaf\xE9 \x80 na\xEFve\r\n");
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9\n") << QString::fromUtf8("café\r\n")
                               << QByteArray("Xcaf\xC3\xA9\n");
        // The BOM takes 2 bytes and the five characters take 2 bytes each, 12 in all. X adds 2
        // bytes after the BOM, giving 14.
        QTest::newRow("UTF-16 LE")
            << QByteArray("\xFF\xFE<\0p\0>\0\xE9\0\n\0", 12) << QString::fromUtf8("<p>é\r\n")
            << QByteArray("\xFF\xFEX\0<\0p\0>\0\xE9\0\n\0", 14);
        // This row has no line end: 2 + 4 × 2 = 10 bytes, and 12 after the edit.
        QTest::newRow("UTF-16 BE")
            << QByteArray("\xFE\xFF\0<\0p\0>\x20\xAC", 10) << QString::fromUtf8("<p>€")
            << QByteArray("\xFE\xFF\0X\0<\0p\0>\x20\xAC", 12);
        QTest::newRow("UTF-8 BOM")
            << QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\r\n") << QString::fromUtf8("été\r\n")
            << QByteArray("\xEF\xBB\xBFX\xC3\xA9t\xC3\xA9\r\n");
    }
    // The first SaveDocument runs on an unmodified document after its file is deleted. Getting the
    // original bytes back proves the save rewrites the file from memory.
    void roundTripsKeepEncodingAndLineEnds() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QByteArray, edited);
        DocFixture fx;
        const QString path = fx.writeFile("doc.html", bytes);
        frmTemplate* w = OpenDocument(path);
        QVERIFY(w);
        QCOMPARE(w->txtFile->Text(), text);
        QFile::remove(path);
        SaveDocument();
        QCOMPARE(DocFixture::readBytes(path), bytes);

        w->txtFile->setFocus();
        // The caret goes to 0 so X lands before the first character. In the saved bytes that is
        // right after any BOM.
        w->txtFile->SetSelStart(0);
        QTest::keyClicks(w->txtFile, "X");
        QVERIFY(SlotRecord(w->Slot())->modified);
        SaveDocument();
        QCOMPARE(DocFixture::readBytes(path), edited);
        QVERIFY(!SlotRecord(w->Slot())->modified);
        QVERIFY(fx.env.messages.isEmpty());
    }

    // Each reason is expected as the last sentence of the error message.
    void failedOpensKeepEverything_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "missing.html"
                                      << "The file does not exist.";
        QTest::newRow("missing folder") << "nowhere/missing.html"
                                        << "The folder does not exist.";
        QTest::newRow("folder") << "afolder"
                                << "The name is a folder, not a file.";
        QTest::newRow("no permission") << "locked.html"
                                       << "Permission denied.";
        QTest::newRow("binary") << "binary.html"
                                << "The file holds binary data (NUL characters), not text.";
    }
    // A failed open must leave the unsaved untitled document untouched and the count at 1.
    // LastFilePath still records the attempted path.
    void failedOpensKeepEverything() {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        DocFixture fx;
        QDir(fx.env.dir()).mkpath("afolder");
        // The explicit length 10 keeps the NUL at byte 4. That NUL is what makes the file count as
        // binary.
        fx.writeFile("binary.html", QByteArray("<p>a\0b</p>", 10));
        const QString locked = fx.writeFile("locked.html", "secret");
        // Only the owner write bit is left, so the owner cannot read the file.
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        NewDocument();
        ActiveEditor()->SetText("unsaved work");
        const QString path = fx.path(what);
        {
            test::AsOrdinaryUser user(fx.env.dir());
            // The open runs inside the AsOrdinaryUser scope, and the case is skipped with its
            // stated reason when that scope cannot be entered.
            if (!user.active()) QSKIP(qPrintable(user.why()));
            QVERIFY(!OpenDocument(path));
        }
        QCOMPARE(OpenDocumentCount, 1);
        QCOMPARE(ActiveEditor()->Text(), QString("unsaved work"));
        QCOMPARE(LastFilePath, path);
        QCOMPARE(fx.env.messages.size(), 1);
        const QString msg = fx.env.lastMessage();
        QVERIFY2(msg.contains("\"" + FileNameOf(path) + "\"") &&
                     msg.contains("could not be opened") && msg.endsWith(reason),
                 qPrintable(msg));
    }

    void failedSavesKeepTheDocument_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "nowhere/out.html"
                                        << "The folder does not exist.";
        QTest::newRow("a folder") << "folder.html"
                                  << "The name is a folder or cannot be written.";
        QTest::newRow("read-only folder") << "readonly/out.html"
                                          << "Permission denied.";
    }
    // Two new documents are opened so the active one is Untitled2. After the failed save, its
    // caption must not take the target's name, and it must stay modified.
    void failedSavesKeepTheDocument() {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        DocFixture fx;
        // Making a directory named folder.html gives a save target that is a folder.
        QDir(fx.env.dir()).mkpath("folder.html");
        QDir(fx.env.dir()).mkpath("readonly");
        QFile::setPermissions(fx.path("readonly"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        NewDocument();
        NewDocument();
        ActiveEditor()->SetText("keep me");
        // The untitled document has no path, so SaveDocument asks for a name and gets this answer.
        fx.env.fileAnswers = {fx.path(target)};
        {
            test::AsOrdinaryUser user(fx.env.dir());
            if (!user.active()) QSKIP(qPrintable(user.why()));
            SaveDocument();
        }
        QCOMPARE(OpenDocumentCount, 2);
        QCOMPARE(ActiveDocumentWindow()->Caption(), QString("Untitled2"));
        QCOMPARE(ActiveEditor()->Text(), QString("keep me"));
        QVERIFY(SlotRecord(ActiveDocument)->modified);
        QCOMPARE(fx.env.messages.size(), 1);
        const QString msg = fx.env.lastMessage();
        QVERIFY2(msg.contains("could not be saved") && msg.contains(reason), qPrintable(msg));
        // The owner write bit on readonly is given back at the end of the case.
        QFile::setPermissions(fx.path("readonly"), QFileDevice::ReadOwner |
                                                       QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner);
    }

    // As an ordinary user: a page the user may write in a shared folder the user may not
    // add files to saves (in place); a full disk is named as the system names it, and
    // the document stays open and modified.
    void savesAsAnOrdinaryUser() {
        // The page grants write to others, but no one may write in the shared folder. The save can
        // only succeed by writing into the existing file.
        DocFixture fx;
        QDir(fx.env.dir()).mkpath("shared");
        const QString page = fx.writeFile("shared/page.html", "<p>old</p>");
        QFile::setPermissions(page, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadOther | QFileDevice::WriteOther);
        QFile::setPermissions(fx.path("shared"), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                     QFileDevice::ReadOther |
                                                     QFileDevice::ExeOther);
        frmTemplate* w = OpenDocument(page);
        QVERIFY(w);
        w->txtFile->SetText("<p>new</p>");
        QVERIFY(w->IsModified());
        {
            test::AsOrdinaryUser user(fx.env.dir());
            if (!user.active()) QSKIP(qPrintable(user.why()));
            SaveDocument();
            QCOMPARE(fx.env.messages.size(), 0);
            QVERIFY(!w->IsModified());
            QCOMPARE(DocFixture::readBytes(page), QByteArray("<p>new</p>"));

            // /dev/full opens but every write fails with "No space left on device". The message
            // quotes that system text.
            if (!QFileInfo::exists("/dev/full")) QSKIP("no /dev/full here");
            w->txtFile->SetText("<p>newer</p>");
            // SaveFile is called directly with the device path and returns false on the failed
            // write.
            QVERIFY(!w->SaveFile("/dev/full", false));
        }
        // Write permission on shared is restored as soon as the ordinary-user scope ends, before
        // the message checks.
        QFile::setPermissions(fx.path("shared"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner);
        // Only the disk-full failure left a message, since the earlier in-place save recorded
        // none.
        QCOMPARE(fx.env.messages.size(), 1);
        const QString msg = fx.env.lastMessage();
        QVERIFY2(msg.contains("could not be saved.\r\n\r\nNo space left on device.\r\n\r\n") &&
                     msg.contains("may now be incomplete") &&
                     msg.endsWith("The document stays open with its changes."),
                 qPrintable(msg));
        QCOMPARE(w->Caption(), QString("page.html"));
        QVERIFY(w->IsModified());
        QCOMPARE(w->txtFile->Text(), QString("<p>newer</p>"));
    }

    // The user bits are masked out, so the comparison checks only the file's stored mode. That
    // mode must stay read-only for owner, group and others after the save.
    void savingOverAReadOnlyFileKeepsItReadOnly() {
        DocFixture fx;
        const QString path = fx.writeFile("ro.html", "<p>a</p>");
        const auto readOnly =
            QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        // (The "user" bits tell what this process may do, whatever the file's mode.)
        const auto modeOf = [](const QString& p) {
            return QFile::permissions(p) &
                   ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        };
        QVERIFY(QFile::setPermissions(path, readOnly));
        // mayWrite selects the expected outcome. A writable file gets the new text and is left
        // unmodified. Otherwise the old bytes stay, the document stays modified and the message
        // names Permission denied.
        const bool mayWrite = QFileInfo(path).isWritable(); // an administrator may
        frmTemplate* w = OpenDocument(path);
        QVERIFY(w);
        w->txtFile->SetText("<p>b</p>");
        SaveDocument();
        QCOMPARE(modeOf(path), readOnly);
        QCOMPARE(DocFixture::readBytes(path), QByteArray(mayWrite ? "<p>b</p>" : "<p>a</p>"));
        QCOMPARE(w->IsModified(), !mayWrite);
        if (!mayWrite) QVERIFY(fx.env.lastMessage().contains("Permission denied."));
    }

    // NewFromTemplate(true) fills a new document whose first line is a comment with the version
    // text, followed by CR LF.
    void newFromTemplateFillsTheDefaultPage() {
        DocFixture fx;
        NewFromTemplate(true);
        QCOMPARE(ActiveDocumentWindow()->Caption(), QString("Untitled1"));
        QVERIFY(ActiveEditor()->Text().startsWith("<!-- Built by Web_Tagforge " + VersionText() +
                                                  " -->\r\n"));
        // The caret is expected at a fixed offset of 62 after the page is filled.
        QCOMPARE(ActiveEditor()->SelStart(), 62);

        // A template file that cannot be read is named, and the new document stays.
        WriteSetting("Options", "Default Template", fx.path("gone.html"));
        // The template setting now points to a file that was never written. The new document is
        // still created, raising the count to 2, and the message quotes the file name.
        NewFromTemplate(true);
        QCOMPARE(OpenDocumentCount, 2);
        QVERIFY(fx.env.lastMessage().contains("\"gone.html\""));
    }

    // The frame title is the base caption plus " - [caption]" for the active document. It names
    // that document once, even when documents opened while the frame was hidden.
    void theFrameCaptionNamesTheActiveDocumentOnce() {
        DocFixture fx;
        const QString base = "XKR Web_Tagforge " + VersionText();
        // As at start: the documents open before the frame is shown.
        fx.main->hide();
        OpenFirstDocument();
        NewFromTemplate(true);
        fx.main->show();
        QCOMPARE(fx.main->windowTitle(), base + " - [Untitled2]");
        NewDocument();
        QCOMPARE(fx.main->windowTitle(), base + " - [Untitled3]");
        OpenDocument(fx.writeFile("page.html", "<p>a</p>"));
        QCOMPARE(fx.main->windowTitle(), base + " - [page.html]");
        fx.env.fileAnswers = {fx.path("renamed.html")};
        // Save As renames the active document, and the frame title follows the new name.
        SaveDocument(true);
        QCOMPARE(fx.main->windowTitle(), base + " - [renamed.html]");
        // With no document left the frame shows its own caption.
        for (int slot = 1; slot <= SlotCount(); ++slot)
            SlotRecord(slot)->modified = false;
        // The action is enabled by hand because a disabled QAction ignores trigger().
        fx.main->action("mnuCloseAllItem")->setEnabled(true);
        fx.main->action("mnuCloseAllItem")->trigger();
        QCOMPARE(OpenDocumentCount, 0);
        QCOMPARE(fx.main->windowTitle(), base);
    }

    // Documents maximised before the frame is shown (as at start, where restored
    // documents join them) find a document's caption on the frame, and Qt keeps it as
    // the frame's own: once that document has another name or is gone, the frame still
    // names only the active document, and only itself when none is maximised.
    void theFrameCaptionForgetsRenamedAndClosedDocuments() {
        DocFixture fx;
        const QString base = "XKR Web_Tagforge " + VersionText();
        // As at start: the first documents open before the frame is shown.
        fx.main->hide();
        // Slots 1 and 2 open while the frame is hidden, and slots 3 and 4 open after it is shown.
        OpenFirstDocument();
        frmTemplate* first = ActiveDocumentWindow();
        QVERIFY(NewDocument());
        fx.main->show();
        QCOMPARE(fx.main->windowTitle(), base + " - [Untitled2]");
        for (int i = 0; i < 2; ++i)
            QVERIFY(NewDocument());
        const auto activate = [&](int slot) {
            // A document is activated by making its own MDI subwindow the area's active one.
            fx.main->mdiArea()->setActiveSubWindow(DocumentWindow(slot)->SubWindow());
        };
        activate(1);
        fx.env.fileAnswers = {fx.path("renamed.html")};
        SaveDocument(true);
        // Renaming slot 1 must not stick to the frame. Activating slots 2, 3 and 4 afterwards
        // shows each one's own caption, including after slots 2 and 1 close.
        QCOMPARE(fx.main->windowTitle(), base + " - [renamed.html]");
        activate(2);
        QCOMPARE(fx.main->windowTitle(), base + " - [Untitled2]");
        QVERIFY(DocumentWindow(2)->CloseWindow());
        activate(3);
        QCOMPARE(fx.main->windowTitle(), base + " - [Untitled3]");
        QVERIFY(first->CloseWindow());
        activate(4);
        QCOMPARE(fx.main->windowTitle(), base + " - [Untitled4]");
        activate(3);
        QCOMPARE(fx.main->windowTitle(), base + " - [Untitled3]");
        // Tiling leaves no document maximised, so the frame shows only the base caption.
        // Maximising slot 4 brings its caption back.
        fx.main->action("mnuTileHorizontalItem")->setEnabled(true);
        fx.main->action("mnuTileHorizontalItem")->trigger();
        QCOMPARE(fx.main->windowTitle(), base);
        DocumentWindow(4)->SubWindow()->showMaximized();
        QCOMPARE(fx.main->windowTitle(), base + " - [Untitled4]");
    }

    // Ctrl+S must save whatever the last File menu preparation showed. Save shown disabled for an
    // untitled document must not block the key.
    void ctrlSSavesWhateverTheFileMenuShowedLast() {
        DocFixture fx;
        fx.main->activateWindow();
        // The window must be active and the editor focused before key clicks, or the shortcut
        // would not reach the editor. Focus changes through the event loop, so QTRY_COMPARE waits
        // for it.
        QVERIFY(QTest::qWaitForWindowActive(fx.main.get()));
        frmTemplate* first = OpenFirstDocument();
        // The File menu shows Save disabled for the untitled document...
        fx.main->PrepareMenu("mnuFile");
        QVERIFY(!fx.main->action("mnuSaveItem")->isEnabled());
        // aboutToHide is emitted by hand because the menu is prepared but never actually shown.
        emit fx.main->menu("mnuFile")->aboutToHide();
        // ...but the key still saves it, asking for a name.
        first->txtFile->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(first->txtFile));
        QTest::keyClicks(first->txtFile, "new");
        fx.env.fileAnswers = {fx.path("first.html")};
        // Saving the untitled document asks for a name, takes first.html from the queued answer,
        // and writes the typed text.
        QTest::keyClick(first->txtFile, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(DocFixture::readBytes(fx.path("first.html")), QByteArray("new"));

        // A file opened after the menu showed an untitled document saves with the key.
        NewDocument();
        // The menu is prepared while a new untitled document is active. page.html then opens
        // without the menu being prepared again, yet Ctrl+S saves it in place and clears its
        // modified flag.
        fx.main->PrepareMenu("mnuFile");
        const QString path = fx.writeFile("page.html", "<p>a</p>");
        frmTemplate* w = OpenDocument(path);
        w->txtFile->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtFile));
        w->txtFile->SetSelStart(0);
        QTest::keyClicks(w->txtFile, "X");
        QTest::keyClick(w->txtFile, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(DocFixture::readBytes(path), QByteArray("X<p>a</p>"));
        QVERIFY(!SlotRecord(w->Slot())->modified);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include supplies the
// meta-object code Q_OBJECT needs for a class declared in a .cpp file.
QTEST_MAIN(TstDocuments)
#include "tst_documents.moc"
