// Edit journals: a base and the entries after it give back the text byte for byte,
// whatever the edits; a torn or damaged entry, a damaged or missing base and a
// compaction cut off at any step give the last complete state or a clean refusal; the
// writer's threads compact, drop and keep records as the documents ask.
#include "core/engine/journal.h"
#include "core/engine/journalwriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tf;

namespace {

using Edits = QList<TextEdit>;

TextEdit ins(qint64 pos, const char* text) {
    return {pos, 0, QByteArray(text)};
}
TextEdit del(qint64 pos, qint64 n) {
    return {pos, n, {}};
}
TextEdit rep(qint64 pos, qint64 n, const char* text) {
    return {pos, n, QByteArray(text)};
}

JournalState base(const QByteArray& text) {
    JournalState s;
    s.fields = {
        "/site/caf\u00e9.html", "caf\u00e9.html", {TextEncoding::Windows1252, LineEndStyle::CrLf}};
    s.caret = 1;
    s.saved = QDateTime(QDate(2026, 5, 1), QTime(8, 0), Qt::UTC);
    s.text = text;
    return s;
}

// Entry i (from 1) of a list of operations, each one entry.
JournalEntry entry(qint64 seq, const Edits& edits) {
    JournalEntry e;
    e.seq = seq;
    e.time = QDateTime(QDate(2026, 5, 1), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch() + seq * 1000;
    e.caret = int(seq);
    e.edits = edits;
    return e;
}

// What the edits make of a text, the plain way.
QByteArray applied(QByteArray text, const QList<Edits>& ops, int count = -1) {
    for (int i = 0; i < (count < 0 ? ops.size() : count); ++i)
        for (const TextEdit& t : ops[i])
            text.replace(qsizetype(t.pos), qsizetype(t.removed), t.inserted);
    return text;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A journal file holding the entries [from, to] of ops; answers where each entry ends.
QList<qsizetype> writeJournal(const QString& path, const QList<Edits>& ops, int from, int to) {
    QByteArray bytes = JournalFileHeader();
    QList<qsizetype> ends;
    for (int i = from; i <= to; ++i) {
        bytes += EncodeJournalEntry(entry(i, ops[i - 1]));
        ends << bytes.size();
    }
    writeFile(path, bytes);
    return ends;
}

const QList<Edits> kTyping = {
    {ins(0, "<p>")},
    {ins(3, "caf\xc3\xa9")},
    {del(6, 2), ins(6, "e")},        // one operation replacing "é" by "e"
    {ins(7, "\r\n\xe2\x82\xac")},    // CR LF and a euro sign
    {rep(0, 3, "<P>"), ins(12, "!")} // two changes in one entry
};

} // namespace

Q_DECLARE_METATYPE(QList<TextEdit>)
Q_DECLARE_METATYPE(QList<QList<TextEdit>>)

class TstJournal : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void replayGivesTheText_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QList<Edits>>("ops");
        const QByteArray page = "<html>\r\n<b>x</b>\r\n</html>";
        QTest::newRow("insert at start, middle, end")
            << page << QList<Edits>{{ins(0, "A")}, {ins(9, "B")}, {ins(page.size() + 2, "C")}};
        QTest::newRow("delete at start, middle, end")
            << page << QList<Edits>{{del(0, 1)}, {del(5, 3)}, {del(page.size() - 5, 1)}};
        QTest::newRow("replace, a whole text and back")
            << page << QList<Edits>{{rep(8, 3, "<i>")}, {del(0, page.size())}, {ins(0, "new")}};
        QTest::newRow("multi-byte text and CR LF") << QByteArray() << kTyping;
        QTest::newRow("a run of typing and Backspace") << QByteArray("ab")
                                                       << QList<Edits>{{ins(1, "x")},
                                                                       {ins(2, "y")},
                                                                       {del(2, 1)},
                                                                       {ins(2, "\xf0\x9f\x98\x80")},
                                                                       {del(2, 4)}};
        QTest::newRow("an entry without a change (fields only)")
            << page << QList<Edits>{{}, {ins(3, "z")}};
    }
    void replayGivesTheText() {
        QFETCH(QByteArray, start);
        QFETCH(QList<Edits>, ops);
        // Straight from the codec...
        JournalState decoded;
        QVERIFY(DecodeJournalBase(EncodeJournalBase(base(start)), decoded));
        JournalReplay replay(decoded);
        for (int i = 0; i < ops.size(); ++i) {
            JournalEntry e;
            qsizetype used = 0;
            const QByteArray bytes = EncodeJournalEntry(entry(i + 1, ops[i]));
            QCOMPARE(DecodeJournalEntry(bytes, e, used), EntryRead::Ok);
            QCOMPARE(used, bytes.size());
            QVERIFY(replay.Apply(e));
        }
        JournalState s = replay.Take();
        QCOMPARE(s.text, applied(start, ops));
        QCOMPARE(s.seq, qint64(ops.size()));
        QCOMPARE(s.caret, int(ops.size()));
        QCOMPARE(s.fields, base(start).fields);

        // ...and through the writer's threads and files, compacting after every entry.
        QTemporaryDir dir;
        JournalWriter w(dir.path());
        w.SetCompactionSize(0);
        w.Start("doc-1", base(start));
        for (int i = 0; i < ops.size(); ++i) {
            w.Append("doc-1", entry(0, ops[i]));
            if (i % 2) QVERIFY(w.Sync());
        }
        QVERIFY(w.Sync());
        JournalState read;
        QVERIFY(ReadJournalRecord(dir.path(), "doc-1", read));
        QCOMPARE(read.text, applied(start, ops));
        QCOMPARE(read.seq, qint64(ops.size()));
    }

