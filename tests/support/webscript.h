// What a script in a shown page answers, for tests that look into the page.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace tf {
class LazyWebView;
}

namespace tf::test {

// Runs script in view's page and waits for its answer; nothing when no answer came in
// time. A busy page may answer after the wait is over: that answer goes nowhere.
std::optional<QVariant> ScriptAnswer(LazyWebView* view, const QString& script,
                                     int timeoutMs = 5000);

} // namespace tf::test
