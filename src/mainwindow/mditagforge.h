// MDITagforge: the main window. Hosts the document windows in an MDI area and owns
// the menus, toolbars, status bar and left pane. Other modules reach its items by
// their names: action("mnuSaveItem"), menu("mnuEdit"), button("Save").
#pragma once

#include <QHash>
#include <QMainWindow>

class QMdiArea;
class QLabel;
class QMenu;
class QAction;
class QToolBar;

namespace tf {

class MDITagforge : public QMainWindow {
    Q_OBJECT
public:
    explicit MDITagforge(QWidget* parent = nullptr);
    ~MDITagforge() override;

    static MDITagforge* instance();

    QMdiArea* mdiArea() const { return m_mdi; }

    // Items by name; never null (an unknown name answers a detached placeholder, so
    // a module can switch an item the frame does not have yet).
    QAction* action(const QString& name);
    QMenu* menu(const QString& name);
    QAction* button(const QString& key);
    QToolBar* toolbar(const QString& name);

    // Status bar panels 1..4 (1 hints, 2 CAPS, 3 INS, 4 line).
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;

    // Registration used while the frame builds its menus and toolbars.
    void addNamedAction(const QString& name, QAction* a) { m_actions.insert(name, a); }
    void addNamedMenu(const QString& name, QMenu* m) { m_menus.insert(name, m); }
    void addNamedButton(const QString& key, QAction* a) { m_buttons.insert(key, a); }
    void addNamedToolbar(const QString& name, QToolBar* t) { m_toolbars.insert(name, t); }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildFrame();

    QMdiArea* m_mdi = nullptr;
    QLabel* m_panels[4] = {};
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, QAction*> m_buttons;
    QHash<QString, QToolBar*> m_toolbars;
    QHash<QString, QObject*> m_placeholders;
};

} // namespace tf
