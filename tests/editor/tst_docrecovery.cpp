// Recovery records kept while documents are modified: a copy killed outright at any
// moment of steady typing leaves all but at most its last second behind, and the next
// start offers it back as a modified document that saves to its own file in its own
// encoding and line ends; every kind of edit reaches the record; saving, closing and
// a normal end leave no record; the start-up dialog restores, discards or keeps the
// records for later and names the files it cannot read.
#include "editor/docfixture.h"

#include "core/engine/clock.h"
#include "core/engine/journal.h"
#include "core/engine/journalwriter.h"
#include "core/msgbox.h"
#include "editor/docrecovery.h"
#include "editor/frmrecovery.h"

#include <QDirIterator>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <chrono>
#include <cstdio>

using namespace tf;
using tf::test::DocFixture;

namespace {

const char* const kChildRoot = "TF_RECOVERY_CHILD_ROOT";
const char* const kChildFile = "TF_RECOVERY_CHILD_FILE";
const char* const kChildTypist = "TF_RECOVERY_CHILD_TYPIST";
const QString kTyped = QString::fromUtf8("<b>caf\xc3\xa9 \xe2\x82\xac</b>\r\nend");

// The readable records below a root.
QList<RecoveryRecord> records(const QString& root) {
    QList<RecoveryRecord> out;
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext())
        out += ReadRecoveryFolder(it.next()).records;
    return out + ReadRecoveryFolder(root).records;
}

void type(frmTemplate* w, const QString& text) {
    w->BringToFront();
    for (const QChar c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            QTest::keyClick(w->txtFile, Qt::Key_Return);
        } else if (c.unicode() < 0x80) {
            QTest::keyClicks(w->txtFile, QString(c));
        } else {
            // A key of a keyboard layout of its own: only its text.
            QTest::sendKeyEvent(QTest::Press, w->txtFile, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w->txtFile, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
}

// The system's monotonic clock, the same in every process (ms).
qint64 monotonicMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Clicks a button of the modal dialog once it is up.
void clickWhenModal(const char* button) {
    QTimer::singleShot(0, [button] {
        QWidget* modal = nullptr;
        QTRY_VERIFY((modal = QApplication::activeModalWidget()) != nullptr);
        QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
    });
}

QProcess* startChild(QProcess& child, const QString& root, const QString& file, bool typist) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildRoot, root);
    env.insert(kChildFile, file);
    if (typist) env.insert(kChildTypist, "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    return &child;
}

// The scripted typing of the killed copy: step i types a character (a Return, a
// multi-byte one) or presses Backspace. The text after n steps, as the editor has it.
const QString kScript =
    QString::fromUtf8("Web_Tagforge caf\xc3\xa9 \xe2\x82\xac \xe4\xb8\xad <p>\n");
bool isBackspace(int step) {
    return step % 9 == 8;
}
QString scriptChar(int step) {
    return kScript.at(step % kScript.size());
}
QString typedAfter(const QString& start, int steps) {
    QString text = start;
    for (int i = 0; i < steps; ++i) {
        if (!isBackspace(i))
            text += scriptChar(i) == "\n" ? QString("\r\n") : scriptChar(i);
        else if (text.endsWith("\r\n"))
            text.chop(2);
        else
            text.chop(1);
    }
    return text;
}

// The child copy: opens the file and types into it. The typist types on and on,
// never pausing, and logs "<steps done> <monotonic ms>" after every step; the other
// types kTyped and, once its record holds every character, reports and waits to be
// killed.
int runChild(int argc, char** argv) {
    QApplication app(argc, argv);
    DocFixture fx;
    if (!StartDocumentRecovery(qEnvironmentVariable(kChildRoot))) return 2;
    frmTemplate* w = OpenDocument(qEnvironmentVariable(kChildFile));
    if (!w) return 3;
    w->txtFile->SetSelStart(w->txtFile->TextLength());
    if (qEnvironmentVariableIsSet(kChildTypist)) {
        for (int step = 0;; ++step) {
            if (isBackspace(step))
                QTest::keyClick(w->txtFile, Qt::Key_Backspace);
            else
                type(w, scriptChar(step));
            std::printf("%d %lld\n", step + 1, monotonicMs());
            std::fflush(stdout);
            QTest::qWait(4 + step % 13);
        }
    }
    type(w, kTyped);
    const QString root = qEnvironmentVariable(kChildRoot);
    if (!QTest::qWaitFor([&] {
            const QList<RecoveryRecord> r = records(root);
            return r.size() == 1 && r.first().text == w->txtFile->Text();
        }))
        return 4;
    fputs("ready\n", stdout);
    fflush(stdout);
    for (;;)
        QTest::qWait(1000);
}

} // namespace

