#include "tagmanager/tagcompletion.h"

#include "core/engine/registry.h"
#include "core/tagforgeapp.h"
#include "editor/caretwindow.h"
#include "editor/documents.h"
#include "editor/engine/markupscan.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "editor/typingaids.h"
#include "tagmanager/registration.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

namespace tf {
namespace {

using Sci = QsciScintillaBase;

// The list's entries are separated by line breaks (values may hold blanks) and carry
// no picture numbers.
constexpr char EntrySeparator = '\n';
constexpr char NoPictureSeparator = '\x1f';
constexpr int VisibleEntries = 12;

// How far around the caret the completion engine looks (see completion.h), with room
// for the word being typed.
constexpr long LookBack = std::max(RegionScanLimit, OpenElementScanLimit) + TagLengthLimit + 1024;
constexpr long LookAhead = TagLengthLimit + 1024;

// A key that types a character (the typing aids decide which one lands).
bool typesCharacter(const QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString t = e->text();
    if (t.isEmpty()) return false;
    const char16_t c = t[0].unicode();
    return c >= 0x20 && c != 0x7F;
}

bool plainKey(const QKeyEvent* e, std::initializer_list<int> keys) {
    if (e->modifiers() & ~Qt::KeypadModifier) return false;
    return std::find(keys.begin(), keys.end(), e->key()) != keys.end();
}

// Keys the list takes while it is shown.
bool listKey(const QKeyEvent* e) {
    return plainKey(e, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Up,
                        Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown});
}

} // namespace

TagCompletion::TagCompletion(TxtFile* editor) : QObject(editor), m_editor(editor) {
    editor->SendScintilla(Sci::SCI_AUTOCSETSEPARATOR, long(EntrySeparator));
    editor->SendScintilla(Sci::SCI_AUTOCSETTYPESEPARATOR, long(NoPictureSeparator));
    editor->SendScintilla(Sci::SCI_AUTOCSETIGNORECASE, 1L);
    editor->SendScintilla(Sci::SCI_AUTOCSETORDER, long(Sci::SC_ORDER_CUSTOM));
    editor->SendScintilla(Sci::SCI_AUTOCSETCANCELATSTART, 0L);
    editor->SendScintilla(Sci::SCI_AUTOCSETMAXHEIGHT, long(VisibleEntries));
    editor->installEventFilter(this);
    // A double click on an entry: the list would write it itself; completion writes it
    // instead, once the list's click is over.
    connect(editor, qOverload<const char*, int, int, int>(&Sci::SCN_AUTOCSELECTION), this,
            [this](const char* selection, int, int, int) {
                const QString entry = QString::fromUtf8(selection);
                m_editor->SendScintilla(Sci::SCI_AUTOCCANCEL);
                QTimer::singleShot(0, this, [this, entry] {
                    Guard("frmTemplate.txtFile_Completion", [&] { choose(entry); });
                });
            });
}

bool TagCompletion::ListShown() const {
    return m_editor->SendScintilla(Sci::SCI_AUTOCACTIVE) != 0;
}

QStringList TagCompletion::Entries() const {
    return ListShown() ? m_entries : QStringList();
}

bool TagCompletion::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_editor || m_forwarding) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // While the list is shown its keys stay with it, whatever shortcut uses them.
        auto* k = static_cast<QKeyEvent*>(event);
        if (ListShown() && listKey(k)) {
            k->accept();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        bool handled = false;
        Guard("frmTemplate.txtFile_KeyPress",
              [&] { handled = keyPress(static_cast<QKeyEvent*>(event)); });
        return handled;
    }
    return QObject::eventFilter(watched, event);
}

