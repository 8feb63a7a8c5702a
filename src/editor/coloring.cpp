#include "editor/coloring.h"
#include "core/tagforgeapp.h"
#include "editor/registration.h"

#include "core/bugs.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/appglobals.h"
#include "core/engine/failure.h"
#include "core/frame.h"
#include "core/progress.h"
#include "editor/documents.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <type_traits>

namespace tf {
namespace {

std::function<bool()> g_escPoll;

// Tags coloured between two applications to the editor (and progress reports).
constexpr int kChunk = 512;
constexpr int kDefaultEventSliceMs = 25;
// Pending events are let through at most this often while a pass polls (and not
// before the pass has run that long, so that short passes never repaint midway).
int g_eventSliceMs = kDefaultEventSliceMs;
// The progress window is brought up to date at most this often.
constexpr int kProgressMs = 40;

// Records Esc presses; while a pass runs it also swallows other user input so that
// nothing reaches the editor in the middle of a pass.
class EscWatcher : public QObject {
  public:
    bool escSeen = false;
    bool holdInput = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) escSeen = true;
            return holdInput;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Shortcut:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return holdInput;
        default:
            return QObject::eventFilter(watched, e);
        }
    }
};

EscWatcher* g_watcher = nullptr; // installed while a scope lives
int g_scopeDepth = 0;
QElapsedTimer g_sinceEvents;
bool g_stopRequested = false;

bool defaultEscPoll() {
    if (g_stopRequested) return true;
    if (!g_watcher) {
        // Outside a pass: let pending events run and answer whether Esc came among them.
        EscWatcher w;
        qApp->installEventFilter(&w);
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&w);
        return w.escSeen;
    }
    // The clock is read every few polls only: a poll comes once per tag.
    static unsigned polls = 0;
    if (g_eventSliceMs == 0 || !g_sinceEvents.isValid() ||
        (++polls % 32 == 0 && g_sinceEvents.elapsed() >= g_eventSliceMs)) {
        QCoreApplication::processEvents();
        g_sinceEvents.restart();
    }
    return g_watcher->escSeen || g_stopRequested;
}

QString panelText1() {
    FrameInterface* f = Frame();
    return f ? f->PanelText(1) : QString();
}

// Runs a pass over the editor: one Esc poll per tag, colours applied in chunks.
// offset: where the pass's text begins in the editor. A pass over the editor's bytes
// (ByteTagColorPass) colours by byte positions.
template <typename Pass>
void applyPass(TxtFile* ed, Pass& pass, const Progress& progress, int offset = 0) {
    constexpr bool bytes = std::is_same_v<Pass, ByteTagColorPass>;
    // A pass over the editor's bytes ends if something changes the text while the Esc
    // poll lets events through: the bytes it reads are gone then.
    const quint64 version = ed->TextVersion();
    QVector<ColorSpan> chunk;
    chunk.reserve(kChunk);
    QElapsedTimer sinceReport;
    sinceReport.start();
    TagSpan s;
    while (!pass.Finished()) {
        if (EscPressed()) break;
        if (bytes && ed->TextVersion() != version) {
            chunk.clear();
            break;
        }
        if (!pass.Next(&s)) break;
        chunk.append(ColorSpan{offset + s.start, s.length, s.color});
        if (chunk.size() == kChunk) {
            ed->ApplyColorSpans(chunk, bytes);
            chunk.clear();
            if (progress && sinceReport.elapsed() >= kProgressMs) {
                progress.SetValue(pass.TagStart());
                sinceReport.restart();
            }
        }
    }
    ed->ApplyColorSpans(chunk, bytes);
}

// The editor's text from a position on. A pass that starts there never looks back,
// so it need not copy the whole document.
QString textFrom(TxtFile* ed, int start) {
    const long a = ed->CharToByte(start);
    const long b = ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    if (b <= a) return QString();
    QByteArray bytes(int(b - a + 1), '\0');
    ed->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, a, b, bytes.data());
    return TextFromUtf8(QByteArrayView(bytes.constData(), b - a));
}

// ColorizeInserted and ColorizeSpan share everything but the pass, which runs on
// the text from offset on. Colours are no change to the text: the document's modified
// flag stays as it was, and the frame's Cut and Copy follow the selection left behind.
void colorizeFrom(TxtFile* ed, TagColorPass pass, int offset) {
    ed->SetRedraw(false);
    {
        EscPollScope esc;
        applyPass(ed, pass, {}, offset);
    }
    const int caret = pass.CaretAfter();
    if (caret >= 0) ed->SetSelStart(offset + caret);
    ed->setFocus();
}

} // namespace

