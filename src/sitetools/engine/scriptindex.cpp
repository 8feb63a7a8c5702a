/*
 * Reads and writes the script index, a file of fixed-length records each made of a file-name field
 * then a title field in Windows-1252 padded with spaces, and the script files it names.
 * ScriptIndex keeps the index open: open() comes before count, read, readAll, save and remove, and
 * count answers 0 while it is closed. save writes the script file first and the record second,
 * putting the file back if the record fails; remove rewrites the whole index and reopens it. Each
 * operation stores the path it touches in the shared LastFilePath.
 */
#include "sitetools/engine/scriptindex.h"

#include "core/engine/appglobals.h"
#include "core/engine/programfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace tf {
namespace {

const QString CrLf = QStringLiteral("\r\n");

// One character in Windows-1252, or "?" when it has no byte there.
char windows1252Byte(QChar c) {
    const QByteArray b = EncodeWindows1252(QString(c));
    // A character that does not encode to exactly one byte is stored as "?".
    return b.size() == 1 ? b[0] : '?';
}

QByteArray field(const QString& text, int width) {
    QByteArray out;
    out.reserve(width);
    for (qsizetype i = 0; i < text.size() && out.size() < width; ++i) {
        // A pair of surrogates is one character the index cannot hold.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        out.append(windows1252Byte(text[i]));
    }
    // Pads with spaces and cuts anything longer, so a field is always width bytes: "abc" at width
    // 5 gives "abc  ".
    return out.leftJustified(width, ' ', true);
}

QString reasonOf(const QFileDevice& f) {
    // The two common errors get fixed wording; any other keeps Qt's error string, ended with a
    // period.
    switch (f.error()) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("Permission denied.");
    case QFileDevice::ResourceError:
        return QStringLiteral("The disk is full or out of resources.");
    default: {
        QString s = f.errorString();
        if (!s.endsWith('.')) s += '.';
        return s;
    }
    }
}

ScriptStatus failed(ScriptFault fault, const QString& path, const QString& reason = {}) {
    return ScriptStatus{fault, path, reason};
}

bool folderExists(const QString& folder) {
    const QFileInfo info(folder);
    // An empty folder name counts as missing.
    return !folder.isEmpty() && info.exists() && info.isDir();
}

} // namespace

QByteArray EncodeScriptRecord(const ScriptRecord& record) {
    return field(record.fileName, ScriptFileNameWidth) + field(record.title, ScriptTitleWidth);
}

ScriptRecord DecodeScriptRecord(const QByteArray& bytes) {
    // A short input is padded so both fields can still be cut; both come back trimmed, so stored
    // padding never reaches the caller.
    const QByteArray padded = bytes.leftJustified(ScriptRecordLength, ' ', true);
    return {DecodeWindows1252(padded.left(ScriptFileNameWidth)).trimmed(),
            DecodeWindows1252(padded.mid(ScriptFileNameWidth, ScriptTitleWidth)).trimmed()};
}

QString ScriptIndexText(const QString& text, int width) {
    // The text as it will read back from a field of this width: cut to the width, characters
    // without a byte as "?", then trimmed.
    return DecodeWindows1252(field(text, width)).trimmed();
}

QString ScriptTextForSaving(const QString& boxText) {
    QString text = ConvertLineEnds(boxText, LineEndStyle::CrLf);
    // A text without a final line end gets one: "abc" is saved as "abc\r\n".
    if (!text.endsWith(CrLf)) text += CrLf;
    return text;
}

QByteArray EncodeScriptText(const QString& text, TextEncoding found) {
    switch (found) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        // A Unicode file is written back in the encoding it was found in, with CR LF line ends.
        return EncodeFileText(text, FileFormat{found, LineEndStyle::CrLf});
    case TextEncoding::Windows1252:
        break;
    }
    const QByteArray single = EncodeWindows1252(text);
    // Windows-1252 is kept only when the text survives the round trip; a text holding "中" falls
    // back to UTF-8, without a byte order mark.
    if (DecodeWindows1252(single) == text) return single;
    return text.toUtf8();
}

