/*
 * Builds the program's main MDI frame from the action table: menus, four toolbars, the Tags and
 * Files left pane and a four-panel status bar, with every item kept by name in a lookup table.
 * Each menu or toolbar trigger goes through runGuarded to RunCommand, and CommandRules decides
 * which items are available. The frame keeps its caption in step with the maximised child window,
 * feeds key state into the CAPS and INS panels, and re-fits itself when a screen's work area
 * changes. Closing the frame closes documents first, and any refusal keeps the program running.
 */
#include "mainwindow/mditagforge.h"

#include "core/bugs.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/engine/appglobals.h"
#include "core/engine/errorreport.h"
#include "core/engine/failure.h"
#include "core/msgbox.h"
#include "core/startup.h"
#include "core/tagmanagerpane.h"
#include "core/toolbaricons.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "mainwindow/actiontable.h"
#include "mainwindow/commandrules.h"
#include "mainwindow/editorkeys.h"
#include "mainwindow/filemanagerpane.h"
#include "mainwindow/frmwallpaper.h"
#include "mainwindow/helpviewer.h"
#include "mainwindow/keystatewatcher.h"
#include "mainwindow/leftpanewidth.h"
#include "mainwindow/recentfiles.h"
#include "mainwindow/toolbarcustomize.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

namespace tf {
namespace {
// Set by the constructor and read through instance(); the destructor clears it only while it still
// points at the frame being destroyed.
MDITagforge* g_instance = nullptr;

// Runs a command as an event handler does: a cancelled common dialog ends it quietly,
// any other failure goes to the failure report.
// Where a command ran from decides what running out of memory says.
enum class OnMemory { Report, EditMenu, StandardBar };

void runGuarded(const QString& command, OnMemory onMemory = OnMemory::Report) {
    // The Edit menu's clipboard items and the standard toolbar each show their own message box;
    // every other source reports through ReportError with the standard out-of-memory description.
    const auto outOfMemory = [&] {
        if (onMemory == OnMemory::EditMenu)
            MsgBox(QString("You do not have enough memory to complete this operation.") +
                       "  Close open programs to increase memory.",
                   Msg::OKOnly | Msg::Critical, "Out of Memory");
        else if (onMemory == OnMemory::StandardBar)
            MsgBox(QString("Sorry, you do not have enough available memory") + "\r\n" +
                       "to complete this operation.",
                   Msg::OKOnly | Msg::Critical, "Insufficient Memory");
        else
            ReportError(Err::OutOfMemory, FailureDescription(Err::OutOfMemory), command);
    };
    // Only Failure and std::bad_alloc are caught here; any other exception leaves this function
    // unchanged.
    try {
        RunCommand(command);
    } catch (const Failure& f) {
        if (f.number == Err::CancelError) return;
        if (f.number == Err::OutOfMemory) return outOfMemory();
        ReportError(f.number, f.description, command);
    } catch (const std::bad_alloc&) {
        outOfMemory();
    }
}

OnMemory memoryRuleOf(const QString& item) {
    static const QStringList clipboardItems = {cmd::mnuCopyItem,  cmd::mnuCutItem,
                                               cmd::mnuPasteItem, cmd::mnuCopy2Item,
                                               cmd::mnuCut2Item,  cmd::mnuPaste2Item};
    // The list is built once; any name outside the six clipboard items, including an unknown one,
    // gets the plain report.
    return clipboardItems.contains(item) ? OnMemory::EditMenu : OnMemory::Report;
}

// A name the action table does not define: a programming error.
[[noreturn]] void unknownName(const char* kind, const QString& name) {
    const QString what = QString("The main window has no %1 named \"%2\"").arg(kind, name);
    // Q_ASSERT_X stops only builds without QT_NO_DEBUG; other builds throw, so action(), menu(),
    // button() and toolbar() never hand a null pointer back to their callers.
    Q_ASSERT_X(false, "MDITagforge", qPrintable(what));
    throw Failure(InternalErrorNumber, what, "MDITagforge");
}

QString frameCaption() {
    // watchCaption and refreshCaption compare titles against this text, so it must give the same
    // result on every call.
    return QString("XKR ") + AppTitle + " " + VersionText();
}

} // namespace

MDITagforge* MDITagforge::instance() {
    return g_instance;
}

MDITagforge::MDITagforge(QWidget* parent) : QMainWindow(parent) {
    // Set before anything is built, so code reached while building can already find the frame
    // through instance() and Frame().
    g_instance = this;
    SetFrame(this);
    setObjectName("MDITagforge");
    setWindowTitle(frameCaption());
    setWindowIcon(ToolbarIcon("view"));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName("MDIClient");
    m_mdi->setViewMode(QMdiArea::SubWindowView);
    m_mdi->setBackground(Qt::white);
    setCentralWidget(m_mdi);
    m_wallpaper = new frmWallpaper(m_mdi);
    m_wallpaper->installEventFilter(this); // clears the hint
    // Created before buildFrame because buildMenus connects each top-level menu's aboutToHide to
    // m_rules.
    m_rules = new CommandRules(this);
    buildFrame();
    watchCaption();
    SetHelpViewer([](const QString& file) { ShowHelpFile(file); });
    // Runs after buildFrame, because SetCapsLock and SetInsertMode write to status bar panels that
    // buildStatusBar creates.
    watchKeys();
    resize(1000, 700);
    // A file opened into a document window: the frame's one reaction, however it was
    // opened.
    connect(Documents(), &DocumentTable::FileOpened, this,
            [this](frmTemplate* w, const QString& path) { fileOpened(w, path); });
    // The areas registered their commands before the frame was built (WireProgram).
    CheckRegisteredCommands(RegisteredCommands());
    // Gives every item its starting availability once all menus, buttons and registered commands
    // exist.
    RefreshAvailability();
    // The desktop's display or work area changed.
    auto watchScreen = [this](QScreen* screen) {
        // Screens present at start are connected by the loop below, and screens plugged in later
        // through screenAdded, so any work area change re-fits the frame.
        connect(screen, &QScreen::availableGeometryChanged, this,
                [this] { SystemSettingsChanged(); });
    };
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, watchScreen);
}

