/*
 * Builds a file-manager pane from four stacked controls: a volume box, a folder list, a file-type
 * box and a file list. The pane's rules come from the engine functions for volumes, categories and
 * file opening. SetFolder is the single place where the shown folder changes: it checks the
 * folder, stores it in m_folder, moves the volume box to the matching entry, then refills both
 * lists. All user actions arrive through signal handlers and one event filter, and each runs
 * inside RunGuarded. Volume listing, trashing and running a drag can each be replaced through
 * static hooks that every pane shares.
 */
#include "mainwindow/filemanagerpane.h"

#include "core/api.h"
#include "core/engine/appglobals.h"
#include "core/engine/filepatterns.h"
#include "core/engine/generic.h"
#include "core/fileerror.h"
#include "core/filetools.h"
#include "core/msgbox.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/insertion.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QStorageInfo>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace tf {
namespace {

// Empty hooks mean the system behaviour is used: QStorageInfo for volumes, QFile::moveToTrash for
// deletion, and QDrag::exec for dragging.
std::function<QList<VolumeInfo>()> g_volumeSource;
std::function<bool(const QString&, QString*)> g_trash;
std::function<void(QDrag*)> g_dragRunner;

QList<VolumeInfo> systemVolumes() {
    QList<VolumeInfo> out;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        // Mounts whose root is not a directory are dropped before the engine sees them. A volume
        // counts as ready only when it is both valid and ready.
        if (!QFileInfo(s.rootPath()).isDir()) continue;
        out.append({s.rootPath(), s.name(), QString::fromLocal8Bit(s.device()),
                    QString::fromLatin1(s.fileSystemType()), s.isValid() && s.isReady()});
    }
    return out;
}

bool trashFile(const QString& path, QString* reason) {
    // An installed hook decides the result and the reason on its own; the system trash is not
    // tried after it.
    if (g_trash) return g_trash(path, reason);
    QFile file(path);
    if (file.moveToTrash()) return true;
    if (reason) *reason = file.errorString();
    return false;
}

// Whether the folder's entries can be read, asked of the system itself (so that the
// rights of the process's file-system user decide).
bool canList(const QString& folder) {
#ifdef Q_OS_UNIX
    // Opening the directory is the real test of listing rights. On other systems this check always
    // passes, so only the QFileInfo checks decide.
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) return false;
    ::closedir(dir);
#else
    Q_UNUSED(folder);
#endif
    return true;
}

QString nativeFolder(const QString& folder) {
    // The path is made absolute, cleaned and converted to native separators, so m_folder and the
    // home folder compare in the same form.
    QString f = QDir::toNativeSeparators(QDir::cleanPath(QDir(folder).absolutePath()));
    return f;
}

const char* const kHintDrive = "Choose the disk drive for the file.";
const char* const kHintFolderFocus = "Choose the directory of the file.";
const char* const kHintFolderPointer = "Select a directory to open a file from.";
const char* const kHintCategory = "Specify the type of files you want displayed.";
const char* const kHintFiles = "To open a file, double-click it or drag it into the editor.";

// Folder items store their full path here, because their text is only an indented name.
constexpr int PathRole = Qt::UserRole;

} // namespace

void FileManagerPane::SetVolumeSource(std::function<QList<VolumeInfo>()> source) {
    g_volumeSource = std::move(source);
}
void FileManagerPane::SetTrashHandler(std::function<bool(const QString&, QString*)> trash) {
    g_trash = std::move(trash);
}
void FileManagerPane::SetDragRunner(std::function<void(QDrag*)> run) {
    g_dragRunner = std::move(run);
}

