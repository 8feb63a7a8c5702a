// frmWallpaper: the white backdrop of the document area with the centred logo. It
// lies under the document windows and always covers the whole area.
#pragma once

#include <QWidget>

class QLabel;
class QMdiArea;

namespace tf {

class frmWallpaper : public QWidget {
    Q_OBJECT
  public:
    explicit frmWallpaper(QMdiArea* area);

    QLabel* imgLogo = nullptr;

    // Centres the logo in the backdrop.
    void CenterLogoMDI();
    // Covers the document area again (after a change of the frame's layout).
    void FitToArea();

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    QMdiArea* m_area;
};

} // namespace tf
