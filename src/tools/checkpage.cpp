/*
 * Runs page checks on a document's text in the background and shows the problems found in a dock
 * pane, one per main window. A single PageChecker, made on first need as a child of qApp, starts a
 * check on command or after a save and keeps a copy of the text. Edits made while the check runs
 * are recorded; when it finishes, the problems' positions are mapped with Utf8Offsets on the copy,
 * and those edits are replayed on them with FollowEdit. Finished pages stay per window in m_pages,
 * where later edits keep moving their places. Long texts show progress in the status bar, and
 * Escape stops the check through an application-wide event filter. GoToProblem selects the tag at
 * a problem's place.
 */
#include "tools/checkpage.h"

#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/registry.h"
#include "core/frame.h"
#include "editor/documents.h"
#include "editor/engine/markupscan.h"
#include "editor/frmtemplate.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "tools/engine/pagecheckrunner.h"
#include "tools/engine/problemplaces.h"
#include "tools/problemspane.h"
#include "tools/registration.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QShortcut>

#include <algorithm>
#include <memory>

namespace tf {
namespace {

// Also checked in finished, so that a stopped check's hint is never restored as the text to return
// to.
const QString StoppedHint = QStringLiteral("Page check stopped.");

QString progressText(double fraction) {
    // Clamped to 0..100: 0.5 gives 50%, 1.3 gives 100% and -0.2 gives 0%.
    return QString("Checking the page... %1%  Press Escape to stop.")
        .arg(qBound(0, int(fraction * 100), 100));
}

// The one checker of the program: the documents' last checks, the running check and
// the pane of the current frame.
class PageChecker : public QObject {
  public:
    // A child of qApp, so it lives as long as the application. A new document makes sure its frame
    // has a pane, and a save starts a check only when the option is on and the file is outside the
    // temp folder.
    PageChecker() : QObject(qApp) {
        setObjectName("PageChecker");
        connect(&m_runner, &PageCheckRunner::Progress, this, &PageChecker::progressed);
        connect(&m_runner, &PageCheckRunner::Finished, this, &PageChecker::finished);
        connect(Documents(), &DocumentTable::Opened, this, [this] { Pane(); });
        connect(Documents(), &DocumentTable::Activated, this, &PageChecker::activated);
        connect(Documents(), &DocumentTable::Saved, this, [this](frmTemplate* window) {
            RunGuarded("PageCheck.AfterSave", [&] {
                if (CheckAfterSaveOn() && !InTempFolder(window->FullPath())) Start(window);
            });
        });
    }
    // Stops the running check before the members go.
    ~PageChecker() override { m_runner.Cancel(); }

    static PageChecker* Instance() { return g_checker; }
    static inline PageChecker* g_checker = nullptr;

    void Start(frmTemplate* window) {
        // A window without an editor is ignored. A window's signals are hooked only on its first
        // check.
        if (!window || !window->txtFile) return;
        hook(window);
        // The check running before stops: its progress gives way to this one's.
        const QString before = m_pending.progress ? m_pending.hintBefore : QString();
        // A check still showing progress hands back the panel text from before it; then the
        // pending record is replaced, so the earlier run's Finished no longer matches the id and
        // is ignored.
        endProgress(before);
        m_pending = Pending{};
        m_pending.window = window;
        m_pending.text = window->txtFile->Text();
        m_pending.id = m_runner.Start(m_pending.text, PageCheckOptionsFromSettings());
        // Only texts of at least CheckProgressFrom characters show progress. Panel 1's text is
        // saved to come back afterwards, and the filter on qApp starts watching for Escape.
        if (m_pending.text.size() >= CheckProgressFrom) {
            m_pending.progress = true;
            if (FrameInterface* f = Frame()) m_pending.hintBefore = f->PanelText(1);
            ShowHint(progressText(0));
            qApp->installEventFilter(this);
        }
    }

    // A zero id stands for no check, as every reset of m_pending leaves it.
    bool Running() const { return m_pending.id != 0; }

    void Cancel(const QString& hint) {
        // hint replaces the progress text in the status bar.
        if (!Running()) return;
        m_runner.Cancel();
        endProgress(hint);
        m_pending = Pending{};
    }

