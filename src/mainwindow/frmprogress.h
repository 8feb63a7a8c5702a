// frmProgress: the small top-most window a long colouring or case pass fills in.
// One instance at a time; closing it releases it and the next use creates a new one.
// The passes reach it through core/progress.h.
#pragma once

#include "core/progress.h"

#include <QPointer>
#include <QWidget>

class QGroupBox;
class QLabel;
class QProgressBar;

namespace tf {

class frmProgress : public QWidget, public ProgressDisplay {
    Q_OBJECT
  public:
    explicit frmProgress(QWidget* owner = nullptr);
    ~frmProgress() override;

    // The open progress window, or null.
    static frmProgress* instance();
    // Creates (or reuses) the window: frame caption, bar from 0 to maximum, shown
    // centred on the main window and painted at once.
    static frmProgress* Open(const QString& frameCaption, int maximum);

    // Bar value; while 0 < value < maximum the percent label shows the nearest whole
    // percentage followed by "%", repainted at once.
    void SetValue(int value) override;
    // Closes the window at the end of its pass. Closing it any other way (the user)
    // stops the pass.
    void Finish() override;
    QObject* Object() override { return this; }

    QGroupBox* Frame1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lblPercent = nullptr;
    QLabel* Label2 = nullptr;

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    bool m_finishing = false;
};

} // namespace tf