class TstDocRecovery : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_root;

    // Lets the operations end, then waits until what the documents handed over is on
    // disk.
    static void settle() {
        QCoreApplication::processEvents();
        QVERIFY(DocumentRecoveryJournal()->Sync());
    }

  private Q_SLOTS:
    void init() { m_root = std::make_unique<QTemporaryDir>(); }
    void cleanup() {
        AbandonDocumentRecovery();
        m_root.reset();
        SetRecoveryPrompt(nullptr);
    }

    // A page in Windows-1252 with CR LF line ends comes back byte for byte.
    void killedCopyIsOfferedBackWhole() {
        QTemporaryDir& root = *m_root;
        DocFixture fx;
        const QString file = fx.writeFile("site/page.html", "<p>caf\xe9</p>\r\n");
        QProcess child;
        startChild(child, root.path(), file, false);
        QVERIFY(child.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() != QProcess::Running, 60000);
        QCOMPARE(child.readLine(), QByteArray("ready\n"));
        child.kill(); // SIGKILL: nothing of the program runs any more
        QVERIFY(child.waitForFinished());

        QVERIFY(StartDocumentRecovery(root.path()));
        RecoveryOffer offered;
        SetRecoveryPrompt([&](const RecoveryOffer& offer) {
            offered = offer;
            return RecoveryChoice::Restore;
        });
        QCOMPARE(OfferRecovery(), 1);
        QCOMPARE(offered.records.size(), 1);
        QVERIFY(offered.unreadable.isEmpty());
        const QString expected = QString::fromUtf8("<p>caf\xc3\xa9</p>\r\n") + kTyped;
        frmTemplate* w = ActiveDocumentWindow();
        QVERIFY(w);
        QCOMPARE(w->Text(), expected);
        QVERIFY(w->IsModified());
        QCOMPARE(w->FullPath(), file);
        QCOMPARE(w->Caption(), QString("page.html"));
        QCOMPARE(int(w->Format().encoding), int(TextEncoding::Windows1252));
        QCOMPARE(w->txtFile->SelStart(), int(expected.size()));
        // The killed copy's folder is gone; the document now has a record of its own.
        settle();
        QCOMPARE(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{DocumentRecoverySession()->Id()});
        QCOMPARE(records(root.path()).size(), 1);

        // Save writes the original file, in its own format, and the record goes.
        SaveDocument();
        QCOMPARE(DocFixture::readBytes(file),
                 QByteArray("<p>caf\xe9</p>\r\n<b>caf\xe9 \x80</b>\r\nend"));
        QVERIFY(!w->IsModified());
        settle();
        QVERIFY(records(root.path()).isEmpty());
    }

    // Killed at a random moment of typing that never pauses, a copy leaves a record
    // that is the text after some step of the typing, no older than a second before
    // the kill. The child logs each step with the time on the shared monotonic clock.
    void killedWhileTypingLosesAtMostTheLastSecond() {
        QRandomGenerator random(QRandomGenerator::global()->generate());
        for (int round = 0; round < 3; ++round) {
            QTemporaryDir root;
            DocFixture fx;
            const QString start = "<html>\r\n";
            const QString file = fx.writeFile("typed.html", start.toUtf8());
            QProcess child;
            startChild(child, root.path(), file, true);
            QVERIFY(child.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() != QProcess::Running,
                                     60000);
            const int typingMs = 1300 + int(random.bounded(1700));
            QTest::qWait(typingMs);
            const qint64 killedAt = monotonicMs();
            child.kill();
            QVERIFY(child.waitForFinished());
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            // The child's log: steps done and when.
            int lastStep = 0, stepSecondBefore = 0;
            for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> parts = line.split(' ');
                if (parts.size() != 2) continue;
                lastStep = parts[0].toInt();
                if (parts[1].toLongLong() <= killedAt - 1000) stepSecondBefore = lastStep;
            }
            QVERIFY2(stepSecondBefore > 0, "the child typed nothing for a second");

            const QList<RecoveryRecord> left = records(root.path());
            QCOMPARE(left.size(), 1);
            QCOMPARE(left.first().path, file);
            int step = -1;
            // One step more than logged: killed between a step and its log line.
            for (int n = lastStep + 1; n >= 0 && step < 0; --n)
                if (left.first().text == typedAfter(start, n)) step = n;
            QVERIFY2(step >= 0,
                     qPrintable("the record is no state of the typing: " + left.first().text +
                                " | " + typedAfter(start, lastStep)));
            QVERIFY2(step >= stepSecondBefore,
                     qPrintable(QString("killed after %1 ms at step %2: the record holds %3 "
                                        "steps, the typing a second before had %4")
                                    .arg(typingMs)
                                    .arg(lastStep)
                                    .arg(step)
                                    .arg(stepSecondBefore)));
        }
    }

    // Typing, deleting, replacing, undo, redo, cut, paste and the insertion calls all
    // reach the record, which is the editor's text byte for byte after each of them.
    void everyKindOfEditReachesTheRecord() {
        QTemporaryDir& root = *m_root;
        DocFixture fx;
        QVERIFY(StartDocumentRecovery(root.path()));
        const QString folder = DocumentRecoverySession()->Folder();
        frmTemplate* w = NewDocument();
        TxtFile* ed = w->txtFile;
        auto recorded = [&](const char* after) {
            settle();
            const QList<RecoveryRecord> r = ReadRecoveryFolder(folder).records;
            QVERIFY2(r.size() == 1, after);
            QVERIFY2(r.first().text == w->Text(), after);
            QVERIFY2(r.first().caret == ed->SelStart(), after);
        };
        type(w, QString::fromUtf8("<p>caf\xc3\xa9 \xe4\xb8\xad\n"));
        recorded("typing");
        QTest::keyClick(ed, Qt::Key_Backspace);
        QTest::keyClick(ed, Qt::Key_Backspace);
        recorded("Backspace");
        ed->SetSelStart(0);
        QTest::keyClick(ed, Qt::Key_Delete);
        recorded("Delete");
        ed->Select(1, 4);
        type(w, QString::fromUtf8("\xe2\x82\xac"));
        recorded("typing over a selection");
        ed->undo();
        recorded("undo");
        ed->redo();
        recorded("redo");
        ed->Select(0, 3);
        ed->cut();
        recorded("cut");
        ed->SetSelStart(ed->TextLength());
        ed->paste();
        ed->paste();
        recorded("paste");
        ed->Select(2, 2);
        ed->SetSelText(QString::fromUtf8("<table>\r\n\xf0\x9f\x98\x80</table>"));
        recorded("insertion");
        // Colouring is no edit.
        ed->SetAllTextColor(0x0000FF);
        recorded("colouring");
    }

    void savingClosingAndNormalEndLeaveNoRecord() {
        QTemporaryDir& root = *m_root;
        DocFixture fx;
        QVERIFY(StartDocumentRecovery(root.path()));
        const QString folder = DocumentRecoverySession()->Folder();
        frmTemplate* w = NewDocument();
        type(w, "abc");
        settle();
        QCOMPARE(records(folder).size(), 1);
        const RecoveryRecord r = records(folder).first();
        QCOMPARE(r.text, QString("abc"));
        QCOMPARE(r.caption, w->Caption());
        QVERIFY(r.path.isEmpty());
        QCOMPARE(r.caret, 3);

        fx.env.fileAnswers = {fx.path("saved.html")};
        SaveDocument();
        settle();
        QVERIFY(QDir(folder).isEmpty());
        type(w, "y");
        settle();
        QCOMPARE(records(folder).size(), 1);
        QCOMPARE(records(folder).first().path, fx.path("saved.html"));
        // Undone back to the saved text: no record.
        w->txtFile->undo();
        QVERIFY(!w->IsModified());
        settle();
        QVERIFY(QDir(folder).isEmpty());
        type(w, "y");
        settle();
        QCOMPARE(records(folder).size(), 1);
        fx.env.msgAnswers = {Msg::No};
        QVERIFY(w->CloseWindow());
        settle();
        QVERIFY(QDir(folder).isEmpty());

        // The end of the program through its windows.
        frmTemplate* other = NewDocument();
        type(other, "z");
        settle();
        QCOMPARE(records(folder).size(), 1);
        fx.env.msgAnswers = {Msg::No};
        fx.main->close();
        QVERIFY(!AnyDocumentOpen());
        FinishDocumentRecovery();
        QVERIFY(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // After a failure report the program ends without its windows: what was typed up to
    // that moment is kept, whole, for the next start.
    void failureEndKeepsTheRecords() {
        QTemporaryDir& root = *m_root;
        DocFixture fx;
        QVERIFY(StartDocumentRecovery(root.path()));
        const QString folder = DocumentRecoverySession()->Folder();
        frmTemplate* w = NewDocument();
        type(w, "first");
        QCoreApplication::processEvents(); // the record begins once the keystroke is over
        type(w, " second");
        AbandonDocumentRecovery();
        const QList<RecoveryRecord> left = records(folder);
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().text, QString("first second"));
        w->SetModified(false);
    }

    void dialogRestoresDiscardsOrKeeps() {
        QTemporaryDir& root = *m_root;
        DocFixture fx;
        SetClockOverride(QDateTime(QDate(2026, 3, 4), QTime(5, 6)));
        auto leaveRecords = [&] {
            RecoverySession gone(root.path());
            QVERIFY(gone.Start());
            RecoveryRecord saved;
            saved.path = fx.path("a.html");
            saved.caption = "a.html";
            saved.text = "<html>\r\n<p>a</p>";
            saved.saved = QDateTime(QDate(2026, 3, 4), QTime(5, 6));
            saved.caret = 11; // on line 2
            QVERIFY(gone.Write("doc-1", saved));
            // A record left by the version before the journals.
            RecoveryRecord untitled;
            untitled.caption = "Untitled4";
            untitled.text = "draft";
            untitled.saved = saved.saved.addSecs(-60);
            QFile old(QDir(gone.Folder()).filePath("doc-2.tfrec"));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(EncodeRecoveryRecord(untitled));
        };
        leaveRecords();
        QVERIFY(StartDocumentRecovery(root.path()));

        // The list: name, path, time.
        {
            RecoveryClaim claim(root.path(), DocumentRecoverySession()->Id());
            frmRecovery dlg(RecoveryOffer{claim.Records(), claim.Unreadable()});
            QCOMPARE(dlg.lstDocuments->topLevelItemCount(), 2);
            QTreeWidgetItem* first = dlg.lstDocuments->topLevelItem(0);
            QCOMPARE(first->text(0), QString("a.html"));
            QCOMPARE(first->text(1), fx.path("a.html"));
            QVERIFY(!first->text(2).isEmpty());
            QCOMPARE(dlg.lstDocuments->topLevelItem(1)->text(0), QString("Untitled4"));
            QVERIFY(dlg.lblUnreadable->isHidden());
        }

        // Later keeps them for the next start.
        clickWhenModal("cmdLater");
        QCOMPARE(OfferRecovery(), 0);
        QCOMPARE(records(root.path()).size(), 2);

        // Discard asks first; No keeps the dialog up, Yes deletes the records.
        fx.env.msgAnswers = {Msg::No, Msg::Yes};
        QTimer::singleShot(0, [] {
            QWidget* modal = nullptr;
            QTRY_VERIFY((modal = QApplication::activeModalWidget()) != nullptr);
            QPushButton* discard = modal->findChild<QPushButton*>("cmdDiscard");
            QTest::mouseClick(discard, Qt::LeftButton);
            QVERIFY(modal->isVisible());
            QTest::mouseClick(discard, Qt::LeftButton);
        });
        QCOMPARE(OfferRecovery(), 0);
        QCOMPARE(fx.env.messages.size(), 2);
        QVERIFY(records(root.path()).isEmpty());

        // Restore opens both, the newest in front; an untitled one asks for a name. A
        // damaged file beside them is named and stays.
        leaveRecords();
        {
            RecoverySession gone(root.path());
            QVERIFY(gone.Start());
            QFile junk(QDir(gone.Folder()).filePath("doc-3.1.tfbase"));
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write("Web_Tagforge recovery base 2\ncut short");
        }
        QString note;
        QTimer::singleShot(0, [&note] {
            QWidget* modal = nullptr;
            QTRY_VERIFY((modal = QApplication::activeModalWidget()) != nullptr);
            auto* lbl = modal->findChild<QLabel*>("lblUnreadable");
            note = lbl->isVisibleTo(modal) ? lbl->text() : QString();
            QTest::mouseClick(modal->findChild<QPushButton*>("cmdRestore"), Qt::LeftButton);
        });
        QCOMPARE(OfferRecovery(), 2);
        QVERIFY2(note.contains("doc-3.1.tfbase"), qPrintable(note));
        frmTemplate* front = ActiveDocumentWindow();
        QCOMPARE(front->Text(), QString("<html>\r\n<p>a</p>"));
        QCOMPARE(front->txtFile->SelStart(), 11);
        QCoreApplication::processEvents();
        QCOMPARE(fx.main->panelText(4), QString("Line: 2"));
        frmTemplate* draft = nullptr;
        for (int slot = 1; slot <= SlotCount(); ++slot)
            if (DocumentWindow(slot) && DocumentWindow(slot)->Text() == "draft")
                draft = DocumentWindow(slot);
        QVERIFY(draft);
        QVERIFY(draft->IsModified());
        QVERIFY(draft->IsUntitled());
        QVERIFY(draft->FullPath().isEmpty());
        draft->BringToFront();
        fx.env.fileAnswers = {fx.path("draft.html")};
        SaveDocument();
        QCOMPARE(fx.env.dialogs.size(), 1);
        QCOMPARE(DocFixture::readBytes(fx.path("draft.html")), QByteArray("draft"));

        // The damaged file is offered alone next time; nothing to restore.
        RecoveryOffer offered;
        SetRecoveryPrompt([&](const RecoveryOffer& offer) {
            offered = offer;
            return RecoveryChoice::Later;
        });
        QCOMPARE(OfferRecovery(), 0);
        QVERIFY(offered.records.isEmpty());
        QCOMPARE(offered.unreadable.size(), 1);
        QVERIFY(QFile::exists(offered.unreadable.first()));
        frmRecovery dlg(offered);
        QVERIFY(!dlg.cmdRestore->isEnabled());
        SetClockOverride(QDateTime());
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(kChildRoot)) return runChild(argc, argv);
    QApplication app(argc, argv);
    TstDocRecovery tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_docrecovery.moc"