    const CheckedPage* PageOf(const frmTemplate* window) const {
        // Null for a window that has no finished check.
        return m_pages.value(window).get();
    }

    // The pane of the current frame, made (hidden) the first time a frame asks.
    ProblemsPane* Pane() {
        // The frame comes from DialogParent. With no main window there is no pane; when the frame
        // changes, a new pane is built for it.
        auto* frame = qobject_cast<QMainWindow*>(DialogParent());
        if (!frame) return nullptr;
        if (m_pane && m_pane->parent() == frame) return m_pane;
        m_pane = new ProblemsPane(frame);
        frame->setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
        frame->addDockWidget(Qt::BottomDockWidgetArea, m_pane);
        m_pane->hide();
        QPointer<QAction> item = frame->findChild<QAction*>(cmd::mnuProblemsItem);
        // The menu item's check mark follows the pane; the QPointer lets the lambda skip an item
        // that has gone.
        connect(m_pane->toggleViewAction(), &QAction::toggled, m_pane, [item](bool shown) {
            if (item) item->setChecked(shown);
        });
        connect(m_pane, &ProblemsPane::RowActivated, this,
                [](int row) { RunGuarded("ProblemsPane.Activate", [row] { GoToProblem(row); }); });
        connect(m_pane, &ProblemsPane::LeaveRequested, this, [this] { focusDocument(); });
        // The View item's key: shows the pane and takes the keyboard to the list; from
        // the list it hides the pane again.
        auto* key = new QShortcut(QKeySequence("Ctrl+Shift+F6"), frame);
        connect(key, &QShortcut::activated, this, [this] {
            ProblemsPane* pane = Pane();
            // Visible with focus inside hides the pane; in any other case it is shown and the list
            // gets the keyboard.
            if (pane->isVisible() && pane->isAncestorOf(QApplication::focusWidget())) {
                SetShown(false);
            } else {
                SetShown(true);
                pane->List()->setFocus();
            }
        });
        if (frmTemplate* active = ActiveDocumentWindow()) m_pane->ShowPage(PageOf(active));
        return m_pane;
    }

