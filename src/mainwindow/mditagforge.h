// MDITagforge: the main window. Hosts the document windows in an MDI area and owns
// the menus, toolbars, status bar and left pane, built from the action table. Only
// mainwindow/, startup/ and main.cpp include this header; the rest of the program sees
// the frame through FrameInterface (core/frame.h). Items are found by the names of
// core/commandnames.h: action(cmd::mnuSaveItem), menu(cmd::mnuEdit),
// button(btn::Save); their enabling rules live in CommandRules.
#pragma once

#include "core/frame.h"

#include <QHash>
#include <QMainWindow>

class QMdiArea;
class QLabel;
class QMenu;
class QAction;
class QToolBar;
class QDockWidget;
class QTabWidget;
class QsciScintilla;

namespace tf {

class frmWallpaper;
class FileManagerPane;
class frmTemplate;
class CommandRules;
class KeyStateWatcher;
struct ActionDef;

class MDITagforge : public QMainWindow, public FrameInterface {
    Q_OBJECT
  public:
    explicit MDITagforge(QWidget* parent = nullptr);
    ~MDITagforge() override;

    static MDITagforge* instance();

    QMdiArea* mdiArea() const { return m_mdi; }

    // Items by the names of the action table; never null. A name the table does not
    // define is a programming error (an assertion, or a failure in a release build).
    // action() of a menu's name answers the menu's own item (hide or disable the whole
    // menu with it).
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;
    // A toolbar button by its key. "Table" is the main toolbar's; the tag toolbar's
    // quick table is "ToolbarTags/Table" (every button also answers "toolbar/key").
    QAction* button(const QString& key) const;
    QAction* button(const QString& toolbar, const QString& key) const;
    QToolBar* toolbar(const QString& name) const;
    // The enabling rules of the menus and toolbars.
    CommandRules* Rules() const { return m_rules; }

    // Status bar panels 1..4 (1 hints, 2 CAPS, 3 INS, 4 line).
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;

    // FrameInterface
    QWidget* DialogParent() override { return this; }
    void SetPanelText(int panel, const QString& text) override { setPanelText(panel, text); }
    QString PanelText(int panel) const override { return panelText(panel); }
    QMdiArea* DocumentArea() override { return m_mdi; }
    void LayOutLeftPane() override { ResizeManagers(); }
    void AddRecentFile(const QString& path) override;
    QRect ToolbarButtonRect(const char* toolbar, const char* key) const override;
    void SetItemChecked(const char* item, bool checked) override;

    // The editor's context menu (mnuInvisibleText) at a screen position.
    void ShowEditorContextMenu(const QPoint& globalPos) override;
    // The toolbar pop-up menu for a toolbar, at a screen position.
    void ShowToolbarMenu(QToolBar* bar, const QPoint& globalPos);
    // Runs the opening rules of a menu (as when it opens): availability of its
    // commands and the enabling, checking and captions of its items.
    void PrepareMenu(const QString& name);
    // Lists the open child windows at the end of the Window menu.
    void FillWindowList(QMenu* window);

    // Lays out the left pane after a change of the frame's height or of the bars.
    void ResizeManagers();
    // Full-screen editing on and off.
    void DoFullScreenEdit();
    bool FullScreenEdit() const;
    // Puts the three toolbars back in their fixed order: standard, main, tag.
    void SetToolbarOrder();
    // Rebuilds a toolbar's buttons in the order stored for it (or the default order).
    void RebuildToolbar(const QString& name);
    // The status-bar hint of a toolbar button (as while the pointer is over it).
    void ShowButtonHint(QAction* button);
    // Caps Lock and Insert panels.
    void SetCapsLock(bool on);
    void SetInsertMode(bool insert);
    bool CapsLockOn() const { return m_caps; }
    // Frees the keys of an editor that the frame's menus use (done when it first gets
    // the focus).
    void ReleaseEditorKeys(QsciScintilla* editor);
    // Disables every item and button whose command nobody performs yet.
    void RefreshAvailability();
    // The system's display settings changed.
    void SystemSettingsChanged();

    frmWallpaper* Wallpaper() const { return m_wallpaper; }
    QDockWidget* LeftPane() const { return m_leftPane; }
    QTabWidget* ManagerTabs() const { return m_tabs; }
    // The "Files" tab.
    FileManagerPane* FileManager() const { return m_fileManager; }
    bool Unloading() const { return m_unloading; }

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    QMenu* createPopupMenu() override { return nullptr; }

  private:
    void buildFrame();
    void buildMenus();
    void buildToolbars();
    void buildStatusBar();
    void buildLeftPane();
    // The left pane at its stored (or default) width.
    void applyLeftPaneWidth();
    QWidget* createTagsTab();
    QWidget* createFilesTab();
    QAction* createAction(const ActionDef& d);
    void onToolbarTriggered(QToolBar* bar, QAction* button);
    // Keeps the frame's caption naming the active document once.
    void watchCaption();
    // Names the maximised child window in front where Qt did not (one maximised while
    // the frame was hidden).
    void refreshCaption();
    void fileOpened(frmTemplate* w, const QString& path);
    // The key panels of the status bar and the decorator of each document's editor.
    void watchKeys();

    QMdiArea* m_mdi = nullptr;
    frmWallpaper* m_wallpaper = nullptr;
    QDockWidget* m_leftPane = nullptr;
    QTabWidget* m_tabs = nullptr;
    FileManagerPane* m_fileManager = nullptr;
    QLabel* m_panels[4] = {};
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, QAction*> m_buttons;
    QHash<QString, QToolBar*> m_toolbars;
    QList<QAction*> m_windowList;
    CommandRules* m_rules = nullptr;
    KeyStateWatcher* m_keys = nullptr;
    bool m_unloading = false;
    bool m_caps = false;
    bool m_paneSized = false;
};

} // namespace tf
