// The commands the main window performs itself: window arrangement, the View
// toggles, the clipboard commands, recent files, properties, help, the online items,
// the colouring switch and the toolbar pop-up menu.
#include "core/api.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/engine/appglobals.h"
#include "core/engine/failure.h"
#include "core/engine/helptopics.h"
#include "core/engine/settingkeys.h"
#include "core/helptopic.h"
#include "core/msgbox.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "mainwindow/commandrules.h"
#include "mainwindow/frmwallpaper.h"
#include "mainwindow/mditagforge.h"
#include "mainwindow/netcheck.h"
#include "mainwindow/registration.h"
#include "mainwindow/toolbarcustomize.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace tf {
namespace {

// Addresses of the Help menu's online items.
const char* const kHomePage = "https://www.w3.org/";
const char* const kContactPage = "https://www.w3.org/Consortium/contact";
const char* const kTutorialPage = "https://developer.mozilla.org/en-US/docs/Learn/HTML";

MDITagforge* frame() {
    return MDITagforge::instance();
}

// Only sub-windows that hold a document window count, in creation order, so Minimize, Maximize and
// Close All leave any other MDI window alone; empty when there is no frame.
QList<QMdiSubWindow*> documentSubWindows() {
    QList<QMdiSubWindow*> out;
    if (!frame()) return out;
    for (QMdiSubWindow* sub : frame()->mdiArea()->subWindowList(QMdiArea::CreationOrder))
        if (qobject_cast<frmTemplate*>(sub->widget())) out << sub;
    return out;
}

void maximizeActiveDocument() {
    // Puts the active document back to maximised after a layout change; a document that is not
    // inside a sub-window is left as it is.
    if (frmTemplate* doc = ActiveDocumentWindow())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(doc->parentWidget())) sub->showMaximized();
}

// ---- window arrangement

void tile(bool horizontally) {
    // Shares the viewport out in equal bands among the visible, non-minimised sub-windows; the
    // list is in stacking order, so reading it from the end gives the active window the first
    // band.
    QMdiArea* area = frame()->mdiArea();
    QList<QMdiSubWindow*> subs;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
        if (!sub->isMinimized() && sub->isVisible()) subs << sub;
    if (subs.isEmpty()) return;
    const QRect r = area->viewport()->rect();
    const int n = subs.size();
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* sub = subs[n - 1 - i]; // the active window takes the first place
        sub->showNormal();
        if (horizontally) {
            const int h = r.height() / n;
            // The last band takes the remainder of the division: a viewport 500 high with 3
            // windows gives bands of 166, 166 and 168.
            sub->setGeometry(0, i * h, r.width(), i == n - 1 ? r.height() - i * h : h);
        } else {
            const int w = r.width() / n;
            sub->setGeometry(i * w, 0, i == n - 1 ? r.width() - i * w : w, r.height());
        }
    }
}

// Staggered windows, each one title bar lower and to the right of the one beneath it,
// sized so that the last one still fits the area (never less than half of it).
void cascade() {
    QMdiArea* area = frame()->mdiArea();
    QList<QMdiSubWindow*> subs;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
        if (!sub->isMinimized() && sub->isVisible()) subs << sub;
    if (subs.isEmpty()) return;
    const QRect r = area->viewport()->rect();
    // The stagger step is the title-bar height plus 4 pixels, and never less than 16.
    const int step =
        qMax(16, subs[0]->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, subs[0]) + 4);
    const int n = subs.size();
    const int w = qMax(r.width() / 2, r.width() - step * (n - 1));
    const int h = qMax(r.height() / 2, r.height() - step * (n - 1));
    // Room is how many offsets fit before a window would leave the area, and windows past it wrap
    // back to the corner. An 800x600 viewport with step 30 and 20 windows gives w 400, h 300 and
    // room min(400,300)/30+1 = 11, so the twelfth window starts at 0,0 again.
    const int room = qMax(1, qMin(r.width() - w, r.height() - h) / step + 1);
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* sub = subs[i]; // from the bottom up: the active window ends on top
        sub->showNormal();
        const int k = i % room;
        sub->setGeometry(k * step, k * step, w, h);
        // Raising in bottom-up order leaves the active window on top.
        sub->raise();
    }
}

// ---- view toggles

