/*
 * Holds one replaceable pane factory. While it is empty, NewTagManagerPane answers a plain widget
 * under parent.
 */
#include "core/tagmanagerpane.h"

#include <QWidget>

namespace tf {
namespace {
PaneFactory& factory() {
    static PaneFactory f;
    return f;
}
} // namespace

void SetTagManagerPaneFactory(PaneFactory f) {
    factory() = std::move(f);
}

QWidget* NewTagManagerPane(QWidget* parent) {
    return factory() ? factory()(parent) : new QWidget(parent);
}

} // namespace tf
