/*
 * Stateless helpers for a file list and volume picker. They build a listed file's path and
 * classify its extension to decide where it opens, and they filter and deduplicate mounted volumes
 * for the volume list. They also find which listed volume holds a path and compose the messages
 * shown to the user. The only data they share are constant lists of extensions, system folders and
 * pseudo file-system types.
 */
#include "mainwindow/engine/filemanager.h"

#include "core/engine/appglobals.h"
#include "core/engine/filecategories.h"
#include "core/engine/filepatterns.h"
#include "core/engine/generic.h"

#include <QDir>

namespace tf {
namespace {

// These are compared with the lower-cased extension from ListedFileExtension, so "PNG" matches
// too.
const QStringList kImageTypes = {"gif", "jpg", "bmp", "png"};
const QStringList kSoundTypes = {"mid", "midi", "wav", "au", "rmi"};
const QStringList kVideoTypes = {"mpg", "mpeg", "mov", "avi"};

// Folders of the system itself: never a place the volume list offers.
const QStringList kSystemFolders = {"/proc", "/sys", "/dev", "/run", "/snap", "/boot", "/var",
                                    "/tmp",  "/etc", "/usr", "/bin", "/sbin", "/lib",  "/lib64"};
// Except the folders below them where removable media appear.
const QStringList kMediaFolders = {"/run/media"};
// Matched against the volume type lower-cased.
const QStringList kPseudoTypes = {
    "proc",    "sysfs",     "devtmpfs",   "devpts",      "tmpfs",           "cgroup",   "cgroup2",
    "overlay", "squashfs",  "autofs",     "securityfs",  "pstore",          "debugfs",  "tracefs",
    "mqueue",  "hugetlbfs", "fusectl",    "configfs",    "binfmt_misc",     "efivarfs", "bpf",
    "nsfs",    "ramfs",     "rpc_pipefs", "fuse.portal", "fuse.gvfsd-fuse", "selinuxfs"};

// Matches whole path components only: "/run/media" holds "/run/media/usb" but not "/run/mediax".
bool under(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + '/');
}

// Strips every trailing separator but keeps a lone "/". For example, "/mnt/usb//" becomes
// "/mnt/usb".
QString withoutTrailingSeparator(QString path) {
    while (path.size() > 1 && (path.endsWith('/') || path.endsWith(QDir::separator())))
        path.chop(1);
    return path;
}

// The root "/" is refused because VolumeEntries adds it on its own. Media folders are checked
// before system folders, so "/run/media/x" is kept though it lies under "/run".
bool userVolume(const VolumeInfo& v) {
    const QString root = withoutTrailingSeparator(QDir::fromNativeSeparators(v.root));
    if (root.isEmpty() || root == "/") return false;
    if (kPseudoTypes.contains(v.type.toLower())) return false;
    for (const QString& media : kMediaFolders)
        if (under(root, media)) return true;
    for (const QString& system : kSystemFolders)
        if (under(root, system)) return false;
    return true;
}

} // namespace

QString ListedFilePath(const QString& folder, const QString& name) {
    // An empty name gives an empty path, which DecideFileOpening treats as nothing to open.
    if (name.isEmpty()) return QString();
    // An existing trailing separator is reused, so "/a/" and "b" give "/a/b", not "/a//b".
    if (folder.endsWith(QDir::separator()) || folder.endsWith('/')) return folder + name;
    return folder + QDir::separator() + name;
}