void MDITagforge::RefreshAvailability() {
    m_rules->RefreshAvailability();
}

void MDITagforge::watchCaption() {
    // A maximised child window adds " - [its caption]" to the frame's caption as it found
    // it when first maximised. One maximised while the frame was hidden, or while another
    // child was maximised, found a caption already naming a document, and restores it
    // later, even once that document has another name or is gone. The frame keeps its
    // own caption followed by the maximised child's caption alone, and its own caption
    // when no child is maximised.
    connect(this, &QWidget::windowTitleChanged, this, [this](const QString& title) {
        // Setting the title emits this signal again, but the repeat then either lacks the " - ["
        // suffix or already equals base + shown, so it never loops.
        const QString base = frameCaption();
        if (!title.startsWith(base + " - [")) return;
        QString shown;
        for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
            const QString own = " - [" + sub->windowTitle() + "]";
            // The longest matching suffix among maximised children is kept. For example, "base -
            // [a.txt] - [b.txt]" with b.txt maximised becomes "base - [b.txt]"; if no maximised
            // child matches, the title becomes the bare base.
            if (sub->isMaximized() && title.endsWith(own) && own.size() > shown.size()) shown = own;
        }
        if (base + shown != title) setWindowTitle(base + shown);
    });
    connect(Documents(), &DocumentTable::Closed, this, [this](int remaining) {
        // Once the last document closes, the suffix of a vanished document would otherwise stay.
        if (remaining <= 0) setWindowTitle(frameCaption());
    });
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { refreshCaption(); });
}

void MDITagforge::refreshCaption() {
    QMdiSubWindow* sub = m_mdi->currentSubWindow();
    // Nothing happens while the frame is hidden; showEvent calls this again, so a child maximised
    // before the first show still gets its caption then.
    if (!isVisible() || !sub || !sub->isMaximized() || sub->windowTitle().isEmpty()) return;
    const QString wanted = frameCaption() + " - [" + sub->windowTitle() + "]";
    if (windowTitle() != wanted) setWindowTitle(wanted);
}

void MDITagforge::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The stored width is applied only on the first show, so hiding and showing again keeps
    // whatever width the user dragged the pane to.
    if (!m_paneSized) applyLeftPaneWidth();
    refreshCaption();
}

void MDITagforge::fileOpened(frmTemplate* w, const QString& path) {
    LayOutLeftPane();
    if (QMdiSubWindow* sub = w->SubWindow()) sub->showMaximized();
    // Files inside the temporary folder are opened normally but never enter the recent files list.
    if (!InTempFolder(path)) AddRecentFile(path);
}

