/*
 * Runs the page formatter on the active document under a wait cursor, with a hint in the first
 * status panel. FormatDocument calls the callback throughout the pass, and an answer of true from
 * it stops the pass. A progress window appears only for a pass that runs past 300 ms. The saved
 * hint, the cursor and the editor's focus are put back afterwards whatever the result.
 */
#include "mainwindow/formatpagecommand.h"

#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/frame.h"
#include "core/tagforgeapp.h"
#include "editor/coloring.h"
#include "editor/documents.h"
#include "editor/formatpage.h"
#include "editor/frmtemplate.h"
#include "editor/insertion.h"
#include "editor/longlineoffer.h"
#include "editor/txtfile.h"
#include "mainwindow/frmprogress.h"
#include "mainwindow/registration.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>

namespace tf {
namespace {

// A pass that has run this long shows the progress window (a short one never flashes it).
constexpr qint64 kProgressAfterMs = 300;
// The progress window is brought up to date at most this often.
constexpr qint64 kProgressMs = 40;
// The bar runs from 0 to 1000, so position/total is scaled to thousandths: position 250 of total
// 1000 gives 250, which the window shows as 25%.
constexpr int kProgressSteps = 1000;

QString panelText1() {
    FrameInterface* f = Frame();
    return f ? f->PanelText(1) : QString();
}

} // namespace

bool FormatActivePage() {
    frmTemplate* w = ActiveDocumentWindow();
    if (!w) return false;
    TxtFile* ed = w->txtFile;
    // Saved before the pass's own hint replaces it, then shown again at the end.
    const QString remembered = panelText1();
    ShowHint("Formatting the page.  Press Esc to stop.");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPointer<frmProgress> progress;
    bool done = false;
    {
        EscPollScope esc;
        const quint64 version = ed->TextVersion();
        QElapsedTimer clock;
        clock.start();
        qint64 reported = 0;
        done = FormatDocument(*ed, [&](qsizetype position, qsizetype total) {
            // The formatter reads the editor's own bytes: nothing may change them meanwhile.
            if (EscPressed() || ed->TextVersion() != version) return true;
            const qint64 now = clock.elapsed();
            // The window is opened once, on the first callback at or after 300 ms; later callbacks
            // reuse it through the QPointer.
            if (!progress && now >= kProgressAfterMs) {
                progress = frmProgress::Open("Formatting Progress", kProgressSteps);
                progress->Label2->setToolTip("Close this window to stop formatting");
            }
            // Updates come at most once per 40 ms, and total is held at 1 or more so an empty
            // document cannot divide by zero.
            if (progress && now - reported >= kProgressMs) {
                progress->SetValue(
                    int(double(position) / double(std::max<qsizetype>(total, 1)) * kProgressSteps));
                reported = now;
            }
            return false;
        });
    }
    if (progress) progress->Finish();
    // Only a pass that ran to the end closes the long-line offer of this window.
    if (done) CloseLongLineOffer(w);
    QApplication::restoreOverrideCursor();
    ShowHint(remembered);
    ed->setFocus();
    return done;
}

void RegisterFormatPageCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuFormatPageItem, [] {
        Guard("MDITagforge.mnuFormatPageItem_Click", [] { FormatActivePage(); });
    });
}

} // namespace tf
