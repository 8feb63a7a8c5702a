/*
 * Keeps one shared progress window, tracked by a guarded pointer, which a pass fills in through
 * SetValue and ends with Finish. Open reuses the window while it exists, or else creates one under
 * the dialog parent, and resets the caption, the range and the percent label. A close through
 * Finish is quiet, while any other close asks the running pass to stop. Either way the window
 * deletes itself, and the next Open builds a new one.
 */
#include "mainwindow/frmprogress.h"

#include "core/frame.h"
#include "editor/coloring.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tf {
namespace {
// A QPointer becomes null by itself when the window is deleted, so instance() never answers a
// destroyed window.
QPointer<frmProgress> g_progress;
}

frmProgress::frmProgress(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                         Qt::WindowStaysOnTopHint) {
    setObjectName("frmProgress");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("One moment please...");
    setCursor(Qt::BusyCursor);
    auto* outer = new QVBoxLayout(this);
    Frame1 = new QGroupBox("#", this);
    Frame1->setObjectName("Frame1");
    outer->addWidget(Frame1);
    auto* lay = new QVBoxLayout(Frame1);
    ProgressBar1 = new QProgressBar(Frame1);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumWidth(260);
    lay->addWidget(ProgressBar1);
    lblPercent = new QLabel("%", Frame1);
    lblPercent->setObjectName("lblPercent");
    lblPercent->setAlignment(Qt::AlignCenter);
    lay->addWidget(lblPercent);
    Label2 = new QLabel("Press Escape to stop", Frame1);
    Label2->setObjectName("Label2");
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setToolTip("Close this window to stop coloring");
    lay->addWidget(Label2);
    setFixedSize(sizeHint());
    g_progress = this;
}

frmProgress::~frmProgress() = default;

frmProgress* frmProgress::instance() {
    return g_progress.data();
}

frmProgress* frmProgress::Open(const QString& frameCaption, int maximum) {
    frmProgress* w = g_progress.data();
    if (!w) w = new frmProgress(DialogParent());
    // Cleared so that a user's close of a reused window stops the new pass too.
    w->m_finishing = false;
    w->Frame1->setTitle(frameCaption);
    // A negative maximum is held at 0.
    w->ProgressBar1->setRange(0, std::max(0, maximum));
    w->ProgressBar1->setValue(0);
    w->lblPercent->setText("%");
    if (QWidget* owner = w->parentWidget()) {
        const QRect r = owner->frameGeometry();
        // Centred over the owner's frame; a window with no owner keeps the position the system
        // gives it.
        w->move(r.center() - QPoint(w->width() / 2, w->height() / 2));
    }
    w->show();
    w->raise();
    w->repaint();
    return w;
}

void frmProgress::SetValue(int value) {
    const int max = ProgressBar1->maximum();
    ProgressBar1->setValue(std::clamp(value, 0, max));
    // The label changes only strictly between 0 and the maximum, which also rules out division by
    // a maximum of 0: 500 of 1000 shows "50%", while 0 and 1000 leave the previous text.
    if (value > 0 && value < max) {
        lblPercent->setText(QString::number(qRound(double(value) / max * 100.0)) + "%");
        ProgressBar1->repaint();
        lblPercent->repaint();
    }
}

void frmProgress::Finish() {
    m_finishing = true;
    close();
}

void frmProgress::closeEvent(QCloseEvent* e) {
    // m_finishing, set only by Finish, tells the pass's own close apart from the user's.
    if (!m_finishing) RequestPassStop();
    QWidget::closeEvent(e);
    if (g_progress == this) g_progress = nullptr; // released: the next use creates a new one
}

} // namespace tf
