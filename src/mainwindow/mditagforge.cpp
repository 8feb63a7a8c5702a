#include "mainwindow/mditagforge.h"

#include "tagmanager/tagmanagerpane.h"

#include "core/bugs.h"
#include "core/commondialog.h"
#include "core/documents.h"
#include "core/engine/appglobals.h"
#include "core/engine/failure.h"
#include "core/msgbox.h"
#include "core/startup.h"
#include "editor/frmtemplate.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "mainwindow/actiontable.h"
#include "mainwindow/commandregistry.h"
#include "mainwindow/frmwallpaper.h"
#include "mainwindow/helpviewer.h"
#include "mainwindow/launcher.h"
#include "mainwindow/toolbarcustomize.h"
#include "mainwindow/toolbaricons.h"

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
MDITagforge* g_instance = nullptr;
const char* const kUnavailable = "Not available yet";
const char* const kUnavailableProp = "tfUnavailable";

// Runs a command as an event handler does: a cancelled common dialog ends it quietly,
// any other failure goes to the failure report.
// Where a command ran from decides what running out of memory says.
enum class OnMemory { Report, EditMenu, StandardBar };

void runGuarded(const QString& command, OnMemory onMemory = OnMemory::Report) {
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
    static const QStringList clipboardItems = {"mnuCopyItem",  "mnuCutItem",  "mnuPasteItem",
                                               "mnuCopy2Item", "mnuCut2Item", "mnuPaste2Item"};
    return clipboardItems.contains(item) ? OnMemory::EditMenu : OnMemory::Report;
}

bool commandAvailable(const ActionDef& d) {
    return HasCommand(d.name) || HasCommand(d.commandName());
}

bool clipboardHasText() {
    return !QGuiApplication::clipboard()->text().isEmpty();
}

bool untitled(frmTemplate* w) {
    return w && w->Caption().startsWith("Untitled");
}

void markUnavailable(QAction* a, bool unavailable) {
    const bool marked = a->property(kUnavailableProp).toBool();
    if (unavailable) {
        if (!marked) a->setProperty("tfToolTip", a->toolTip());
        if (!a->property("tfGuarded").toBool()) {
            // Rules that enable an item by the document's state (a page with text enables
            // Print...) must not wake a command that is not there.
            a->setProperty("tfGuarded", true);
            QObject::connect(a, &QAction::enabledChanged, a, [a](bool on) {
                if (on && a->property(kUnavailableProp).toBool()) a->setEnabled(false);
            });
        }
        a->setProperty(kUnavailableProp, true);
        a->setEnabled(false);
        a->setToolTip(kUnavailable);
    } else if (marked) {
        a->setProperty(kUnavailableProp, false);
        a->setEnabled(true);
        a->setToolTip(a->property("tfToolTip").toString());
    }
}
} // namespace

MDITagforge* MDITagforge::instance() {
    return g_instance;
}

MDITagforge::MDITagforge(QWidget* parent) : QMainWindow(parent) {
    g_instance = this;
    SetFrame(this);
    setObjectName("MDITagforge");
    setWindowTitle(QString("XKR ") + AppTitle + " " + VersionText());
    setWindowIcon(ToolbarIcon("view"));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName("MDIClient");
    m_mdi->setViewMode(QMdiArea::SubWindowView);
    m_mdi->setBackground(Qt::white);
    setCentralWidget(m_mdi);
    m_wallpaper = new frmWallpaper(m_mdi);
    buildFrame();
    SetHelpViewer([](const QString& file) { ShowHelpFile(file); });
    qApp->installEventFilter(this);
    resize(1000, 700);
    // Modules loaded after the frame register their commands late: look again once
    // the event loop runs.
    refreshAvailability();
    QTimer::singleShot(0, this, [this] { refreshAvailability(); });
    // The desktop's display or work area changed.
    auto watchScreen = [this](QScreen* screen) {
        connect(screen, &QScreen::availableGeometryChanged, this,
                [this] { SystemSettingsChanged(); });
    };
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, watchScreen);
}

void MDITagforge::refreshAvailability() {
    for (QAction* b : m_buttons) {
        const ActionDef* d = FindActionDef(b->objectName());
        if (d) markUnavailable(b, !commandAvailable(*d));
    }
    for (QMenu* m : m_menus)
        applyAvailability(m);
}

