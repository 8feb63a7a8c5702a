/*
 * Lets child windows that are not documents show their own menus in the frame's menu bar. One
 * static record keeps each attached sub-window's menus. Whenever the MDI area's current sub-window
 * changes, the bar is emptied and refilled with that child's menus, or with the frame's menus
 * saved earlier. Activating such a child also clears status panel 4 and disables the three
 * toolbars and the tag tree. The remaining functions pass full-screen editing, backdrop fitting
 * and the clean-up after a child closes to the frame, all behind one static ChildWindowHost.
 */
#include "mainwindow/childwindowhost.h"
#include "core/childwindows.h"

#include "core/commandnames.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "mainwindow/frmwallpaper.h"
#include "mainwindow/mditagforge.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>

namespace tf {
namespace {

struct MenuSwap {
    QPointer<QMdiArea> area;
    // QPointer entries become null when a menu is deleted, and the refill skips those.
    QHash<QMdiSubWindow*, QList<QPointer<QMenu>>> children;
    QList<QPointer<QAction>> frameMenus; // the frame's own, while a child's are shown
    QMdiSubWindow* shown = nullptr;      // whose menus the bar shows (null: the frame's)
};

MenuSwap& swap() {
    static MenuSwap s;
    return s;
}

void restoreFrameMenus() {
    MenuSwap& s = swap();
    MDITagforge* frame = MDITagforge::instance();
    // With no child's menus on the bar there is nothing to restore, so the saved list is left as
    // it is.
    if (!frame || !s.shown) return;
    QMenuBar* bar = frame->menuBar();
    for (QAction* a : bar->actions())
        bar->removeAction(a);
    for (const QPointer<QAction>& a : s.frameMenus)
        if (a) bar->addAction(a);
    s.frameMenus.clear();
    s.shown = nullptr;
}

// The bar shows the menus of sub when it is one of ours, otherwise the frame's.
void showMenusOf(QMdiSubWindow* sub) {
    MenuSwap& s = swap();
    MDITagforge* frame = MDITagforge::instance();
    if (!frame || s.shown == sub) return;
    // Restoring first ensures frameMenus only ever holds the frame's own menus, never a previous
    // child's.
    restoreFrameMenus();
    if (!sub || !s.children.contains(sub)) return;
    QMenuBar* bar = frame->menuBar();
    for (QAction* a : bar->actions()) {
        s.frameMenus << a;
        bar->removeAction(a);
    }
    for (const QPointer<QMenu>& m : s.children.value(sub))
        if (m) bar->addAction(m->menuAction());
    s.shown = sub;
}

// A child window of ours became the current one.
void childActivated() {
    MDITagforge* frame = MDITagforge::instance();
    if (!frame) return;
    frame->setPanelText(4, QString());
    for (const char* name : {bar::ToolbarStandard, bar::ToolbarMain, bar::ToolbarTags})
        frame->toolbar(name)->setEnabled(false);
    if (QWidget* tree = frame->findChild<QWidget*>("TreeViewTags")) tree->setEnabled(false);
}

void follow(QMdiArea* area) {
    QMdiSubWindow* current = area->currentSubWindow();
    const bool ours = current && swap().children.contains(current);
    showMenusOf(ours ? current : nullptr);
    // The toolbars are disabled only when the current child is also the active one.
    if (ours && area->activeSubWindow() == current) childActivated();
}

void attach(QMdiSubWindow* sub, const QList<QMenu*>& menus) {
    MDITagforge* frame = MDITagforge::instance();
    if (!frame || !sub) return;
    MenuSwap& s = swap();
    QMdiArea* area = frame->mdiArea();
    // The activation signal is connected once per MDI area, not once per attached child.
    if (s.area != area) {
        s.area = area;
        // An inactive frame leaves the current child window as it is: the menus stay.
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [area] { follow(area); });
    }
    QList<QPointer<QMenu>> kept;
    for (QMenu* m : menus)
        kept << m;
    s.children.insert(sub, kept);
    // The raw pointer is captured only as a hash key; the handler also puts the frame's menus back
    // if the closing child's menus are on the bar.
    QObject::connect(sub, &QObject::destroyed, area, [sub] {
        MenuSwap& s = swap();
        s.children.remove(sub);
        if (s.shown == sub) restoreFrameMenus();
    });
    follow(area);
}

bool fullScreenEditOn() {
    MDITagforge* frame = MDITagforge::instance();
    return frame && frame->FullScreenEdit();
}

void toggleFullScreenEdit() {
    if (MDITagforge* frame = MDITagforge::instance()) frame->DoFullScreenEdit();
}

void fitBackdrop() {
    if (MDITagforge* frame = MDITagforge::instance())
        if (frmWallpaper* w = frame->Wallpaper()) {
            w->FitToArea();
            w->CenterLogoMDI();
        }
}

void childWindowClosed() {
    MDITagforge* frame = MDITagforge::instance();
    if (!frame || frame->Unloading()) return;
    // Full-screen editing is switched off when any child closes.
    if (frame->FullScreenEdit()) frame->DoFullScreenEdit();
    // With no document left, the tag and main toolbars are hidden and the standard one is enabled
    // again.
    if (!AnyDocumentOpen()) {
        frame->toolbar(bar::ToolbarTags)->hide();
        frame->toolbar(bar::ToolbarMain)->hide();
        frame->toolbar(bar::ToolbarStandard)->setEnabled(true);
        return;
    }
    if (frmTemplate* doc = ActiveDocumentWindow()) {
        if (QMdiSubWindow* sub = doc->SubWindow()) {
            sub->showMaximized();
            frame->mdiArea()->setActiveSubWindow(sub);
        }
        doc->FocusEditor();
    }
}

class FrameChildWindows : public ChildWindowHost {
  public:
    void Attach(QMdiSubWindow* sub, const QList<QMenu*>& menus) override { attach(sub, menus); }
    bool FullScreenEditOn() const override { return fullScreenEditOn(); }
    void ToggleFullScreenEdit() override { toggleFullScreenEdit(); }
    void FitBackdrop() override { fitBackdrop(); }
    void ChildWindowClosed() override { childWindowClosed(); }
};

} // namespace

ChildWindowHost* FrameChildWindowHost() {
    static FrameChildWindows host;
    return &host;
}

} // namespace tf
