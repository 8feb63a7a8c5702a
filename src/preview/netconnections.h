// The system's network connections, for the dial-up window: listed and started through
// NetworkManager's command-line client (nmcli) where it is installed; without it there
// are none. A connection is started with its name as one argument of its own (never
// through a shell), while a small progress window keeps the program responsive; the
// attempt gives up after a time limit or when the user cancels it.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tf {

// The names of the configured connections, in the manager's order; empty without a
// manager (or when it does not answer within a few seconds).
QStringList NetworkConnectionNames();

struct ConnectResult {
    bool started = false;  // the manager could be started at all
    bool finished = false; // it ended within the time limit (not cancelled)
    int exitCode = -1;     // its exit code when finished
};

inline constexpr int DefaultConnectTimeoutMs = 60000;

// Brings the named connection up and waits for the manager to end, at most timeoutMs.
ConnectResult ConnectNetwork(const QString& name, QWidget* parent = nullptr,
                             int timeoutMs = DefaultConnectTimeoutMs);

} // namespace tf
