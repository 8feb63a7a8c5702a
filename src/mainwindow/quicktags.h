// Quick tags: one-step insertions of common HTML at the caret of the active
// document (Tags and Insert menus, tag toolbar). The commands register themselves
// under their menu item names; these entry points serve other callers.
#pragma once

#include "mainwindow/engine/quicktags.h"

namespace tf {

// Builds the quick tag for the active document's selection, inserts it, colours it
// and places the caret. No-op without a document.
void RunQuickTag(QuickTag command, int level = 1);
void QuickList();
void QuickTable();
void InsertDateTime();
void InsertFileAtCaret();

} // namespace tf
