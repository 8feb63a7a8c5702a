// The frame's side of a child window of the document area that is not a document (the
// internal browser). Such a window brings its own menus: while it is the active child
// window the menu bar shows them in place of the frame's menus (whose keys rest
// meanwhile), status panel 4 is empty and the three toolbars and the Tag Manager tree
// are disabled; a document's activation enables them again (CommandRules).
//
// The main window lends its host at start (its Register function); without one (a test
// without a frame) these calls do nothing.
#pragma once

#include <QList>

class QMdiSubWindow;
class QMenu;

namespace tf {

class ChildWindowHost {
  public:
    virtual ~ChildWindowHost() = default;
    virtual void Attach(QMdiSubWindow* sub, const QList<QMenu*>& menus) = 0;
    virtual bool FullScreenEditOn() const = 0;
    virtual void ToggleFullScreenEdit() = 0;
    virtual void FitBackdrop() = 0;
    virtual void ChildWindowClosed() = 0;
};

void SetChildWindowHost(ChildWindowHost* host);

void AttachChildWindow(QMdiSubWindow* sub, const QList<QMenu*>& menus);

// Full-screen editing (View > Full Screen Edit): its state and the toggle.
bool FullScreenEditOn();
void ToggleFullScreenEdit();

// Fits the backdrop to the document area again and centres its logo.
void FitBackdrop();

// After such a window closed: full-screen editing goes off; with no document open the
// main and tag toolbars are hidden (the standard toolbar takes commands again),
// otherwise the active document window is maximised and its editor gets the focus.
void ChildWindowClosed();

} // namespace tf
