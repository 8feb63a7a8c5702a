// The frame's side of a child window of the document area that is not a document (the
// internal browser). Such a window brings its own menus: while it is the active child
// window the menu bar shows them in place of the frame's menus (whose keys rest
// meanwhile), status panel 4 is empty and the three toolbars and the Tag Manager tree
// are disabled; a document's activation enables them again (CommandRules).
#pragma once

#include <QList>

class QMdiSubWindow;
class QMenu;

namespace tf {

void AttachChildWindow(QMdiSubWindow* sub, const QList<QMenu*>& menus);

// Full-screen editing (View > Full Screen Edit): its state and the toggle.
bool FullScreenEditOn();
void ToggleFullScreenEdit();

// Ticks or clears a check item of the frame's menus (cmd::... of commandnames.h).
void SetFrameItemChecked(const char* item, bool checked);

// Fits the backdrop to the document area again and centres its logo.
void FitBackdrop();

// After such a window closed: full-screen editing goes off; with no document open the
// main and tag toolbars are hidden (the standard toolbar takes commands again),
// otherwise the active document window is maximised and its editor gets the focus.
void ChildWindowClosed();

} // namespace tf
