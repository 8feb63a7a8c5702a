#include "mainwindow/frmwallpaper.h"

#include "mainwindow/toolbaricons.h"

#include <QEvent>
#include <QLabel>
#include <QMdiArea>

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
    imgLogo->move((width() - imgLogo->width()) / 2, (height() - imgLogo->height()) / 2);
}

void frmWallpaper::FitToArea() {
    setGeometry(0, 0, m_area->viewport()->width(), m_area->viewport()->height());
    lower();
    CenterLogoMDI();
}

bool frmWallpaper::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_area->viewport() && e->type() == QEvent::Resize) FitToArea();
    return QWidget::eventFilter(watched, e);
}

void frmWallpaper::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    CenterLogoMDI();
}

} // namespace tf