void toggleToolbar(const char* item, const char* toolbar) {
    // The menu check is flipped by hand and the toolbar's visibility follows it; the toolbar
    // order, the maximised document, the backdrop and the managers are then redone because the
    // document area changed size.
    QAction* a = frame()->action(item);
    a->setChecked(!a->isChecked());
    frame()->toolbar(toolbar)->setVisible(a->isChecked());
    frame()->SetToolbarOrder();
    maximizeActiveDocument();
    frame()->Wallpaper()->FitToArea();
    frame()->ResizeManagers();
}

// ---- clipboard

void copyOrCut(bool cut, bool fromMenu) {
    TxtFile* editor = ActiveEditor();
    if (!editor) return;
    QClipboard* clip = QGuiApplication::clipboard();
    clip->clear();
    // The clipboard gets the selection as plain text, so an empty selection still replaces its
    // contents with empty text.
    clip->setText(editor->SelText());
    if (cut) editor->SetSelText(QString());
    // The frame's rules are told whether the copy came from the menu or from a button.
    frame()->Rules()->ClipboardFilled(fromMenu);
}

void selectAll() {
    TxtFile* editor = ActiveEditor();
    if (!editor) return;
    // Focus comes first so that the selection shows in the editor; the selection then runs from 0
    // over the whole text length.
    editor->setFocus();
    editor->SetSelStart(0);
    editor->SetSelLength(editor->TextLength());
}