    void entryAppliesWholeOrNotAtAll() {
        JournalReplay replay(base("abc"));
        QVERIFY(!replay.Apply(entry(2, {ins(0, "x")})));              // not next in sequence
        QVERIFY(!replay.Apply(entry(1, {ins(0, "x"), del(2, 9)})));   // second change too long
        QVERIFY(!replay.Apply(entry(1, {ins(4, "x")})));              // past the end
        QVERIFY(replay.Apply(entry(1, {del(0, 3), ins(0, "xyz!")}))); // fits as the first leaves it
        QCOMPARE(replay.Take().text, QByteArray("xyz!"));
    }

    // However short the bytes of an entry are cut, they read as cut short, never as an
    // entry or beyond their end.
    void everyCutOfAnEntryIsTorn() {
        JournalEntry e = entry(7, {rep(1, 2, "\xe2\x82\xac"), del(0, 1)});
        e.hasFields = true;
        const QByteArray bytes = EncodeJournalEntry(e);
        for (qsizetype n = 0; n < bytes.size(); ++n) {
            JournalEntry out;
            qsizetype used = 0;
            const QByteArray cut = bytes.left(n); // a copy of its own, for the sanitizers
            QVERIFY2(DecodeJournalEntry(cut, out, used) == EntryRead::Torn,
                     qPrintable(QString::number(n)));
        }
    }

    void fieldsTravelWithTheEntry() {
        JournalEntry e = entry(1, {ins(0, "a")});
        e.hasFields = true;
        e.fields = {"/new/name: odd\n.htm", "name", {TextEncoding::Utf16Be, LineEndStyle::Lf}};
        JournalEntry back;
        qsizetype used = 0;
        QCOMPARE(DecodeJournalEntry(EncodeJournalEntry(e), back, used), EntryRead::Ok);
        JournalReplay replay(base(""));
        QVERIFY(replay.Apply(back));
        const JournalState s = replay.Take();
        QCOMPARE(s.fields, e.fields);
        QCOMPARE(s.saved.toMSecsSinceEpoch(), e.time);
    }