void MDITagforge::AddRecentFile(const QString& path) {
    // The namespace qualifier is needed: an unqualified call inside the class would find this
    // member and recurse.
    tf::AddRecentFile(path);
}

void MDITagforge::SetItemChecked(const char* item, bool checked) {
    // An unknown item name throws through action() instead of being ignored.
    if (QAction* a = action(item)) a->setChecked(checked);
}

QRect MDITagforge::ToolbarButtonRect(const char* toolbarName, const char* key) const {
    QToolBar* bar = toolbar(toolbarName);
    QWidget* b = bar->widgetForAction(button(toolbarName, key));
    // Returns an empty rectangle when the key is not placed on the bar (no widget) or when the bar
    // or button is hidden; the rectangle is otherwise in global screen coordinates.
    if (!b || !bar->isVisible() || !b->isVisible()) return QRect();
    return QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
}

void MDITagforge::ReleaseEditorKeys(QsciScintilla* editor) {
    // The property marks each editor, so shortcuts are stripped only once per editor however often
    // this is called.
    if (editor->property("tfKeysReleased").toBool()) return;
    editor->setProperty("tfKeysReleased", true);
    // The editor claims the keys of its own commands (line cut, transpose, lower case...)
    // before the menus see them: the frame's shortcuts win.
    QsciCommandSet* set = editor->standardCommands();
    for (QAction* a : m_actions) {
        const QKeySequence key = a->shortcut();
        if (key.isEmpty()) continue;
        // Only the first chord of a shortcut is compared. Menus, submenus and separators in
        // m_actions have empty shortcuts and are skipped.
        const int code = key[0].toCombined();
        for (QsciCommand* c : set->commands()) {
            // For example, if a frame item uses Ctrl+L and one of the editor's commands is bound
            // to Ctrl+L, that command's key becomes 0 and the keystroke reaches the frame's item.
            if (c->key() == code) c->setKey(0);
            if (c->alternateKey() == code) c->setAlternateKey(0);
        }
    }
}

MDITagforge::~MDITagforge() {
    // Deleting the watcher first removes its application-wide event filter before the rest of the
    // frame goes away.
    delete m_keys;
    if (g_instance == this) g_instance = nullptr;
    if (Frame() == this) SetFrame(nullptr);
    // The document windows close with the frame's children: no rule follows them now.
    delete m_rules;
    m_rules = nullptr;
    // Drops the document table's connections to this frame, so signals the table sends while the
    // frame's children are destroyed reach none of its lambdas.
    Documents()->disconnect(this);
}

void MDITagforge::buildFrame() {
    buildMenus();
    buildToolbars();
    buildLeftPane();
    buildStatusBar();
    // Runs last: it looks up all four toolbars by name, and toolbar() throws for any not yet made.
    SetToolbarOrder();
}

// ---------------------------------------------------------------- menus

QAction* MDITagforge::createAction(const ActionDef& d) {
    auto* a = new QAction(d.fullCaption(), this);
    a->setObjectName(d.name);
    // A duplicate name in the table replaces the earlier entry in m_actions, so lookups reach the
    // last one defined.
    if (!d.shortcut.isEmpty()) a->setShortcut(QKeySequence(d.shortcut));
    if (d.flags & ActionDef::Checkable) {
        a->setCheckable(true);
        a->setChecked(d.flags & ActionDef::Checked);
    }
    if (d.flags & ActionDef::Hidden) a->setVisible(false);
    if (d.flags & ActionDef::Disabled) a->setEnabled(false);
    const QString name = d.name;
    const QString command = d.commandName();
    connect(a, &QAction::triggered, this, [a, name, command] {
        // The command owns the check mark of a toggle: undo the automatic flip.
        if (a->isCheckable()) a->setChecked(!a->isChecked());
        // A command registered under the item's own name takes precedence over the command name
        // the table derives.
        runGuarded(HasCommand(name) ? name : command, memoryRuleOf(name));
    });
    connect(a, &QAction::hovered, this, [this, a] {
        // Panel 1 is the wide message panel; items that are not marked unavailable leave its text
        // untouched.
        if (CommandRules::IsMarkedUnavailable(a)) setPanelText(1, CommandRules::UnavailableText);
    });
    m_actions.insert(d.name, a);
    return a;
}