// Sends a press and then a release synchronously through sendEvent, so the target handles the key
// as if it had been typed.
void sendKey(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// ---- recent files

QString fileNameOf(const QString& path) {
    // Both helpers split at the last native separator only; a path with none is returned whole by
    // each. With '/' as the separator, "dir/page.html" gives "page.html" and "dir".
    const int i = path.lastIndexOf(QDir::separator());
    return i < 0 ? path : path.mid(i + 1);
}
QString folderOf(const QString& path) {
    const int i = path.lastIndexOf(QDir::separator());
    return i < 0 ? path : path.left(i);
}

void openRecentFile(int index) {
    // Recent-file keys are numbered from 1, so menu index 0 reads key 1. An empty key does
    // nothing, and a path that is not an existing file shows the not-found message instead.
    const QString path = ReadKey(key::RecentFile(index + 1));
    if (path.isEmpty()) return;
    if (QFileInfo(path).isFile()) {
        OpenDocument(path);
        return;
    }
    MsgBox("Could not find the file '" + fileNameOf(path) + "' in directory " + "'" +
               folderOf(path) + "'." + "\r\n" + "\r\n" + "Make sure that the" +
               " file exists, is in the correct location, and is not in use.",
           Msg::OKOnly | Msg::Exclamation, "File Not Found");
}

// ---- help

void showHelp(const QString& file) {
    // CancelError is forced on so that a cancelled help request arrives as a Failure, which is
    // swallowed here. Any other failure puts the caller's flag back and is rethrown, and the
    // normal path puts it back as well.
    CommonDialog& dlg = CommonDialog1();
    const bool cancelError = dlg.CancelError;
    dlg.HelpFile = file;
    dlg.HelpCommand = 9;
    dlg.Flags = 3;
    dlg.CancelError = true;
    try {
        dlg.ShowHelp();
    } catch (const Failure& f) {
        if (f.number != Err::CancelError) {
            dlg.CancelError = cancelError;
            throw;
        }
    }
    dlg.CancelError = cancelError;
}

QString helpPage(const QString& name) {
    // Joins the help folder and the page name with the native separator.
    return HelpFolder + QDir::separator() + name;
}

// ---- colouring switch

void coloringSwitch() {
    // The current caption decides, compared in lower case with '&' removed. "Turn Off All Tag
    // Coloring" writes "0" to all three colouring keys and changes the caption to Turn On; any
    // other caption writes "1".
    QAction* item = frame()->action(cmd::mnuTagColoringOnItem);
    QString caption = item->text();
    caption.remove('&');
    const bool turnOff = caption.toLower() == "turn off all tag coloring";
    const QString value = turnOff ? "0" : "1";
    WriteKey(key::ColorInsertedTags, value);
    WriteKey(key::ColorTagsOnOpen, value);
    WriteKey(key::ColorTypedTags, value);
    item->setText(turnOff ? "&Turn On All Tag Coloring" : "&Turn Off All Tag Coloring");
    ShowHint(turnOff ? "Tag coloring off." : "Tag coloring on.");
}

// ---- toolbar pop-up

QString toolbarOfCaption(const QString& caption) {
    // The substrings are tested in order, "standard" before "main" before "tag", so a caption that
    // holds two of them takes the earlier one; no match gives an empty name, and both callers then
    // do nothing.
    const QString c = caption.toLower();
    if (c.contains("standard")) return bar::ToolbarStandard;
    if (c.contains("main")) return bar::ToolbarMain;
    if (c.contains("tag")) return bar::ToolbarTags;
    return QString();
}

void hideToolbarFromMenu() {
    const QString toolbar = toolbarOfCaption(frame()->action(cmd::mnuHideItem)->text());
    if (toolbar.isEmpty()) return;
    // The View menu item that belongs to that toolbar, so its check follows the hide.
    const char* item = toolbar == bar::ToolbarStandard ? cmd::mnuStandardToolbarItem
                       : toolbar == bar::ToolbarMain   ? cmd::mnuSecondaryToolbarItem
                                                       : cmd::mnuTagToolbarItem;
    frame()->toolbar(toolbar)->hide();
    frame()->action(item)->setChecked(false);
}

void changeToolbarFromMenu() {
    const QString caption = frame()->action(cmd::mnuChangeItem)->text();
    const QString toolbar = toolbarOfCaption(caption);
    if (toolbar.isEmpty()) return;
    // open() keeps the dialog non-modal and it deletes itself when closed; the toolbar is rebuilt
    // only when the dialog is accepted, and the lambda holds its own copy of the name.
    auto* dlg = new ToolbarCustomize(toolbar, caption, frame());
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dlg, &QDialog::accepted, frame(),
                     [toolbar] { frame()->RebuildToolbar(toolbar); });
    dlg->open();
}

} // namespace
// Binds each command name to its action; the commands registered with an empty lambda stay present
// and do nothing.
void RegisterFrameCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuCascadeItem, [] { cascade(); });
    commands.Register(cmd::mnuTileHorizontalItem, [] { tile(true); });
    commands.Register(cmd::mnuTileVerticalItem, [] { tile(false); });
    commands.Register(cmd::mnuArrangeIconsItem, [] {});
    commands.Register(cmd::mnuMinimizeAllItem, [] {
        for (QMdiSubWindow* sub : documentSubWindows())
            sub->showMinimized();
    });
    commands.Register(cmd::mnuMaximizeAllItem, [] {
        for (QMdiSubWindow* sub : documentSubWindows())
            sub->showMaximized();
    });
    // Last to first; each document asks about its changes with its window in front.
    commands.Register(cmd::mnuCloseAllItem, [] {
        const auto subs = documentSubWindows();
        for (int i = subs.size() - 1; i >= 0; --i)
            subs[i]->close();
    });
    commands.Register(cmd::mnuCloseItem, [] {
        // Acts on the active sub-window whatever it holds; nothing happens when no sub-window is
        // active.
        if (auto* sub = frame()->mdiArea()->activeSubWindow()) sub->close();
    });
    commands.Register(cmd::mnuExitItem, [] { frame()->close(); });
    // Toggles the left pane in the same way as toggleToolbar, but without reordering the toolbars
    // or resizing the managers.
    commands.Register(cmd::mnuFileListBoxItem, [] {
        QAction* a = frame()->action(cmd::mnuFileListBoxItem);
        a->setChecked(!a->isChecked());
        frame()->LeftPane()->setVisible(a->isChecked());
        maximizeActiveDocument();
        frame()->Wallpaper()->FitToArea();
    });
    commands.Register(cmd::mnuStatusBarItem, [] {
        QAction* a = frame()->action(cmd::mnuStatusBarItem);
        a->setChecked(!a->isChecked());
        frame()->statusBar()->setVisible(a->isChecked());
        frame()->Wallpaper()->FitToArea();
        frame()->ResizeManagers();
    });
    commands.Register(cmd::mnuSecondaryToolbarItem,
                      [] { toggleToolbar(cmd::mnuSecondaryToolbarItem, bar::ToolbarMain); });
    commands.Register(cmd::mnuStandardToolbarItem,
                      [] { toggleToolbar(cmd::mnuStandardToolbarItem, bar::ToolbarStandard); });
    commands.Register(cmd::mnuTagToolbarItem,
                      [] { toggleToolbar(cmd::mnuTagToolbarItem, bar::ToolbarTags); });
    commands.Register(cmd::mnuFullScreenItem, [] { frame()->DoFullScreenEdit(); });
    commands.Register(cmd::mnuCopyItem, [] { copyOrCut(false, true); });
    commands.Register(cmd::mnuCutItem, [] { copyOrCut(true, true); });
    commands.Register(btn::Copy, [] { copyOrCut(false, false); });
    commands.Register(btn::Cut, [] { copyOrCut(true, false); });
    commands.Register(cmd::mnuDeleteItem, [] {
        if (TxtFile* e = ActiveEditor()) e->SetSelText(QString());
    });
    commands.Register(cmd::mnuPasteItem, [] { PasteIntoDocument(); });
    // The Cut and Copy buttons follow the selection made (the frame's rules).
    commands.Register(cmd::mnuSelectAllItem, [] { selectAll(); });
    commands.Register(cmd::mnuSelectAll2Item, [] { selectAll(); });
    commands.Register(cmd::mnuUndo2Item, [] {
        if (TxtFile* e = ActiveEditor()) {
            e->setFocus();
            // The editor takes the focus first, then gets a synthetic Ctrl+Z whose text is the
            // matching control character.
            sendKey(e, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
        }
    });
    // Five recent-file items, and item i reads key i+1.
    commands.Register(cmd::mnuRecentFile[0], [] { openRecentFile(0); });
    commands.Register(cmd::mnuRecentFile[1], [] { openRecentFile(1); });
    commands.Register(cmd::mnuRecentFile[2], [] { openRecentFile(2); });
    commands.Register(cmd::mnuRecentFile[3], [] { openRecentFile(3); });
    commands.Register(cmd::mnuRecentFile[4], [] { openRecentFile(4); });
    commands.Register(cmd::mnuPropItem, [] {
        // A document whose FullPath is empty shows nothing, since ShowFileProperties refuses an
        // empty path.
        if (frmTemplate* doc = ActiveDocumentWindow()) ShowFileProperties(doc->FullPath(), frame());
    });
    commands.Register(cmd::mnuContentsItem, [] {
        // The process's current folder becomes the help folder first, so relative paths resolve
        // against it.
        QDir::setCurrent(HelpFolder);
        showHelp(HelpFile);
    });
    commands.Register(cmd::mnuHTMLHelpItem, [] { showHelp(helpPage("html.html")); });
    commands.Register(btn::HTMLHelp, [] { showHelp(helpPage("html.html")); });
    commands.Register(cmd::mnuContextSensitiveItem, [] {
        // The help of the pane that has the keyboard, else the editor's.
        QWidget* focus = QApplication::focusWidget();
        // True only when the focus widget exists, a pane of that object name exists and the pane
        // contains the focus widget.
        const auto within = [focus](const char* name) {
            QWidget* pane = frame()->findChild<QWidget*>(name);
            return focus && pane && pane->isAncestorOf(focus);
        };
        if (within("FileManagerPane")) {
            ShowHelpTopic(FileManagerTopic);
        } else if (within("TagManagerPane")) {
            ShowHelpTopic(TagManagerTopic);
        } else if (TxtFile* e = ActiveEditor()) {
            e->setFocus();
            ShowHelpTopic(EditorTopic);
        } else {
            ShowHelpTopic(ContentsTopic);
        }
    });
    commands.Register(cmd::mnuXKRHome, [] { OpenOnlineAddress(kHomePage); });
    commands.Register(cmd::mnuContactItem, [] { OpenOnlineAddress(kContactPage); });
    commands.Register(cmd::mnuHTMLTutorialItem, [] { OpenOnlineAddress(kTutorialPage); });
    commands.Register(cmd::mnuTagColoringOnItem, [] { coloringSwitch(); });
    commands.Register(cmd::mnuHideItem, [] { hideToolbarFromMenu(); });
    commands.Register(cmd::mnuChangeItem, [] { changeToolbarFromMenu(); });
    // "Standard toolbar help..." and the like: the main window's page, toolbars included.
    commands.Register(cmd::mnuHelpToolbarItem, [] { ShowHelpTopic(MainWindowTopic); });
    // Items the menus keep hidden: they carry no action of their own ("Sa&ve All" under
    // File, "T&ags..." under Insert, whose keys F6 and F7 belong to the quick tags).
    commands.Register(cmd::mnuSaveAllItem, [] {});
    commands.Register(cmd::mnuTagsItem, [] {});
}

} // namespace tf
