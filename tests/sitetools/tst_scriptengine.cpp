// The script database on disk and the rules of its dialog.
#include "core/engine/textcodec.h"
#include "sitetools/engine/scriptindex.h"
#include "sitetools/engine/scriptrules.h"
#include "support/engine/ordinaryuser.h"

#include <QtTest>

using namespace tf;

namespace {

const QByteArray CrLf = "\r\n";

// Reads a whole file; one that cannot be opened reads as "<missing>", so a missing file never
// equals an expected empty file.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces the file with the given bytes; if it cannot be opened, QVERIFY records the failure and
// leaves this helper.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// One index record as expected on disk: the file name space-padded to 20 bytes, then the title to
// 40; longer input is not cut here, so rows pass it already cut.
QByteArray rec(const char* file, const char* title) {
    return QByteArray(file).leftJustified(20, ' ') + QByteArray(title).leftJustified(40, ' ');
}

} // namespace

// Runs against real files in temporary folders, checking the bytes of the index and script files
// after each step.
class TstScriptEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // fileName and title are encoded; bytes is the record expected; readFile and readTitle are
    // what decoding those bytes gives.
    void recordEncoding_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readFile");
        QTest::addColumn<QString>("readTitle");
        // Short fields are padded with spaces.
        QTest::newRow("padded") << "SCR_001.TGFS"
                                << "Clock" << rec("SCR_001.TGFS", "Clock") << "SCR_001.TGFS"
                                << "Clock";
        // Long fields are cut: the 31-character file name keeps its first 20 characters and the
        // 45-character title its first 40, and decoding gives back the cut values.
        QTest::newRow("cut to width")
            << "ABCDEFGHIJKLMNOPQRSTUVWXYZ.TGFS" << QString(45, 'x')
            << rec("ABCDEFGHIJKLMNOPQRST", QByteArray(40, 'x').constData())
            << "ABCDEFGHIJKLMNOPQRST" << QString(40, 'x');
        // Record bytes are Windows-1252, É as the single byte 0xC9 and the euro sign as 0x80; the
        // literal is split so "5" is not read as part of the \x80 escape.
        QTest::newRow("Windows-1252")
            << QString::fromUtf8("CAF\u00c9.TGFS") << QString::fromUtf8("Price \u20ac5")
            << rec("CAF\xc9.TGFS", "Price \x80"
                                   "5")
            << QString::fromUtf8("CAF\u00c9.TGFS") << QString::fromUtf8("Price \u20ac5");
        // Each character Windows-1252 lacks becomes one '?', the emoji too, though it takes two
        // UTF-16 units.
        QTest::newRow("outside Windows-1252")
            << "A.TGFS" << QString::fromUtf8("\u03a9 \U0001F600 x") << rec("A.TGFS", "? ? x")
            << "A.TGFS"
            << "? ? x";
        // Encoding keeps the spaces around a field; decoding trims them.
        QTest::newRow("spaces around") << "  A.TGFS"
                                       << " Title " << rec("  A.TGFS", " Title ") << "A.TGFS"
                                       << "Title";
    }
    void recordEncoding() {
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readFile);
        QFETCH(QString, readTitle);
        QCOMPARE(EncodeScriptRecord({fileName, title}), bytes);
        const ScriptRecord back = DecodeScriptRecord(bytes);
        QCOMPARE(back.fileName, readFile);
        QCOMPARE(back.title, readTitle);
    }

    // Two whole records plus 25 stray bytes: the tail is not a record, so record 3 does not exist
    // until saved, and saving it takes the place of the stray bytes.
    void partialTrailingRecordIsIgnoredAndOverwritten() {
        QTemporaryDir dir;
        const QString index = dir.filePath("SCRIPT_INDEX.TAGF");
        writeBytes(index,
                   rec("A_ONE.TGFS", "First") + rec("A_TWO.TGFS", "Second") + QByteArray(25, 'z'));
        ScriptIndex db(dir.path());
        QVERIFY(db.open().ok());
        QCOMPARE(db.count(), 2);
        ScriptRecord r;
        QCOMPARE(db.read(3, r).fault, ScriptFault::NoRecord);
        // Save takes the record number, the record, the contents, the encoding and the old file
        // name of a rename, empty when the name stays.
        QVERIFY(db.save({3, {"A_NEW.TGFS", "Third"}, "x", TextEncoding::Windows1252, {}}).ok());
        QCOMPARE(db.count(), 3);
        QCOMPARE(fileBytes(index), rec("A_ONE.TGFS", "First") + rec("A_TWO.TGFS", "Second") +
                                       rec("A_NEW.TGFS", "Third"));
    }

    void fileNameRule_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("example") << "ANIMATE.TGFS" << true;
        QTest::newRow("lower-case extension") << "clock.tgfs" << true;
        // Length counts the whole name with ".TGFS", 7 to 20 characters: "ab.TGFS" is 7 and
        // "a.TGFS" only 6, "ABCDEFGHIJKLMNO.TGFS" is 20.
        QTest::newRow("seven characters") << "ab.TGFS" << true;
        QTest::newRow("six characters") << "a.TGFS" << false;
        QTest::newRow("twenty characters") << "ABCDEFGHIJKLMNO.TGFS" << true;
        QTest::newRow("twenty-one characters") << "ABCDEFGHIJKLMNOP.TGFS" << false;
        // Spaces around the name are trimmed before the checks.
        QTest::newRow("spaces trimmed") << "  CLOCK.TGFS  " << true;
        QTest::newRow("other extension") << "script.txt" << false;
        // Only the period of the extension is allowed.
        QTest::newRow("two periods") << "my.clock.TGFS" << false;
        QTest::newRow("colon") << "a:clock.TGFS" << false;
        QTest::newRow("slash") << "a/clock.TGFS" << false;
        QTest::newRow("backslash") << "a\\clock.TGFS" << false;
        QTest::newRow("double quote") << "a\"clock.TGFS" << false;
        QTest::newRow("semicolon") << "a;clock.TGFS" << false;
        // The name must be writable in Windows-1252: é is, Ω is not, and a control character such
        // as a tab is refused.
        QTest::newRow("Windows-1252 letter") << QString::fromUtf8("caf\u00e9.TGFS") << true;
        QTest::newRow("not in Windows-1252") << QString::fromUtf8("\u03a9mega.TGFS") << false;
        QTest::newRow("control character") << "ta\tb.TGFS" << false;
    }
    void fileNameRule() {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(IsValidScriptFileName(name), valid);
    }

    void offeredName_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        // The number is zero-padded to three digits; 1234 keeps all four, and every offered name
        // must pass the file-name rule.
        QTest::newRow("1") << 1 << "SCR_001.TGFS";
        QTest::newRow("12") << 12 << "SCR_012.TGFS";
        QTest::newRow("999") << 999 << "SCR_999.TGFS";
        QTest::newRow("1234") << 1234 << "SCR_1234.TGFS";
    }
    void offeredName() {
        QFETCH(int, number);
        QFETCH(QString, name);
        QCOMPARE(OfferedScriptFileName(number), name);
        QVERIFY(IsValidScriptFileName(name));
    }

    void validationOrder_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("contents");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fieldName");
        // The enums travel as int columns, so they need no meta-type registration.
        const int missing = int(ScriptCheckKind::Missing), invalid = int(ScriptCheckKind::Invalid);
        const int file = int(ScriptField::FileName), title = int(ScriptField::Title),
                  contents = int(ScriptField::Contents);
        // Checks run file name, then title, then contents, and stop at the first problem; a name
        // of spaces counts as missing. fieldName is set for a missing value and empty for an
        // invalid one.
        QTest::newRow("all blank: file name first")
            << "  "
            << ""
            << "" << missing << file
            << "The script filename specifies the name of the file that the script\r\n"
               "contents will be saved to."
            << "script filename";
        QTest::newRow("bad file name before blank title")
            << "a.TGFS"
            << ""
            << "" << invalid << file
            << "The script filename must be between 7 and 20 characters, including\r\n"
               "the required extension \".TGFS\".  The filename cannot include any of\r\n"
               "the following special characters: \\/<>*?|:;\"\r\n\r\n"
               "Example of a valid script filename: ANIMATE.TGFS"
            << "";
        // A title of only spaces is missing.
        QTest::newRow("blank title")
            << "CLOCK.TGFS"
            << "    "
            << "x" << missing << title << "The script title is a unique description for a script."
            << "script title";
        // The title must have 5 to 40 characters; "Tick" has 4.
        QTest::newRow("four characters")
            << "CLOCK.TGFS"
            << "Tick"
            << "" << invalid << title
            << "The script title must between 5 and 40 characters in length."
            << "";
        // The length includes spaces: " Tick" has 5 characters, so the title passes and the empty
        // contents are reported.
        QTest::newRow("length counts spaces") << "CLOCK.TGFS"
                                              << " Tick"
                                              << "" << missing << contents
                                              << "The script contents field specifies the text "
                                                 "of the script\r\nthat will be inserted into the "
                                                 "editor."
                                              << "script contents";
        // 41 characters is too long, and the title fails before the contents are checked.
        QTest::newRow("forty-one characters")
            << "CLOCK.TGFS" << QString(41, 'x') << "x" << invalid << title
            << "The script title must between 5 and 40 characters in length."
            << "";
        // A passing entry names no field and carries no message.
        QTest::newRow("passes") << "CLOCK.TGFS"
                                << "Clock"
                                << "<script></script>" << int(ScriptCheckKind::Passed)
                                << int(ScriptField::None) << ""
                                << "";
    }
    void validationOrder() {
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        QFETCH(QString, contents);
        QFETCH(int, kind);
        QFETCH(int, field);
        QFETCH(QString, message);
        QFETCH(QString, fieldName);
        const ScriptCheck c = ValidateScriptEntry(fileName, title, contents);
        QCOMPARE(int(c.kind), kind);
        QCOMPARE(int(c.field), field);
        QCOMPARE(c.message, message);
        QCOMPARE(c.fieldName, fieldName);
    }

    void uniqueness_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("field");
        // Number 1 is Clock and 2 is Simple calculator; number 3 is a record not yet in the list.
        QTest::newRow("new, fresh") << 3 << "NEW.TGFS"
                                    << "New one" << int(ScriptField::None);
        // Titles are compared trimmed and without regard to case, so "  clock " clashes with
        // "Clock".
        QTest::newRow("new, title taken") << 3 << "NEW.TGFS"
                                          << "  clock " << int(ScriptField::Title);
        // File names are compared without regard to case.
        QTest::newRow("new, file taken") << 3 << "calc.tgfs"
                                         << "New one" << int(ScriptField::FileName);
        // When both clash, the title is reported.
        QTest::newRow("title before file") << 3 << "CALC.TGFS"
                                           << "CLOCK" << int(ScriptField::Title);
        // The record being edited is skipped, so it may keep its own name and title.
        QTest::newRow("editing keeps its own") << 1 << "CLOCK.TGFS"
                                               << "Clock" << int(ScriptField::None);
        // Renaming onto another record's file would overwrite that script.
        QTest::newRow("editing, file of another") << 1 << "CALC.TGFS"
                                                  << "Clock" << int(ScriptField::FileName);
        QTest::newRow("editing, title of another")
            << 1 << "CLOCK.TGFS"
            << "Simple calculator" << int(ScriptField::Title);
    }
    void uniqueness() {
        QFETCH(int, number);
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        QFETCH(int, field);
        const QList<ScriptRecord> records = {{"CLOCK.TGFS", "Clock"},
                                             {"CALC.TGFS", "Simple calculator"}};
        const ScriptCheck c = CheckScriptUnique(records, number, fileName, title);
        QCOMPARE(int(c.field), field);
        // The message is checked only for rows that report a clash.
        if (field == int(ScriptField::Title))
            QCOMPARE(c.message,
                     QString("This script title has already been used.  Choose another."));
        if (field == int(ScriptField::FileName))
            QCOMPARE(c.message, QString("This filename has already been used.  Choose another."));
    }

    void questions() {
        using Q = ScriptQuestion;
        // With every flag false there is nothing to ask.
        QCOMPARE(QuestionBeforeLeaving({}), Q::None);
        // The third flag alone asks ConfirmCancel; with all four set the question becomes
        // CancelAddition.
        QCOMPARE(QuestionBeforeLeaving({false, false, true, false}), Q::ConfirmCancel);
        QCOMPARE(QuestionBeforeLeaving({true, true, true, true}), Q::CancelAddition);

        using F = ScriptFileQuestion;
        // The first argument marks a new script. An unchanged name, compared without regard to
        // case, asks nothing; a changed name asks Rename, or Overwrite if the target exists; a new
        // script asks Create, or Overwrite.
        QCOMPARE(FileQuestionOnSave(false, "A.TGFS", "A.TGFS", true), F::None);
        QCOMPARE(FileQuestionOnSave(false, "a.tgfs", "A.TGFS", true), F::None);
        QCOMPARE(FileQuestionOnSave(false, "B.TGFS", "A.TGFS", false), F::Rename);
        QCOMPARE(FileQuestionOnSave(false, "B.TGFS", "A.TGFS", true), F::Overwrite);
        QCOMPARE(FileQuestionOnSave(true, "B.TGFS", "", false), F::Create);
        QCOMPARE(FileQuestionOnSave(true, "B.TGFS", "", true), F::Overwrite);
    }

    // When several fields changed, the text names one: contents before title before file name.
    void confirmCancelNamesWhatChanged_data() {
        QTest::addColumn<bool>("file");
        QTest::addColumn<bool>("title");
        QTest::addColumn<bool>("contents");
        QTest::addColumn<QString>("what");
        QTest::newRow("file name") << true << false << false << "filename";
        QTest::newRow("title over file name") << true << true << false << "title";
        QTest::newRow("contents first") << true << true << true << "contents";
    }
    void confirmCancelNamesWhatChanged() {
        QFETCH(bool, file);
        QFETCH(bool, title);
        QFETCH(bool, contents);
        QFETCH(QString, what);
        QCOMPARE(ConfirmCancelText({false, file, title, contents}),
                 "You have made changes to this script's " + what +
                     ".  To save these changes,\r\n you must click the Save button.\r\n\r\n"
                     "Continue WITHOUT saving changes?");
    }

    void goTo_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("number");
        // Answers are read against 5 records: blank, "0" or non-numeric text show nothing.
        QTest::newRow("cancel or empty") << "" << int(GoToDecision::Nothing) << 0;
        QTest::newRow("zero") << "0" << int(GoToDecision::Nothing) << 0;
        QTest::newRow("garbage") << "abc" << int(GoToDecision::Nothing) << 0;
        QTest::newRow("in range") << " 3 " << int(GoToDecision::Show) << 3;
        // Leading digits count, so "2nd" gives 2, and spaces around " 3 " are ignored.
        QTest::newRow("leading digits") << "2nd" << int(GoToDecision::Show) << 2;
        QTest::newRow("last") << "5" << int(GoToDecision::Show) << 5;
        // Past 5, negative, or too large for an int is out of range, with number 0.
        QTest::newRow("past the last") << "6" << int(GoToDecision::OutOfRange) << 0;
        QTest::newRow("negative") << "-1" << int(GoToDecision::OutOfRange) << 0;
        QTest::newRow("huge") << "99999999999999999999" << int(GoToDecision::OutOfRange) << 0;
    }
    void goTo() {
        QFETCH(QString, answer);
        QFETCH(int, action);
        QFETCH(int, number);
        const GoToDecision d = GoToAnswer(answer, 5);
        QCOMPARE(int(d.action), action);
        QCOMPARE(d.number, number);
        // The result is the smaller of the two numbers: 3 stays 3, 5 becomes 4, and 0 when the
        // second is 0.
        QCOMPARE(NumberAfterDelete(3, 4), 3);
        QCOMPARE(NumberAfterDelete(5, 4), 4);
        QCOMPARE(NumberAfterDelete(1, 0), 0);
    }

    // Add, save, rename and delete, with the files and the index checked after each step.
    void addSaveRenameDelete() {
        QTemporaryDir dir;
        const QString index = dir.filePath("SCRIPT_INDEX.TAGF");
        ScriptIndex db(dir.path());
        QVERIFY(db.open().ok());
        // Opening a folder without an index creates an empty one.
        QVERIFY(QFileInfo::exists(index)); // created empty
        QCOMPARE(db.count(), 0);

        // Add two scripts.
        QVERIFY(
            db.save({1, {"SCR_001.TGFS", "Clock"}, "a\nb", TextEncoding::Windows1252, {}}).ok());
        // Contents are saved with CR LF line ends and a final break: "a\nb" becomes "a\r\nb\r\n",
        // while "c\r\n" stays as it is.
        QVERIFY(db.save({2, {"SCR_002.TGFS", "Calculator"}, "c\r\n", TextEncoding::Windows1252, {}})
                    .ok());
        QCOMPARE(db.count(), 2);
        // The index holds one record per script, in record-number order.
        QCOMPARE(fileBytes(index),
                 rec("SCR_001.TGFS", "Clock") + rec("SCR_002.TGFS", "Calculator"));
        QCOMPARE(fileBytes(dir.filePath("SCR_001.TGFS")), QByteArray("a\r\nb\r\n"));
        QCOMPARE(fileBytes(dir.filePath("SCR_002.TGFS")), QByteArray("c\r\n"));

        // Edit the first in place.
        QVERIFY(db.save({1, {"SCR_001.TGFS", "Clock on/off"}, "a2", TextEncoding::Utf8, {}}).ok());
        // Editing record 1 rewrites its record in place and its file; record 2 is untouched.
        QCOMPARE(fileBytes(index),
                 rec("SCR_001.TGFS", "Clock on/off") + rec("SCR_002.TGFS", "Calculator"));
        QCOMPARE(fileBytes(dir.filePath("SCR_001.TGFS")), QByteArray("a2\r\n"));

        // Rename: the new file holds the contents, the old one is gone.
        QVERIFY(
            db.save({1, {"CLOCK.TGFS", "Clock on/off"}, "a3", TextEncoding::Utf8, "SCR_001.TGFS"})
                .ok());
        // The last save field names the old file: the new file gets the contents, the index the
        // new name, and the old file is removed.
        QCOMPARE(fileBytes(index),
                 rec("CLOCK.TGFS", "Clock on/off") + rec("SCR_002.TGFS", "Calculator"));
        QCOMPARE(fileBytes(dir.filePath("CLOCK.TGFS")), QByteArray("a3\r\n"));
        QVERIFY(!QFileInfo::exists(dir.filePath("SCR_001.TGFS")));
        ScriptText text;
        // The script file is found without regard to case.
        QVERIFY(db.readScript("clock.tgfs", text).ok()); // found without regard to case
        QCOMPARE(text.text, QString("a3\r\n"));

        // Delete the first: the second moves up, the script file stays.
        QVERIFY(db.remove(1).ok());
        // The index stays open after a delete, and later records move up one number.
        QVERIFY(db.isOpen());
        QCOMPARE(db.count(), 1);
        QCOMPARE(fileBytes(index), rec("SCR_002.TGFS", "Calculator"));
        // Deleting a record leaves its script file on disk.
        QVERIFY(QFileInfo::exists(dir.filePath("CLOCK.TGFS")));
        ScriptRecord r;
        QVERIFY(db.read(1, r).ok());
        QCOMPARE(r, (ScriptRecord{"SCR_002.TGFS", "Calculator"}));
        QVERIFY(db.remove(1).ok());
        QCOMPARE(db.count(), 0);
        // After the last delete the index remains as a file of zero bytes.
        QCOMPARE(fileBytes(index), QByteArray());
        // Only the two script files and the index remain.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{"CLOCK.TGFS", "SCR_002.TGFS", "SCRIPT_INDEX.TAGF"}));
    }

    // The old file of a rename is kept while another record still names it.
    void renameKeepsAFileAnotherRecordNames() {
        // Both records name SHARED.TGFS; renaming record 1 to OWN.TGFS must leave SHARED.TGFS,
        // since record 2 still names it.
        QTemporaryDir dir;
        writeBytes(dir.filePath("SCRIPT_INDEX.TAGF"),
                   rec("SHARED.TGFS", "One") + rec("SHARED.TGFS", "Two"));
        writeBytes(dir.filePath("SHARED.TGFS"), "x\r\n");
        ScriptIndex db(dir.path());
        QVERIFY(db.open().ok());
        QVERIFY(db.save({1, {"OWN.TGFS", "One"}, "y", TextEncoding::Utf8, "SHARED.TGFS"}).ok());
        QCOMPARE(fileBytes(dir.filePath("SHARED.TGFS")), QByteArray("x\r\n"));
    }

    void failedWritesLeaveEverythingIntact() {
        QTemporaryDir dir;
        const QString index = dir.filePath("SCRIPT_INDEX.TAGF");
        const QByteArray records = rec("SCR_001.TGFS", "Clock") + rec("SCR_002.TGFS", "Calculator");
        writeBytes(index, records);
        writeBytes(dir.filePath("SCR_001.TGFS"), "old\r\n");
        writeBytes(dir.filePath("SCR_002.TGFS"), "two\r\n");
        ScriptIndex db(dir.path());
        QVERIFY(db.open().ok());
        // The folder allows only reading and searching, so no file can be created, replaced or
        // removed in it.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        // The guard restores write permission on every way out, skip and failure included, so
        // QTemporaryDir can remove the folder.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        // Compared at the end, this shows no new or half-written file was left behind.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        test::AsOrdinaryUser user(dir.path()); // root would write into the folder all the same
        // QSKIP ends this case as skipped with the helper's reason when it cannot run as an
        // ordinary user.
        if (!user.active()) QSKIP(qPrintable(user.why()));

        // Add, edit, rename and delete all fail and change nothing.
        ScriptStatus s = db.save({3, {"SCR_003.TGFS", "New"}, "new", TextEncoding::Utf8, {}});
        // A failed write reports WriteFailed with a reason.
        QCOMPARE(s.fault, ScriptFault::WriteFailed);
        QVERIFY(!s.reason.isEmpty());
        s = db.save({1, {"SCR_001.TGFS", "Clock"}, "changed", TextEncoding::Utf8, {}});
        QCOMPARE(s.fault, ScriptFault::WriteFailed);
        s = db.save({1, {"CLOCK.TGFS", "Clock"}, "changed", TextEncoding::Utf8, "SCR_001.TGFS"});
        QCOMPARE(s.fault, ScriptFault::WriteFailed);
        s = db.remove(1);
        QCOMPARE(s.fault, ScriptFault::WriteFailed);
        // The failed add, edit, rename and delete leave the index open with both records.
        QVERIFY(db.isOpen());
        QCOMPARE(db.count(), 2);

        // The index bytes, the old script contents and the folder listing are all unchanged.
        QCOMPARE(fileBytes(index), records);
        QCOMPARE(fileBytes(dir.filePath("SCR_001.TGFS")), QByteArray("old\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    }

    // A read-only index is still shown, but nothing is written for it.
    void readOnlyIndexRefusesSaves() {
        QTemporaryDir dir;
        const QString index = dir.filePath("SCRIPT_INDEX.TAGF");
        writeBytes(index, rec("SCR_001.TGFS", "Clock"));
        writeBytes(dir.filePath("SCR_001.TGFS"), "old\r\n");
        // Only the index is read-only; the folder stays writable, yet neither a new script file
        // nor a change to an existing one is written.
        QVERIFY(QFile::setPermissions(index, QFile::ReadOwner | QFile::ReadOther));
        test::AsOrdinaryUser user(dir.path());
        if (!user.active()) QSKIP(qPrintable(user.why()));
        ScriptIndex db(dir.path());
        QVERIFY(db.open().ok()); // opens for reading
        QCOMPARE(db.count(), 1);
        QCOMPARE(db.save({2, {"SCR_002.TGFS", "New"}, "n", TextEncoding::Utf8, {}}).fault,
                 ScriptFault::WriteFailed);
        QCOMPARE(db.save({1, {"SCR_001.TGFS", "Clock"}, "new", TextEncoding::Utf8, {}}).fault,
                 ScriptFault::WriteFailed);
        QVERIFY(!QFileInfo::exists(dir.filePath("SCR_002.TGFS")));
        QCOMPARE(fileBytes(dir.filePath("SCR_001.TGFS")), QByteArray("old\r\n"));
        QCOMPARE(fileBytes(index), rec("SCR_001.TGFS", "Clock"));
    }

    void loadSaveLoadIsByteIdentical_data() {
        // bytes is the script file at the start, saved what the file must hold after each save.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        // Both rounds must give saved: a file already in that form is unchanged, and any other is
        // normalised by the first save and kept by the second.
        QTest::newRow("ends with a line break") << QByteArray("<script>\r\nx();\r\n</script>\r\n")
                                                << QByteArray("<script>\r\nx();\r\n</script>\r\n");
        // A missing final line break is added.
        QTest::newRow("no final line break")
            << QByteArray("<script>\r\n</script>") << QByteArray("<script>\r\n</script>\r\n");
        QTest::newRow("LF becomes CR LF") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
        // The encoding read from the file is passed back to save, so Windows-1252 stays one byte
        // per character (é as 0xE9) and UTF-8 stays UTF-8.
        QTest::newRow("Windows-1252")
            << QByteArray("caf\xe9 \x80\r\n") << QByteArray("caf\xe9 \x80\r\n");
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xce\xa9\r\n")
                               << QByteArray("caf\xc3\xa9 \xce\xa9\r\n");
        // Blank lines at the end are kept.
        QTest::newRow("blank lines at the end")
            << QByteArray("x\r\n\r\n") << QByteArray("x\r\n\r\n");
    }
    void loadSaveLoadIsByteIdentical() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        QTemporaryDir dir;
        writeBytes(dir.filePath("SCRIPT_INDEX.TAGF"), rec("S.TGFS", "Script"));
        writeBytes(dir.filePath("S.TGFS"), bytes);
        ScriptIndex db(dir.path());
        QVERIFY(db.open().ok());
        // The second round reads what the first saved.
        for (int round = 0; round < 2; ++round) {
            ScriptText text;
            QVERIFY(db.readScript("S.TGFS", text).ok());
            // The contents box works with LF line ends.
            QString box = text.text;
            // Save turns the box's LF line ends back into CR LF.
            box.replace("\r\n", "\n");
            QVERIFY(db.save({1, {"S.TGFS", "Script"}, box, text.encoding, {}}).ok());
            QCOMPARE(fileBytes(dir.filePath("S.TGFS")), saved);
        }
    }

    void newScriptTextEncoding() {
        // Text that fits Windows-1252 is written in it, é as the byte 0xE9.
        QCOMPARE(EncodeScriptText(QString::fromUtf8("caf\u00e9"), TextEncoding::Windows1252),
                 QByteArray("caf\xe9"));
        // A character Windows-1252 cannot hold makes the file UTF-8, never a character reference.
        QCOMPARE(EncodeScriptText(QString::fromUtf8("\u03a9"), TextEncoding::Windows1252),
                 QByteArray("\xce\xa9"));
    }

    // A name from the index names a file inside the scripts folder or nothing.
    void unsafeNamesFromTheIndex_data() {
        QTest::addColumn<QString>("name");
        // Each name is empty, a dot name, a parent path, an absolute path or a backslash path, so
        // none names a plain file inside the folder.
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("parent") << "../victim.TGFS";
        QTest::newRow("absolute") << "/victim.TGFS";
        QTest::newRow("backslash") << "..\\victim.TGFS";
    }
    void unsafeNamesFromTheIndex() {
        QFETCH(QString, name);
        QTemporaryDir outer;
        const QString folder = outer.filePath("scripts");
        QVERIFY(QDir().mkpath(folder));
        // The victim sits beside the scripts folder, where "../victim.TGFS" would lead.
        writeBytes(outer.filePath("victim.TGFS"), "keep");
        // EncodeScriptRecord writes the bad name as is into record 1; record 2 is ordinary.
        writeBytes(QDir(folder).filePath("SCRIPT_INDEX.TAGF"),
                   EncodeScriptRecord({name, "Bad one"}) + rec("GOOD.TGFS", "Good one"));
        ScriptIndex db(folder);
        QVERIFY(db.open().ok());
        ScriptText text;
        // Reading such a name reports FileNotFound, and no path is built for it.
        QCOMPARE(db.readScript(name, text).fault, ScriptFault::FileNotFound);
        QVERIFY(!IsSafeScriptFileName(name));
        QVERIFY(db.scriptPath(name).isEmpty());
        // Renaming the record away from it deletes nothing outside.
        QVERIFY(db.save({1, {"FIXED.TGFS", "Bad one"}, "x", TextEncoding::Utf8, name}).ok());
        // Renaming record 1 away from the bad name left the victim intact and the scripts folder
        // in place, though "." or ".." would name a folder; saving a record under such a name
        // fails with WriteFailed.
        QCOMPARE(fileBytes(outer.filePath("victim.TGFS")), QByteArray("keep"));
        QVERIFY(QFileInfo(folder).isDir());
        // A record cannot be saved under such a name either.
        QCOMPARE(db.save({2, {name, "Good one"}, "x", TextEncoding::Utf8, {}}).fault,
                 ScriptFault::WriteFailed);
    }

    void missingFolderAndIndex() {
        QTemporaryDir outer;
        const QString folder = outer.filePath("scripts");
        QList<ScriptRecord> records;
        // A missing folder gives FolderNotFound, and nothing is created.
        QCOMPARE(ReadScriptIndex(folder, records).fault, ScriptFault::FolderNotFound);
        QVERIFY(!QFileInfo::exists(folder)); // the folder is never created
        QVERIFY(QDir().mkpath(folder));
        // An existing folder without an index reads as no records, and an empty index is created.
        QVERIFY(ReadScriptIndex(folder, records).ok());
        QVERIFY(records.isEmpty());
        QCOMPARE(QFileInfo(QDir(folder).filePath("SCRIPT_INDEX.TAGF")).size(), 0);
        ScriptIndex db(folder);
        QVERIFY(db.open().ok());
        ScriptText text;
        // A missing script file gives FileNotFound; once the folder is gone the same call gives
        // FolderNotFound, so each read checks the folder again.
        QCOMPARE(db.readScript("NONE.TGFS", text).fault, ScriptFault::FileNotFound);
        QVERIFY(QDir(folder).removeRecursively());
        QCOMPARE(db.readScript("NONE.TGFS", text).fault, ScriptFault::FolderNotFound);
    }

    void indexFoundWithoutRegardToCase() {
        QTemporaryDir dir;
        // The index has a lower-case name and records a lower-case file name, while the script
        // file is upper case.
        writeBytes(dir.filePath("script_index.tagf"), rec("clock.tgfs", "Clock"));
        writeBytes(dir.filePath("CLOCK.TGFS"), "x");
        QList<ScriptRecord> records;
        QVERIFY(ReadScriptIndex(dir.path(), records).ok());
        QCOMPARE(records.size(), 1);
        // The lower-case index was used; no second index was created.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no second index created
        ScriptIndex db(dir.path());
        QVERIFY(db.open().ok());
        ScriptText text;
        // "clock.tgfs" from the record finds "CLOCK.TGFS", and "x" comes back without a line break
        // added on reading.
        QVERIFY(db.readScript(records[0].fileName, text).ok());
        QCOMPARE(text.text, QString("x"));
    }

    void findByTitle() {
        const QList<ScriptRecord> records = {{"A.TGFS", "Clock"}, {"B.TGFS", "Confirm message"}};
        // The result is a 0-based position, unlike the 1-based record numbers of read and save;
        // the title is trimmed and compared without regard to case, and -1 means not found.
        QCOMPARE(FindScriptByTitle(records, " confirm MESSAGE "), 1);
        QCOMPARE(FindScriptByTitle(records, "Clock"), 0);
        QCOMPARE(FindScriptByTitle(records, "Calendar"), -1);
    }

    // The database that ships with the program.
    void shippedDatabase() {
        // QFINDTESTDATA looks the path up from the test's source and run folders and gives an
        // empty string when it is not found.
        const QString folder = QFINDTESTDATA("../../data/scripts");
        QVERIFY(!folder.isEmpty());
        QList<ScriptRecord> records;
        ScriptIndex db(folder);
        QVERIFY(QFileInfo::exists(QDir(folder).filePath("SCRIPT_INDEX.TAGF")));
        QVERIFY(db.open().ok());
        // The shipped index must hold exactly 21 whole records.
        QCOMPARE(QFileInfo(db.indexPath()).size(), qint64(21 * ScriptRecordLength));
        QVERIFY(db.readAll(records).ok());
        QStringList titles;
        // Each record must have a valid name and pass validation with contents "x", and its file
        // must end with "</script>\r\n" and contain no "document.write".
        for (const ScriptRecord& r : records) {
            titles << r.title;
            QVERIFY2(IsValidScriptFileName(r.fileName), qPrintable(r.fileName));
            QVERIFY2(ValidateScriptEntry(r.fileName, r.title, "x").passed(), qPrintable(r.title));
            ScriptText text;
            QVERIFY2(db.readScript(r.fileName, text).ok(), qPrintable(r.fileName));
            QVERIFY2(text.text.endsWith("</script>\r\n"), qPrintable(r.fileName));
            QVERIFY2(!text.text.contains("document.write"), qPrintable(r.fileName));
            // The pattern finds an LF after any character other than CR, so each line break after
            // the first character must be CR LF.
            QVERIFY2(!text.text.contains(QRegularExpression("[^\\r]\\n")), qPrintable(r.fileName));
        }
        // The titles in index order, which is also alphabetical.
        QCOMPARE(titles, (QStringList{"Change page background color",
                                      "Click button for message",
                                      "Click link for message",
                                      "Click link to go back (history)",
                                      "Click link to go forward (history)",
                                      "Clock in textbox with on/off",
                                      "Confirm message",
                                      "Determine browser",
                                      "Determine specific browser",
                                      "Display date/time",
                                      "Display last modified date",
                                      "Image swap on mouseover",
                                      "Message of the day",
                                      "Prompt user for data",
                                      "Simple calculator",
                                      "User information",
                                      "Validate - e-mail address",
                                      "Validate - entire form",
                                      "Validate - phone number",
                                      "Validate - required fields",
                                      "Validate - zip code"}));
    }
};

// Builds a main that runs every slot with a QCoreApplication; the .moc include supplies the
// class's meta-object code.
QTEST_GUILESS_MAIN(TstScriptEngine)
#include "tst_scriptengine.moc"
