/*
 * Turns the View commands into a file to show, then shows it. ChooseFileToShow gathers the active
 * document's state, asks the question PreviewQuestionFor picks, and follows the step ChoosePreview
 * returns: the saved path, a fresh save or a temporary copy. The internal route lays out the
 * browser window from IntBrowserViewing. The external route hands the file to the default handler
 * and falls back to offering the internal browser. RegisterPreviewCommands binds menu and toolbar
 * commands to these routes, each wrapped in RunGuarded.
 */
#include "preview/preview.h"
#include "preview/registration.h"

#include "core/api.h"
#include "core/childwindows.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/generic.h"
#include "core/engine/registry.h"
#include "core/engine/settingkeys.h"
#include "core/fileerror.h"
#include "core/msgbox.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "preview/engine/browserlayout.h"
#include "preview/engine/previewchoice.h"
#include "preview/engine/tempcopy.h"
#include "preview/frmbrowser.h"
#include "preview/frmdialup.h"
#include "preview/frmopenpage.h"

#include <QApplication>
#include <QFileInfo>
#include <QMdiSubWindow>

namespace tf {
namespace {

// Maps the question to a Yes/No/Cancel box; any result other than Yes or No counts as Cancel.
PreviewAnswer ask(PreviewQuestion q, const QString& caption) {
    if (q == PreviewQuestion::None) return PreviewAnswer::None;
    const bool changed = q == PreviewQuestion::ChangesNotReflected;
    const int r = MsgBox(changed ? ChangesNotReflectedText(caption) : DocumentNotSavedText(caption),
                         Msg::YesNoCancel | Msg::Question,
                         changed ? ChangesNotReflectedTitle : DocumentNotSavedTitle);
    return r == Msg::Yes  ? PreviewAnswer::Yes
           : r == Msg::No ? PreviewAnswer::No
                          : PreviewAnswer::Cancel;
}

void enterFullScreen() {
    if (!FullScreenEditOn()) ToggleFullScreenEdit();
}

} // namespace

bool ChooseFileToShow(QString& file) {
    // Removes an override cursor, so any question below is answered with the normal pointer.
    QApplication::restoreOverrideCursor();
    frmTemplate* doc = ActiveDocumentWindow();
    if (!doc) return false;
    PreviewState state;
    // A document counts as saved when it has a path, whatever its modified flag says.
    state.saved = !doc->FullPath().isEmpty();
    state.modified = doc->IsModified();
    state.beforeViewSave = LenientInt(ReadKey(key::BeforeViewSave));
    const PreviewAnswer answer = ask(PreviewQuestionFor(state), doc->Caption());
    switch (ChoosePreview(state, answer)) {
    case PreviewStep::ShowFile:
        file = doc->FullPath();
        return true;
    case PreviewStep::SaveAndShow:
        doc->Save(false);
        if (doc->FullPath().isEmpty()) break; // the save dialog was cancelled
        file = doc->FullPath();
        return true;
    case PreviewStep::ShowTempCopy: {
        // The copy holds the editor's current text, so unsaved changes are shown without writing
        // the document's own file.
        const TempCopyResult copy = WriteTempCopy(doc->Text());
        if (!copy.ok) {
            ShowFileError(copy.path, FileAction::Write, copy.error);
            break;
        }
        file = copy.path;
        return true;
    }
    case PreviewStep::Cancel:
        break;
    }
    // Every route that shows nothing ends here and gives the focus back to the editor.
    doc->FocusEditor();
    return false;
}

namespace {
void showInternal(const QString& file) {
    const BrowserLayout layout = BrowserLayoutFrom(ReadKey(key::IntBrowserViewing));
    if (LayoutUsesFullScreen(layout)) {
        enterFullScreen();
        // The document area grows as the bars go: tile in its new size.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    frmBrowser* browser = frmBrowser::Open();
    // Layouts other than the two tiles maximise the window, when it has a sub-window.
    if (layout == BrowserLayout::TileHoriz)
        browser->TileHoriz();
    else if (layout == BrowserLayout::TileVert)
        browser->TileVert();
    else if (QMdiSubWindow* sub = browser->SubWindow())
        sub->showMaximized();
    browser->SetCaption(file);
    browser->Navigate(file);
    FitBackdrop();
}

// No external browser could show the file: say what is missing, and offer the
// internal browser instead.
void offerInternal(BrowserTrouble trouble, const QString& file) {
    const int r = MsgBox(BrowserTroubleText(trouble, "the page \"" + FileNameOf(file) + "\"") +
                             "\r\n\r\nShow the page in the internal browser instead?",
                         Msg::YesNo | Msg::Exclamation, BrowserTroubleTitle);
    // Yes opens the internal browser only if the file still exists at that moment.
    if (r == Msg::Yes && QFileInfo::exists(file)) showInternal(file);
}
} // namespace

void ViewInternal() {
    QString file;
    if (!ChooseFileToShow(file)) return;
    showInternal(file);
}

void ViewExternal() {
    QString file;
    if (!ChooseFileToShow(file)) return;
    // Two failures are told apart. The handler's callback later reports that no browser took the
    // file, while a false return means no launcher could be started. Each case offers the internal
    // browser.
    const bool started = OpenWithDefaultHandler(file, [file] {
        RunGuarded("MDITagforge.ExternalBrowser",
                   [&file] { offerInternal(BrowserTrouble::NoBrowser, file); });
    });
    if (!started) offerInternal(BrowserTrouble::NoLauncher, file);
}

void ShowPageInBrowser(const QString& page) {
    // Unlike ViewInternal, this ignores the layout setting: full-screen editing is forced on and
    // the window is maximised.
    enterFullScreen();
    frmBrowser* browser = frmBrowser::Open();
    if (QMdiSubWindow* sub = browser->SubWindow()) sub->showMaximized();
    browser->SetCaption(page);
    browser->Navigate(page);
    FitBackdrop();
}

void RegisterPreviewCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuInternalBrowserItem, [] {
        RunGuarded("MDITagforge.mnuInternalBrowserItem_Click", [] { ViewInternal(); });
    });
    commands.Register(cmd::mnuExternalBrowserItem, [] {
        RunGuarded("MDITagforge.mnuExternalBrowserItem_Click", [] { ViewExternal(); });
    });
    // The toolbar button follows PreferredBrowser: exactly "internal" selects the internal window,
    // and any other value selects the external one.
    commands.Register(btn::View, [] {
        RunGuarded("MDITagforge.ToolbarMain_ButtonClick", [] {
            if (PreferredBrowser() == QLatin1String("internal"))
                ViewInternal();
            else
                ViewExternal();
        });
    });
    commands.Register(cmd::mnuOpenInBrowserItem, [] {
        RunGuarded("MDITagforge.mnuOpenInBrowserItem_Click", [] {
            // Refused once the open document count reaches MaxOpenDocuments, before the open-page
            // window is shown.
            if (OpenDocumentCount >= MaxOpenDocuments) {
                MsgBox("Please limit yourself to " + QString::number(MaxOpenDocuments) +
                           " open documents.",
                       Msg::OKOnly | Msg::Exclamation, "Too many open documents");
                return;
            }
            ShowOpenPage();
        });
    });
    // The dial-up window is handed over as a callback rather than registered as a command.
    SetDialUpWindow([] { ShowDialup(); });
}

} // namespace tf