    void SetShown(bool shown) {
        ProblemsPane* pane = Pane();
        if (!pane) return;
        if (shown) {
            pane->show();
            pane->raise();
        } else {
            // Focus goes back to a document only when it was inside the pane, so hiding it from
            // elsewhere leaves focus where it is.
            const bool hadFocus = pane->isAncestorOf(QApplication::focusWidget());
            pane->hide();
            if (hadFocus) focusDocument();
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Acts only while progress is shown. Escape with no modifiers on a widget of the main
        // frame stops the check and is eaten; keys in other windows, such as dialogs, pass.
        if (e->type() != QEvent::KeyPress || !m_pending.progress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        auto* w = qobject_cast<QWidget*>(watched);
        if (k->key() != Qt::Key_Escape || k->modifiers() != Qt::NoModifier || !w ||
            w->window() != DialogParent())
            return false;
        Cancel(StoppedHint);
        return true;
    }

  private:
    struct Pending {
        QPointer<frmTemplate> window;
        quint64 id = 0;
        QString text;          // the checked copy
        QList<TextEdit> edits; // made to the document since the copy
        bool progress = false; // shown in the status bar
        QString hintBefore;
    };

    // Follows the document's edits, drops its rows when it closes.
    void hook(frmTemplate* window) {
        // Each window is hooked once; destroyed clears the window from both tables and stops a
        // check whose window pointer has gone null, with no hint.
        if (m_hooked.contains(window)) return;
        m_hooked.insert(window);
        connect(window->txtFile, &QsciScintillaBase::SCN_MODIFIED, this,
                [this, window](int pos, int mtype, const char*, int length) {
                    edited(window, pos, mtype, length);
                });
        connect(window->txtFile, &TxtFile::Changed, this, [this, window] {
            if (m_pane && m_pane->Page() && m_pane->Page()->window == window) m_pane->PlacesMoved();
        });
        connect(window, &frmTemplate::Closed, this, [this, window] { drop(window); });
        connect(window, &QObject::destroyed, this, [this, window] {
            m_hooked.remove(window);
            m_pages.remove(window);
            if (m_pending.window.isNull() && Running()) Cancel(QString());
        });
    }

    void edited(frmTemplate* window, int pos, int mtype, int length) {
        // Only before-insert and before-delete notices count. Each one moves the places of the
        // window's stored page at once, and is queued for a running check on it so places found in
        // the copy can be carried over to the text as it is by then.
        const bool inserted = mtype & QsciScintillaBase::SC_MOD_BEFOREINSERT;
        if (!inserted && !(mtype & QsciScintillaBase::SC_MOD_BEFOREDELETE)) return;
        const TextEdit edit{pos, length, inserted};
        if (const auto page = m_pages.value(window)) FollowEdit(page->places, edit);
        if (Running() && m_pending.window == window) m_pending.edits.append(edit);
    }

    void drop(frmTemplate* window) {
        // A running check on the closing window stops with no hint; its page is removed and the
        // pane cleared if it was showing it.
        if (Running() && m_pending.window == window) Cancel(QString());
        const auto page = m_pages.take(window);
        if (page && m_pane && m_pane->Page() == page.get()) m_pane->ShowPage(nullptr);
    }

    void activated(frmTemplate* window) {
        if (ProblemsPane* pane = Pane()) pane->ShowPage(PageOf(window));
    }

    void progressed(quint64 id, double fraction) {
        // Progress of a replaced check, or of one too short to show progress, is ignored.
        if (id == m_pending.id && m_pending.progress) ShowHint(progressText(fraction));
    }

    void finished(quint64 id, const PageCheckResult& result) {
        // Results of a check replaced by a newer Start are dropped.
        if (id != m_pending.id) return;
        RunGuarded("PageCheck.Finished", [&] {
            // m_pending is moved out and reset first, so Running is false for the rest and a Start
            // reached from here does not mix with this result.
            Pending done = std::move(m_pending);
            m_pending = Pending{};
            // The panel goes back to what it showed, unless that was a stopped check.
            endProgress(done.hintBefore == StoppedHint ? QString() : done.hintBefore,
                        done.progress);
            frmTemplate* window = done.window;
            // A window closed meanwhile drops the result, after the progress has ended.
            if (!window) return;
            auto page = std::make_shared<CheckedPage>();
            page->window = window;
            page->problems = result.problems;
            // Problem positions are mapped on the checked copy, then the recorded edits are
            // replayed in order to match the current text.
            QList<int> positions;
            positions.reserve(result.problems.size());
            for (const PageProblem& p : result.problems)
                positions.append(p.position);
            page->places = Utf8Offsets(done.text, positions);
            for (const TextEdit& e : std::as_const(done.edits))
                FollowEdit(page->places, e);
            page->summary = PageCheckSummary(result);
            // The old page is held until the pane has moved to the new one, so the pane never
            // points at a freed page.
            const auto old = m_pages.value(window); // shown until the pane moves on
            m_pages.insert(window, page);
            ProblemsPane* pane = Pane();
            if (!pane) return;
            frmTemplate* active = ActiveDocumentWindow();
            // The pane shows the active document's page, or the new one when no document is
            // active.
            pane->ShowPage(active ? PageOf(active) : page.get());
            SetShown(true);
        });
    }

    // Ends the status-bar progress of the running check, leaving hint (when shown).
    void endProgress(const QString& hint, bool shown = false) {
        // Nothing to undo when no progress is shown and the caller does not say it was.
        if (!m_pending.progress && !shown) return;
        qApp->removeEventFilter(this);
        ShowHint(hint);
        m_pending.progress = false;
    }

    void focusDocument() {
        // The document whose page the pane shows, else the active one.
        frmTemplate* window = m_pane && m_pane->Page() ? m_pane->Page()->window.data() : nullptr;
        if (!window) window = ActiveDocumentWindow();
        if (window) window->FocusEditor();
    }

    PageCheckRunner m_runner;
    Pending m_pending;
    QHash<const frmTemplate*, std::shared_ptr<CheckedPage>> m_pages;
    QSet<frmTemplate*> m_hooked;
    QPointer<ProblemsPane> m_pane;
};

PageChecker* checker() {
    // Made only while qApp exists; g_checker returns to null when the checker is destroyed.
    if (!PageChecker::g_checker && qApp) {
        PageChecker::g_checker = new PageChecker;
        QObject::connect(PageChecker::g_checker, &QObject::destroyed,
                         [] { PageChecker::g_checker = nullptr; });
    }
    return PageChecker::g_checker;
}

} // namespace

void RegisterCheckPageCommands(CommandRegistry& commands) {
    // The checker listens from the start: saves and new frames come before any check.
    checker();
    commands.Register(cmd::mnuCheckPageItem, [] {
        if (frmTemplate* window = ActiveDocumentWindow()) CheckDocumentPage(window);
    });
    commands.Register(cmd::mnuProblemsItem, [] {
        // Toggles the pane and, when showing it, gives the keyboard to its list.
        ProblemsPane* pane = ProblemsDock();
        if (!pane) return;
        const bool show = !pane->isVisible();
        checker()->SetShown(show);
        if (show) pane->List()->setFocus();
    });
}

void CheckDocumentPage(frmTemplate* window) {
    if (PageChecker* c = checker()) c->Start(window);
}

bool PageCheckRunning() {
    return PageChecker::g_checker && PageChecker::g_checker->Running();
}

void CancelPageCheck() {
    if (PageChecker::g_checker) PageChecker::g_checker->Cancel(StoppedHint);
}

const CheckedPage* CheckedPageOf(const frmTemplate* window) {
    return PageChecker::g_checker ? PageChecker::g_checker->PageOf(window) : nullptr;
}

ProblemsPane* ProblemsDock() {
    return checker() ? checker()->Pane() : nullptr;
}

void GoToProblem(int row) {
    ProblemsPane* pane = ProblemsDock();
    const CheckedPage* page = pane ? pane->Page() : nullptr;
    // Nothing happens for a row out of range or a page whose window has closed.
    if (!page || row < 0 || row >= page->places.size() || !page->window) return;
    frmTemplate* window = page->window;
    TxtFile* ed = window->txtFile;
    window->BringToFront();
    // The tag is looked for in the text around the place (a tag is never longer than
    // TagLengthLimit), read from the editor's bytes without a copy of the whole page.
    const QByteArrayView bytes = ed->Utf8Text();
    // place is a byte offset, clamped to the editor's bytes.
    const qint64 place = std::clamp<qint64>(page->places[row], 0, bytes.size());
    // The window reaches TagLengthLimit bytes to each side; from moves past UTF-8 continuation
    // bytes (10xxxxxx), so decoding starts at a character: landing on the second byte of a
    // two-byte character moves it on by one.
    qint64 from = qMax<qint64>(0, place - TagLengthLimit);
    while (from < place && (uchar(bytes[from]) & 0xC0) == 0x80) // not inside a character
        ++from;
    const qint64 to = qMin<qint64>(bytes.size(), place + TagLengthLimit);
    // before is decoded on its own so its length in QChars gives pos, the place's index within
    // around.
    const QString before = QString::fromUtf8(bytes.sliced(from, place - from));
    const QString around = before + QString::fromUtf8(bytes.sliced(place, to - place));
    const int pos = int(before.size());
    // A "<" at the place means the tag starting there; otherwise the tag that encloses the place.
    const MarkupTag tag =
        pos < around.size() && around[pos] == u'<' ? TagAt(around, pos) : TagAround(around, pos);
    // The caret at the place, the tag (from the place on) selected.
    qint64 anchor = place;
    // The anchor is the place plus the UTF-8 length of the tag from the place to its end: for
    // "<p>" at pos the selection runs from place to place + 3, with the caret at place.
    if (tag.valid() && tag.end > pos)
        anchor = place + QStringView(around).sliced(pos, tag.end - pos).toUtf8().size();
    ed->SendScintilla(QsciScintillaBase::SCI_SETSEL, long(anchor), long(place));
    ed->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    window->FocusEditor();
}

} // namespace tf
