// Pictures of the toolbar buttons, drawn in code so that they scale and need no files.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tf {

// The icon of a toolbar button by its id ("new", "open", "bold", "h1"...).
QIcon ToolbarIcon(const QString& id);
// The backdrop's logo, w x h pixels.
QPixmap LogoPixmap(int w, int h);

} // namespace tf