FileManagerPane::FileManagerPane(QWidget* parent) : QWidget(parent) {
    setObjectName("FileManagerPane");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->setSpacing(4);

    Drive1 = new QComboBox(this);
    Drive1->setObjectName("Drive1");
    lay->addWidget(Drive1);

    Dir1 = new QListWidget(this);
    Dir1->setObjectName("Dir1");
    Dir1->setSelectionMode(QAbstractItemView::SingleSelection);
    Dir1->setUniformItemSizes(true);
    lay->addWidget(Dir1, 2);

    cboFile = new QComboBox(this);
    cboFile->setObjectName("cboFile");
    cboFile->setEditable(false);
    cboFile->addItems(FileCategoryEntries());
    lay->addWidget(cboFile);
    // The lists never widen the pane: its width is the user's (their pop-ups still show
    // whole entries).
    for (QComboBox* box : {Drive1, cboFile}) {
        // Each box reserves room for about eight characters instead of its longest entry.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(8);
    }

    File1 = new QListWidget(this);
    File1->setObjectName("File1");
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    File1->setUniformItemSizes(true);
    File1->setDragEnabled(false);
    lay->addWidget(File1, 3);

    TimerDrag = new QTimer(this);
    TimerDrag->setObjectName("TimerDrag");
    // A drag starts only when the button is still held 500 ms after the press; releasing earlier
    // stops the timer.
    TimerDrag->setInterval(500);
    TimerDrag->setSingleShot(true);
    connect(TimerDrag, &QTimer::timeout, this,
            [this] { RunGuarded("MDITagforge.TimerDrag_Timer", [this] { beginDrag(); }); });

    lblFile = new QLabel(this);
    lblFile->setObjectName("lblFile");
    lblFile->hide();

    // Focus and key events go to the widgets themselves, while mouse and enter events go to the
    // list viewports, so both sets are filtered.
    for (QWidget* w : {static_cast<QWidget*>(Drive1), static_cast<QWidget*>(Dir1),
                       static_cast<QWidget*>(cboFile), static_cast<QWidget*>(File1)})
        w->installEventFilter(this);
    File1->viewport()->installEventFilter(this);
    Dir1->viewport()->installEventFilter(this);

    // activated and textActivated fire only on user choices, so setting the index from code does
    // not re-enter these handlers.
    connect(Drive1, &QComboBox::activated, this, [this](int index) {
        RunGuarded("MDITagforge.Drive1_Change", [&] { volumeChosen(index); });
    });
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        RunGuarded("MDITagforge.Dir1_Change", [&] { folderActivated(item); });
    });
    connect(cboFile, &QComboBox::textActivated, this, [this](const QString& entry) {
        RunGuarded("MDITagforge.cboFile_Click", [&] { categoryChosen(entry); });
    });
    connect(File1, &QListWidget::itemDoubleClicked, this,
            [this] { RunGuarded("MDITagforge.File1_DblClick", [this] { OpenSelected(); }); });

    // The volumes must be filled before SetFolder, which looks up the folder's volume in
    // m_volumes. The category can come first because RefreshFiles returns at once while m_folder
    // is still empty.
    FillVolumes();
    ChooseCategory(StartCategory);
    // The current folder; when that is gone (removed after the program started) the
    // home folder, without a message: nobody asked for either yet.
    const QString start = QDir::currentPath();
    SetFolder(folderReadable(start, nullptr) ? start : QDir::homePath());
}

// ---------------------------------------------------------------- volumes

void FileManagerPane::FillVolumes() {
    // Index 1 gets the home icon because VolumeEntries puts the root first and the home folder
    // second.
    const QList<VolumeInfo> mounted = g_volumeSource ? g_volumeSource() : systemVolumes();
    m_volumes = VolumeEntries(QDir::homePath(), mounted);
    // The blocker keeps selection signals from firing while the box is cleared and refilled.
    QSignalBlocker block(Drive1);
    Drive1->clear();
    const QIcon drive = style()->standardIcon(QStyle::SP_DriveHDIcon);
    const QIcon home = style()->standardIcon(QStyle::SP_DirHomeIcon);
    for (int i = 0; i < m_volumes.size(); ++i)
        Drive1->addItem(i == 1 ? home : drive, m_volumes[i].text);
}

void FileManagerPane::ChooseVolume(int index) {
    // Setting the index from code emits no activated signal, so the handler is called directly.
    Drive1->setCurrentIndex(index);
    volumeChosen(index);
}

