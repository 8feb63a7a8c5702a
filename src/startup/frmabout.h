// frmAbout: the about box (Help > About...) with the program's title and version, the
// system's information program and the rolling credits (frmScroll).
#pragma once

#include <QDialog>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace tf {

class frmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblTheTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* imgTools = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QPushButton* btnCredits = nullptr;

    // Starts the system's information program, or shows the note that there is none.
    void StartSysInfo();

    // Test seams: where programs are looked up, and how one is started (answers
    // whether it started). Null restores the path and a detached process.
    static void SetProgramFinder(std::function<QString(const QString&)> find);
    static void SetProgramStarter(std::function<bool(const QString&)> start);

    // Whether the window system lets the opening effect draw over the screen.
    static bool EffectAllowed();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    bool m_shown = false;
};

// frmScroll: the credits, rolling up through a white window.
class frmScroll : public QDialog {
    Q_OBJECT
  public:
    explicit frmScroll(QWidget* parent = nullptr);

    QWidget* Picture1 = nullptr;
    QWidget* p1 = nullptr; // the rolling panel
    QLabel* Label4 = nullptr;
    QLabel* lblSubtitle = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label6 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

    // One tick of Timer1.
    void Tick();

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
};

} // namespace tf