void MDITagforge::ReleaseEditorKeys(QsciScintilla* editor) {
    if (editor->property("tfKeysReleased").toBool()) return;
    editor->setProperty("tfKeysReleased", true);
    // The editor claims the keys of its own commands (line cut, transpose, lower case...)
    // before the menus see them: the frame's shortcuts win.
    QsciCommandSet* set = editor->standardCommands();
    for (QAction* a : m_actions) {
        const QKeySequence key = a->shortcut();
        if (key.isEmpty()) continue;
        const int code = key[0].toCombined();
        for (QsciCommand* cmd : set->commands()) {
            if (cmd->key() == code) cmd->setKey(0);
            if (cmd->alternateKey() == code) cmd->setAlternateKey(0);
        }
    }
}

MDITagforge::~MDITagforge() {
    qApp->removeEventFilter(this);
    if (g_instance == this) g_instance = nullptr;
    if (Frame() == this) SetFrame(nullptr);
}

void MDITagforge::buildFrame() {
    buildMenus();
    buildToolbars();
    buildLeftPane();
    buildStatusBar();
    SetToolbarOrder();
}

// ---------------------------------------------------------------- menus

QAction* MDITagforge::createAction(const ActionDef& d) {
    auto* a = new QAction(d.fullCaption(), this);
    a->setObjectName(d.name);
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
        runGuarded(HasCommand(name) ? name : command, memoryRuleOf(name));
    });
    connect(a, &QAction::hovered, this, [this, a] {
        if (a->property(kUnavailableProp).toBool()) setPanelText(1, kUnavailable);
    });
    addNamedAction(d.name, a);
    return a;
}

void MDITagforge::buildMenus() {
    for (const ActionDef& d : ActionTable()) {
        if (d.kind == ActionDef::Button) continue;
        if (d.parent.startsWith("Toolbar")) continue;
        if (d.kind == ActionDef::Menu) {
            QMenu* m = nullptr;
            if (d.parent.isEmpty()) {
                m = menuBar()->addMenu(d.caption);
            } else if (d.parent == "#") {
                m = new QMenu(d.caption, this);
            } else {
                m = m_menus.value(d.parent)->addMenu(d.caption);
            }
            m->setObjectName(d.name);
            m->setToolTipsVisible(true);
            m->menuAction()->setObjectName(d.name);
            addNamedMenu(d.name, m);
            // action("mnuEdit") is the menu's own item: hide or disable the whole menu.
            addNamedAction(d.name, m->menuAction());
            const QString name = d.name;
            const bool topLevel = d.parent.isEmpty() || d.parent == "#";
            connect(m, &QMenu::aboutToShow, this, [this, name, topLevel, m] {
                if (topLevel)
                    PrepareMenu(name);
                else
                    applyAvailability(m);
            });
            if (name == "mnuFile")
                connect(m, &QMenu::aboutToHide, this, [this] {
                    // The open menu shows Save disabled for a document never saved;
                    // outside it Ctrl+S saves (asking for a name when needed) whenever
                    // a document window is active.
                    QMdiSubWindow* sub = m_mdi->activeSubWindow();
                    action("mnuSaveItem")
                        ->setEnabled(sub && qobject_cast<frmTemplate*>(sub->widget()));
                });
            continue;
        }
        QMenu* parent = m_menus.value(d.parent);
        if (!parent) continue;
        if (d.kind == ActionDef::Separator) {
            QAction* sep = parent->addSeparator();
            if (!d.name.isEmpty()) {
                sep->setObjectName(d.name);
                addNamedAction(d.name, sep);
            }
            if (d.flags & ActionDef::Hidden) sep->setVisible(false);
            continue;
        }
        parent->addAction(createAction(d));
        if (d.flags & ActionDef::WindowList) {
            QAction* sep = parent->addSeparator();
            sep->setObjectName("sepWindowList");
            sep->setVisible(false);
            addNamedAction("sepWindowList", sep);
        }
    }
}

void MDITagforge::applyAvailability(QMenu* m) {
    for (QAction* a : m->actions()) {
        if (a->isSeparator() || a->menu()) continue;
        const ActionDef* d = FindActionDef(a->objectName());
        if (d && d->kind == ActionDef::Item) markUnavailable(a, !commandAvailable(*d));
    }
}

