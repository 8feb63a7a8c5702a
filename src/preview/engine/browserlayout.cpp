/*
 * Turns a stored layout name into a BrowserLayout, and splits an area into the document's half and
 * the browser's half.
 */
#include "preview/engine/browserlayout.h"

namespace tf {

BrowserLayout BrowserLayoutFrom(const QString& value) {
    if (value == QLatin1String("WebPageOnly")) return BrowserLayout::WebPageOnly;
    if (value == QLatin1String("TileHoriz")) return BrowserLayout::TileHoriz;
    if (value == QLatin1String("TileVert")) return BrowserLayout::TileVert;
    // Any other string, including an empty one or one with different case, gives FullScreen.
    return BrowserLayout::FullScreen;
}

bool LayoutUsesFullScreen(BrowserLayout layout) {
    return layout != BrowserLayout::WebPageOnly;
}

TileRects TileRectsFor(const QSize& area, bool horizontally) {
    TileRects r;
    // Negative sizes count as zero, which gives empty rectangles.
    const int w = qMax(0, area.width());
    const int h = qMax(0, area.height());
    if (horizontally) {
        // An odd size gives the extra pixel to the browser: height 301 gives the document 150 and
        // the browser 151.
        const int first = h / 2;
        r.document = QRect(0, 0, w, first);
        r.browser = QRect(0, first, w, h - first);
    } else {
        const int first = w / 2;
        r.document = QRect(0, 0, first, h);
        r.browser = QRect(first, 0, w - first, h);
    }
    return r;
}

} // namespace tf