void FileManagerPane::volumeChosen(int index) {
    if (index < 0 || index >= m_volumes.size()) return;
    const VolumeEntry& v = m_volumes[index];
    QString reason;
    // Both a volume reported as not ready and a root that cannot be listed give the same message,
    // and the box then returns to the previous entry.
    if (!v.ready || !folderReadable(v.root, &reason)) {
        MsgBox(DeviceUnavailableText(), Msg::OKOnly | Msg::Critical, DeviceUnavailableTitle);
        // Back to the volume of the folder shown.
        QSignalBlocker block(Drive1);
        Drive1->setCurrentIndex(m_volume);
        return;
    }
    SetFolder(v.root);
}

// ---------------------------------------------------------------- folders

bool FileManagerPane::folderReadable(const QString& folder, QString* reason) const {
    const QFileInfo info(folder);
    if (!info.exists()) {
        if (reason) *reason = QStringLiteral("The folder does not exist.");
        return false;
    }
    if (!info.isDir()) {
        if (reason) *reason = QStringLiteral("The path is not a folder.");
        return false;
    }
    // On Unix, a folder needs both read and execute rights to be listed and entered.
    if (!info.isReadable() || !info.isExecutable() || !canList(folder)) {
        if (reason) *reason = QStringLiteral("Permission denied.");
        return false;
    }
    return true;
}

bool FileManagerPane::SetFolder(const QString& given) {
    const QString folder = nativeFolder(given);
    if (!folderReadable(folder, nullptr)) {
        // The message once, however the folder was reached; the lists stay where they
        // could be read.
        if (!m_showingAccessMessage) {
            m_showingAccessMessage = true;
            MsgBox(FolderAccessText(folder), Msg::OKOnly | Msg::Critical, FolderAccessTitle);
            m_showingAccessMessage = false;
        }
        // If the shown folder can still be read, only the folder list is rebuilt, so its highlight
        // returns to that folder. Otherwise the pane falls back to the home folder, unless home is
        // already shown or cannot be read.
        if (!m_folder.isEmpty() && folderReadable(m_folder, nullptr)) {
            fillFolders();
        } else if (m_folder != nativeFolder(QDir::homePath()) &&
                   folderReadable(QDir::homePath(), nullptr)) {
            m_folder = nativeFolder(QDir::homePath());
            fillFolders();
            RefreshFiles();
        }
        return false;
    }
    m_folder = folder;
    // If no volume holds the folder, the box keeps its previous entry and m_volume keeps its
    // value.
    const int volume = VolumeOfPath(m_volumes, m_folder);
    if (volume >= 0) {
        m_volume = volume;
        QSignalBlocker block(Drive1);
        Drive1->setCurrentIndex(volume);
    }
    fillFolders();
    RefreshFiles();
    return true;
}

void FileManagerPane::fillFolders() {
    Dir1->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    // The folders above, each on its own line, down to the folder shown.
    QStringList chain;
    // For /usr/share/doc the chain becomes "/", "/usr", "/usr/share" and "/usr/share/doc". The
    // loop stops at the root or when cdUp fails.
    for (QDir d(QDir::fromNativeSeparators(m_folder));;) {
        chain.prepend(QDir::toNativeSeparators(d.absolutePath()));
        if (d.isRoot() || !d.cdUp()) break;
    }
    int depth = 0;
    QListWidgetItem* current = nullptr;
    for (const QString& path : chain) {
        // Only the topmost entry shows its full path. Each level adds two spaces, so "doc" shows
        // behind six spaces and its subfolders behind eight.
        const QString name = depth == 0 ? path : FileNameOf(path);
        auto* item = new QListWidgetItem(open, QString(depth * 2, ' ') + name, Dir1);
        item->setData(PathRole, path);
        current = item;
        ++depth;
    }
    // Then the folders inside it.
    const QStringList subfolders =
        QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subfolders) {
        auto* item = new QListWidgetItem(closed, QString(depth * 2, ' ') + sub, Dir1);
        item->setData(PathRole, ListedFilePath(m_folder, sub));
    }
    // The folder shown, the last entry of the chain, stays highlighted.
    Dir1->setCurrentItem(current);
}