void MDITagforge::buildMenus() {
    for (const ActionDef& d : ActionTable()) {
        // Buttons are built separately in buildToolbars.
        if (d.kind == ActionDef::Button) continue;
        if (d.kind == ActionDef::Menu) {
            QMenu* m = nullptr;
            // An empty parent puts the menu on the menu bar; "#" makes a menu on no bar that is
            // only ever shown by popup(). Both count as top level and are prepared as a whole each
            // time they open.
            if (d.parent.isEmpty()) {
                m = menuBar()->addMenu(d.caption);
            } else if (d.parent == "#") {
                m = new QMenu(d.caption, this);
            } else {
                // A submenu's parent must appear earlier in the table, since it is looked up in
                // m_menus here.
                m = m_menus.value(d.parent)->addMenu(d.caption);
            }
            m->setObjectName(d.name);
            m->setToolTipsVisible(true);
            m->menuAction()->setObjectName(d.name);
            m_menus.insert(d.name, m);
            // action(cmd::mnuEdit) is the menu's own item: hide or disable the whole menu.
            m_actions.insert(d.name, m->menuAction());
            const QString name = d.name;
            const bool topLevel = d.parent.isEmpty() || d.parent == "#";
            connect(m, &QMenu::aboutToShow, this, [this, name, topLevel, m] {
                if (topLevel)
                    PrepareMenu(name);
                else
                    m_rules->ApplyAvailability(m);
            });
            // What the open menu showed does not bind the keys once it is closed.
            if (topLevel) connect(m, &QMenu::aboutToHide, m_rules, &CommandRules::MenuClosed);
            continue;
        }
        QMenu* parent = m_menus.value(d.parent);
        // Items and separators whose parent menu is not yet recorded are skipped without a
        // message.
        if (!parent) continue;
        if (d.kind == ActionDef::Separator) {
            QAction* sep = parent->addSeparator();
            if (!d.name.isEmpty()) {
                sep->setObjectName(d.name);
                // Only named separators can later be found and toggled through action().
                m_actions.insert(d.name, sep);
            }
            if (d.flags & ActionDef::Hidden) sep->setVisible(false);
            continue;
        }
        parent->addAction(createAction(d));
    }
}

void MDITagforge::PrepareMenu(const QString& name) {
    m_rules->PrepareMenu(name);
}

void MDITagforge::FillWindowList(QMenu* window) {
    // The previous entries are deleted on every fill, which also removes them from the menu. For
    // example, two windows give "&1 a.txt" and "&2 b.txt", with the active one checked.
    qDeleteAll(m_windowList);
    m_windowList.clear();
    int n = 1;
    const auto subs = m_mdi->subWindowList();
    for (QMdiSubWindow* sub : subs) {
        QAction* a = new QAction(QString("&%1 %2").arg(n++).arg(sub->windowTitle()), window);
        a->setCheckable(true);
        a->setChecked(sub == m_mdi->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, sub] { m_mdi->setActiveSubWindow(sub); });
        window->addAction(a);
        m_windowList << a;
    }
    // The separator before the list shows only when at least one child window exists.
    action(cmd::sepWindowList)->setVisible(!subs.isEmpty());
}

void MDITagforge::ShowEditorContextMenu(const QPoint& globalPos) {
    menu(cmd::mnuInvisibleText)->popup(globalPos);
}

void MDITagforge::ShowToolbarMenu(QToolBar* bar, const QPoint& globalPos) {
    QString which = "standard";
    // Any bar other than the main and tag bars is called "standard"; the slim bar never asks,
    // since its context menu is prevented.
    if (bar == m_toolbars.value(bar::ToolbarMain))
        which = "main";
    else if (bar == m_toolbars.value(bar::ToolbarTags))
        which = "tag";
    const QString upper = which.left(1).toUpper() + which.mid(1);
    // The three items are shared by every toolbar's menu, so their texts are rewritten before each
    // popup. The tag bar, for example, gives "Hide tag toolbar", "Customize tag toolbar..." and
    // "Tag toolbar help...".
    action(cmd::mnuHideItem)->setText("Hide " + which + " toolbar");
    action(cmd::mnuChangeItem)->setText("Customize " + which + " toolbar...");
    action(cmd::mnuHelpToolbarItem)->setText(upper + " toolbar help...");
    menu(cmd::mnuInvisibleBar)->popup(globalPos);
}

// ---------------------------------------------------------------- toolbars

