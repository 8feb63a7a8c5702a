/*
 * Turns a session record into indented JSON and back, stores it in a file whose path can be
 * overridden, and works out which recorded documents a start opens again. g_sessionFile is the
 * only shared state: SetSessionFile fills it and SessionFile, which both file functions call,
 * reads it. A record with non-empty paths, non-negative positions and an in-range active index
 * comes back unchanged from EncodeSession followed by DecodeSession. PlanSessionReopen only reads
 * the record and asks the given callback about each distinct path.
 */
#include "core/engine/session.h"

#include "core/engine/registry.h"
#include "core/engine/settingkeys.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

namespace tf {
namespace {
QString g_sessionFile;
// Version stamp written into every record; DecodeSession rejects any other value, including a
// missing "format" field, which reads as 0.
constexpr int kFormat = 1;
} // namespace

QByteArray EncodeSession(const SessionRecord& record) {
    QJsonArray docs;
    for (const SessionDocument& d : record.documents)
        docs.append(QJsonObject{{"path", d.path}, {"caret", d.caret}, {"firstLine", d.firstLine}});
    const QJsonObject root{{"format", kFormat},
                           {"documents", docs},
                           {"active", record.active},
                           {"maximized", record.maximized}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool DecodeSession(const QByteArray& bytes, SessionRecord& out) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Malformed JSON or a top-level array fails here, before out is touched.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
    const QJsonObject root = doc.object();
    if (root.value("format").toInt() != kFormat || !root.value("documents").isArray()) return false;
    // Filled locally so that a failure partway through, such as a later entry without a path,
    // leaves out unchanged.
    SessionRecord record;
    for (const QJsonValue& v : root.value("documents").toArray()) {
        const QJsonObject o = v.toObject();
        SessionDocument d;
        d.path = o.value("path").toString();
        // One entry without a path, or one that is not an object and so reads as empty, rejects
        // the whole file.
        if (d.path.isEmpty()) return false;
        // Negative or non-numeric positions become 0.
        d.caret = qMax(0, o.value("caret").toInt());
        d.firstLine = qMax(0, o.value("firstLine").toInt());
        record.documents << d;
    }
    record.active = root.value("active").toInt(-1);
    // A missing active field gives -1, and so does an out-of-range index, e.g. 3 with two
    // documents.
    if (record.active < -1 || record.active >= record.documents.size()) record.active = -1;
    record.maximized = root.value("maximized").toBool();
    out = record;
    return true;
}

void SetSessionFile(const QString& path) {
    g_sessionFile = path;
}

QString SessionFile() {
    if (!g_sessionFile.isEmpty()) return g_sessionFile;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath("session.json");
}

bool WriteSessionFile(const SessionRecord& record, QString* error) {
    const QString path = SessionFile();
    // Creates the data folder on the first write. QSaveFile replaces the target only on commit, so
    // a failure at open, write or commit leaves the previous file whole.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(EncodeSession(record)) < 0 ||
        !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

SessionRecord ReadSessionFile() {
    SessionRecord record;
    QFile file(SessionFile());
    // A missing file or undecodable content leaves the default record: no documents, active -1,
    // not maximised.
    if (file.open(QIODevice::ReadOnly)) DecodeSession(file.readAll(), record);
    return record;
}

SessionPlan PlanSessionReopen(const SessionRecord& record,
                              const std::function<bool(const QString&)>& fileExists) {
    SessionPlan plan;
    QSet<QString> seen;
    for (int i = 0; i < record.documents.size(); ++i) {
        const SessionDocument& d = record.documents[i];
        // Duplicates are compared after unifying separators and removing "." and doubled slashes,
        // case-sensitively, so "C:\a\b.htm" and "C:/a/./b.htm" count once. Only the first
        // occurrence is kept, and it is checked with its original path.
        const QString key = QDir::cleanPath(QDir::fromNativeSeparators(d.path));
        if (seen.contains(key)) continue;
        seen.insert(key);
        if (!fileExists(d.path)) {
            plan.vanished << d.path;
            continue;
        }
        // The active index becomes the document's position in plan.open, so skipped entries before
        // it shift it: active 2 with document 0 vanished gives 1. When active points at a later
        // duplicate, the plan has no active document.
        if (i == record.active) plan.active = plan.open.size();
        plan.open << d;
    }
    return plan;
}

QString VanishedFilesText(const QStringList& paths) {
    // The heading is chosen by count; an empty list gets the plural heading.
    QString text = paths.size() == 1
                       ? QString("This document of your last session no longer exists and was "
                                 "not opened again:")
                       : QString("These documents of your last session no longer exist and were "
                                 "not opened again:");
    // A blank line separates the heading from the paths, which follow one per CRLF line in native
    // separators.
    text += "\r\n";
    for (const QString& p : paths)
        text += "\r\n" + QDir::toNativeSeparators(p);
    return text;
}

bool ReopenSessionOn() {
    // Any value but "0" (ignoring surrounding spaces) counts as on, including empty text and an
    // absent key, whose default is "1".
    return ReadKey(key::ReopenSession).trimmed() != "0";
}

} // namespace tf
