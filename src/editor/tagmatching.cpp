#include "editor/tagmatching.h"

#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/msgbox.h"
#include "core/tagforgeapp.h"
#include "editor/caretwindow.h"
#include "editor/documents.h"
#include "editor/engine/markupscan.h"
#include "editor/registration.h"
#include "editor/txtfile.h"

#include <QTimer>
#include <algorithm>

namespace tf {
namespace {

using Sci = QsciScintillaBase;

TextRange shifted(TextRange r, int by) {
    return {r.start + by, r.end + by};
}

// The match found in a window, in the document's character positions.
TagMatch matchIn(const CaretWindow& w) {
    TagMatch m = MatchTagAt(w.text, w.caret);
    m.tag = shifted(m.tag, w.start);
    m.partner = shifted(m.partner, w.start);
    return m;
}

void setUpIndicator(TxtFile* ed, int indicator, int style, quint32 color, int fillAlpha) {
    ed->SendScintilla(Sci::SCI_INDICSETSTYLE, indicator, long(style));
    ed->SendScintilla(Sci::SCI_INDICSETFORE, indicator, long(color));
    ed->SendScintilla(Sci::SCI_INDICSETALPHA, indicator, long(fillAlpha));
    ed->SendScintilla(Sci::SCI_INDICSETOUTLINEALPHA, indicator, 220L);
    ed->SendScintilla(Sci::SCI_INDICSETUNDER, indicator, 1L);
}

} // namespace

namespace {

// The match as far as the text around the caret tells (as far back as a comment or
// script is looked for, a tag's length ahead): whether the caret is in a tag, and a
// partner near it.
TagMatch nearMatch(const TxtFile* editor) {
    return matchIn(TextAroundCaret(editor, RegionScanLimit + TagLengthLimit, TagLengthLimit));
}

// A tag ended by its ">" (not one still being typed).
bool finished(const TxtFile* ed, const TagMatch& m) {
    return m.tag.end > m.tag.start &&
           ed->SendScintilla(Sci::SCI_GETCHARAT, ed->CharToByte(m.tag.end) - 1) == '>';
}

} // namespace

TagMatch MatchingTagAtCaret(const TxtFile* editor) {
    const TagMatch near = nearMatch(editor);
    if (near.kind != TagMatch::Unmatched) return near;
    // No partner near: as far as the engine looks.
    const long reach = long(MatchScanLimit) + TagLengthLimit + RegionScanLimit;
    return matchIn(TextAroundCaret(editor, reach, reach));
}

MatchingTagMarks::MatchingTagMarks(TxtFile* editor)
    : QObject(editor), m_editor(editor), m_farSearch(new QTimer(this)) {
    // Amber under a tag and its partner, a red squiggle under a tag without one: both
    // read on a dark and on a light background.
    setUpIndicator(editor, PairIndicator, Sci::INDIC_ROUNDBOX, 0x00C0FF, 70);
    setUpIndicator(editor, UnmatchedIndicator, Sci::INDIC_SQUIGGLEPIXMAP, 0x3030FF, 255);
    connect(editor, &Sci::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_SELECTION)) schedule();
    });
    connect(editor, &TxtFile::Changed, this, &MatchingTagMarks::schedule);
    connect(editor, &TxtFile::selectionChanged, this, &MatchingTagMarks::schedule);
    m_farSearch->setSingleShot(true);
    m_farSearch->setInterval(FarSearchDelayMs);
    connect(m_farSearch, &QTimer::timeout, this, [this] {
        Guard("frmTemplate.txtFile_MatchingTag", [this] {
            const long caret = m_editor->SendScintilla(Sci::SCI_GETCURRENTPOS);
            if (caret == m_caret && m_editor->TextVersion() == m_version)
                mark(MatchingTagAtCaret(m_editor));
        });
    });
}

// Once the events at hand are handled: a run of keys or caret moves marks once.
void MatchingTagMarks::schedule() {
    if (m_scheduled) return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        Guard("frmTemplate.txtFile_MatchingTag", [this] { Update(); });
    });
}

void MatchingTagMarks::Update() {
    TxtFile* ed = m_editor;
    const long caret = ed->SendScintilla(Sci::SCI_GETCURRENTPOS);
    const quint64 version = ed->TextVersion();
    if (caret == m_caret && version == m_version) return;
    m_caret = caret;
    m_version = version;
    m_farSearch->stop();
    clear();
    const TagMatch near = nearMatch(ed);
    if (near.kind != TagMatch::Unmatched) {
        mark(near);
    } else if (finished(ed, near)) {
        // A partner far away is looked for once the caret and the text rest: a
        // keystroke in a large element's tag does not wait for the whole page.
        m_farSearch->start();
    }
}

void MatchingTagMarks::clear() {
    if (!m_marked) return;
    // Marks moved with the text they were on: they are cleared wherever they are now.
    TxtFile* ed = m_editor;
    const long length = ed->SendScintilla(Sci::SCI_GETLENGTH);
    for (const int indicator : {PairIndicator, UnmatchedIndicator}) {
        ed->SendScintilla(Sci::SCI_SETINDICATORCURRENT, indicator);
        ed->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0L, length);
    }
    m_marked = false;
}

void MatchingTagMarks::mark(const TagMatch& m) {
    TxtFile* ed = m_editor;
    auto fill = [&](int indicator, TextRange r) {
        const long a = ed->CharToByte(r.start);
        const long b = ed->CharToByte(r.end);
        ed->SendScintilla(Sci::SCI_SETINDICATORCURRENT, indicator);
        ed->SendScintilla(Sci::SCI_INDICATORFILLRANGE, a, b - a);
        m_marked = true;
    };
    clear();
    if (m.kind == TagMatch::Paired) {
        fill(PairIndicator, m.tag);
        fill(PairIndicator, m.partner);
    } else if (m.kind == TagMatch::Unmatched && finished(ed, m)) {
        // A tag still being typed (no ">" yet) is not called unmatched.
        fill(UnmatchedIndicator, m.tag);
    }
}

bool GoToMatchingTag(TxtFile* editor, bool select) {
    if (!editor) return false;
    const TagMatch m = MatchingTagAtCaret(editor);
    if (m.kind != TagMatch::Paired) {
        Beep();
        return false;
    }
    const bool forward = m.partner.start > m.tag.start;
    if (select) {
        // The whole element, from the far side of the tag through the partner.
        const long anchor = editor->CharToByte(forward ? m.tag.start : m.tag.end);
        const long caret = editor->CharToByte(forward ? m.partner.end : m.partner.start);
        editor->SendScintilla(Sci::SCI_SETSEL, anchor, caret);
    } else {
        editor->SetSelStart(m.partner.start);
    }
    editor->SendScintilla(Sci::SCI_SCROLLCARET);
    return true;
}

void RegisterTagMatchingCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuMatchingTagItem, [] { GoToMatchingTag(ActiveEditor(), false); });
    commands.Register(cmd::mnuSelectMatchingTagItem, [] { GoToMatchingTag(ActiveEditor(), true); });
}

} // namespace tf
