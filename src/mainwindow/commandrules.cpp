/*
 * Sets the enabled, visible and tool-tip state of the frame's actions, buttons, toolbars and Tag
 * Manager widgets. It reacts to the document table's signals, to each open window's content,
 * selection, line and focus signals, to menus opening and closing, and to the command registry.
 * The per-menu rules run first in PrepareMenu, and ApplyAvailability runs last, so a command
 * without a handler ends disabled. MarkUnavailable keeps that mark even when a later rule
 * re-enables the action, and it keeps the action's real tool tip in a dynamic property until the
 * mark is cleared.
 */
#include "mainwindow/commandrules.h"

#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/appglobals.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "mainwindow/actiontable.h"
#include "mainwindow/launcher.h"
#include "mainwindow/mditagforge.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>

namespace tf {
namespace {
// Dynamic property holding the mark; MarkUnavailable's enabledChanged handler and
// IsMarkedUnavailable read it.
const char* const kUnavailableProp = "tfUnavailable";

// A definition counts as available when a handler is registered under its own name or under the
// name commandName() returns.
bool commandAvailable(const ActionDef& d) {
    return HasCommand(d.name) || HasCommand(d.commandName());
}

// A clipboard without text gives an empty string here, so it counts as nothing to paste.
bool clipboardHasText() {
    return !QGuiApplication::clipboard()->text().isEmpty();
}

// These helpers take the window that may be null when no document is current, and they answer
// false for null.
bool untitled(frmTemplate* w) {
    return w && w->IsUntitled();
}

bool hasSelection(frmTemplate* w) {
    return w && w->HasSelection();
}

bool hasText(frmTemplate* w) {
    return w && w->HasText();
}

// Format Page has something to lay out: the page holds a "<" and a ">" (read in the
// editor's own bytes, so a huge page costs no copy).
bool hasTags(frmTemplate* w) {
    if (!w) return false;
    const QByteArrayView bytes = w->txtFile->Utf8Text();
    // Only the presence of both characters is checked, not their order, so a page holding just ">
    // <" also enables Format Page.
    return bytes.contains('<') && bytes.contains('>');
}
} // namespace

void CommandRules::MarkUnavailable(QAction* a, bool unavailable) {
    // The previous state of the mark decides whether the real tool tip still needs saving.
    const bool marked = a->property(kUnavailableProp).toBool();
    if (unavailable) {
        // The tool tip is saved only on the first marking. A second call would otherwise overwrite
        // it with the unavailable text.
        if (!marked) a->setProperty("tfToolTip", a->toolTip());
        // The tfGuarded property makes sure the enabledChanged handler is connected once per
        // action, however often the action is marked.
        if (!a->property("tfGuarded").toBool()) {
            // Rules that enable an item by the document's state (a page with text enables
            // Print...) must not wake a command that is not there.
            a->setProperty("tfGuarded", true);
            // The action itself is the context object, so the connection goes away with the
            // action. Calling setEnabled(false) inside the handler emits again with false, which
            // the handler ignores, so it does not loop.
            QObject::connect(a, &QAction::enabledChanged, a, [a](bool on) {
                if (on && a->property(kUnavailableProp).toBool()) a->setEnabled(false);
            });
        }
        a->setProperty(kUnavailableProp, true);
        a->setEnabled(false);
        a->setToolTip(UnavailableText);
    } else if (marked) {
        a->setProperty(kUnavailableProp, false);
        // The action is enabled unconditionally here; the document rules set it again on their
        // next run.
        a->setEnabled(true);
        a->setToolTip(a->property("tfToolTip").toString());
    }
}

bool CommandRules::IsMarkedUnavailable(const QAction* a) {
    return a->property(kUnavailableProp).toBool();
}

// The object is parented to the frame, so it is destroyed with it.
CommandRules::CommandRules(MDITagforge* frame) : QObject(frame), m_frame(frame) {
    DocumentTable* table = Documents();
    connect(table, &DocumentTable::Opened, this, &CommandRules::documentOpened);
    connect(table, &DocumentTable::Activated, this, &CommandRules::documentActivated);
    connect(table, &DocumentTable::Deactivated, this, &CommandRules::documentDeactivated);
    connect(table, &DocumentTable::Closed, this, &CommandRules::documentClosed);
    // The limit disables New Blank; documentClosed re-enables it once the count drops below
    // MaxOpenDocuments.
    connect(table, &DocumentTable::LimitReached, this,
            [this] { m_frame->action(cmd::mnuNewBlankItem)->setEnabled(false); });
}

frmTemplate* CommandRules::currentDocument() const {
    if (QMdiSubWindow* sub = m_frame->mdiArea()->currentSubWindow()) {
        // qobject_cast gives null for a child window of another kind, and currentDocument then
        // returns null.
        auto* w = qobject_cast<frmTemplate*>(sub->widget());
        // A window that is closing has left the table already.
        return w && DocumentWindow(w->Slot()) == w ? w : nullptr;
    }
    // With no current child window, the answer falls back to the table's active document.
    return ActiveDocumentWindow();
}

// ---------------------------------------------------------------- availability

void CommandRules::RefreshAvailability() {
    // Buttons are marked one by one. A Menu entry is handled by walking its actions. Entries of
    // any other kind are reached only through their menu.
    for (const ActionDef& d : ActionTable()) {
        if (d.kind == ActionDef::Button)
            MarkUnavailable(m_frame->button(d.parent, d.name), !commandAvailable(d));
        else if (d.kind == ActionDef::Menu)
            ApplyAvailability(m_frame->menu(d.name));
    }
}

void CommandRules::ApplyAvailability(QMenu* m) {
    for (QAction* a : m->actions()) {
        // Separators and entries that open a submenu are skipped here.
        if (a->isSeparator() || a->menu()) continue;
        // Actions are matched to their definitions by objectName. An action with no definition, or
        // with one that is not an Item, keeps its state.
        const ActionDef* d = FindActionDef(a->objectName());
        if (d && d->kind == ActionDef::Item) MarkUnavailable(a, !commandAvailable(*d));
    }
}

// ---------------------------------------------------------------- keyboard

void CommandRules::ApplyKeyboardState() {
    // This uses currentDocument, so while a non-document window is current, all five shortcut
    // items are disabled.
    frmTemplate* doc = currentDocument();
    // Ctrl+S saves (asking for a name when needed) whenever a document window is active.
    m_frame->action(cmd::mnuSaveItem)->setEnabled(doc);
    const bool selection = hasSelection(doc);
    m_frame->action(cmd::mnuCopyItem)->setEnabled(selection);
    m_frame->action(cmd::mnuCutItem)->setEnabled(selection);
    const bool text = hasText(doc);
    m_frame->action(cmd::mnuPrintItem)->setEnabled(text);
    m_frame->action(cmd::mnuFindItem)->setEnabled(text);
}

// PrepareMenu may have set Copy, Cut and the other shortcut items differently, so they are
// recomputed from the current document.
void CommandRules::MenuClosed() {
    ApplyKeyboardState();
}

// ---------------------------------------------------------------- documents

void CommandRules::documentOpened(frmTemplate* w) {
    // A content change can also change the selection, so it runs both rules. A selection change
    // runs only the cut/copy rule. The lambdas capture w, and Qt drops the connections when w is
    // destroyed.
    connect(w, &frmTemplate::ContentChanged, this, [this, w] {
        cutCopyRule(w);
        contentRule(w);
    });
    connect(w, &frmTemplate::SelectionChanged, this, [this, w] { cutCopyRule(w); });
    connect(w, &frmTemplate::LineChanged, this,
            [this](int line) { m_frame->setPanelText(4, "Line: " + QString::number(line)); });
    // On focus, the content rule is re-run, so the toolbar buttons follow whichever window was
    // focused last.
    connect(w, &frmTemplate::FocusGained, this, [this, w] { contentRule(w); });

    // The rule is applied at once, without waiting for the window's first signal.
    contentRule(w);
    // A toolbar is shown only when its View toggle is checked and full-screen editing is off. For
    // example, with the Tag toolbar checked in full-screen mode, it stays hidden.
    const bool fullScreen = m_frame->FullScreenEdit();
    m_frame->toolbar(bar::ToolbarStandard)
        ->setVisible(m_frame->action(cmd::mnuStandardToolbarItem)->isChecked() && !fullScreen);
    m_frame->toolbar(bar::ToolbarMain)
        ->setVisible(m_frame->action(cmd::mnuSecondaryToolbarItem)->isChecked() && !fullScreen);
    m_frame->toolbar(bar::ToolbarTags)
        ->setVisible(m_frame->action(cmd::mnuTagToolbarItem)->isChecked() && !fullScreen);
    setTagManagerEnabled(true);
    // These menus are the ones noDocumentState hides.
    for (const char* name :
         {cmd::mnuView, cmd::mnuWindow, cmd::mnuTools, cmd::mnuInsert, cmd::mnuEdit, cmd::mnuTags})
        m_frame->action(name)->setVisible(true);
    for (const char* name : {cmd::mnuQuick, cmd::mnuOptionsItem, cmd::mnuCloseItem})
        m_frame->action(name)->setEnabled(true);
    // Passing true updates the Paste menu item as well as the button.
    pasteRule(true);
}

void CommandRules::documentActivated(frmTemplate* w) {
    for (const char* name : {bar::ToolbarStandard, bar::ToolbarMain, bar::ToolbarTags})
        m_frame->toolbar(name)->setEnabled(true);
    // TreeViewTags is found by object name; when it is absent, the step is skipped.
    if (QWidget* tree = m_frame->findChild<QWidget*>("TreeViewTags")) tree->setEnabled(true);
    cutCopyRule(w);
    ApplyKeyboardState();
}

// Only the two toolbar buttons are turned off; the Copy and Cut menu items keep their state.
void CommandRules::documentDeactivated() {
    m_frame->button(btn::Cut)->setEnabled(false);
    m_frame->button(btn::Copy)->setEnabled(false);
}

// The argument is the number of documents still open after the close.
void CommandRules::documentClosed(int remaining) {
    if (remaining <= 0) noDocumentState();
    m_frame->button(btn::Cut)->setEnabled(false);
    m_frame->button(btn::Copy)->setEnabled(false);
    // Below the limit, New Blank comes back, undoing LimitReached. For example, after closing one
    // document at the limit, it is enabled again.
    if (remaining < MaxOpenDocuments) m_frame->action(cmd::mnuNewBlankItem)->setEnabled(true);
}

// The frame with no document: the editing menus and commands go away.
void CommandRules::noDocumentState() {
    m_frame->action(cmd::mnuOptionsItem)->setEnabled(false);
    for (const char* name :
         {cmd::mnuInsert, cmd::mnuEdit, cmd::mnuWindow, cmd::mnuTags, cmd::mnuView, cmd::mnuTools})
        m_frame->action(name)->setVisible(false);
    for (const char* name :
         {cmd::mnuCloseItem, cmd::mnuSaveItem, cmd::mnuSaveAsItem, cmd::mnuPrintItem,
          cmd::mnuPrintSetupItem, cmd::mnuPrintPreviewItem, cmd::mnuPropItem, cmd::mnuCloseAllItem,
          cmd::mnuSaveAllItem, cmd::mnuQuick})
        m_frame->action(name)->setEnabled(false);
    // The standard toolbar stays visible; only the Tags and Main bars are hidden.
    m_frame->toolbar(bar::ToolbarTags)->hide();
    m_frame->toolbar(bar::ToolbarMain)->hide();
    for (const char* key : {btn::Save, btn::Print, btn::Cut, btn::Copy, btn::Paste, btn::Find})
        m_frame->button(key)->setEnabled(false);
    setTagManagerEnabled(false);
    // Panel 4 is the one that LineChanged fills with "Line: n".
    m_frame->setPanelText(4, QString());
    m_frame->ResizeManagers();
    ShowHint(QString());
}

void CommandRules::ShowDocumentMenus() {
    // Edit and View stay hidden here, unlike in documentOpened.
    for (const char* name : {cmd::mnuTools, cmd::mnuInsert, cmd::mnuTags, cmd::mnuWindow})
        m_frame->action(name)->setVisible(true);
    for (const char* name :
         {cmd::mnuOptionsItem, cmd::mnuQuick, cmd::mnuPrintSetupItem, cmd::mnuCloseAllItem})
        m_frame->action(name)->setEnabled(true);
}

void CommandRules::setTagManagerEnabled(bool on) {
    for (const char* name : {"TreeViewTags", "btnTreeHelp", "btnTreeAttr"})
        if (auto* w = m_frame->findChild<QWidget*>(name)) w->setEnabled(on);
}

// Cut and Copy buttons follow the selection.
void CommandRules::cutCopyRule(frmTemplate* w) {
    const bool on = hasSelection(w);
    m_frame->button(btn::Cut)->setEnabled(on);
    m_frame->button(btn::Copy)->setEnabled(on);
}

// Print, Find and Save follow whether the document holds text.
void CommandRules::contentRule(frmTemplate* w) {
    const bool on = hasText(w);
    // Only the Save button follows the text. The Save menu item follows whether a document is
    // current, in ApplyKeyboardState.
    for (const char* key : {btn::Print, btn::Find, btn::Save})
        m_frame->button(key)->setEnabled(on);
    for (const char* name : {cmd::mnuSaveAsItem, cmd::mnuPrintItem, cmd::mnuPrintSetupItem,
                             cmd::mnuPrintPreviewItem, cmd::mnuFindItem})
        m_frame->action(name)->setEnabled(on);
}

// BeforeToolbarHint passes false, so only the button changes there.
void CommandRules::pasteRule(bool alsoMenuItem) {
    const bool paste = clipboardHasText();
    m_frame->button(btn::Paste)->setEnabled(paste);
    if (alsoMenuItem) m_frame->action(cmd::mnuPasteItem)->setEnabled(paste);
}

// The clipboard is not read here; the caller reports that copy or cut just filled it.
void CommandRules::ClipboardFilled(bool fromMenu) {
    m_frame->button(btn::Paste)->setEnabled(true);
    if (fromMenu) {
        m_frame->action(cmd::mnuPasteItem)->setEnabled(true);
        m_frame->action(cmd::mnuPaste2Item)->setEnabled(true);
    }
}

void CommandRules::BeforeToolbarHint(const QString& toolbar) {
    if (toolbar == QLatin1String(bar::ToolbarStandard)) pasteRule(false);
    // This can only turn Copy off, when Cut is disabled; it never turns Copy on.
    if (toolbar == QLatin1String(bar::ToolbarMain) && !m_frame->button(btn::Cut)->isEnabled())
        m_frame->button(btn::Copy)->setEnabled(false);
}

// ---------------------------------------------------------------- menus

void CommandRules::PrepareMenu(const QString& name) {
    QMenu* m = m_frame->menu(name);
    // The table's active document is used here, not currentDocument.
    frmTemplate* doc = ActiveDocumentWindow();
    // The hint stays while one of the two invisible menus opens; every other menu clears it.
    if (name != QLatin1String(cmd::mnuInvisibleText) && name != QLatin1String(cmd::mnuInvisibleBar))
        ShowHint(QString());
    static const QStringList focusing = {cmd::mnuEdit, cmd::mnuView, cmd::mnuTags, cmd::mnuTools,
                                         cmd::mnuWindow};
    // For these menus, when no widget has the focus, the editor of the active document gets it.
    if (focusing.contains(name) && doc && !QApplication::focusWidget()) doc->FocusEditor();

    const bool selection = hasSelection(doc);
    if (name == QLatin1String(cmd::mnuFile)) {
        // The five launcher captions are refreshed each time File opens.
        for (int i = 0; i < 5; ++i)
            m_frame->action(cmd::submnuAppItem[i])->setText(LauncherCaption(i));
        // With no document open, the File menu keeps its launcher captions only.
        if (AnyDocumentOpen()) prepareFileMenu(doc);
    } else if (name == QLatin1String(cmd::mnuEdit)) {
        pasteRule(true);
        m_frame->action(cmd::mnuCopyItem)->setEnabled(selection);
        m_frame->action(cmd::mnuCutItem)->setEnabled(selection);
        m_frame->action(cmd::mnuDeleteItem)->setEnabled(selection);
    } else if (name == QLatin1String(cmd::mnuTags)) {
        // The whole text is copied here, unlike hasTags, which reads the editor's bytes. A page "a
        // < b" has no '>', so the three items are disabled.
        const QString text = doc ? doc->Text() : QString();
        const bool tags = text.contains('<') && text.contains('>');
        m_frame->action(cmd::mnuColorTags)->setEnabled(tags);
        m_frame->action(cmd::mnuUpperCaseItem)->setEnabled(tags);
        m_frame->action(cmd::mnuLowerCaseItem)->setEnabled(tags);
    } else if (name == QLatin1String(cmd::mnuTools)) {
        m_frame->action(cmd::mnuFormatPageItem)->setEnabled(hasTags(doc));
    } else if (name == QLatin1String(cmd::mnuWindow)) {
        m_frame->FillWindowList(m);
    } else if (name == QLatin1String(cmd::mnuInvisibleText)) {
        const bool paste = clipboardHasText();
        m_frame->action(cmd::mnuPaste2Item)->setEnabled(paste);
        m_frame->button(btn::Paste)->setEnabled(paste);
        m_frame->action(cmd::mnuCopy2Item)->setEnabled(selection);
        m_frame->action(cmd::mnuCut2Item)->setEnabled(selection);
        // An untitled document turns this Save item into Save As.
        m_frame->action(cmd::mnuSave2Item)->setText(untitled(doc) ? "Sav&e As..." : "&Save");
        m_frame->action(cmd::mnuFormatPage2Item)->setEnabled(hasTags(doc));
    }
    // A command nobody performs yet stays disabled whatever the rules above say.
    ApplyAvailability(m);
}

void CommandRules::prepareFileMenu(frmTemplate* doc) {
    m_frame->action(cmd::mnuCloseItem)->setEnabled(true);
    QMdiSubWindow* sub = m_frame->mdiArea()->activeSubWindow();
    // A non-document child window disables both save items and skips the rest.
    if (sub && !qobject_cast<frmTemplate*>(sub->widget())) {
        // Another kind of window (the internal browser) is active.
        m_frame->action(cmd::mnuSaveItem)->setEnabled(false);
        m_frame->action(cmd::mnuSaveAsItem)->setEnabled(false);
        return;
    }
    // An untitled document disables the Save menu item, although ApplyKeyboardState keeps Ctrl+S
    // enabled for it.
    m_frame->action(cmd::mnuSaveItem)->setEnabled(!untitled(doc));
    m_frame->action(cmd::mnuSaveAsItem)->setEnabled(true);
    m_frame->action(cmd::mnuPropItem)->setEnabled(!untitled(doc));
    // With a single document open, Close All and Save All are disabled.
    m_frame->action(cmd::mnuCloseAllItem)->setEnabled(OpenDocumentCount >= 2);
    m_frame->action(cmd::mnuSaveAllItem)->setEnabled(OpenDocumentCount >= 2);
}

} // namespace tf
