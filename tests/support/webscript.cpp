#include "support/webscript.h"

#include "core/webview.h"

#include <QTest>
#include <memory>

namespace tf::test {

std::optional<QVariant> ScriptAnswer(LazyWebView* view, const QString& script, int timeoutMs) {
    if (!view) return std::nullopt;
    // The answer lives as long as the callback that fills it, not on this stack.
    auto answer = std::make_shared<std::optional<QVariant>>();
    view->RunJavaScript(script, [answer](const QVariant& v) { *answer = v; });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, timeoutMs)) return std::nullopt;
    return *answer;
}

} // namespace tf::test