void MDITagforge::buildToolbars() {
    auto makeBar = [this](const QString& name, const QString& title) {
        auto* bar = new QToolBar(title, this);
        bar->setObjectName(name);
        // The bars stay fixed; only SetToolbarOrder places them, each on its own row.
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bar, &QToolBar::customContextMenuRequested, this,
                [this, bar](const QPoint& pos) { ShowToolbarMenu(bar, bar->mapToGlobal(pos)); });
        connect(bar, &QToolBar::actionTriggered, this,
                [this, bar](QAction* a) { onToolbarTriggered(bar, a); });
        m_toolbars.insert(name, bar);
        // The filter sees ChildPolished for each new button, and eventFilter then installs itself
        // on that button for its hint.
        bar->installEventFilter(this); // its buttons' hints
        return bar;
    };
    makeBar(bar::ToolbarStandard, "Standard")->setIconSize(QSize(24, 24));
    QToolBar* main = makeBar(bar::ToolbarMain, "Main");
    main->setIconSize(QSize(32, 32));
    main->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    makeBar(bar::ToolbarTags, "Tag")->setIconSize(QSize(24, 24));
    // The two-pixel slim bar is made outside makeBar, so it has no trigger, context menu or hint
    // handling of its own.
    auto* slim = new QToolBar(bar::picSlim, this);
    slim->setObjectName(bar::picSlim);
    slim->setMovable(false);
    slim->setFixedHeight(2);
    slim->setContextMenuPolicy(Qt::PreventContextMenu);
    m_toolbars.insert(bar::picSlim, slim);
    slim->installEventFilter(this);

    for (const ActionDef& d : ActionTable()) {
        if (d.kind != ActionDef::Button) continue;
        auto* a = new QAction(ToolbarIcon(d.icon), d.caption, this);
        // The object name is "bar/name", the same key used in m_buttons; onToolbarTriggered and
        // ShowButtonHint look the definition up by this name.
        a->setObjectName(d.parent + '/' + d.name);
        a->setToolTip(d.toolTip);
        m_buttons.insert(d.parent + '/' + d.name, a);
        // A bare name also finds the button, on the first bar in the table that defines it.
        if (!m_buttons.contains(d.name)) m_buttons.insert(d.name, a);
    }
    for (const QString& name : ToolbarNames())
        RebuildToolbar(name);
}

void MDITagforge::RebuildToolbar(const QString& name) {
    QToolBar* bar = toolbar(name);
    // Rebuilds the bar from its stored key list, so a customised order takes effect at once. A "|"
    // key adds a separator, and keys with no matching button are skipped.
    bar->clear();
    for (const QString& key : ToolbarKeys(name)) {
        if (key == "|")
            bar->addSeparator();
        else if (QAction* a = m_buttons.value(name + '/' + key))
            bar->addAction(a);
    }
    for (QAction* a : bar->actions())
        if (QWidget* w = bar->widgetForAction(a)) w->setMouseTracking(true);
}

void MDITagforge::SetToolbarOrder() {
    const QList<QToolBar*> bars = {toolbar(bar::ToolbarStandard), toolbar(bar::ToolbarMain),
                                   toolbar(bar::picSlim), toolbar(bar::ToolbarTags)};
    QList<bool> hidden;
    for (QToolBar* bar : bars) {
        // removeToolBar hides a bar, so each bar's hidden state is recorded first and restored
        // after it is placed again.
        hidden << bar->isHidden();
        if (toolBarArea(bar) != Qt::NoToolBarArea) {
            // Removing the break as well keeps repeated calls from piling up empty rows; bars not
            // yet placed on the first call are skipped.
            removeToolBarBreak(bar);
            removeToolBar(bar);
        }
    }
    for (int i = 0; i < bars.size(); ++i) {
        // The rows come out as standard, main, slim and then tag, each on its own line.
        if (i > 0) addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, bars[i]);
        bars[i]->setVisible(!hidden[i]);
    }
}

void MDITagforge::onToolbarTriggered(QToolBar* bar, QAction* a) {
    const ActionDef* d = FindActionDef(a->objectName());
    if (!d) return;
    TxtFile* editor = ActiveEditor();
    // Gives focus back to the active editor when nothing has focus, so commands that act on the
    // focused editor still find it.
    if (editor && !QApplication::focusWidget()) editor->setFocus();
    const bool mainBar = bar->objectName() == bar::ToolbarMain;
    // The wait cursor is shown only for main bar commands and is restored once runGuarded returns.
    if (mainBar) QApplication::setOverrideCursor(Qt::WaitCursor);
    runGuarded(d->commandName(), bar->objectName() == bar::ToolbarStandard ? OnMemory::StandardBar
                                                                           : OnMemory::Report);
    if (mainBar) QApplication::restoreOverrideCursor();
    // After a tag bar command, focus returns to the editor, except after the QuickColor button.
    if (bar->objectName() == bar::ToolbarTags && d->name != btn::QuickColor)
        if (TxtFile* e = ActiveEditor()) e->setFocus();
}