void MDITagforge::PrepareMenu(const QString& name) {
    QMenu* m = menu(name);
    TxtFile* editor = ActiveEditor();
    frmTemplate* doc = ActiveDocumentWindow();
    if (name != "mnuInvisibleText" && name != "mnuInvisibleBar") ShowHint(QString());
    static const QStringList focusing = {"mnuEdit", "mnuView", "mnuTags", "mnuTools", "mnuWindow"};
    if (focusing.contains(name) && editor && !QApplication::focusWidget()) editor->setFocus();

    const bool hasSelection = editor && editor->SelLength() > 0;
    if (name == "mnuFile") {
        for (int i = 0; i < 5; ++i)
            action(QString("submnuAppItem%1").arg(i))->setText(LauncherCaption(i));
        if (AnyDocumentOpen()) prepareFileMenu(doc);
    } else if (name == "mnuEdit") {
        const bool paste = clipboardHasText();
        action("mnuPasteItem")->setEnabled(paste);
        button("Paste")->setEnabled(paste);
        action("mnuCopyItem")->setEnabled(hasSelection);
        action("mnuCutItem")->setEnabled(hasSelection);
        action("mnuDeleteItem")->setEnabled(hasSelection);
    } else if (name == "mnuTags") {
        const QString text = editor ? editor->Text() : QString();
        const bool tags = text.contains('<') && text.contains('>');
        action("mnuColorTags")->setEnabled(tags);
        action("mnuUpperCaseItem")->setEnabled(tags);
        action("mnuLowerCaseItem")->setEnabled(tags);
    } else if (name == "mnuWindow") {
        fillWindowList(m);
    } else if (name == "mnuInvisibleText") {
        const bool paste = clipboardHasText();
        action("mnuPaste2Item")->setEnabled(paste);
        button("Paste")->setEnabled(paste);
        action("mnuCopy2Item")->setEnabled(hasSelection);
        action("mnuCut2Item")->setEnabled(hasSelection);
        action("mnuSave2Item")->setText(untitled(doc) ? "Sav&e As..." : "&Save");
    }
    // A command nobody performs yet stays disabled whatever the rules above say.
    applyAvailability(m);
}

void MDITagforge::prepareFileMenu(frmTemplate* doc) {
    action("mnuCloseItem")->setEnabled(true);
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    if (sub && !qobject_cast<frmTemplate*>(sub->widget())) {
        // Another kind of window (the internal browser) is active.
        action("mnuSaveItem")->setEnabled(false);
        action("mnuSaveAsItem")->setEnabled(false);
        return;
    }
    action("mnuSaveItem")->setEnabled(!untitled(doc));
    action("mnuSaveAsItem")->setEnabled(true);
    action("mnuPropItem")->setEnabled(!untitled(doc));
    action("mnuCloseAllItem")->setEnabled(OpenDocumentCount >= 2);
    action("mnuSaveAllItem")->setEnabled(OpenDocumentCount >= 2);
}

void MDITagforge::fillWindowList(QMenu* window) {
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
    action("sepWindowList")->setVisible(!subs.isEmpty());
}

void MDITagforge::ShowEditorContextMenu(const QPoint& globalPos) {
    QMenu* m = menu("mnuInvisibleText");
    m->popup(globalPos);
}

void MDITagforge::ShowToolbarMenu(QToolBar* bar, const QPoint& globalPos) {
    QString which = "standard";
    if (bar == m_toolbars.value("ToolbarMain"))
        which = "main";
    else if (bar == m_toolbars.value("ToolbarTags"))
        which = "tag";
    const QString upper = which.left(1).toUpper() + which.mid(1);
    action("mnuHideItem")->setText("Hide " + which + " toolbar");
    action("mnuChangeItem")->setText("Customize " + which + " toolbar...");
    action("mnuHelpToolbarItem")->setText(upper + " toolbar help...");
    menu("mnuInvisibleBar")->popup(globalPos);
}

// ---------------------------------------------------------------- toolbars

