/*
 * Switches a window's stay-on-top flag and ties it to a check box, so that ticking or clearing the
 * box applies the flag at once. SetOnTop puts a shown window back at its old place, because
 * changing the window flag hides it.
 */
#include "core/ontop.h"

#include <QCheckBox>
#include <QWidget>

namespace tf {

void SetOnTop(QWidget* window, bool onTop) {
    // Returning when the flag already matches spares the window a needless hide and re-show.
    if (!window || IsOnTop(window) == onTop) return;
    const bool shown = window->isVisible();
    const QRect geometry = window->geometry();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) {
        window->setGeometry(geometry);
        window->show();
        window->raise();
        window->activateWindow();
    }
}

bool IsOnTop(const QWidget* window) {
    return window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void BindOnTop(QCheckBox* box, QWidget* window) {
    if (!box || !window) return;
    QObject::connect(box, &QCheckBox::toggled, window, [window](bool on) { SetOnTop(window, on); });
    // Applies the box's current state once, since toggled only fires on later changes.
    SetOnTop(window, box->isChecked());
}

QCheckBox* MakeOnTopBox(QWidget* window, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromLatin1(OnTopCaption), parent ? parent : window);
    box->setObjectName("chkOnTop");
    BindOnTop(box, window);
    return box;
}

} // namespace tf