    // Damage anywhere in the files: the state at the last complete entry before it, or
    // no record when the base is gone or damaged.
    void damageGivesTheLastCompleteState_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("entry");    // which entry is hit
        QTest::addColumn<int>("offset");   // bytes into it (or cut off from its end)
        QTest::addColumn<int>("expected"); // entries recovered, -1: no record
        for (int entry = 1; entry <= kTyping.size(); ++entry) {
            const QByteArray n = QByteArray::number(entry);
            for (int cut : {1, 4, 13})
                QTest::addRow("entry %d cut short by %d", entry, cut)
                    << "cut" << entry << cut << entry - 1;
            for (int at : {0, 5, 11, 20})
                QTest::addRow("entry %d byte %d flipped", entry, at)
                    << "flip" << entry << at << entry - 1;
        }
        QTest::newRow("base byte flipped in the text") << "base-text" << 0 << 0 << -1;
        QTest::newRow("base byte flipped in the header") << "base-header" << 0 << 0 << -1;
        QTest::newRow("base cut short") << "base-cut" << 0 << 0 << -1;
        QTest::newRow("base missing") << "base-missing" << 0 << 0 << -1;
        QTest::newRow("journal missing") << "journal-missing" << 0 << 0 << 0;
        QTest::newRow("journal of another kind") << "journal-foreign" << 0 << 0 << 0;
    }
    void damageGivesTheLastCompleteState() {
        QFETCH(QString, damage);
        QFETCH(int, entry);
        QFETCH(int, offset);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString basePath = dir.filePath(JournalBaseName("doc-1", 1));
        const QString journalPath = dir.filePath(JournalFileName("doc-1", 1));
        const QByteArray start = "<html>";
        writeFile(basePath, EncodeJournalBase(base(start)));
        const QList<qsizetype> ends = writeJournal(journalPath, kTyping, 1, kTyping.size());
        QByteArray journal = readFile(journalPath);
        QByteArray baseBytes = readFile(basePath);
        if (damage == "cut") {
            // Whatever follows the entry is gone too: the last write was cut short.
            journal.truncate(ends[entry - 1] - offset);
        } else if (damage == "flip") {
            const qsizetype at =
                (entry == 1 ? JournalFileHeader().size() : ends[entry - 2]) + offset;
            journal[at] = char(journal[at] ^ 0x10);
        } else if (damage == "base-text") {
            baseBytes[baseBytes.size() - 2] = 'X';
        } else if (damage == "base-header") {
            baseBytes.replace("caret: 1", "caret: 2");
        } else if (damage == "base-cut") {
            baseBytes.chop(1);
        } else if (damage == "journal-foreign") {
            journal = "<html>not a journal</html>";
        }
        writeFile(journalPath, journal);
        writeFile(basePath, baseBytes);
        if (damage == "base-missing") QFile::remove(basePath);
        if (damage == "journal-missing") QFile::remove(journalPath);

        JournalState s;
        QCOMPARE(ReadJournalRecord(dir.path(), "doc-1", s), expected >= 0);
        if (expected < 0) {
            // The folder names the files as unreadable and offers nothing of them.
            const RecoveryFolder folder = ReadRecoveryFolder(dir.path());
            QVERIFY(folder.records.isEmpty());
            QVERIFY(!folder.unreadable.isEmpty());
            return;
        }
        QCOMPARE(s.text, applied(start, kTyping, expected));
        QCOMPARE(s.seq, qint64(expected));
    }

    // Compaction writes generation 2's base (the state at entry 3) while entries 4 and
    // 5 go to journal 2; the program may end at any step of it.
    void compactionCutOffAtAnyStep_data() {
        QTest::addColumn<QStringList>("files"); // what is on disk
        QTest::addColumn<int>("expected");
        const QString b1 = "base1", j1 = "journal1", b2 = "base2", j2 = "journal2";
        QTest::newRow("new base begun (.tmp)") << QStringList{b1, j1, "tmp2", j2} << 5;
        QTest::newRow("new base written, not yet renamed")
            << QStringList{b1, j1, "fulltmp2", j2} << 5;
        QTest::newRow("new base renamed") << QStringList{b1, j1, b2, j2} << 5;
        QTest::newRow("old base removed") << QStringList{j1, b2, j2} << 5;
        QTest::newRow("old files removed") << QStringList{b2, j2} << 5;
        QTest::newRow("new base cut short by a power cut") << QStringList{b1, j1, "cut2", j2} << 5;
        QTest::newRow("new journal not yet begun") << QStringList{b1, j1} << 3;
        QTest::newRow("new base alone") << QStringList{b2} << 3;
    }
    void compactionCutOffAtAnyStep() {
        QFETCH(QStringList, files);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QByteArray start = "<p>";
        JournalState at3 = base(applied(start, kTyping, 3));
        at3.seq = 3;
        const QByteArray base2 = EncodeJournalBase(at3);
        for (const QString& f : files) {
            if (f == "base1")
                writeFile(dir.filePath(JournalBaseName("doc-1", 1)),
                          EncodeJournalBase(base(start)));
            if (f == "journal1")
                writeJournal(dir.filePath(JournalFileName("doc-1", 1)), kTyping, 1, 3);
            if (f == "journal2")
                writeJournal(dir.filePath(JournalFileName("doc-1", 2)), kTyping, 4, 5);
            if (f == "base2") writeFile(dir.filePath(JournalBaseName("doc-1", 2)), base2);
            if (f == "cut2")
                writeFile(dir.filePath(JournalBaseName("doc-1", 2)), base2.left(base2.size() / 2));
            if (f == "tmp2")
                writeFile(dir.filePath(JournalBaseName("doc-1", 2) + ".tmp"), base2.left(20));
            if (f == "fulltmp2")
                writeFile(dir.filePath(JournalBaseName("doc-1", 2) + ".tmp"), base2);
        }
        JournalState s;
        QVERIFY(ReadJournalRecord(dir.path(), "doc-1", s));
        QCOMPARE(s.text, applied(start, kTyping, expected));
        const RecoveryFolder folder = ReadRecoveryFolder(dir.path());
        QCOMPARE(folder.records.size(), 1);
        QCOMPARE(folder.records.first().text, QString::fromUtf8(applied(start, kTyping, expected)));
        // A half-written base is the record's scratch, not a file of its own.
        QCOMPARE(folder.unreadable, QStringList());
    }

    // Many entries into a large text: the journal is compacted into new bases as it
    // grows, the older generations go, and the text is still what was typed.
    void writerCompactsAsTheJournalGrows() {
        QTemporaryDir dir;
        JournalWriter w(dir.path());
        w.SetCompactionSize(4096);
        QByteArray text(20000, 'x');
        QByteArray expected = text;
        w.Start("doc-1", base(text));
        for (int i = 0; i < 2000; ++i) {
            const qint64 pos = (i * 7919) % (expected.size() + 1);
            const QByteArray typed = i % 3 ? "\xc3\xa9" : "ab";
            TextEdit t{pos, i % 5 == 0 ? std::min<qint64>(2, expected.size() - pos) : 0, typed};
            expected.replace(qsizetype(t.pos), qsizetype(t.removed), t.inserted);
            w.Append("doc-1", entry(0, {t}));
            if (i % 500 == 0) QVERIFY(w.Sync());
        }
        QVERIFY(w.Sync());
        JournalState s;
        QVERIFY(ReadJournalRecord(dir.path(), "doc-1", s));
        QCOMPARE(s.seq, qint64(2000));
        QVERIFY(s.text == expected);
        // Two generations at most: the newest base, and the journals after it.
        const QStringList left = QDir(dir.path()).entryList(QDir::Files);
        QCOMPARE(left.filter(JournalBaseSuffix).size(), 1);
        QVERIFY(!left.contains(JournalBaseName("doc-1", 1)));
        QVERIFY(left.filter(JournalSuffix).size() <= 2);
        QVERIFY(left.filter(".tmp").isEmpty());
    }

    void writerDropsAndKeeps() {
        QTemporaryDir dir;
        {
            JournalWriter w(dir.path());
            w.Start("doc-1", base("one"));
            w.Start("doc-2", base("two"));
            w.Append("doc-1", entry(0, {ins(3, "!")}));
            w.Append("doc-2", entry(0, {ins(0, "2")}));
            w.Drop("doc-1");
            JournalEntry last = entry(0, {ins(0, ">")});
            last.caret = 2;
            w.Append("doc-2", last);
            w.Stop(true); // what was handed over is on disk
        }
        const RecoveryFolder folder = ReadRecoveryFolder(dir.path());
        QCOMPARE(folder.records.size(), 1);
        QCOMPARE(folder.records.first().text, QString(">2two"));
        QCOMPARE(folder.records.first().caret, 2);
        QVERIFY(QDir(dir.path()).entryList({"doc-1.*"}, QDir::Files).isEmpty());
        QVERIFY(folder.unreadable.isEmpty());
    }

    void folderReadsOldRecordsAndNamesWhatItCannotRead() {
        QTemporaryDir dir;
        RecoveryRecord old;
        old.caption = "Untitled2";
        old.text = "from an earlier version";
        old.saved = QDateTime(QDate(2026, 1, 1), QTime(1, 0), Qt::UTC);
        writeFile(dir.filePath("doc-7.tfrec"), EncodeRecoveryRecord(old));
        writeFile(dir.filePath(JournalBaseName("doc-8", 1)), EncodeJournalBase(base("new")));
        writeFile(dir.filePath("doc-9.tfrec"), "Web_Tagforge recovery 1\npath: x");
        writeFile(dir.filePath("notes.txt"), "a file of someone else's");
        writeJournal(dir.filePath(JournalFileName("doc-10", 1)), kTyping, 1, 2); // no base
        const RecoveryFolder folder = ReadRecoveryFolder(dir.path());
        QCOMPARE(folder.records.size(), 2);
        QCOMPARE(folder.records[0].text, QString("new")); // newest first
        QCOMPARE(folder.records[0].path, base("").fields.path);
        QCOMPARE(int(folder.records[0].format.encoding), int(TextEncoding::Windows1252));
        QCOMPARE(folder.records[1].text, old.text);
        QStringList names;
        for (const QString& f : folder.unreadable)
            names << QFileInfo(f).fileName();
        names.sort();
        QCOMPARE(names, QStringList({"doc-10.1.tfjournal", "doc-9.tfrec", "notes.txt"}));
    }
};

QTEST_GUILESS_MAIN(TstJournal)
#include "tst_journal.moc"