void MDITagforge::buildToolbars() {
    auto makeBar = [this](const QString& name, const QString& title) {
        auto* bar = new QToolBar(title, this);
        bar->setObjectName(name);
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bar, &QToolBar::customContextMenuRequested, this,
                [this, bar](const QPoint& pos) { ShowToolbarMenu(bar, bar->mapToGlobal(pos)); });
        connect(bar, &QToolBar::actionTriggered, this,
                [this, bar](QAction* a) { onToolbarTriggered(bar, a); });
        addNamedToolbar(name, bar);
        return bar;
    };
    makeBar("ToolbarStandard", "Standard")->setIconSize(QSize(24, 24));
    QToolBar* main = makeBar("ToolbarMain", "Main");
    main->setIconSize(QSize(32, 32));
    main->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    makeBar("ToolbarTags", "Tag")->setIconSize(QSize(24, 24));
    auto* slim = new QToolBar("picSlim", this);
    slim->setObjectName("picSlim");
    slim->setMovable(false);
    slim->setFixedHeight(2);
    slim->setContextMenuPolicy(Qt::PreventContextMenu);
    addNamedToolbar("picSlim", slim);

    for (const ActionDef& d : ActionTable()) {
        if (d.kind != ActionDef::Button) continue;
        auto* a = new QAction(ToolbarIcon(d.icon), d.caption, this);
        a->setObjectName(d.parent + '/' + d.name);
        a->setToolTip(d.toolTip);
        markUnavailable(a, !commandAvailable(d));
        addNamedButton(d.parent + '/' + d.name, a);
        if (!m_buttons.contains(d.name)) addNamedButton(d.name, a);
    }
    for (const QString& name : ToolbarNames())
        RebuildToolbar(name);
}

void MDITagforge::RebuildToolbar(const QString& name) {
    QToolBar* bar = m_toolbars.value(name);
    if (!bar) return;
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
    const QList<QToolBar*> bars = {m_toolbars.value("ToolbarStandard"),
                                   m_toolbars.value("ToolbarMain"), m_toolbars.value("picSlim"),
                                   m_toolbars.value("ToolbarTags")};
    QList<bool> hidden;
    for (QToolBar* bar : bars) {
        hidden << bar->isHidden();
        if (toolBarArea(bar) != Qt::NoToolBarArea) {
            removeToolBarBreak(bar);
            removeToolBar(bar);
        }
    }
    for (int i = 0; i < bars.size(); ++i) {
        if (i > 0) addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, bars[i]);
        bars[i]->setVisible(!hidden[i]);
    }
}

void MDITagforge::refreshPasteState() {
    button("Paste")->setEnabled(clipboardHasText());
}

void MDITagforge::onToolbarTriggered(QToolBar* bar, QAction* a) {
    const ActionDef* d = FindActionDef(a->objectName());
    if (!d) return;
    TxtFile* editor = ActiveEditor();
    if (editor && !QApplication::focusWidget()) editor->setFocus();
    const bool mainBar = bar->objectName() == "ToolbarMain";
    if (mainBar) QApplication::setOverrideCursor(Qt::WaitCursor);
    runGuarded(d->commandName(),
               bar->objectName() == "ToolbarStandard" ? OnMemory::StandardBar : OnMemory::Report);
    if (mainBar) QApplication::restoreOverrideCursor();
    if (bar->objectName() == "ToolbarTags" && d->name != "QuickColor")
        if (TxtFile* e = ActiveEditor()) e->setFocus();
}

void MDITagforge::ShowButtonHint(QAction* b) {
    const ActionDef* d = b ? FindActionDef(b->objectName()) : nullptr;
    if (!d) {
        ShowHint(QString());
        return;
    }
    if (!qobject_cast<TxtFile*>(QApplication::focusWidget())) return;
    if (d->parent == "ToolbarStandard") refreshPasteState();
    if (d->parent == "ToolbarMain" && !button("Cut")->isEnabled())
        button("Copy")->setEnabled(false);
    if (b->property(kUnavailableProp).toBool())
        ShowHint(kUnavailable);
    else if (!b->isEnabled() && !d->hintDisabled.isEmpty())
        ShowHint(d->hintDisabled);
    else
        ShowHint(d->hint);
}

// ---------------------------------------------------------------- left pane, status bar

QWidget* MDITagforge::createTagsTab() {
    return CreateTagManagerPane(nullptr);
}

QWidget* MDITagforge::createFilesTab() {
    return new QWidget;
}

