/*
 * Small window effects built on Qt. CenterForm and ExplodeForm work from the window's frame
 * geometry, which includes the caption bar. GradientFill paints the background with the image that
 * GradientImage draws.
 */
#include "core/fxcode.h"

#include "core/msgbox.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPropertyAnimation>
#include <QScreen>
#include <QWidget>

namespace tf {

void CenterForm(QWidget* window) {
    if (!window) return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // Example: an available area of 1920 by 1040 at the origin and a window of 800 by 600 give a
    // move to (560, 220).
    const QSize size = window->frameGeometry().size();
    window->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
}

void ExplodeForm(QWidget* window, int steps, QColor color) {
    if (!window) return;
    steps = qMax(20, steps);
    if (!color.isValid()) color = window->palette().color(QPalette::Window);
    const QRect target = window->frameGeometry();
    // A frameless top-level rectangle grows over the window's place, then goes away.
    auto* box = new QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    box->setObjectName("ExplodeRect");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->setAutoFillBackground(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, color);
    box->setPalette(pal);
    box->setGeometry(QRect(target.center(), QSize(1, 1)));
    box->show();
    // The animation is a child of the box, so it is destroyed together with the box.
    auto* anim = new QPropertyAnimation(box, "geometry", box);
    // Ten milliseconds per step, capped at 400: the default of 20 steps gives 200 ms, and 40 steps
    // or more give 400 ms.
    anim->setDuration(qMin(steps * 10, 400));
    anim->setStartValue(QRect(target.center(), QSize(1, 1)));
    anim->setEndValue(target);
    QObject::connect(anim, &QPropertyAnimation::finished, box, &QWidget::close);
    anim->start();
}

QImage GradientImage(const QSize& size, int channel) {
    if (channel < 0 || channel > 2 || size.isEmpty()) return QImage();
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    // Row y lies in band y * 256 / height; band i has intensity 255 - i.
    for (int y = 0; y < size.height(); ++y) {
        // qint64 keeps y * 256 from overflowing on very tall images. Example: with a height of
        // 512, row 0 gets 255 and row 511 falls in band 255, giving 0; heights under 256 skip some
        // bands.
        const int v = 255 - int(qint64(y) * 256 / size.height());
        const QColor c(channel == 0 ? v : 0, channel == 1 ? v : 0, channel == 2 ? v : 0);
        p.fillRect(QRect(0, y, size.width(), 1), c);
    }
    return img;
}

void GradientFill(QWidget* window, int channel) {
    if (!window) return;
    if (channel < 0 || channel > 2) {
        MsgBox("Internal Error in Color Selection!");
        return;
    }
    QPalette pal = window->palette();
    // The image has the window's size at the time of this call.
    pal.setBrush(QPalette::Window, QBrush(GradientImage(window->size(), channel)));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    window->update();
}

void SelectAllText(QLineEdit* field) {
    if (field) field->selectAll();
}

} // namespace tf
