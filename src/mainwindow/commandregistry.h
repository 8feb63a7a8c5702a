// Commands by name. The main window's action table (menus, toolbars, context menus)
// names every command by its menu item's name (cmd::mnuBoldItem) or, for a toolbar
// button without a menu item, by its button key (btn::Copy); see commandnames.h.
// The module that performs a command registers a handler under that name; an item or
// button whose command has no handler is shown disabled ("Not available yet"), and
// becomes available as soon as a handler is registered.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace tf {

using CommandFn = std::function<void()>;

// Registers (or replaces) the handler of a command. A name the action table does not
// define is a programming error: the program stops with a message naming it.
void RegisterCommand(const QString& id, CommandFn fn);
bool HasCommand(const QString& id);
// Runs the handler; false when none is registered.
bool RunCommand(const QString& id);
QStringList RegisteredCommands();

// Registers at library load:
//     CommandRegistrar reg(cmd::mnuTableItem, [] { ShowTableTool(); });
struct CommandRegistrar {
    CommandRegistrar(const char* id, CommandFn fn) { RegisterCommand(id, std::move(fn)); }
};

} // namespace tf
