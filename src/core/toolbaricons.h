// Pictures of the toolbar buttons: SVG files of the program's resources (core/icons/,
// scaled to any size by Qt's SVG icon engine), and the backdrop's logo.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tf {

// The icon of a toolbar button by its id ("new", "open", "bold", "h1"...); none for an
// unknown id.
QIcon ToolbarIcon(const QString& id);
// The backdrop's logo, w x h pixels.
QPixmap LogoPixmap(int w, int h);

} // namespace tf