bool TagCompletion::keyPress(QKeyEvent* e) {
    const bool shown = ListShown();
    if (shown && plainKey(e, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab})) {
        const long i = m_editor->SendScintilla(Sci::SCI_AUTOCGETCURRENT);
        const QString entry = i >= 0 && i < m_entries.size() ? m_entries[int(i)] : QString();
        hide();
        if (!entry.isEmpty()) choose(entry);
        return true;
    }
    if (shown && plainKey(e, {Qt::Key_Escape})) {
        hide();
        return true;
    }
    const bool typed = typesCharacter(e);
    const bool erased = shown && plainKey(e, {Qt::Key_Backspace});
    if (!typed && !erased) return false;
    // The key goes its usual way first (the typing aids, then the editor); the list
    // follows what it left.
    m_forwarding = true;
    QCoreApplication::sendEvent(m_editor, e);
    m_forwarding = false;
    e->accept();
    offer(typed);
    return true;
}

CompletionOptions TagCompletion::options() {
    CompletionOptions o;
    o.upperCase =
        CompletionUpperCase(RefreshTagsUpperCase(), ColorTypedTagsOn(), UppTagWhileTypingOn());
    HexColorsOn(o.hexColors);
    return o;
}

CompletionContext TagCompletion::contextAtCaret(int* offset) const {
    const CaretWindow w = TextAroundCaret(m_editor, LookBack, LookAhead);
    *offset = w.start;
    return CompletionContextAt(w.text, w.caret);
}

// Shows the entries for the caret (opening: a character was typed, so a list may open),
// or hides the list when there are none.
void TagCompletion::offer(bool opening) {
    if (!CompleteWhileTypingOn() || m_editor->SelLength() > 0) {
        hide();
        return;
    }
    const bool shown = ListShown();
    if (!opening && !shown) return;
    int offset = 0;
    const CompletionContext c = contextAtCaret(&offset);
    QStringList entries = ListOpensWhileTyping(c) ? CompletionItems(c, options()) : QStringList();
    // A tag name typed whole, the only one it starts: nothing to offer.
    if (c.kind == CompletionKind::TagName && entries.size() == 1 &&
        entries[0].compare(c.prefix, Qt::CaseInsensitive) == 0)
        entries.clear();
    if (entries.isEmpty()) {
        hide();
        return;
    }
    if (shown && entries == m_entries) return; // the list picks the entry typed itself
    m_entries = entries;
    const QByteArray list = entries.join(QChar(EntrySeparator)).toUtf8();
    const long typed = long(c.prefix.toUtf8().size());
    m_editor->SendScintilla(Sci::SCI_AUTOCSHOW, typed, list.constData());
}

void TagCompletion::hide() {
    if (ListShown()) m_editor->SendScintilla(Sci::SCI_AUTOCCANCEL);
}

// Writes the entry chosen where the caret's word is.
void TagCompletion::choose(const QString& entry) {
    int offset = 0;
    const CompletionContext c = contextAtCaret(&offset);
    if (c.kind == CompletionKind::None) return;
    const CompletionEdit e = ApplyCompletion(c, entry, options());
    TxtFile* ed = m_editor;
    ed->beginUndoAction();
    ed->Select(offset + e.start, e.end - e.start);
    ed->SetSelText(e.text);
    ed->endUndoAction();
    ed->SetSelStart(offset + e.caret);
    // The typing aids take the text as typed: an end tag finished by its ">", the caret
    // between the quotes of a value or past them.
    if (auto* aids = ed->findChild<TypingAids*>()) {
        if (e.finishedTag >= 0)
            aids->TagFinished(offset + e.finishedTag, offset + e.start + int(e.text.size()));
        if (c.kind == CompletionKind::AttributeName || c.kind == CompletionKind::AttributeValue)
            aids->SetInQuotedValue(e.caretInValue);
    }
    // An attribute's value list comes next.
    if (e.caretInValue) offer(true);
}

// Every document window's editor gets completion as the window opens.
void RegisterTagCompletion() {
    QObject::connect(Documents(), &DocumentTable::Opened, Documents(), [](frmTemplate* w) {
        if (w && w->txtFile && !w->txtFile->findChild<TagCompletion*>())
            new TagCompletion(w->txtFile);
    });
}

} // namespace tf