QString ListedFileExtension(const QString& name) {
    // Only the last dot counts: "x.tar.GZ" gives "gz". A name with no dot gives an empty
    // extension, and so does "file.".
    const int dot = name.lastIndexOf('.');
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

FileOpening DecideFileOpening(int openDocuments, const QString& folder, const QString& name) {
    FileOpening o;
    // The limit is checked before anything else, so TooMany comes back with an empty path.
    if (openDocuments >= MaxListOpenDocuments) {
        o.target = FileTarget::TooMany;
        return o;
    }
    o.path = ListedFilePath(folder, name);
    // With no path, the target keeps its default value.
    if (o.path.isEmpty()) return o;
    o.extension = ListedFileExtension(name);
    // The refused list is checked first, so it wins over the image, sound and video lists.
    if (FileListRefusedExtensions().contains(o.extension)) {
        o.target = FileTarget::Refused;
    } else if (kImageTypes.contains(o.extension)) {
        o.target = FileTarget::ImageTool;
        // Image files get the full path; sound and video files get the bare name.
        o.toolText = o.path;
    } else if (kSoundTypes.contains(o.extension)) {
        o.target = FileTarget::SoundTool;
        o.toolText = name;
    } else if (kVideoTypes.contains(o.extension)) {
        o.target = FileTarget::VideoTool;
        o.toolText = name;
    } else {
        o.target = FileTarget::Editor;
    }
    return o;
}

bool FileListDiscardsKey(const QString& keyText, bool enterKey) {
    // Enter is never discarded. Any other key is discarded only when its text starts with a
    // printable character, and empty text passes.
    if (enterKey) return false;
    return !keyText.isEmpty() && keyText.at(0).isPrint();
}

QStringList FileCategoryEntries() {
    QStringList entries = FileManagerFilterEntries();
    entries.sort(Qt::CaseInsensitive);
    return entries;
}

QStringList FileCategoryPatterns(const QString& entry) {
    return SplitPatterns(FileManagerPattern(entry));
}

QList<VolumeEntry> VolumeEntries(const QString& home, const QList<VolumeInfo>& mounted) {
    QList<VolumeEntry> out;
    QStringList seen;
    // Roots are compared after normalizing separators and trailing slashes, and the first one
    // added wins. The root folder and home come first, so a mount reported at "/home/u/" is
    // dropped when home is "/home/u".
    auto add = [&](const QString& root, const QString& text, bool ready) {
        const QString key = withoutTrailingSeparator(QDir::fromNativeSeparators(root));
        if (seen.contains(key)) return;
        seen << key;
        out.append({root, text, ready});
    };
    const QString rootFolder = QDir::toNativeSeparators(QDir::rootPath());
    add(rootFolder, rootFolder, true);
    if (!home.isEmpty()) {
        const QString h = QDir::toNativeSeparators(home);
        add(h, h + "  (home)", true);
    }
    for (const VolumeInfo& v : mounted) {
        if (!userVolume(v)) continue;
        const QString root = QDir::toNativeSeparators(withoutTrailingSeparator(v.root));
        const QString label = v.name.trimmed();
        // A volume's name, when present, is shown in brackets after its root.
        add(root, label.isEmpty() ? root : root + "  [" + label + "]", v.ready);
    }
    return out;
}

int VolumeOfPath(const QList<VolumeEntry>& volumes, const QString& path) {
    const QString p = withoutTrailingSeparator(QDir::fromNativeSeparators(path));
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < volumes.size(); ++i) {
        const QString root = withoutTrailingSeparator(QDir::fromNativeSeparators(volumes[i].root));
        // "/" is special-cased because under() would look for a "//" prefix.
        const bool holds = root == "/" ? p.startsWith('/') : under(p, root);
        // The longest matching root wins. For the volumes "/" and "/run/media/usb", the path
        // "/run/media/usb/a" picks the second. With no match, the result is -1.
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

QString DeviceUnavailableText() {
    return QStringLiteral("Device unavailable.  Make sure the device is on and working properly.");
}

QString FolderAccessText(const QString& folder) {
    return QString(AppTitle) + " could not access the directory " + '"' + folder + '"' + ".";
}

QString FileNotFoundText(const QString& path) {
    return "The file " + QString('"') + path + '"' + " could not be found.";
}

QString TrashQuestionText(const QString& path) {
    // Only the file name is quoted, not the whole path.
    return "Are you sure you want to move " + QString('"') + FileNameOf(path) + '"' +
           " to the trash?";
}

QString TrashFailedReason(const QString& reason) {
    QString text = "It could not be moved to the trash, so it has been kept.";
    // The reason is appended after a space only when one is given.
    if (!reason.isEmpty()) text += ' ' + reason;
    return text;
}

QString NoProgramText(const QString& path) {
    return "No program is set up to open \"" + path + "\".";
}

} // namespace tf
