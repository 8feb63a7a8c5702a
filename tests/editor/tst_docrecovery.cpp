// Recovery records kept while documents are modified: a copy killed outright leaves
// its typing behind and the next start offers it back whole, as a modified document
// that saves to its own file; saving, closing and a normal end leave no record; the
// start-up dialog restores, discards or keeps the records for later.
#include "editor/docfixture.h"

#include "core/engine/clock.h"
#include "core/msgbox.h"
#include "editor/docrecovery.h"
#include "editor/frmrecovery.h"

#include <QDirIterator>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace tf;
using tf::test::DocFixture;

namespace {

const char* const kChildRoot = "TF_RECOVERY_CHILD_ROOT";
const char* const kChildFile = "TF_RECOVERY_CHILD_FILE";
const QString kTyped = QString::fromUtf8("<b>caf\xc3\xa9 \xe2\x82\xac</b>\r\nend");

// Record files below a root.
QStringList recordFiles(const QString& root) {
    QStringList out;
    QDirIterator it(root, {QString("*") + RecoveryRecordSuffix}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

RecoveryRecord readRecord(const QString& file) {
    QFile f(file);
    RecoveryRecord r;
    if (!f.open(QIODevice::ReadOnly) || !DecodeRecoveryRecord(f.readAll(), r)) return {};
    return r;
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

// Clicks a button of the modal dialog once it is up.
void clickWhenModal(const char* button) {
    QTimer::singleShot(0, [button] {
        QWidget* modal = nullptr;
        QTRY_VERIFY((modal = QApplication::activeModalWidget()) != nullptr);
        QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
    });
}

// The child copy: opens the file, types into it and, once its record holds every
// character, reports and waits to be killed.
int runChild(int argc, char** argv) {
    QApplication app(argc, argv);
    DocFixture fx;
    SetRecoveryDelays(50, 200);
    if (!StartDocumentRecovery(qEnvironmentVariable(kChildRoot))) return 2;
    frmTemplate* w = LoadIntoEditor(qEnvironmentVariable(kChildFile));
    if (!w) return 3;
    w->txtFile->SetSelStart(w->txtFile->TextLength());
    type(w, kTyped);
    const QString record = DocumentRecoverySession()->Folder();
    if (!QTest::qWaitFor([&] {
            const QStringList files = recordFiles(record);
            return files.size() == 1 && readRecord(files.first()).text == w->txtFile->Text();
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

  private Q_SLOTS:
    void init() { m_root = std::make_unique<QTemporaryDir>(); }
    void cleanup() {
        AbandonDocumentRecovery();
        m_root.reset();
        SetRecoveryPrompt(nullptr);
        SetRecoveryDelays(2000, 20000);
    }

    void killedCopyIsOfferedBackWhole() {
        QTemporaryDir& root = *m_root;
        DocFixture fx;
        const QString file = fx.writeFile("site/page.html", "<p>kept</p>");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kChildRoot, root.path());
        env.insert(kChildFile, file);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() != QProcess::Running, 60000);
        QCOMPARE(child.readLine(), QByteArray("ready\n"));
        child.kill(); // SIGKILL: nothing of the program runs any more
        QVERIFY(child.waitForFinished());

        QVERIFY(StartDocumentRecovery(root.path()));
        QList<RecoveryRecord> offered;
        SetRecoveryPrompt([&](const QList<RecoveryRecord>& records) {
            offered = records;
            return RecoveryChoice::Restore;
        });
        QCOMPARE(OfferRecovery(), 1);
        QCOMPARE(offered.size(), 1);
        const QString expected = "<p>kept</p>" + kTyped;
        frmTemplate* w = ActiveDocumentWindow();
        QVERIFY(w);
        QCOMPARE(w->Text(), expected);
        QVERIFY(w->IsModified());
        QCOMPARE(w->FullPath(), file);
        QCOMPARE(w->Caption(), QString("page.html"));
        QCOMPARE(w->txtFile->SelStart(), int(expected.size()));
        // The killed copy's folder is gone; the document now has a record of its own.
        QCOMPARE(recordFiles(root.path()).size(), 1);
        QVERIFY(recordFiles(root.path()).first().startsWith(DocumentRecoverySession()->Folder()));

        // Save writes the original file, in its own format, and the record goes.
        SaveDocument();
        QCOMPARE(QString::fromUtf8(DocFixture::readBytes(file)), expected);
        QVERIFY(!w->IsModified());
        QVERIFY(recordFiles(root.path()).isEmpty());
    }

    void savingClosingAndNormalEndLeaveNoRecord() {
        QTemporaryDir& root = *m_root;
        DocFixture fx;
        SetRecoveryDelays(20, 100);
        QVERIFY(StartDocumentRecovery(root.path()));
        const QString folder = DocumentRecoverySession()->Folder();
        frmTemplate* w = NewDocument();
        type(w, "abc");
        QTRY_COMPARE(recordFiles(folder).size(), 1);
        const RecoveryRecord r = readRecord(recordFiles(folder).first());
        QCOMPARE(r.text, QString("abc"));
        QCOMPARE(r.caption, w->Caption());
        QVERIFY(r.path.isEmpty());
        QCOMPARE(r.caret, 3);

        fx.env.fileAnswers = {fx.path("saved.html")};
        SaveDocument();
        QVERIFY(recordFiles(folder).isEmpty());
        type(w, "y");
        QTRY_COMPARE(recordFiles(folder).size(), 1);
        fx.env.msgAnswers = {Msg::No};
        QVERIFY(w->CloseWindow());
        QVERIFY(recordFiles(folder).isEmpty());

        // The end of the program through its windows.
        frmTemplate* other = NewDocument();
        type(other, "z");
        QTRY_COMPARE(recordFiles(folder).size(), 1);
        fx.env.msgAnswers = {Msg::No};
        fx.main->close();
        QVERIFY(!AnyDocumentOpen());
        FinishDocumentRecovery();
        QVERIFY(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void steadyTypingIsStillKept() {
        QTemporaryDir& root = *m_root;
        DocFixture fx;
        SetRecoveryDelays(200, 400);
        QVERIFY(StartDocumentRecovery(root.path()));
        frmTemplate* w = NewDocument();
        QElapsedTimer typing;
        typing.start();
        // Never a pause as long as 200 ms, yet the record comes within the longest wait.
        while (recordFiles(root.path()).isEmpty() && typing.elapsed() < 5000) {
            type(w, "a");
            QTest::qWait(20);
        }
        QVERIFY(!recordFiles(root.path()).isEmpty());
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
            RecoveryRecord untitled;
            untitled.caption = "Untitled4";
            untitled.text = "draft";
            untitled.saved = saved.saved.addSecs(-60);
            QVERIFY(gone.Write("doc-2", untitled));
        };
        leaveRecords();
        QVERIFY(StartDocumentRecovery(root.path()));

        // The list: name, path, time.
        {
            RecoveryClaim claim(root.path(), DocumentRecoverySession()->Id());
            frmRecovery dlg(claim.Records());
            QCOMPARE(dlg.lstDocuments->topLevelItemCount(), 2);
            QTreeWidgetItem* first = dlg.lstDocuments->topLevelItem(0);
            QCOMPARE(first->text(0), QString("a.html"));
            QCOMPARE(first->text(1), fx.path("a.html"));
            QVERIFY(!first->text(2).isEmpty());
            QCOMPARE(dlg.lstDocuments->topLevelItem(1)->text(0), QString("Untitled4"));
        }

        // Later keeps them for the next start.
        clickWhenModal("cmdLater");
        QCOMPARE(OfferRecovery(), 0);
        QCOMPARE(recordFiles(root.path()).size(), 2);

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
        QVERIFY(recordFiles(root.path()).isEmpty());

        // Restore opens both, the newest in front; an untitled one asks for a name.
        leaveRecords();
        clickWhenModal("cmdRestore");
        QCOMPARE(OfferRecovery(), 2);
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