EscPollScope::EscPollScope() {
    if (g_scopeDepth++ == 0) {
        g_watcher = new EscWatcher;
        g_watcher->holdInput = true;
        qApp->installEventFilter(g_watcher);
        if (g_eventSliceMs > 0)
            g_sinceEvents.start();
        else
            g_sinceEvents.invalidate();
        g_stopRequested = false;
    }
}

EscPollScope::~EscPollScope() {
    if (--g_scopeDepth == 0) {
        qApp->removeEventFilter(g_watcher);
        delete g_watcher;
        g_watcher = nullptr;
        g_stopRequested = false;
    }
}

void RequestPassStop() {
    if (g_scopeDepth > 0) g_stopRequested = true;
}

void SetEscEventSlice(int ms) {
    g_eventSliceMs = std::max(0, ms);
}

void SetEscPoll(std::function<bool()> poll) {
    g_escPoll = std::move(poll);
}

bool EscPressed() {
    if (g_stopRequested) return true;
    return g_escPoll ? g_escPoll() : defaultEscPoll();
}

TagColors ReadTagColors() {
    return TagColors(TagColorsValue());
}

void ColorizeDocument(bool showProgress) {
    ColorizeDocument(ActiveEditor(), showProgress);
}

void ColorizeDocument(TxtFile* ed, bool showProgress) {
    if (!ed) return;
    ColoringInProgress = true;
    ShowHint("Coloring tags...");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The pass reads the editor's own bytes: no copy of a text of any size.
    const QByteArrayView bytes = ed->Utf8Text();
    if (!bytes.contains('<') && !bytes.contains('>')) {
        QApplication::restoreOverrideCursor();
        ColoringInProgress = false;
        ShowHint(QString());
        return;
    }
    const TagColors colors = ReadTagColors();
    // No repaint until the colours are in: each one would lay out the lines in view
    // again, and a line may be megabytes long.
    ed->SetRedraw(false);
    ed->SetSelStart(0);
    ed->setFocus();
    ed->SetHideSelection(true);
    // The user may close the window during the pass (which stops it).
    const Progress progress =
        showProgress ? Progress::Open("Tag Coloring Progress", int(bytes.size())) : Progress();
    {
        EscPollScope esc;
        ByteTagColorPass pass =
            ByteTagColorPass::Document(QLatin1StringView(bytes.data(), bytes.size()), colors);
        applyPass(ed, pass, progress);
    }
    if (progress) progress.Finish();
    ed->SetHideSelection(false);
    ed->SetRedraw(true);
    ed->SetSelStart(0);
    ColoringInProgress = false;
    ShowHint(QString());
    QApplication::restoreOverrideCursor();
}

namespace {
// The shared frame of ColorizeInserted and ColorizeSpan: the pass that makePass builds
// runs over the text from start on.
void colorizeAfterInsertion(
    int start, const std::function<TagColorPass(const QString&, int, const TagColors&)>& makePass) {
    TxtFile* ed = ActiveEditor();
    if (!ed) return;
    ColoringInProgress = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString remembered = panelText1();
    ShowHint("Coloring inserted tags... press Esc to stop.");
    ed->SetHideSelection(true);
    const TagColors colors = ReadTagColors();
    start = std::clamp(start, 0, ed->TextLength());
    colorizeFrom(ed, makePass(textFrom(ed, start), start, colors), start);
    ShowHint(remembered);
    ed->SetHideSelection(false);
    ed->SetRedraw(true);
    QApplication::restoreOverrideCursor();
    ColoringInProgress = false;
}
} // namespace

void ColorizeInserted(int start, const QString& lastTag, bool byString) {
    colorizeAfterInsertion(start, [&](const QString& text, int, const TagColors& colors) {
        return TagColorPass::Inserted(text, 0, lastTag, byString, colors);
    });
}

void ColorizeSpan(int start, int lastTagStart, bool byString) {
    colorizeAfterInsertion(start, [&](const QString& text, int from, const TagColors& colors) {
        return TagColorPass::Span(text, 0, lastTagStart - from, byString, colors);
    });
}

quint32 TagColorOf(const QString& tag) {
    return TagColorOfText(tag, ReadTagColors());
}

void RegisterColoringCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuColorTags, [] {
        Guard("MDITagforge.mnuColorTags_Click", [] { ColorizeDocument(true); });
    });
}

} // namespace tf
