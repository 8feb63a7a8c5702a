// The names of the main window's menus, menu items, toolbars and toolbar buttons, made
// from the one list in commandnames.def. The action table (mainwindow/actiontable.cpp)
// defines each name; at start the frame checks that every registered command is one of
// its items or buttons.
//
// An area registers the handlers of the commands it performs under these names:
//     commands.Register(cmd::mnuTableItem, [] { ShowTableTool(); });
// A toolbar button whose command has no menu item runs the command named by the
// button's key (btn::Copy, btn::View, btn::HTMLHelp, btn::QuickColor, btn::Comment).
#pragma once

#include <QStringList>

namespace tf {

// Menus and menu items (and the two named separators).
namespace cmd {
#define TF_MENU_NAME(name) inline constexpr const char* name = #name;
#define TF_TOOLBAR_NAME(name)
#define TF_BUTTON_KEY(name, key)
#include "core/commandnames.def"
#undef TF_MENU_NAME
#undef TF_TOOLBAR_NAME
#undef TF_BUTTON_KEY

// The recent-file items and the launcher's items, by number.
inline constexpr const char* mnuRecentFile[5] = {mnuRecentFile0, mnuRecentFile1, mnuRecentFile2,
                                                 mnuRecentFile3, mnuRecentFile4};
inline constexpr const char* submnuAppItem[5] = {submnuAppItem0, submnuAppItem1, submnuAppItem2,
                                                 submnuAppItem3, submnuAppItem4};
} // namespace cmd

// The toolbars, top to bottom (picSlim is the thin strip between the main and tag bars).
namespace bar {
#define TF_MENU_NAME(name)
#define TF_TOOLBAR_NAME(name) inline constexpr const char* name = #name;
#define TF_BUTTON_KEY(name, key)
#include "core/commandnames.def"
#undef TF_MENU_NAME
#undef TF_TOOLBAR_NAME
#undef TF_BUTTON_KEY
} // namespace bar

// Toolbar button keys.
namespace btn {
#define TF_MENU_NAME(name)
#define TF_TOOLBAR_NAME(name)
#define TF_BUTTON_KEY(name, key) inline constexpr const char* name = key;
#include "core/commandnames.def"
#undef TF_MENU_NAME
#undef TF_TOOLBAR_NAME
#undef TF_BUTTON_KEY
} // namespace btn

// Every name of one kind, in the list's order.
QStringList MenuNames();  // cmd::
QStringList BarNames();   // bar::
QStringList ButtonKeys(); // btn::

} // namespace tf
