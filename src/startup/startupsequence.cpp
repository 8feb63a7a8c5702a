#include "startup/startupsequence.h"
#include "startup/registration.h"

#include "core/engine/appglobals.h"
#include "core/engine/registry.h"
#include "core/engine/settingsstore.h"
#include "core/frame.h"
#include "core/startup.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "mainwindow/filemanagerpane.h"
#include "mainwindow/mditagforge.h"
#include "mainwindow/recentfiles.h"
#include "startup/frmstartup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace tf {

namespace {
void sendFrameToBack() {
    if (MDITagforge* m = MDITagforge::instance()) m->lower();
}

// Files asked for before the frame could open them.
QStringList g_pendingFiles;
bool g_dispatched = false;
// Files were asked for (command line or a later start) before the start-up choice: they
// take its place.
bool g_filesAsked = false;
// The frame's initialisation has run: files can open.
bool g_initialized = false;

void openFiles(const QStringList& files) {
    frmTemplate* first = ActiveDocumentWindow();
    const bool replaceFirst = first && OpenDocumentCount == 1 && first->IsUntitled() &&
                              !first->IsModified() && !StartupChoiceDone;
    bool opened = false;
    for (const QString& path : files) {
        if (frmTemplate* already = OpenDocumentWithPath(path)) {
            already->BringToFront();
            opened = true;
        } else if (OpenDocument(path)) {
            opened = true;
        }
    }
    // An untouched first page gives way to the files asked for.
    if (replaceFirst && opened && OpenDocumentCount > 1 && !first->IsModified()) {
        StartupChoiceDone = true;
        first->CloseWindow();
    }
    // The frame comes forward (while the program starts it is not shown yet).
    if (MDITagforge* m = MDITagforge::instance(); m && m->isVisible()) {
        if (m->isMinimized()) m->showNormal();
        m->raise();
        m->activateWindow();
    }
}

} // namespace

void InitializeMainWindow(MDITagforge* main) {
    const bool firstStart = SettingsStoreEmpty();
    g_dispatched = false;
    g_filesAsked = false;
    // The folder check; the file manager shows the folder it made current.
    const auto checkFolder = [main] {
        CheckDefaultFolder();
        if (main && main->FileManager()) main->FileManager()->SetFolder(QDir::currentPath());
    };
    checkFolder();
    ApplyPendingSettings();
    if (main) main->setWindowState(main->windowState() | Qt::WindowMaximized);

    ResetDocumentTable();
    OpenFirstDocument();
    g_initialized = true;

    // Files named on the command line open now, before the frame is first shown; the
    // start-up choice (template, dialog, start-up file) is then left out.
    if (!g_pendingFiles.isEmpty()) {
        g_filesAsked = true;
        openFiles(std::exchange(g_pendingFiles, {}));
    } else if (StartupWithValue() == 1) {
        // The template document is coloured by NewFromTemplate when ColorTagsOnOpen is on.
        NewFromTemplate(true);
        if (TxtFile* ed = ActiveEditor()) {
            ed->SetSelStart(DefaultPageCaret);
            ed->setFocus();
        }
    }

    checkFolder();
    LayOutLeftPane();
    RefreshRecentMenu();
    if (firstStart) WriteDefaultOptions();
}

void LoadMainWindow(MDITagforge* main, bool behindSplash) {
    if (!main) return;
    const QString caption = QString("XKR ") + AppTitle + " " + VersionText();
    if (!main->windowTitle().startsWith(caption)) main->setWindowTitle(caption);
    main->show();
    if (!behindSplash) {
        main->raise();
        main->activateWindow();
        return;
    }
    QCoreApplication::processEvents();
    main->lower();
}

QString ShowStartupDialog() {
    frmStartup dialog(DialogParent());
    dialog.exec();
    return dialog.Choice();
}

void SetCommandLineFiles(const QStringList& files) {
    g_pendingFiles = files;
    g_filesAsked = false;
}

bool FilesAskedFor() {
    return g_filesAsked || !g_pendingFiles.isEmpty();
}

void OpenFilesFromOutside(const QStringList& files) {
    // Before the first document exists (the splash is still setting up) they wait for
    // the frame's initialisation.
    if (!g_initialized || !MDITagforge::instance()) {
        g_pendingFiles << files;
        return;
    }
    if (!g_dispatched && !files.isEmpty()) g_filesAsked = true;
    openFiles(files);
}

void StartupDispatch() {
    g_dispatched = true;
    if (!g_pendingFiles.isEmpty()) {
        g_filesAsked = true;
        openFiles(std::exchange(g_pendingFiles, {}));
    }
    if (g_filesAsked) {
        // The files asked for took the place of the start-up dialog or file.
        StartupChoiceDone = true;
        return;
    }
    const int with = StartupWithValue();
    if (with == 0) {
        StartupChoice = ShowStartupDialog();
    } else if (with == 1) {
        StartupChoice = "New Default";
    } else if (with == 2) {
        const QString file = StartupFileValue();
        StartupChoice = file.isEmpty() ? QStringLiteral("New Default") : file;
    }
    if (with == 1)
        if (frmTemplate* w = ActiveDocumentWindow()) w->txtFile->setFocus();
    // The first document may hold the focus since the frame was shown, so no focus
    // change would reach it: it carries the choice out now.
    if (OpenDocumentCount == 1)
        if (frmTemplate* w = ActiveDocumentWindow()) w->GotFocus();
}

void StartupHandOver(frmTemplate* window) {
    if (!window || OpenDocumentCount != 1 || AllDocumentsClosed || StartupChoiceDone) return;
    const QString choice = StartupChoice.toUpper();
    const bool isPath = StartupChoice.contains(QDir::separator()) || StartupChoice.contains('/');
    if (choice != "OPEN" && choice != "NEW BLANK" && choice != "NEW DEFAULT" && !isPath) return;

    // Text the user has already typed is never replaced or discarded by the hand-over.
    if (window->IsModified() || !window->txtFile->Text().isEmpty()) {
        StartupChoiceDone = true;
        return;
    }
    StartupChoiceDone = true;
    if (choice == "NEW BLANK") return;
    if (choice == "NEW DEFAULT") {
        ActivateDocument(window);
        NewFromTemplate(false);
        return;
    }
    if (choice == "OPEN") {
        window->SetModified(false);
        window->CloseWindow();
        sendFrameToBack();
        if (!OpenWithDialog()) {
            if (!AnyDocumentOpen()) NewDocument();
            return;
        }
        sendFrameToBack();
        return;
    }
    // A start-up file: the first window gives way to it once it can be read.
    const QFileInfo info(StartupChoice);
    if (!info.isFile() || !info.isReadable()) {
        if (!OpenDocument(StartupChoice)) {
            ActivateDocument(window);
            NewFromTemplate(false);
        }
        return;
    }
    window->SetModified(false);
    window->CloseWindow();
    if (!OpenDocument(StartupChoice) && !AnyDocumentOpen()) NewDocument();
}

void RegisterStartupHandOver() {
    // The first document carries the start-up choice out when it first gets the focus.
    frmTemplate::SetFocusHandOver([](frmTemplate* w) { StartupHandOver(w); });
}

} // namespace tf