void MDITagforge::buildLeftPane() {
    m_leftPane = new QDockWidget(this);
    m_leftPane->setObjectName("Picture3");
    m_leftPane->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_leftPane->setTitleBarWidget(new QWidget(m_leftPane));
    m_tabs = new QTabWidget(m_leftPane);
    m_tabs->setObjectName("SSTabFileManager");
    m_tabs->addTab(createTagsTab(), "Tags");
    m_tabs->addTab(createFilesTab(), "Files");
    // The file manager pane comes later: its tab is there, disabled, and says so.
    m_tabs->setTabEnabled(1, false);
    m_tabs->setTabToolTip(1, kUnavailable);
    m_leftPane->setWidget(m_tabs);
    m_leftPane->setMinimumWidth(150);
    addDockWidget(Qt::LeftDockWidgetArea, m_leftPane);
    resizeDocks({m_leftPane}, {170}, Qt::Horizontal);
}

void MDITagforge::ResizeManagers() {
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
        m_panels[i] = new QLabel(texts[i], this);
        m_panels[i]->setObjectName(QString("StatusBar1Panel%1").arg(i + 1));
        m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_panels[i]->setContentsMargins(4, 0, 4, 0);
        if (i == 1 || i == 2) {
            m_panels[i]->setAlignment(Qt::AlignCenter);
            m_panels[i]->setMinimumWidth(50);
        }
        if (i == 3) m_panels[i]->setMinimumWidth(90);
        bar->addPermanentWidget(m_panels[i], i == 0 ? 1 : 0);
    }
    m_panels[0]->setToolTip("Press F1 for Help.");
    SetCapsLock(false);
    SetInsertMode(true);
}

void MDITagforge::SetCapsLock(bool on) {
    m_caps = on;
    m_panels[1]->setEnabled(on);
}

void MDITagforge::SetInsertMode(bool insert) {
    m_panels[2]->setEnabled(insert);
}

// ---------------------------------------------------------------- full screen, events

bool MDITagforge::FullScreenEdit() const {
    QAction* a = m_actions.value("mnuFullScreenItem");
    return a && a->isChecked();
}

void MDITagforge::DoFullScreenEdit() {
    frmTemplate* doc = ActiveDocumentWindow();
    DocumentSlot* slot = doc ? SlotRecord(doc->Slot()) : nullptr;
    const bool wasUnmodified = slot && !slot->modified;
    QAction* fs = action("mnuFullScreenItem");
    const QStringList toggles = {"mnuFileListBoxItem", "mnuSecondaryToolbarItem",
                                 "mnuTagToolbarItem", "mnuStandardToolbarItem", "mnuStatusBarItem"};
    QToolBar* std = toolbar("ToolbarStandard");
    QToolBar* main = toolbar("ToolbarMain");
    QToolBar* tags = toolbar("ToolbarTags");
    if (!fs->isChecked()) {
        fs->setChecked(true);
        std->hide();
        main->hide();
        tags->hide();
        toolbar("picSlim")->hide();
        m_leftPane->hide();
        for (const QString& t : toggles)
            action(t)->setEnabled(false);
    } else {
        fs->setChecked(false);
        std->setVisible(action("mnuStandardToolbarItem")->isChecked());
        main->setVisible(action("mnuSecondaryToolbarItem")->isChecked());
        tags->setVisible(action("mnuTagToolbarItem")->isChecked());
        toolbar("picSlim")->show();
        m_leftPane->setVisible(action("mnuFileListBoxItem")->isChecked());
        statusBar()->setVisible(action("mnuStatusBarItem")->isChecked());
        for (const QString& t : toggles)
            action(t)->setEnabled(true);
        SetToolbarOrder();
    }
    if (doc)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(doc->parentWidget())) sub->showMaximized();
    m_wallpaper->FitToArea();
    if (wasUnmodified) {
        // Re-read the slot: the table may have grown meanwhile.
        if (DocumentSlot* s = SlotRecord(doc->Slot())) s->modified = false;
    }
}

void MDITagforge::SystemSettingsChanged() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (isMaximized()) {
        showNormal();
        showMaximized();
    }
    ResizeManagers();
    if (TxtFile* e = ActiveEditor()) e->setFocus();
    QCoreApplication::processEvents();
    QApplication::restoreOverrideCursor();
}

