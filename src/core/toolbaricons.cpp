/*
 * Loads toolbar icons from the resource SVG files and paints the backdrop logo.
 */
#include "core/toolbaricons.h"

#include <QFile>
#include <QPainter>

namespace tf {

QIcon ToolbarIcon(const QString& id) {
    const QString path = ":/icons/" + id + ".svg";
    // Checking that the file exists gives an empty icon for an unknown id rather than an icon with
    // no file behind it.
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

QPixmap LogoPixmap(int w, int h) {
    QPixmap pm(w, h);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QString open = "<", name = "Web_Tagforge", close = ">";
    QFont f("Serif");
    f.setBold(true);
    // Starts at 40% of the height and shrinks one pixel at a time until the caption fits 92% of
    // the width. It stays at 9 px if even that is too wide. Example: h=200 starts at 80 px.
    int px = h * 40 / 100;
    for (; px > 8; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(open + name + close) <= w * 92 / 100) break;
    }
    p.setFont(f);
    const QFontMetrics fm(f);
    const int total = fm.horizontalAdvance(open + name + close);
    // The three parts are drawn one after another at advancing x so the brackets get their own
    // colour. The caption is centred on its total advance.
    int x = (w - total) / 2;
    const int base = h * 55 / 100;
    p.setPen(QColor(200, 60, 40));
    p.drawText(x, base, open);
    x += fm.horizontalAdvance(open);
    p.setPen(QColor(30, 70, 160));
    p.drawText(x, base, name);
    x += fm.horizontalAdvance(name);
    p.setPen(QColor(200, 60, 40));
    p.drawText(x, base, close);
    QFont s("Sans Serif");
    s.setPixelSize(qMax(8, h * 11 / 100));
    p.setFont(s);
    p.setPen(QColor(110, 110, 120));
    p.drawText(QRect(0, base + h * 10 / 100, w, h * 30 / 100), Qt::AlignHCenter | Qt::AlignTop,
               "HTML by hand, tag by tag");
    return pm;
}

} // namespace tf