void FileManagerPane::folderActivated(QListWidgetItem* item) {
    if (!item) return;
    SetFolder(item->data(PathRole).toString());
}

void FileManagerPane::Refresh() {
    // Refresh re-reads everything through SetFolder, so a folder that has vanished brings up the
    // access message and the fallback.
    SetFolder(m_folder.isEmpty() ? QDir::currentPath() : m_folder);
}

// ---------------------------------------------------------------- files

void FileManagerPane::ChooseCategory(const QString& entry) {
    // MatchFixedString compares without regard to case. An entry that is not found leaves the box
    // as it is, but it is still passed on.
    const int i = cboFile->findText(entry, Qt::MatchFixedString);
    if (i >= 0) cboFile->setCurrentIndex(i);
    categoryChosen(entry);
}

void FileManagerPane::categoryChosen(const QString& entry) {
    // Another text leaves the pattern as it is.
    if (!FileCategoryEntries().contains(entry, Qt::CaseInsensitive)) return;
    m_patterns = FileCategoryPatterns(entry);
    RefreshFiles();
}

void FileManagerPane::RefreshFiles() {
    // The selection is kept by name across the refill. If the file is gone, nothing ends up
    // selected.
    const QString selected = SelectedName();
    File1->clear();
    if (m_folder.isEmpty()) return;
    const FileListing listing = ListMatchingFiles(m_folder, m_patterns);
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString& name : listing.names)
        new QListWidgetItem(icon, name, File1);
    if (!selected.isEmpty()) SelectFile(selected);
}

QString FileManagerPane::SelectedName() const {
    const QList<QListWidgetItem*> items = File1->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

bool FileManagerPane::SelectFile(const QString& name) {
    const QList<QListWidgetItem*> found = File1->findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    File1->setCurrentItem(found.first());
    found.first()->setSelected(true);
    return true;
}

void FileManagerPane::OpenSelected() {
    const QString name = SelectedName();
    // The checks run in this order. The document limit comes before the signal, and the signal is
    // emitted even when no file is selected or the type is refused.
    const FileOpening o = DecideFileOpening(OpenDocumentCount, m_folder, name);
    if (o.target == FileTarget::TooMany) {
        ShowDocumentLimitMessage();
        return;
    }
    if (!AnyDocumentOpen()) emit OpeningWithoutDocument();
    if (o.target == FileTarget::Nothing) return;
    if (o.target == FileTarget::Refused) {
        MsgBox("The selected file type cannot be opened in the editor.",
               Msg::OKOnly | Msg::Exclamation, "Bad File Type");
        return;
    }
    // The list can be out of date. A file that is no longer there gives the message and a fresh
    // list.
    if (!QFileInfo(o.path).isFile()) {
        MsgBox(FileNotFoundText(o.path), Msg::OKOnly | Msg::Critical, FileNotFoundTitle);
        RefreshFiles();
        return;
    }
    // Without the tool that takes the file, the desktop's own program for it.
    const auto openElsewhere = [&o] {
        if (!OpenWithDefaultHandler(o.path))
            MsgBox(NoProgramText(o.path), Msg::OKOnly | Msg::Information, "Note");
    };
    switch (o.target) {
    case FileTarget::ImageTool:
        // A tool that is not available sends the file to the desktop's handler instead; if none
        // takes it, a note is shown.
        if (!ImageTool().open) return openElsewhere();
        ImageTool().open(o.toolText);
        break;
    case FileTarget::SoundTool:
        if (!MultimediaTool().complete()) return openElsewhere();
        MultimediaTool().show();
        MultimediaTool().setSound(o.toolText);
        break;
    case FileTarget::VideoTool:
        if (!MultimediaTool().complete()) return openElsewhere();
        MultimediaTool().show();
        // The video page empties the source boxes: the name goes in after it.
        MultimediaTool().choosePage(1);
        MultimediaTool().setVideo(o.toolText);
        break;
    case FileTarget::Editor:
        OpenDocument(o.path);
        // The hidden label keeps the full path of the last file sent to the editor.
        lblFile->setText(o.path);
        break;
    default:
        break;
    }
}

void FileManagerPane::DeleteSelected() {
    const QString name = SelectedName();
    if (name.isEmpty()) return;
    const QString path = ListedFilePath(m_folder, name);
    // DefaultButton2 makes No the default, so pressing Enter keeps the file.
    if (MsgBox(TrashQuestionText(path), Msg::YesNo | Msg::Question | Msg::DefaultButton2,
               TrashQuestionTitle) != Msg::Yes)
        return;
    QString reason;
    if (!trashFile(path, &reason))
        ShowFileError(path, FileAction::Delete, TrashFailedReason(reason));
    // The list is reloaded even when the move fails, so it matches what is actually on disk.
    RefreshFiles();
}

// ---------------------------------------------------------------- drag

void FileManagerPane::beginDrag() {
    TimerDrag->stop();
    const QString name = SelectedName();
    // Clearing the flag means a second timeout does not start a second drag before the next press.
    if (!m_buttonDown || name.isEmpty() || !AnyDocumentOpen()) return;
    m_buttonDown = false;
    auto* drag = new QDrag(File1);
    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(ListedFilePath(m_folder, name))});
    drag->setMimeData(mime);
    drag->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 32));
    // The flag is set only while the drag runs, so a drop target can tell that the file came from
    // this list.
    DragFromFileList = true;
    if (g_dragRunner)
        g_dragRunner(drag);
    else
        drag->exec(Qt::CopyAction);
    DragFromFileList = false;
    drag->deleteLater();
}

