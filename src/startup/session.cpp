/*
 * Records the open documents when the program exits and reopens them at the next start.
 * ExitRecorder watches the main window: a close request captures a session record, and the
 * window's hiding with no document left writes it. CaptureSession builds that record from the
 * window's document list. ReopenSession reads the record, opens the files that still exist, and
 * restores the caret, scroll position, window state and active document for each one.
 */
#include "startup/session.h"

#include "core/engine/appglobals.h"
#include "core/msgbox.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"
#include "startup/startupsequence.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace tf {
namespace {

// Watches the frame: its close request takes the record, its hiding at the end of a
// completed exit writes it.
class ExitRecorder : public QObject {
  public:
    // The main window is the recorder's parent, so the recorder lives as long as the window.
    explicit ExitRecorder(MDITagforge* main) : QObject(main), m_main(main) {
        main->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != m_main) return false;
        if (e->type() == QEvent::Close) {
            m_record = CaptureSession(m_main);
            m_pending = true;
            // A document that refused to close leaves the frame up: no exit.
            QTimer::singleShot(0, this, [this] {
                if (m_main && m_main->isVisible()) m_pending = false;
            });
        } else if (e->type() == QEvent::Hide && m_pending && !AnyDocumentOpen()) {
            m_pending = false;
            // The record is written only once per completed exit and never after a failure report;
            // it is the one captured at the close request.
            if (!ClosingAfterError) WriteSessionFile(m_record);
        }
        // The events always pass on unchanged.
        return false;
    }

  private:
    // A guarded pointer lets the deferred check see null if the main window has already been
    // destroyed.
    QPointer<MDITagforge> m_main;
    SessionRecord m_record;
    bool m_pending = false;
};

} // namespace

SessionRecord CaptureSession(MDITagforge* main) {
    SessionRecord record;
    if (!main) return record;
    frmTemplate* active = ActiveDocumentWindow();
    // Windows are visited in creation order. Only frmTemplate windows that are registered as the
    // window of their slot are kept.
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        auto* w = qobject_cast<frmTemplate*>(sub->widget());
        if (!w || DocumentWindow(w->Slot()) != w) continue;
        const QString path = w->FullPath();
        if (path.isEmpty() || w->IsUntitled() || InTempFolder(path)) continue;
        // active is an index among the kept documents, not among all windows.
        if (w == active) record.active = record.documents.size();
        // Until the active window is reached, maximized follows each kept window; after that it
        // keeps the active one's state. For example, windows A (normal), B (maximized, active) and
        // C (normal) give active 1 and maximized true.
        if (w == active || record.active < 0) record.maximized = sub->isMaximized();
        record.documents << SessionDocument{path, w->txtFile->SelStart(),
                                            w->txtFile->firstVisibleLine()};
    }
    return record;
}

void RecordSessionAtExit(MDITagforge* main) {
    if (main) new ExitRecorder(main);
}

int ReopenSession() {
    if (!ReopenSessionOn()) return 0;
    const SessionRecord record = ReadSessionFile();
    // An empty record opens nothing and answers 0.
    if (record.documents.isEmpty()) return 0;
    const SessionPlan plan =
        PlanSessionReopen(record, [](const QString& path) { return QFileInfo(path).isFile(); });
    QStringList paths;
    QList<bool> wasOpen;
    for (const SessionDocument& d : plan.open) {
        paths << d.path;
        // Which documents were already open is noted before opening, so their windows can be left
        // as they are.
        wasOpen << (OpenDocumentWithPath(d.path) != nullptr);
    }
    // All paths are opened together through the same route as files named on the command line.
    if (!paths.isEmpty()) OpenFilesFromOutside(paths);

    int opened = 0;
    frmTemplate* active = nullptr;
    for (int i = 0; i < plan.open.size(); ++i) {
        // Each path is looked up again, because opening may have failed for some of them.
        frmTemplate* w = OpenDocumentWithPath(plan.open[i].path);
        if (!w) continue;
        ++opened;
        if (i == plan.active) active = w;
        if (wasOpen[i]) continue; // opened before (the start-up choice): left as it is
        if (QMdiSubWindow* sub = w->SubWindow()) {
            if (record.maximized)
                sub->showMaximized();
            else
                sub->showNormal();
        }
        TxtFile* ed = w->txtFile;
        // The caret is clamped to the text: a caret of 500 in a 300-character document becomes
        // 300.
        ed->SetSelStart(qBound(0, plan.open[i].caret, ed->TextLength()));
        ed->setFirstVisibleLine(plan.open[i].firstLine);
    }
    if (active) {
        active->BringToFront();
        active->FocusEditor();
    }
    // Files that vanished are listed in a single message.
    if (!plan.vanished.isEmpty())
        MsgBox(VanishedFilesText(plan.vanished), Msg::OKOnly | Msg::Exclamation,
               VanishedFilesTitle);
    return opened;
}

} // namespace tf
