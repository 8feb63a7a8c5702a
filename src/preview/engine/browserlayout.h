// How the internal browser is placed beside the editor (the option IntBrowserViewing).
#pragma once

#include <QRect>
#include <QString>

namespace tf {

enum class BrowserLayout {
    FullScreen,  // "FullScreen": the page only, with full-screen editing on (the default)
    WebPageOnly, // "WebPageOnly": the page only, the frame's bars as they are
    TileHoriz,   // "TileHoriz": the document above, the page below
    TileVert,    // "TileVert": the document left, the page right
};

// The layout a stored value names; anything else is the default, FullScreen.
BrowserLayout BrowserLayoutFrom(const QString& value);
// Whether showing the page in this layout turns full-screen editing on.
bool LayoutUsesFullScreen(BrowserLayout layout);

// Places of the document window and the browser window in a document area of the
// given size: each takes one half (the browser the second), together they fill it.
struct TileRects {
    QRect document;
    QRect browser;
};
TileRects TileRectsFor(const QSize& area, bool horizontally);

} // namespace tf