bool IsSafeScriptFileName(const QString& name) {
    // Only one plain name passes: "clock.js" does; "", ".", "..", "sub/clock.js" and
    // "..\\clock.js" do not. scriptPath answers empty for any name refused here.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains('\\') && !name.contains(QChar(0));
}

// ---------------------------------------------------------------------------

ScriptIndex::ScriptIndex(const QString& folder) : m_folder(folder) {}

ScriptIndex::~ScriptIndex() {
    // Closing in the destructor lets callers such as ReadScriptIndex return without closing the
    // index themselves.
    close();
}

QString ScriptIndex::indexPath() const {
    const QString found = FindDataFile(m_folder, ScriptIndexName);
    // Falls back to folder plus index name when FindDataFile answers empty, so a missing index
    // still has a path to create or report.
    return found.isEmpty() ? QDir(m_folder).filePath(ScriptIndexName) : found;
}

ScriptStatus ScriptIndex::openFile() {
    const QString path = indexPath();
    // Set before any check, so a failure message names this path.
    LastFilePath = QDir::toNativeSeparators(path);
    m_file.setFileName(path);
    // A folder bearing the index's name cannot be opened as a file and is reported as a read
    // failure.
    if (QFileInfo(path).isDir())
        return failed(ScriptFault::ReadFailed, path, "The name is a folder.");
    // Opening read-write creates a missing index, so a folder without one starts with an empty
    // index.
    if (m_file.open(QIODevice::ReadWrite)) return {};
    const QString writeReason = reasonOf(m_file);
    // A read-only index can still be listed and shown.
    if (QFileInfo::exists(path) && m_file.open(QIODevice::ReadOnly)) return {};
    // The reason kept is the one from the read-write attempt. An existing index that opens in
    // neither mode is a read failure; a missing one that could not be created is a write failure.
    return failed(QFileInfo::exists(path) ? ScriptFault::ReadFailed : ScriptFault::WriteFailed,
                  path, writeReason);
}

ScriptStatus ScriptIndex::open() {
    // Closing first lets open() be called again to reread the index from disk.
    close();
    if (!folderExists(m_folder)) return failed(ScriptFault::FolderNotFound, m_folder);
    return openFile();
}

void ScriptIndex::close() {
    if (m_file.isOpen()) m_file.close();
}

int ScriptIndex::count() const {
    if (!m_file.isOpen()) return 0;
    // Only whole records count: a file two and a half records long counts 2.
    return int(qMin<qint64>(m_file.size() / ScriptRecordLength, INT_MAX));
}

ScriptStatus ScriptIndex::read(int number, ScriptRecord& out) {
    // Numbers are 1-based; record 1 starts at offset 0.
    if (number < 1 || number > count()) return failed(ScriptFault::NoRecord, m_file.fileName());
    if (!m_file.seek(qint64(number - 1) * ScriptRecordLength))
        return failed(ScriptFault::ReadFailed, m_file.fileName(), reasonOf(m_file));
    const QByteArray bytes = m_file.read(ScriptRecordLength);
    if (bytes.size() != ScriptRecordLength)
        return failed(ScriptFault::ReadFailed, m_file.fileName(), reasonOf(m_file));
    out = DecodeScriptRecord(bytes);
    return {};
}

ScriptStatus ScriptIndex::readAll(QList<ScriptRecord>& out) {
    out.clear();
    const int n = count();
    if (n == 0) return {};
    if (!m_file.seek(0))
        return failed(ScriptFault::ReadFailed, m_file.fileName(), reasonOf(m_file));
    // All records are read in one call and then cut into record-length slices.
    const QByteArray bytes = m_file.read(qint64(n) * ScriptRecordLength);
    if (bytes.size() != qint64(n) * ScriptRecordLength)
        return failed(ScriptFault::ReadFailed, m_file.fileName(), reasonOf(m_file));
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(
            DecodeScriptRecord(bytes.mid(qsizetype(i) * ScriptRecordLength, ScriptRecordLength)));
    return {};
}

