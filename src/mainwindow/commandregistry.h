// Commands by name. The main window's action table (menus, toolbars, context menus)
// names every command by its menu item name ("mnuBoldItem") or, for a toolbar button
// without a menu item, by its button key. The module that performs a command
// registers a handler under that name; an action whose command has no handler yet
// is shown disabled.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace tf {

using CommandFn = std::function<void()>;

void RegisterCommand(const QString& id, CommandFn fn);
bool HasCommand(const QString& id);
// Runs the handler; false when none is registered.
bool RunCommand(const QString& id);
QStringList RegisteredCommands();

// Registers at library load: static CommandRegistrar reg("mnuBoldItem", [] { ... });
struct CommandRegistrar {
    CommandRegistrar(const char* id, CommandFn fn) { RegisterCommand(id, std::move(fn)); }
};

} // namespace tf
