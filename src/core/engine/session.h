// The session: which saved documents were open at the last normal exit (in order, the
// active one, each caret and first visible line, whether the windows were maximised),
// kept in a small file in the user's data folder and opened again at the next start
// when the option ReopenSession is on (the default). Untitled documents are never
// part of it; crash recovery keeps those.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace tf {

struct SessionDocument {
    QString path;      // full path of the document's file
    int caret = 0;     // caret position (characters)
    int firstLine = 0; // first visible line, from 0
    bool operator==(const SessionDocument&) const = default;
};

struct SessionRecord {
    QList<SessionDocument> documents; // in window order
    int active = -1;                  // index into documents; -1: none
    bool maximized = false;           // the document windows were maximised
    bool operator==(const SessionRecord&) const = default;
};

QByteArray EncodeSession(const SessionRecord& record);
// False (out untouched) for anything that is not a session record.
bool DecodeSession(const QByteArray& bytes, SessionRecord& out);

// Where the record lives. Default: <user data folder>/session.json. Tests point it at
// a temporary file.
void SetSessionFile(const QString& path);
QString SessionFile();

// Writes the record atomically (the old one stays whole until the new one is
// complete). False with a reason when it could not be written.
bool WriteSessionFile(const SessionRecord& record, QString* error = nullptr);
// The stored record; an empty record when there is none or it cannot be read.
SessionRecord ReadSessionFile();

// What a start does with a record: the documents to open (each path once, the first
// time it occurs) and the files that no longer exist; active indexes the documents to
// open (-1 when the active one vanished).
struct SessionPlan {
    QList<SessionDocument> open;
    QStringList vanished;
    int active = -1;
};
SessionPlan PlanSessionReopen(const SessionRecord& record,
                              const std::function<bool(const QString&)>& fileExists);

// The one message naming the files that could not be opened again.
inline constexpr const char* VanishedFilesTitle = "Files Not Found";
QString VanishedFilesText(const QStringList& paths);

// Option ReopenSession: "1" (the default) reopens the last session at start-up.
bool ReopenSessionOn();

} // namespace tf