void MDITagforge::ShowButtonHint(QAction* b) {
    const ActionDef* d = b ? FindActionDef(b->objectName()) : nullptr;
    // A null action, or one without a table entry, clears the hint.
    if (!d) {
        ShowHint(QString());
        return;
    }
    // Hints are shown only while an editor has focus; otherwise the current hint stays.
    if (!qobject_cast<TxtFile*>(QApplication::focusWidget())) return;
    m_rules->BeforeToolbarHint(d->parent);
    // The unavailable text comes first, then a disabled button's own hint when it has one, and
    // otherwise the normal hint.
    if (CommandRules::IsMarkedUnavailable(b))
        ShowHint(CommandRules::UnavailableText);
    else if (!b->isEnabled() && !d->hintDisabled.isEmpty())
        ShowHint(d->hintDisabled);
    else
        ShowHint(d->hint);
}

// ---------------------------------------------------------------- left pane, status bar

QWidget* MDITagforge::createTagsTab() {
    return NewTagManagerPane(nullptr);
}

QWidget* MDITagforge::createFilesTab() {
    m_fileManager = new FileManagerPane;
    connect(m_fileManager, &FileManagerPane::OpeningWithoutDocument, this,
            [this] { m_rules->ShowDocumentMenus(); });
    return m_fileManager;
}

void MDITagforge::buildLeftPane() {
    m_leftPane = new QDockWidget(this);
    m_leftPane->setObjectName("Picture3");
    // With no dock features and an empty title-bar widget, the pane stays fixed on the left with
    // no title or close button.
    m_leftPane->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_leftPane->setTitleBarWidget(new QWidget(m_leftPane));
    m_tabs = new QTabWidget(m_leftPane);
    m_tabs->setObjectName("SSTabFileManager");
    m_tabs->addTab(createTagsTab(), "Tags");
    m_tabs->addTab(createFilesTab(), "Files");
    m_leftPane->setWidget(m_tabs);
    m_leftPane->setMinimumWidth(LeftPaneMinimumWidth);
    addDockWidget(Qt::LeftDockWidgetArea, m_leftPane);
    // The width is set once the frame is laid out (showEvent): before that the pane would
    // take its contents' wish, which changes with the files of the current folder.
}

void MDITagforge::applyLeftPaneWidth() {
    m_paneSized = true;
    // LeftPaneWidthValue gives the stored width when it lies between 150 and 4000, otherwise 210.
    resizeDocks({m_leftPane}, {LeftPaneWidthValue()}, Qt::Horizontal);
}

void MDITagforge::ResizeManagers() {
    // Nothing happens when called before buildLeftPane has made the pane.
    if (!m_leftPane) return;
    if (QLayout* l = m_tabs->currentWidget() ? m_tabs->currentWidget()->layout() : nullptr)
        l->activate();
    m_tabs->updateGeometry();
}

void MDITagforge::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(true);
    const char* texts[] = {"Press F1 for Help.", "CAPS", "INS", ""};
    for (int i = 0; i < 4; ++i) {
        // Panels are stored at index 0 to 3, while setPanelText and panelText number them 1 to 4:
        // the message, CAPS, INS and an empty panel.
        m_panels[i] = new QLabel(texts[i], this);
        m_panels[i]->setObjectName(QString("StatusBar1Panel%1").arg(i + 1));
        m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_panels[i]->setContentsMargins(4, 0, 4, 0);
        if (i == 1 || i == 2) {
            m_panels[i]->setAlignment(Qt::AlignCenter);
            m_panels[i]->setMinimumWidth(50);
        }
        if (i == 3) m_panels[i]->setMinimumWidth(90);
        // Only the message panel stretches; the other three keep their minimum widths at the
        // right.
        bar->addPermanentWidget(m_panels[i], i == 0 ? 1 : 0);
    }
    m_panels[0]->setToolTip("Press F1 for Help.");
    SetCapsLock(false);
    SetInsertMode(true);
}

