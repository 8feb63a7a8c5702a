// frmSplash: the splash window shown while the program starts. It fixes the program
// folders, creates the main window and, 1400 ms later, carries out the start-up choice.
#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QTimer;

namespace tf {

class MDITagforge;

class frmSplash : public QWidget {
    Q_OBJECT
  public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

    QLabel* lblCaption = nullptr;
    QTimer* Timer1 = nullptr;

    // Splash load: folders, caption, main window, timer. A second call does nothing.
    void Load();
    // The timer's work: hide, dispatch the start-up choice, close.
    void TimerFired();

    MDITagforge* MainWindow() const { return m_main.get(); }

    // 6045 x 3750 twips and a 255-twip caption band, at 15 twips per pixel.
    static constexpr int SplashWidth = 403;
    static constexpr int SplashHeight = 250;
    static constexpr int BandHeight = 17;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    void drawLogo(class QPainter& p, const QRect& area);

    bool m_loaded = false;
    std::unique_ptr<MDITagforge> m_main;
};

} // namespace tf
