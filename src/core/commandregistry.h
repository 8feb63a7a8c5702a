// Commands by name. The main window's action table (menus, toolbars, context menus)
// names every command by its menu item's name (cmd::mnuBoldItem) or, for a toolbar
// button without a menu item, by its button key (btn::Copy); see core/commandnames.h.
// Each area registers the handlers of the commands it performs in its Register...
// function, which the start-up calls once (startup/composition.h). An item or button
// whose command has no handler is shown disabled ("Not available yet").
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace tf {

using CommandFn = std::function<void()>;

class CommandRegistry {
  public:
    // Registers (or replaces) the handler of a command.
    void Register(const QString& id, CommandFn fn);
    bool Has(const QString& id) const;
    // Runs the handler; false when none is registered.
    bool Run(const QString& id) const;
    QStringList Names() const;

  private:
    QHash<QString, CommandFn> m_handlers;
};

// The program's one registry.
CommandRegistry& Commands();

// Shorthands on Commands().
inline void RegisterCommand(const QString& id, CommandFn fn) {
    Commands().Register(id, std::move(fn));
}
inline bool HasCommand(const QString& id) {
    return Commands().Has(id);
}
inline bool RunCommand(const QString& id) {
    return Commands().Run(id);
}
inline QStringList RegisteredCommands() {
    return Commands().Names();
}

} // namespace tf
