// Whether an internet address can be opened now, and opening one.
#pragma once

#include <QString>
#include <functional>

namespace tf {

// True when some network interface besides the loopback is up and has an address.
bool InternetReachable();
// The online items' sequence: when no connection is active, offers to connect; then,
// only when a connection is active, opens the address with the desktop's handler.
// Answers true when the address was handed to the desktop. When no web browser can
// show it, a message names what is missing and what to install.
bool OpenOnlineAddress(const QString& url);

// Test seams: the reachability answer and the desktop's opener. nullptr restores.
void SetReachabilityCheck(std::function<bool()> check);
void SetUrlOpener(std::function<bool(const QString&)> opener);

} // namespace tf
