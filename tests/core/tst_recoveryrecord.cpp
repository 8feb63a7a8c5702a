// Recovery records: the file keeps every field exactly and refuses what is not one
// whole record; a running copy's folder is never claimed by another, a folder whose
// copy has gone is claimed by one copy at a time, and Later keeps it for the next;
// files that cannot be read are named and kept until the records are discarded.
#include "core/engine/recovery.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tf;

Q_DECLARE_METATYPE(tf::RecoveryRecord)

namespace {
RecoveryRecord sample(const QString& text = "<p>caf\u00e9 \U0001F600</p>\r\n") {
    RecoveryRecord r;
    r.path = "/home/u/site/index.html";
    r.caption = "index.html";
    r.format = {TextEncoding::Windows1252, LineEndStyle::Lf};
    r.caret = 7;
    r.saved = QDateTime(QDate(2026, 5, 1), QTime(13, 14, 15, 16), Qt::UTC);
    r.text = text;
    return r;
}

void compareRecords(const RecoveryRecord& a, const RecoveryRecord& b) {
    QCOMPARE(a.path, b.path);
    QCOMPARE(a.caption, b.caption);
    QCOMPARE(int(a.format.encoding), int(b.format.encoding));
    QCOMPARE(int(a.format.lineEnds), int(b.format.lineEnds));
    QCOMPARE(a.caret, b.caret);
    QCOMPARE(a.saved, b.saved);
    QCOMPARE(a.text, b.text);
}
} // namespace

class TstRecoveryRecord : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void roundTrip_data() {
        QTest::addColumn<RecoveryRecord>("record");
        QTest::newRow("saved page") << sample();
        RecoveryRecord untitled = sample("");
        untitled.path.clear();
        untitled.caption = "Untitled3";
        untitled.format = {};
        QTest::newRow("untitled, empty") << untitled;
        // Names may hold anything a file system allows, even line breaks and colons.
        RecoveryRecord odd = sample("\n\n: length: 1\n\nWeb_Tagforge recovery 1\n");
        odd.path = "/tmp/a: b\n\nc%20 d.htm";
        odd.caption = "a: b\nc";
        odd.format = {TextEncoding::Utf16Be, LineEndStyle::Mixed};
        QTest::newRow("odd names and text") << odd;
    }
    void roundTrip() {
        QFETCH(RecoveryRecord, record);
        RecoveryRecord back;
        QVERIFY(DecodeRecoveryRecord(EncodeRecoveryRecord(record), back));
        compareRecords(back, record);
    }

    void refusesDamagedRecords() {
        const QByteArray good = EncodeRecoveryRecord(sample());
        RecoveryRecord r;
        QVERIFY(DecodeRecoveryRecord(good, r));
        QVERIFY(!DecodeRecoveryRecord(good.left(good.size() - 1), r)); // cut short
        QVERIFY(!DecodeRecoveryRecord(good + "x", r));                 // longer than said
        QVERIFY(!DecodeRecoveryRecord(QByteArray(), r));
        QVERIFY(!DecodeRecoveryRecord("<html>\n\n</html>", r));
        QByteArray noEncoding = good;
        noEncoding.replace("encoding: cp1252\n", "");
        QVERIFY(!DecodeRecoveryRecord(noEncoding, r));
        // Every record is written with its time (a misspelt name is no time).
        QByteArray noTime = good;
        noTime.replace("saved:", "saveD:");
        QVERIFY(!DecodeRecoveryRecord(noTime, r));
        QByteArray badCaret = good;
        badCaret.replace("caret: 7", "caret: -7");
        QVERIFY(!DecodeRecoveryRecord(badCaret, r));
    }

    void runningCopyKeepsItsRecords() {
        QTemporaryDir root;
        RecoverySession running(root.path());
        QVERIFY(running.Start());
        QVERIFY(running.Write("doc-1", sample()));
        RecoveryClaim other(root.path());
        QVERIFY(other.Records().isEmpty());
        QVERIFY(other.Unreadable().isEmpty());
        // Rewriting replaces the record; removing it leaves nothing behind.
        QVERIFY(running.Write("doc-1", sample("second")));
        QCOMPARE(QDir(running.Folder()).entryList(QDir::Files).size(), 1);
        running.Remove("doc-1");
        QVERIFY(QDir(running.Folder()).isEmpty());
    }

    void normalEndLeavesNothing() {
        QTemporaryDir root;
        {
            RecoverySession s(root.path());
            QVERIFY(s.Start());
            QVERIFY(s.Write("doc-1", sample()));
            s.End();
        }
        QVERIFY(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void recordsOfAGoneCopyAreClaimedOnce() {
        QTemporaryDir root;
        {
            // A copy that ends without its normal end leaves its records.
            RecoverySession gone(root.path());
            QVERIFY(gone.Start());
            QVERIFY(gone.Write("doc-1", sample("older")));
            RecoveryRecord newer = sample("newer");
            newer.saved = newer.saved.addSecs(60);
            QVERIFY(gone.Write("doc-2", newer));
            QFile junk(QDir(gone.Folder()).filePath("doc-3" + QString(RecoveryRecordSuffix)));
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write("not a record");
        }
        const QString junk = "doc-3" + QString(RecoveryRecordSuffix);
        RecoverySession self(root.path());
        QVERIFY(self.Start());
        QVERIFY(self.Write("doc-1", sample("mine")));
        {
            RecoveryClaim first(root.path(), self.Id());
            QCOMPARE(first.Records().size(), 2);
            QCOMPARE(first.Records()[0].text, QString("newer"));
            QCOMPARE(first.Records()[1].text, QString("older"));
            QCOMPARE(first.Unreadable().size(), 1);
            QVERIFY(first.Unreadable()[0].endsWith(junk));
            RecoveryClaim second(root.path(), self.Id());
            QVERIFY(second.Records().isEmpty());
            first.Remove(first.Records()[0]);
        } // Later: the rest stays, and what could not be read with it
        {
            RecoveryClaim again(root.path(), self.Id());
            QCOMPARE(again.Records().size(), 1);
            compareRecords(again.Records()[0], sample("older"));
            QCOMPARE(again.Unreadable().size(), 1);
            again.Remove(again.Records()[0]);
        }
        {
            RecoveryClaim again(root.path(), self.Id());
            QVERIFY(again.Records().isEmpty());
            QCOMPARE(again.Unreadable().size(), 1);
            QVERIFY(QFile::exists(again.Unreadable()[0]));
            again.DiscardAll();
        }
        RecoveryClaim none(root.path(), self.Id());
        QVERIFY(none.Records().isEmpty());
        // Only this copy's own folder and lock are left.
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({self.Id(), self.Id() + ".lock"}));
    }
};

QTEST_GUILESS_MAIN(TstRecoveryRecord)
#include "tst_recoveryrecord.moc"
