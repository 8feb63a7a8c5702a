// The script database on disk: the index "SCRIPT_INDEX.TAGF" of fixed 60-byte records
// (file name 20 bytes, title 40 bytes, Windows-1252, space-padded) and one text file
// per script, all in the scripts folder.
//
// Nothing here throws: every failure comes back as a ScriptStatus naming the file
// and the reason, and leaves the files as they were.
#pragma once

#include "core/engine/textcodec.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace tf {

inline constexpr int ScriptRecordLength = 60;
inline constexpr int ScriptFileNameWidth = 20;
inline constexpr int ScriptTitleWidth = 40;
inline constexpr const char* ScriptIndexName = "SCRIPT_INDEX.TAGF";

struct ScriptRecord {
    QString fileName;
    QString title;
    bool operator==(const ScriptRecord&) const = default;
};

// 60 bytes: each field in Windows-1252 (a character it cannot hold becomes "?"),
// cut to its width and padded with spaces.
QByteArray EncodeScriptRecord(const ScriptRecord& record);
// Both fields trimmed. Fewer than 60 bytes read as if padded with spaces.
ScriptRecord DecodeScriptRecord(const QByteArray& bytes);

// Text as stored in the index (what EncodeScriptRecord keeps of it), for comparing
// typed text with stored text.
QString ScriptIndexText(const QString& text, int width);

enum class ScriptFault {
    None,
    FolderNotFound, // the scripts folder does not exist or is not a folder
    FileNotFound,   // a script file (or an unusable name from the index) is missing
    ReadFailed,     // the file exists but cannot be read
    WriteFailed,    // a file could not be written, renamed or created
    NoRecord,       // a record number outside the index
};

struct ScriptStatus {
    ScriptFault fault = ScriptFault::None;
    QString path;   // the file or folder concerned
    QString reason; // for ReadFailed and WriteFailed: a reason a user can act on
    bool ok() const { return fault == ScriptFault::None; }
};

// A script's text as the editor holds it (CR LF line ends) and the encoding it was
// found in, kept so that saving it again writes the same bytes.
struct ScriptText {
    QString text;
    TextEncoding encoding = TextEncoding::Windows1252;
};

// The text written for a script: line ends made CR LF, and CR LF added unless the
// text already ends with a line break.
QString ScriptTextForSaving(const QString& boxText);
// The bytes written for that text: in its own encoding when it was UTF-8 or UTF-16;
// otherwise in Windows-1252 when that holds every character, else UTF-8.
QByteArray EncodeScriptText(const QString& text, TextEncoding found);

// True when a name from the index may name a file inside the scripts folder: not
// empty, not "." or "..", no "/" or "\" and no NUL.
bool IsSafeScriptFileName(const QString& name);

// What a save changes on disk.
struct ScriptSaveRequest {
    int number = 0;      // the record written: 1..count, or count + 1 for a new script
    ScriptRecord record; // trimmed file name and title
    QString contents;    // the contents box's text (any line ends)
    TextEncoding encoding = TextEncoding::Windows1252; // as the script was read
    QString oldFileName; // when not empty: the file the record named before (deleted afterwards)
};

// The index and the script files of one folder. The index stays open from open()
// to close() (or destruction). Records are numbered from 1; only whole records
// count, and a trailing partial record is overwritten by the next addition.
class ScriptIndex {
  public:
    explicit ScriptIndex(const QString& folder);
    ~ScriptIndex();
    ScriptIndex(const ScriptIndex&) = delete;
    ScriptIndex& operator=(const ScriptIndex&) = delete;

    QString folder() const { return m_folder; }
    // The index file's path (found without regard to case; the standard name when absent).
    QString indexPath() const;

    // Opens the index, creating an empty one when there is none. The folder itself
    // is never created. A read-only index opens for reading.
    ScriptStatus open();
    void close();
    bool isOpen() const { return m_file.isOpen(); }

    int count() const;
    ScriptStatus read(int number, ScriptRecord& out);
    ScriptStatus readAll(QList<ScriptRecord>& out);

    // Reads a script file named by the index, found without regard to case.
    ScriptStatus readScript(const QString& fileName, ScriptText& out) const;
    // The path a script file name stands for: an existing file of that name (without
    // regard to case), or the name in the folder. Empty for an unsafe name.
    QString scriptPath(const QString& fileName) const;
    bool scriptExists(const QString& fileName) const;

    // Saves a script in the order that never loses one: the contents first (into a
    // temporary file that then replaces the target), then the record, then the
    // old file is deleted (only when no other record names it). A failure at any
    // step leaves the index and every file as they were.
    ScriptStatus save(const ScriptSaveRequest& request);

    // Removes record number; the later records move up one. The index is replaced
    // in one step (a new file renamed over it), then opened again. Script files stay.
    ScriptStatus remove(int number);

  private:
    ScriptStatus writeRecord(int number, const ScriptRecord& record);
    ScriptStatus openFile();

    QString m_folder;
    mutable QFile m_file;
};

// Reads every record of the index in folder (creating an empty index when there is
// none) and closes it again.
ScriptStatus ReadScriptIndex(const QString& folder, QList<ScriptRecord>& out);

// The 0-based position of the first record whose title equals title (both trimmed,
// without regard to case); -1 when none does.
int FindScriptByTitle(const QList<ScriptRecord>& records, const QString& title);

} // namespace tf
