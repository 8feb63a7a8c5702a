/*
 * Keeps one process-wide map from command name to handler: RegisterCommand checks the name and
 * stores or replaces its handler, and HasCommand, RunCommand and RegisteredCommands all read that
 * same map.
 */
#include "mainwindow/commandregistry.h"

#include "mainwindow/actiontable.h"

#include <QHash>

namespace tf {
namespace {
QHash<QString, CommandFn>& table() {
    // A function-local static is built on its first call, so registrars running during other
    // files' static initialization find it ready.
    static QHash<QString, CommandFn> t;
    return t;
}
} // namespace

void RegisterCommand(const QString& id, CommandFn fn) {
    if (!IsCommandName(id))
        qFatal("RegisterCommand: no menu item or toolbar button runs a command named \"%s\"",
               qPrintable(id));
    table().insert(id, std::move(fn));
}
bool HasCommand(const QString& id) {
    return table().contains(id);
}
bool RunCommand(const QString& id) {
    auto it = table().constFind(id);
    // A name registered with an empty handler is treated like an unregistered one.
    if (it == table().constEnd() || !it.value()) return false;
    it.value()();
    return true;
}
QStringList RegisteredCommands() {
    return table().keys();
}

} // namespace tf
