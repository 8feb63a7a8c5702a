// The file manager's rules, free of windows: what opening a file of the list does
// (by its extension), the path of a listed file, which keys the folder and file lists
// take, the patterns of each file category, and the volumes offered in the volume list.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tf {

// Where a file opened from the file list goes.
enum class FileTarget {
    Nothing,   // no file named: the command ends
    TooMany,   // the limit of open documents is reached: the limit message
    Refused,   // "Bad File Type"
    ImageTool, // the image tool works out the picture's details from the full path
    SoundTool, // the multimedia tool, sound field
    VideoTool, // the multimedia tool, video page, video field
    Editor,    // loaded into a document window
};

struct FileOpening {
    FileTarget target = FileTarget::Nothing;
    QString path;      // the file's full path
    QString extension; // lower case, without the period
    // What the tool's field receives: the full path for the image tool, the file name
    // without its folder for the multimedia tool.
    QString toolText;
};

// The full path of a listed file: folder, separator, name; a folder that already ends
// with the separator (the root) gets none added. Empty when the name is empty.
QString ListedFilePath(const QString& folder, const QString& name);
// The text after the last "." of the file name, lower case; empty when there is none.
QString ListedFileExtension(const QString& name);

// The number of open documents at which opening from the list is refused.
inline constexpr int MaxListOpenDocuments = 50;

// Opening a file from the list, in order: the limit of open documents, the refused
// types, pictures, sounds, videos, anything else into the editor.
FileOpening DecideFileOpening(int openDocuments, const QString& folder, const QString& name);

// The folder and file lists discard every character key but Enter (with a beep) so that
// typing does not jump to names. True when a key press with this text is discarded.
bool FileListDiscardsKey(const QString& keyText, bool enterKey);

// The file-type entries in the list's sorted order ("Web Pages" last) and the entry
// selected at start.
QStringList FileCategoryEntries();
inline constexpr const char* StartCategory = "Web Pages";
// The patterns a category lists (the category's option split at ";"; "All Files"
// every file, "Text Files" "*.txt"). Any other text: none.
QStringList FileCategoryPatterns(const QString& entry);

// A mounted file system as the volume list sees it.
struct VolumeInfo {
    QString root;   // where it is mounted
    QString name;   // its label, may be empty
    QString device; // the device or source it comes from
    QString type;   // file system type
    bool ready = true;
};

struct VolumeEntry {
    QString root;
    QString text; // what the list shows
    bool ready = true;
};

// The volume list: the root, the home folder, then every mounted volume a user keeps
// files on (removable media, other disks and network shares), each once. System and
// pseudo file systems are left out.
QList<VolumeEntry> VolumeEntries(const QString& home, const QList<VolumeInfo>& mounted);
// The entry whose root holds path (the longest match); -1 when none does.
int VolumeOfPath(const QList<VolumeEntry>& volumes, const QString& path);

// Messages of the file manager.
QString DeviceUnavailableText();
inline constexpr const char* DeviceUnavailableTitle = "Device Unavailable";
QString FolderAccessText(const QString& folder);
inline constexpr const char* FolderAccessTitle = "Could not access directory";
QString FileNotFoundText(const QString& path);
inline constexpr const char* FileNotFoundTitle = "File Not Found";
QString TrashQuestionText(const QString& path);
inline constexpr const char* TrashQuestionTitle = "Confirm File Delete";
QString TrashFailedReason(const QString& reason);
// A picture or media file when neither the tool nor a desktop program takes it.
QString NoProgramText(const QString& path);

} // namespace tf