void MDITagforge::SetCapsLock(bool on) {
    m_caps = on;
    // A disabled panel shows its text greyed out, which is how CAPS and INS show "off". m_caps is
    // kept so that CapsLockToggled can flip it.
    m_panels[1]->setEnabled(on);
}

void MDITagforge::SetInsertMode(bool insert) {
    m_panels[2]->setEnabled(insert);
}

// ---------------------------------------------------------------- full screen, events

bool MDITagforge::FullScreenEdit() const {
    // Reads the table directly instead of using action(), so this answers false instead of
    // throwing before the menus exist.
    QAction* a = m_actions.value(cmd::mnuFullScreenItem);
    return a && a->isChecked();
}

void MDITagforge::DoFullScreenEdit() {
    frmTemplate* doc = ActiveDocumentWindow();
    QAction* fs = action(cmd::mnuFullScreenItem);
    const char* toggles[] = {cmd::mnuFileListBoxItem, cmd::mnuSecondaryToolbarItem,
                             cmd::mnuTagToolbarItem, cmd::mnuStandardToolbarItem,
                             cmd::mnuStatusBarItem};
    QToolBar* std = toolbar(bar::ToolbarStandard);
    QToolBar* main = toolbar(bar::ToolbarMain);
    QToolBar* tags = toolbar(bar::ToolbarTags);
    if (!fs->isChecked()) {
        fs->setChecked(true);
        std->hide();
        main->hide();
        tags->hide();
        toolbar(bar::picSlim)->hide();
        m_leftPane->hide();
        for (const char* t : toggles)
            action(t)->setEnabled(false);
    } else {
        fs->setChecked(false);
        // On leaving full screen, each bar, the pane and the status bar follow their menu check
        // marks, not what was showing before.
        std->setVisible(action(cmd::mnuStandardToolbarItem)->isChecked());
        main->setVisible(action(cmd::mnuSecondaryToolbarItem)->isChecked());
        tags->setVisible(action(cmd::mnuTagToolbarItem)->isChecked());
        toolbar(bar::picSlim)->show();
        m_leftPane->setVisible(action(cmd::mnuFileListBoxItem)->isChecked());
        statusBar()->setVisible(action(cmd::mnuStatusBarItem)->isChecked());
        for (const char* t : toggles)
            action(t)->setEnabled(true);
        SetToolbarOrder();
    }
    if (doc)
        if (QMdiSubWindow* sub = doc->SubWindow()) sub->showMaximized();
    m_wallpaper->FitToArea();
}

void MDITagforge::SystemSettingsChanged() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (isMaximized()) {
        // Leaving and re-entering the maximised state makes the frame fit the new work area.
        showNormal();
        showMaximized();
    }
    ResizeManagers();
    if (TxtFile* e = ActiveEditor()) e->setFocus();
    // Pending layout and paint events run before the wait cursor is removed.
    QCoreApplication::processEvents();
    QApplication::restoreOverrideCursor();
}

void MDITagforge::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // No re-fit while the frame is closing, or before the wallpaper exists.
    if (!m_unloading && e->type() == QEvent::WindowStateChange && m_wallpaper)
        m_wallpaper->FitToArea();
}

// The status bar's key panels follow the keyboard; each document's editor gets the
// frame's decorator (its keys released to the frame's shortcuts, the INS panel).
void MDITagforge::watchKeys() {
    m_keys = new KeyStateWatcher(this);
    connect(m_keys, &KeyStateWatcher::CapsLockSeen, this, &MDITagforge::SetCapsLock);
    // Where key events carry no lock state, the panel can only flip its remembered state on each
    // press.
    connect(m_keys, &KeyStateWatcher::CapsLockToggled, this, [this] { SetCapsLock(!m_caps); });
    // A key is about to be looked up among the shortcuts: the items it may run follow
    // the active document as it is now (an open menu keeps what it shows).
    connect(m_keys, &KeyStateWatcher::ShortcutLookup, this, [this] {
        // m_rules is null once the destructor has run, and the watcher may still report a lookup
        // before it is deleted.
        if (m_rules && !QApplication::activePopupWidget()) m_rules->ApplyKeyboardState();
    });
    auto decorate = [this](frmTemplate* w) {
        // The property marks an editor as decorated, so an editor seen both in the first loop and
        // through Opened is decorated only once.
        if (!w || w->txtFile->property("tfEditorKeys").toBool()) return;
        w->txtFile->setProperty("tfEditorKeys", true);
        new EditorKeys(
            w->txtFile, [this](TxtFile* ed) { ReleaseEditorKeys(ed); },
            [this](bool insert) { SetInsertMode(insert); });
    };
    // Windows already open when the frame is built are decorated here; later ones through Opened.
    for (int slot = 1; slot <= SlotCount(); ++slot)
        decorate(DocumentWindow(slot));
    connect(Documents(), &DocumentTable::Opened, this, decorate);
}