void MDITagforge::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (!m_unloading && e->type() == QEvent::WindowStateChange && m_wallpaper)
        m_wallpaper->FitToArea();
}

bool MDITagforge::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (QGuiApplication::platformName() == "xcb" && k->nativeScanCode() != 0) {
            // X11 reports the lock state in the event's modifier mask (the Lock bit) as it
            // was before the event: any other key gives the state as it is, the Caps Lock
            // key's press gives the state it leaves (the release still shows the old lock
            // when the key switches it off).
            const bool lock = k->nativeModifiers() & 0x2;
            if (k->key() != Qt::Key_CapsLock)
                SetCapsLock(lock);
            else if (e->type() == QEvent::KeyPress && !k->isAutoRepeat())
                SetCapsLock(!lock);
        } else if (k->key() == Qt::Key_CapsLock && e->type() == QEvent::KeyPress &&
                   !k->isAutoRepeat()) {
            // Elsewhere: follow the key itself, once per key press (the filter sees an
            // event again at each widget it propagates to).
            static const QEvent* last = nullptr;
            static quint64 lastTime = 0;
            if (e != last || k->timestamp() != lastTime) SetCapsLock(!m_caps);
            last = e;
            lastTime = k->timestamp();
        }
        if (k->key() == Qt::Key_Insert && e->type() == QEvent::KeyRelease)
            if (auto* ed = qobject_cast<TxtFile*>(watched)) SetInsertMode(!ed->overwriteMode());
        break;
    }
    case QEvent::FocusIn:
        if (auto* ed = qobject_cast<TxtFile*>(watched)) {
            ReleaseEditorKeys(ed);
            SetInsertMode(!ed->overwriteMode());
        }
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
    return QMainWindow::eventFilter(watched, e);
}

// ---------------------------------------------------------------- named items

QAction* MDITagforge::action(const QString& name) {
    if (auto* a = m_actions.value(name)) return a;
    auto* p = qobject_cast<QAction*>(m_placeholders.value("a:" + name));
    if (!p) {
        p = new QAction(name, this);
        m_placeholders.insert("a:" + name, p);
    }
    return p;
}

QMenu* MDITagforge::menu(const QString& name) {
    if (auto* m = m_menus.value(name)) return m;
    auto* p = qobject_cast<QMenu*>(m_placeholders.value("m:" + name));
    if (!p) {
        p = new QMenu(name, this);
        m_placeholders.insert("m:" + name, p);
    }
    return p;
}

QAction* MDITagforge::button(const QString& key) {
    if (auto* a = m_buttons.value(key)) return a;
    return action("button:" + key);
}

QToolBar* MDITagforge::toolbar(const QString& name) {
    if (auto* t = m_toolbars.value(name)) return t;
    auto* p = qobject_cast<QToolBar*>(m_placeholders.value("t:" + name));
    if (!p) {
        p = new QToolBar(name);
        p->setParent(this);
        p->hide();
        m_placeholders.insert("t:" + name, p);
    }
    return p;
}

void MDITagforge::setPanelText(int panel, const QString& text) {
    if (panel >= 1 && panel <= 4) m_panels[panel - 1]->setText(text);
}

QString MDITagforge::panelText(int panel) const {
    return panel >= 1 && panel <= 4 ? m_panels[panel - 1]->text() : QString();
}

// ---------------------------------------------------------------- shut-down

void MDITagforge::closeEvent(QCloseEvent* e) {
    m_unloading = true;
    // Every document window first, last to first, each with its own save question;
    // the first one that refuses keeps the program running.
    const auto subs = m_mdi->subWindowList(QMdiArea::CreationOrder);
    for (int i = subs.size() - 1; i >= 0; --i) {
        if (!qobject_cast<frmTemplate*>(subs[i]->widget())) continue;
        if (!subs[i]->close()) break;
    }
    if (AnyDocumentOpen()) {
        m_unloading = false;
        e->ignore();
        return;
    }
    // Then every other window of the program (tool windows, browser, help).
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        sub->close();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && !qobject_cast<QMenu*>(w)) w->close();
    ResetDocumentTable();
    hide();
    e->accept();
    m_unloading = false;
    ExitCleanUp();
    QCoreApplication::quit();
}

} // namespace tf
