/*
 * Keeps command handlers in a hash keyed by name, where registering an existing name replaces its
 * handler. Run looks a name up and calls it. Commands hands out one function-local registry shared
 * by the whole program.
 */
#include "core/commandregistry.h"

namespace tf {

void CommandRegistry::Register(const QString& id, CommandFn fn) {
    m_handlers.insert(id, std::move(fn));
}

bool CommandRegistry::Has(const QString& id) const {
    return m_handlers.contains(id);
}

bool CommandRegistry::Run(const QString& id) const {
    auto it = m_handlers.constFind(id);
    // An empty std::function counts as no handler, so it is never called.
    if (it == m_handlers.constEnd() || !it.value()) return false;
    // A copy: the handler may register commands while it runs.
    const CommandFn fn = it.value();
    fn();
    return true;
}

QStringList CommandRegistry::Names() const {
    // QHash keeps no order, so the names come back in no particular order.
    return m_handlers.keys();
}

CommandRegistry& Commands() {
    static CommandRegistry registry;
    return registry;
}

} // namespace tf