bool MDITagforge::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::ChildPolished:
        // A button shown on one of the frame's toolbars shows its hint.
        if (qobject_cast<QToolBar*>(watched))
            if (auto* tb = qobject_cast<QToolButton*>(static_cast<QChildEvent*>(e)->child()))
                tb->installEventFilter(this);
        break;
    case QEvent::Enter:
        if (auto* tb = qobject_cast<QToolButton*>(watched)) {
            if (auto* bar = qobject_cast<QToolBar*>(tb->parentWidget()))
                if (m_toolbars.value(bar->objectName()) == bar) ShowButtonHint(tb->defaultAction());
        } else if (watched == m_wallpaper) {
            ShowHint(QString());
        }
        break;
    case QEvent::Leave:
        if (auto* bar = qobject_cast<QToolBar*>(watched))
            if (m_toolbars.value(bar->objectName()) == bar &&
                qobject_cast<TxtFile*>(QApplication::focusWidget()))
                ShowHint(QString());
        break;
    default:
        break;
    }
    // Events are only watched, never consumed.
    return QMainWindow::eventFilter(watched, e);
}

// ---------------------------------------------------------------- named items

QAction* MDITagforge::action(const QString& name) const {
    // Menus, named separators and items all share this table; an unknown name throws.
    if (QAction* a = m_actions.value(name)) return a;
    unknownName("menu or item", name);
}

QMenu* MDITagforge::menu(const QString& name) const {
    if (QMenu* m = m_menus.value(name)) return m;
    unknownName("menu", name);
}

QAction* MDITagforge::button(const QString& key) const {
    // The key is either "bar/name" or a bare name, which finds the first bar defining it.
    if (QAction* a = m_buttons.value(key)) return a;
    unknownName("toolbar button", key);
}

QAction* MDITagforge::button(const QString& toolbar, const QString& key) const {
    return button(toolbar + '/' + key);
}

QToolBar* MDITagforge::toolbar(const QString& name) const {
    if (QToolBar* t = m_toolbars.value(name)) return t;
    unknownName("toolbar", name);
}

void MDITagforge::setPanelText(int panel, const QString& text) {
    // Panel numbers outside 1 to 4 are ignored here, and give an empty text in panelText.
    if (panel >= 1 && panel <= 4) m_panels[panel - 1]->setText(text);
}

QString MDITagforge::panelText(int panel) const {
    return panel >= 1 && panel <= 4 ? m_panels[panel - 1]->text() : QString();
}

// ---------------------------------------------------------------- shut-down

void MDITagforge::closeEvent(QCloseEvent* e) {
    // While this is set, changeEvent makes no wallpaper re-fits during the closes below.
    m_unloading = true;
    // Every document window first, last to first, each with its own save question;
    // the first one that refuses keeps the program running.
    const auto subs = m_mdi->subWindowList(QMdiArea::CreationOrder);
    for (int i = subs.size() - 1; i >= 0; --i) {
        // Non-document child windows are skipped in this pass and closed later, only once every
        // document has gone.
        if (!qobject_cast<frmTemplate*>(subs[i]->widget())) continue;
        if (!subs[i]->close()) break;
    }
    // Checked after the loop, so a document refusing its close cancels the whole shutdown.
    if (AnyDocumentOpen()) {
        m_unloading = false;
        e->ignore();
        return;
    }
    // The width is saved only while the pane shows; in full screen it is hidden and its width is
    // not the user's.
    if (m_leftPane->isVisible()) SaveLeftPaneWidth(m_leftPane->width());
    // Then every other window of the program (tool windows, browser, help).
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        sub->close();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && !qobject_cast<QMenu*>(w)) w->close();
    ResetDocumentTable();
    hide();
    e->accept();
    m_unloading = false;
    // Clean-up runs only after the frame is hidden and every document window is gone.
    ExitCleanUp();
    QCoreApplication::quit();
}

} // namespace tf
