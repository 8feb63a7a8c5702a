#include "core/toolbaricons.h"

#include <QPainter>
#include <QPainterPath>

namespace tf {
namespace {

const QColor kInk(40, 40, 60);
const QColor kPaper(255, 255, 255);
const QColor kBlue(30, 90, 200);
const QColor kRed(190, 30, 30);
const QColor kGreen(20, 130, 60);

void page(QPainter& p, const QRectF& r) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 5, r.top());
    path.lineTo(r.right(), r.top() + 5);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawPath(path);
}

void lines(QPainter& p, qreal x, qreal y, qreal w, int n, qreal gap = 3) {
    p.setPen(QPen(QColor(120, 120, 140), 1));
    for (int i = 0; i < n; ++i)
        p.drawLine(QPointF(x, y + i * gap), QPointF(x + w, y + i * gap));
}

void text(QPainter& p, const QRectF& r, const QString& s, const QColor& c, int px, bool bold = true,
          bool italic = false, bool underline = false) {
    QFont f("Sans Serif");
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, s);
}

void draw(QPainter& p, const QString& id) {
    const QRectF full(0, 0, 24, 24);
    if (id == "new") {
        page(p, QRectF(5, 2, 14, 20));
        p.setPen(QPen(kGreen, 2));
        p.drawLine(QPointF(15, 15), QPointF(15, 21));
        p.drawLine(QPointF(12, 18), QPointF(18, 18));
    } else if (id == "open") {
        p.setPen(QPen(QColor(150, 110, 20), 1.2));
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(QRectF(2, 7, 18, 13));
        p.setBrush(QColor(250, 220, 120));
        QPolygonF flap({QPointF(5, 11), QPointF(23, 11), QPointF(20, 20), QPointF(2, 20)});
        p.drawPolygon(flap);
    } else if (id == "save") {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(7, 3, 10, 7));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(7, 14, 10, 7));
    } else if (id == "print") {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kPaper);
        p.drawRect(QRectF(7, 3, 10, 7));
        p.setBrush(QColor(170, 170, 180));
        p.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(7, 14, 10, 7));
        lines(p, 9, 17, 6, 2);
    } else if (id == "cut") {
        p.setPen(QPen(kInk, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(8, 3), QPointF(15, 15));
        p.drawLine(QPointF(16, 3), QPointF(9, 15));
        p.setPen(QPen(kRed, 1.8));
        p.drawEllipse(QPointF(7.5, 18), 3.5, 3.5);
        p.drawEllipse(QPointF(16.5, 18), 3.5, 3.5);
    } else if (id == "copy") {
        page(p, QRectF(3, 2, 12, 15));
        lines(p, 5, 7, 7, 3);
        page(p, QRectF(9, 7, 12, 15));
        lines(p, 11, 12, 7, 3);
    } else if (id == "paste") {
        p.setPen(QPen(QColor(110, 70, 20), 1.2));
        p.setBrush(QColor(200, 150, 80));
        p.drawRoundedRect(QRectF(3, 4, 14, 18), 2, 2);
        p.setBrush(QColor(180, 180, 190));
        p.drawRect(QRectF(7, 2, 6, 4));
        page(p, QRectF(10, 9, 11, 13));
        lines(p, 12, 13, 6, 3);
    } else if (id == "find") {
        p.setPen(QPen(kInk, 2));
        p.setBrush(QColor(210, 230, 255));
        p.drawEllipse(QPointF(10, 10), 6, 6);
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
    } else if (id == "view") {
        p.setPen(QPen(kBlue, 1.3));
        p.setBrush(QColor(200, 225, 255));
        p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 12), 4.5, 9.5);
        p.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
        p.drawLine(QPointF(4, 7), QPointF(20, 7));
        p.drawLine(QPointF(4, 17), QPointF(20, 17));
    } else if (id == "link") {
        p.setPen(QPen(kBlue, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2, 8, 12, 8), 4, 4);
        p.drawRoundedRect(QRectF(10, 8, 12, 8), 4, 4);
    } else if (id == "image") {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(190, 225, 255));
        p.drawRect(QRectF(2, 4, 20, 16));
        p.setBrush(kGreen);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF(
            {QPointF(3, 19), QPointF(10, 10), QPointF(15, 16), QPointF(17, 13), QPointF(21, 19)}));
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(QPointF(17, 8), 2, 2);
    } else if (id == "table" || id == "qtable") {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kPaper);
        p.drawRect(QRectF(2, 4, 20, 16));
        p.setBrush(id == "table" ? QColor(120, 160, 220) : QColor(240, 170, 60));
        p.drawRect(QRectF(2, 4, 20, 5));
        p.drawLine(QPointF(2, 14), QPointF(22, 14));
        p.drawLine(QPointF(9, 4), QPointF(9, 20));
        p.drawLine(QPointF(15, 4), QPointF(15, 20));
    } else if (id == "form") {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(235, 235, 240));
        p.drawRect(QRectF(2, 3, 20, 18));
        p.setBrush(kPaper);
        p.drawRect(QRectF(5, 6, 14, 4));
        p.setBrush(QColor(180, 200, 230));
        p.drawRoundedRect(QRectF(11, 14, 8, 4), 1, 1);
        p.setBrush(kPaper);
        p.drawRect(QRectF(5, 14, 4, 4));
    } else if (id == "frames") {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kPaper);
        p.drawRect(QRectF(2, 3, 20, 18));
        p.setBrush(QColor(200, 220, 250));
        p.drawRect(QRectF(2, 3, 7, 18));
        p.drawLine(QPointF(9, 10), QPointF(22, 10));
    } else if (id == "font") {
        text(p, full.adjusted(0, 0, -6, 0), "A", kInk, 19, true);
        text(p, full.adjusted(10, 6, 0, 0), "a", kRed, 13, false, true);
    } else if (id == "list") {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(5, 6 + i * 6), 2, 2);
        p.setPen(QPen(kInk, 2));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(9, 6 + i * 6), QPointF(21, 6 + i * 6));
    } else if (id == "media") {
        p.setPen(QPen(kInk, 2));
        p.setBrush(kInk);
        p.drawEllipse(QPointF(7, 18), 3, 2.5);
        p.drawEllipse(QPointF(17, 16), 3, 2.5);
        p.drawLine(QPointF(10, 18), QPointF(10, 5));
        p.drawLine(QPointF(20, 16), QPointF(20, 3));
        p.drawLine(QPointF(10, 5), QPointF(20, 3));
        p.drawLine(QPointF(10, 8), QPointF(20, 6));
    } else if (id == "help") {
        p.setPen(QPen(kBlue, 1.3));
        p.setBrush(QColor(220, 235, 255));
        p.drawEllipse(QPointF(12, 12), 10, 10);
        text(p, full, "?", kBlue, 16);
    } else if (id == "color") {
        const QColor cs[] = {kRed, QColor(250, 190, 30), kGreen, kBlue};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(cs[i]);
            p.drawRect(QRectF(3 + (i % 2) * 9, 3 + (i / 2) * 9, 9, 9));
        }
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3, 3, 18, 18));
    } else if (id == "bold") {
        text(p, full, "B", kInk, 18, true);
    } else if (id == "italics") {
        text(p, full, "I", kInk, 18, true, true);
    } else if (id == "underline") {
        text(p, full, "U", kInk, 17, true, false, true);
    } else if (id == "center") {
        p.setPen(QPen(kInk, 2));
        const qreal w[] = {16, 10, 16, 10};
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(12 - w[i] / 2, 5 + i * 4.5), QPointF(12 + w[i] / 2, 5 + i * 4.5));
    } else if (id == "br") {
        text(p, full, "br", kBlue, 12);
        p.setPen(QPen(kBlue, 1.5));
    } else if (id == "par") {
        text(p, full, QString(QChar(0x00B6)), kBlue, 18);
    } else if (id.size() == 2 && id[0] == 'h') {
        text(p, full.adjusted(0, 0, -4, 0), "H", kInk, 15);
        text(p, full.adjusted(12, 8, 0, 0), id.mid(1), kRed, 11);
    } else if (id == "comment") {
        text(p, full, "<!>", kGreen, 11);
    } else if (id == "www") {
        text(p, full, "www", kBlue, 9);
        p.setPen(QPen(kBlue, 1));
        p.drawLine(QPointF(3, 17), QPointF(21, 17));
    } else {
        text(p, full, id.left(2), kInk, 11);
    }
}

} // namespace

QIcon ToolbarIcon(const QString& id) {
    QIcon icon;
    for (int size : {24, 32, 48}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(size / 24.0, size / 24.0);
        draw(p, id);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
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
    int px = h * 40 / 100;
    for (; px > 8; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(open + name + close) <= w * 92 / 100) break;
    }
    p.setFont(f);
    const QFontMetrics fm(f);
    const int total = fm.horizontalAdvance(open + name + close);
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
