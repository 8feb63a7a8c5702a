/*
 * Builds and shows the message for a file or folder operation that failed. FileErrorText assembles
 * the sentence from the path, a verb chosen by the action and the trimmed reason. FileErrorTitle
 * picks the caption, and ShowFileError passes both to MsgBox with an OK button and the exclamation
 * icon.
 */
#include "core/fileerror.h"

#include "core/msgbox.h"

#include <QDir>
#include <QFileInfo>

namespace tf {
namespace {

const char* verb(FileAction action) {
    switch (action) {
    case FileAction::Read:
    case FileAction::ReadFolder:
        return "read";
    case FileAction::Write:
        return "written";
    case FileAction::Create:
    case FileAction::CreateFolder:
        return "created";
    case FileAction::Delete:
        return "deleted";
    }
    // Reached only for a value outside the enum's named members.
    return "used";
}

bool isFolder(FileAction action) {
    return action == FileAction::ReadFolder || action == FileAction::CreateFolder;
}

} // namespace

// Folders are named by their full path; files are split into name and folder on two lines. For
// example, on Windows "C:/docs/a.htm" with Write gives "a.htm" and "C:\docs" followed by "could
// not be written.".
QString FileErrorText(const QString& path, FileAction action, const QString& reason) {
    const QString crLf = QStringLiteral("\r\n");
    const QString native = QDir::toNativeSeparators(path);
    QString text;
    if (isFolder(action)) {
        text = "The folder \"" + native + "\" could not be " + verb(action) + ".";
    } else {
        const QFileInfo info(native);
        text = "The file \"" + info.fileName() + "\" in directory" + crLf + "\"" +
               QDir::toNativeSeparators(info.path()) + "\" could not be " + verb(action) + ".";
    }
    // A reason made only of white space counts as empty, so no blank paragraph is added.
    if (!reason.trimmed().isEmpty()) text += crLf + crLf + reason.trimmed();
    return text;
}

QString FileErrorTitle(FileAction action) {
    switch (action) {
    case FileAction::Read:
        return QStringLiteral("Cannot Read File");
    case FileAction::Write:
        return QStringLiteral("Cannot Write File");
    case FileAction::Create:
        return QStringLiteral("Cannot Create File");
    case FileAction::Delete:
        return QStringLiteral("Cannot Delete File");
    case FileAction::ReadFolder:
        return QStringLiteral("Cannot Read Folder");
    case FileAction::CreateFolder:
        return QStringLiteral("Cannot Create Folder");
    }
    // Answers an empty title for a value outside the enum, which MsgBox then replaces with the
    // program name.
    return QString();
}

int ShowFileError(const QString& path, FileAction action, const QString& reason) {
    return MsgBox(FileErrorText(path, action, reason), Msg::OKOnly | Msg::Exclamation,
                  FileErrorTitle(action));
}

} // namespace tf