// ---------------------------------------------------------------- events

bool FileManagerPane::eventFilter(QObject* watched, QEvent* e) {
    const bool onFiles = watched == File1 || watched == File1->viewport();
    const bool onFolders = watched == Dir1 || watched == Dir1->viewport();
    switch (e->type()) {
    case QEvent::FocusIn:
        if (watched == Drive1)
            ShowHint(kHintDrive);
        else if (watched == Dir1)
            ShowHint(kHintFolderFocus);
        else if (watched == cboFile)
            ShowHint(kHintCategory);
        else if (watched == File1)
            ShowHint(kHintFiles);
        break;
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (watched == Dir1->viewport())
            ShowHint(kHintFolderPointer);
        else if (watched == File1->viewport())
            ShowHint(kHintFiles);
        break;
    case QEvent::KeyPress:
        if (onFiles || onFolders) {
            auto* k = static_cast<QKeyEvent*>(e);
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            // A key held with Control, Alt or Meta passes through, so shortcuts still reach the
            // rest of the window.
            if (FileListDiscardsKey(k->text(), enter) &&
                !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
                Beep();
                return true;
            }
            if (onFiles && enter) {
                RunGuarded("MDITagforge.File1_KeyPress", [this] { OpenSelected(); });
                // Returning true consumes the key, so the list's own handling of Enter and Delete
                // never runs.
                return true;
            }
            if (onFiles && k->key() == Qt::Key_Delete) {
                RunGuarded("MDITagforge.File1_KeyDown", [this] { DeleteSelected(); });
                return true;
            }
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == File1->viewport()) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton) {
                // Pressing selects the file under the pointer first.
                if (QListWidgetItem* item = File1->itemAt(m->position().toPoint())) {
                    File1->setCurrentItem(item);
                    item->setSelected(true);
                }
                m_buttonDown = true;
                if (!SelectedName().isEmpty() && AnyDocumentOpen()) TimerDrag->start();
            }
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == File1->viewport()) {
            m_buttonDown = false;
            TimerDrag->stop();
        }
        break;
    default:
        break;
    }
    // Every event that was not consumed reaches the widget as usual.
    return QWidget::eventFilter(watched, e);
}

} // namespace tf
