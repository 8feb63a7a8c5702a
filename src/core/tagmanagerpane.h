// The Tag Manager's tree in the frame's left pane. The Tag Manager lends the frame its
// pane at start (its Register function); the frame only places it.
#pragma once

#include <functional>

class QWidget;

namespace tf {

using PaneFactory = std::function<QWidget*(QWidget* parent)>;

void SetTagManagerPaneFactory(PaneFactory factory);
// A new Tag Manager pane; an empty widget while none is registered.
QWidget* NewTagManagerPane(QWidget* parent);

} // namespace tf
