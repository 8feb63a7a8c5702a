// Link generator: the search list with its base folder and link prefixes, and the
// page of links written for the files found. Pure: the files of a folder come from
// a finder the caller supplies, so everything here runs without a file system.
// Folder paths use "/" as separator (Qt's form); messages show them natively.
#pragma once

#include "core/engine/settingkeys.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace tf {

// The path options, in the order of the wizard's option buttons.
enum class LinkPathOption { NoPath = 0, Absolute = 1, Relative = 2 };

// The kinds of files, in the order their sections are written.
enum class LinkKind { WebPages = 0, Images, Scripts, Videos, Sounds };
inline constexpr int LinkKindCount = 5;

struct LinkKindInfo {
    LinkKind kind;
    SettingKey key;      // the extension list's settings key
    const char* heading; // table of contents heading
    const char* note;    // table of contents note when none was found
};
// Every kind, in writing order.
const std::array<LinkKindInfo, LinkKindCount>& LinkKinds();

struct LinkFolder {
    QString path;
    QString prefix; // put in front of each file name in the links
};

struct LinkSearchList {
    LinkPathOption pathOption = LinkPathOption::Relative;
    QString base; // empty until the first folder sets it (relative and absolute)
    QList<LinkFolder> folders;
    // After the first folder the path option can no longer change.
    bool pathOptionLocked() const { return !folders.isEmpty(); }
};

// What adding a folder to the search list needs, with the message to show.
enum class AddFolderCheck {
    AlreadyAdded,    // refused: information box
    NotBelowBase,    // refused: warning box
    ConfirmRelative, // Yes/No question, then AddFolder
    ConfirmAbsolute, // Yes/No question, then AddFolder
    Add,             // no question
};
struct AddFolderStep {
    AddFolderCheck check;
    QString title;
    QString text;
};
AddFolderStep CheckAddFolder(const LinkSearchList& list, const QString& folder);
// Appends the folder with its prefix; the first folder sets the base folder.
void AddFolder(LinkSearchList& list, const QString& folder);

// The refusal of Next on a page ("You must select at least one file type."), or empty
// text when Next may go on. The title of a refusal is "Missing Data".
QString LinkGenNextRefusal(int page, bool anyKindChecked, int folderCount);

struct LinkGenOptions {
    bool upperCase = false;
    bool numberLinks = true;
    bool tableOfContents = false;
    std::array<bool, LinkKindCount> checked{true, false, false, false, false};
    std::array<QStringList, LinkKindCount> patterns; // each kind's patterns ("*.htm", ...)
};

// The file names matching a pattern in a folder, in listing order (an unreadable
// folder answers none).
using LinkFileFinder = std::function<QStringList(const QString& folder, const QString& pattern)>;

struct LinkGenFile {
    QString name;
    QString folder;
};

struct LinkGenPage {
    QString text; // every line ends with CR LF, the last included
    QList<LinkGenFile> files;
};

LinkGenPage BuildLinkGenPage(const LinkGenOptions& o, const QList<LinkFolder>& folders,
                             const LinkFileFinder& find);

// Address and text forms of a file name inside a link.
QString LinkHrefEscape(const QString& href);
QString LinkTextEscape(const QString& text);

} // namespace tf