QString ScriptIndex::scriptPath(const QString& fileName) const {
    if (!IsSafeScriptFileName(fileName)) return {};
    const QString found = FindDataFile(m_folder, fileName);
    return found.isEmpty() ? QDir(m_folder).filePath(fileName) : found;
}

bool ScriptIndex::scriptExists(const QString& fileName) const {
    const QString path = scriptPath(fileName);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

ScriptStatus ScriptIndex::readScript(const QString& fileName, ScriptText& out) const {
    const QString path = scriptPath(fileName);
    // A refused name still gets a path to show in the message.
    const QString shown = path.isEmpty() ? QDir(m_folder).filePath(fileName) : path;
    LastFilePath = QDir::toNativeSeparators(shown);
    // Checks go from the outside in (folder, file, open, read), so the fault names the first thing
    // that is missing.
    if (!folderExists(m_folder)) return failed(ScriptFault::FolderNotFound, m_folder);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return failed(ScriptFault::FileNotFound, shown);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return failed(ScriptFault::ReadFailed, path, reasonOf(f));
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return failed(ScriptFault::ReadFailed, path, reasonOf(f));
    const DecodedText decoded = DecodeFileBytes(bytes);
    out.text = decoded.text;
    // The found encoding goes back with the text so a later save can write it the same way.
    out.encoding = decoded.format.encoding;
    return {};
}

ScriptStatus ScriptIndex::writeRecord(int number, const ScriptRecord& record) {
    const QString path = m_file.fileName();
    if (!m_file.isOpen() || !m_file.isWritable())
        return failed(ScriptFault::WriteFailed, path, "The script index cannot be written.");
    // Number count() + 1 seeks to the end of the file, so the write appends a new record.
    if (!m_file.seek(qint64(number - 1) * ScriptRecordLength))
        return failed(ScriptFault::WriteFailed, path, reasonOf(m_file));
    const QByteArray bytes = EncodeScriptRecord(record);
    // Flushing makes a failed write show up here, while save can still undo the script file.
    if (m_file.write(bytes) != bytes.size() || !m_file.flush())
        return failed(ScriptFault::WriteFailed, path, reasonOf(m_file));
    return {};
}

ScriptStatus ScriptIndex::save(const ScriptSaveRequest& request) {
    const int n = count();
    // Numbers up to one past the last record are allowed; n + 1 adds a new record.
    if (request.number < 1 || request.number > n + 1)
        return failed(ScriptFault::NoRecord, m_file.fileName());
    // Every check comes before anything is written, so a refusal leaves both the index and the
    // script file as they were.
    if (!folderExists(m_folder)) return failed(ScriptFault::FolderNotFound, m_folder);
    const QString target = scriptPath(request.record.fileName);
    if (target.isEmpty())
        return failed(ScriptFault::WriteFailed, QDir(m_folder).filePath(request.record.fileName),
                      "The name cannot be used for a script file.");
    if (!m_file.isOpen() || !m_file.isWritable())
        return failed(ScriptFault::WriteFailed, m_file.fileName(),
                      "The script index cannot be written.");

    // 1. The contents, replacing the target in one step.
    const bool existed = QFileInfo::exists(target);
    QByteArray before; // what the target held, put back when the record cannot be written
    if (existed) {
        QFile f(target);
        if (!f.open(QIODevice::ReadOnly))
            return failed(ScriptFault::WriteFailed, target, reasonOf(f));
        before = f.readAll();
    }
    LastFilePath = QDir::toNativeSeparators(target);
    // The target is replaced only at commit; cancelWriting below drops the unfinished copy, so a
    // failed write leaves the old script in place.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return failed(ScriptFault::WriteFailed, target, reasonOf(out));
    const QByteArray bytes =
        EncodeScriptText(ScriptTextForSaving(request.contents), request.encoding);
    if (out.write(bytes) != bytes.size()) {
        const QString reason = reasonOf(out);
        out.cancelWriting();
        return failed(ScriptFault::WriteFailed, target, reason);
    }
    if (!out.commit()) return failed(ScriptFault::WriteFailed, target, reasonOf(out));

    // 2. The record. A new file nobody refers to is taken away again on failure.
    QList<ScriptRecord> others;
    // Read before the record is overwritten, so others[number - 1] is the record being replaced,
    // which the loop in step 3 skips.
    readAll(others);
    const ScriptStatus written = writeRecord(request.number, request.record);
    if (!written.ok()) {
        // A script file that did not exist is removed; one that did is given back the bytes read
        // before it was replaced.
        if (!existed) {
            QFile::remove(target);
        } else {
            QSaveFile back(target);
            if (back.open(QIODevice::WriteOnly)) {
                back.write(before);
                back.commit();
            }
        }
        return written;
    }

    // 3. The file the record named before, unless another record still names it or
    //    it is the file just written.
    if (!request.oldFileName.isEmpty()) {
        const QString old = scriptPath(request.oldFileName);
        bool shared = false;
        // Names are compared ignoring case, so another record naming "Clock.JS" keeps "clock.js"
        // from being deleted.
        for (int i = 0; i < others.size(); ++i)
            if (i + 1 != request.number &&
                others[i].fileName.compare(request.oldFileName, Qt::CaseInsensitive) == 0)
                shared = true;
        // Comparing canonical paths stops the delete when the old name resolves to the file just
        // written.
        if (!old.isEmpty() && !shared && QFileInfo(old).isFile() &&
            QFileInfo(old).canonicalFilePath() != QFileInfo(target).canonicalFilePath())
            QFile::remove(old); // a file that stays behind loses nothing
    }
    return {};
}

ScriptStatus ScriptIndex::remove(int number) {
    QList<ScriptRecord> records;
    // Only the index entry goes; the record's script file is left on disk.
    if (number < 1 || number > count()) return failed(ScriptFault::NoRecord, m_file.fileName());
    if (const ScriptStatus s = readAll(records); !s.ok()) return s;
    records.removeAt(number - 1);
    QByteArray bytes;
    bytes.reserve(records.size() * ScriptRecordLength);
    for (const ScriptRecord& r : records)
        bytes += EncodeScriptRecord(r);

    const QString path = m_file.fileName();
    if (!m_file.isWritable())
        return failed(ScriptFault::WriteFailed, path, "The script index cannot be written.");
    LastFilePath = QDir::toNativeSeparators(path);
    // The index is rebuilt in full and swapped in at commit; a failure before then leaves the old
    // index as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return failed(ScriptFault::WriteFailed, path, reasonOf(out));
    if (out.write(bytes) != bytes.size()) {
        const QString reason = reasonOf(out);
        out.cancelWriting();
        return failed(ScriptFault::WriteFailed, path, reason);
    }
    if (!out.commit()) return failed(ScriptFault::WriteFailed, path, reasonOf(out));
    // The open file still shows the old index: open the new one.
    m_file.close();
    return openFile();
}

// ---------------------------------------------------------------------------

ScriptStatus ReadScriptIndex(const QString& folder, QList<ScriptRecord>& out) {
    out.clear();
    ScriptIndex index(folder);
    // The index closes when it goes out of scope.
    if (const ScriptStatus s = index.open(); !s.ok()) return s;
    return index.readAll(out);
}

int FindScriptByTitle(const QList<ScriptRecord>& records, const QString& title) {
    // Titles match after both sides are trimmed and lowered: " Clock " finds a record titled
    // "clock". The first match wins; -1 when none does.
    const QString wanted = title.trimmed().toLower();
    for (int i = 0; i < records.size(); ++i)
        if (records[i].title.trimmed().toLower() == wanted) return i;
    return -1;
}

} // namespace tf
