/*
 * Paints a white backdrop with a centred logo as a child of the MDI area's viewport, kept at the
 * bottom of the stacking order. An event filter on the viewport resizes the backdrop with the area
 * and hooks each sub-window as it is added. After that, a window-state change of any sub-window
 * lowers the backdrop again.
 */
#include "mainwindow/frmwallpaper.h"

#include "core/toolbaricons.h"

#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace tf {

frmWallpaper::frmWallpaper(QMdiArea* area) : QWidget(area->viewport()), m_area(area) {
    setObjectName("frmWallpaper");
    setWindowTitle("Workspace");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    imgLogo = new QLabel(this);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setPixmap(LogoPixmap(450, 175));
    imgLogo->resize(450, 175);
    area->viewport()->installEventFilter(this);
    FitToArea();
    lower();
    show();
}

void frmWallpaper::CenterLogoMDI() {
    // Integer centring: a logo larger than the backdrop gets negative offsets and is clipped about
    // equally on each side.
    imgLogo->move((width() - imgLogo->width()) / 2, (height() - imgLogo->height()) / 2);
}

void frmWallpaper::FitToArea() {
    setGeometry(0, 0, m_area->viewport()->width(), m_area->viewport()->height());
    lower();
    CenterLogoMDI();
}

bool frmWallpaper::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_area->viewport()) {
        if (e->type() == QEvent::Resize) FitToArea();
        // A document window that is minimised lowers itself among the area's children:
        // the backdrop goes back beneath it, so its icon stays in sight.
        if (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildPolished)
            if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(e)->child()))
                sub->installEventFilter(this);
    } else if (e->type() == QEvent::WindowStateChange && qobject_cast<QMdiSubWindow*>(watched)) {
        lower();
        // Lowered at once and again after the pending events run, so the backdrop also ends
        // beneath a sub-window that restacks itself after this filter call.
        QTimer::singleShot(0, this, [this] { lower(); });
    }
    return QWidget::eventFilter(watched, e);
}

void frmWallpaper::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    CenterLogoMDI();
}

} // namespace tf
