#include "editor/typingaids.h"
#include "core/engine/registry.h"
#include "core/tagforgeapp.h"

#include "core/bugs.h"
#include "core/engine/appglobals.h"
#include "core/engine/failure.h"
#include "core/msgbox.h"
#include "editor/coloring.h"
#include "editor/engine/editrules.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <new>

namespace tf {
namespace {

using Sci = QsciScintillaBase;

// Character codes of the keys the typing aids look at.
enum Code : int {
    KeyNone = 0,
    KeyBackspace = 8,
    KeyTab = 9,
    KeyEnter = 13,
    KeyCtrlQ = 17,
    KeyCtrlV = 22,
    KeyEsc = 27,
    KeyQuote = 34,
    KeyLess = 60,
    KeyGreater = 62,
};

// The character a key press types, as a character code; KeyNone for keys that type
// nothing (arrows, function keys, Delete...).
int charCodeOf(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return KeyEnter;
    if (key == Qt::Key_Escape) return KeyEsc;
    if (key == Qt::Key_Backspace) return KeyBackspace;
    if (key == Qt::Key_Tab)
        return mods & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier) ? KeyNone
                                                                                  : KeyTab;
    const bool ctrl = mods & Qt::ControlModifier;
    if (ctrl && !(mods & Qt::AltModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
        return KeyNone;
    }
    const QString t = e->text();
    if (t.isEmpty()) return KeyNone;
    const char16_t c = t[0].unicode();
    if (c < 0x20 || c == 0x7F) return KeyNone;
    return c;
}

bool isShiftTab(const QKeyEvent* e) {
    return e->key() == Qt::Key_Backtab ||
           (e->key() == Qt::Key_Tab && (e->modifiers() & Qt::ShiftModifier));
}

char byteAt(const TxtFile* ed, long pos) {
    if (pos < 0) return '\0';
    return char(ed->SendScintilla(Sci::SCI_GETCHARAT, pos));
}

// Byte position of the nearest c at or before `from`, or -1.
long searchBackward(TxtFile* ed, long from, char c) {
    const char s[2] = {c, '\0'};
    ed->SendScintilla(Sci::SCI_SETTARGETRANGE, from, 0L);
    ed->SendScintilla(Sci::SCI_SETSEARCHFLAGS, 0L);
    return ed->SendScintilla(Sci::SCI_SEARCHINTARGET, 1UL, s);
}

// Byte position of the next c at or after `from`, or -1.
long searchForward(TxtFile* ed, long from, char c) {
    const long length = ed->SendScintilla(Sci::SCI_GETLENGTH);
    if (from >= length) return -1;
    const char s[2] = {c, '\0'};
    ed->SendScintilla(Sci::SCI_SETTARGETRANGE, from, length);
    ed->SendScintilla(Sci::SCI_SETSEARCHFLAGS, 0L);
    return ed->SendScintilla(Sci::SCI_SEARCHINTARGET, 1UL, s);
}

template <class F> bool guarded(const char* source, F&& f) {
    bool handled = false;
    Guard(source, [&] { handled = f(); });
    return handled;
}

} // namespace

TypingAids::TypingAids(TxtFile* editor) : QObject(editor), m_editor(editor) {
    // One key press is one character: the aids decide per typed character.
    editor->setAttribute(Qt::WA_KeyCompression, false);
    editor->installEventFilter(this);
}

bool TypingAids::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_editor) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Keys the editor handles itself even when a window shortcut uses them.
        auto* k = static_cast<QKeyEvent*>(event);
        // Ctrl+I has the Tab's character code but is the italics shortcut: only the
        // Tab key itself stays with the editor.
        const int code = charCodeOf(k);
        const bool tabKey = code == KeyTab && k->key() == Qt::Key_Tab;
        if (code == KeyCtrlV || code == KeyCtrlQ || tabKey || isShiftTab(k)) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress:
        return guarded("frmTemplate.txtFile_KeyPress",
                       [&] { return keyPress(static_cast<QKeyEvent*>(event)); });
    case QEvent::InputMethod:
        // Text composed by an input method is typed text too: it starts in the plain colour
        // where typed text would.
        if (!static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
            guarded("frmTemplate.txtFile_KeyPress", [&] {
                resetTypingColor();
                return false;
            });
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool TypingAids::keyPress(QKeyEvent* e) {
    if (isShiftTab(e)) {
        removeIndent();
        return true;
    }
    const int code = charCodeOf(e);
    if (code == KeyNone || code == KeyEsc) return false;

    if (code != KeyEnter) {
        if (code == KeyCtrlV) {
            PasteIntoDocument();
            return true;
        }
        if (m_quoteCounter == 0) m_quoteCounter = 1;
        resetTypingColor();
        const quint32 plain = EditorFontColorValue();
        if (code == KeyGreater || m_editor->SelColor() == plain) {
            if (code == KeyLess && !m_inScript) m_inTag = true;
            if (ColorTypedTagsOn()) {
                if (code == KeyGreater) {
                    closeTypedTag();
                    return true;
                }
                if (m_inTag && UppTagWhileTypingOn()) {
                    if (code == KeyQuote) {
                        m_quoteCounter = m_quoteCounter % 2 + 1;
                    } else if (m_quoteCounter == 1) {
                        const QString typed = e->text();
                        const QString upper = typed.toUpper();
                        if (!typed.isEmpty() && upper != typed) {
                            typeText(upper);
                            return true;
                        }
                    }
                }
            }
        }
    }

    if (code == KeyCtrlQ) {
        NextAttribute(m_editor);
        return true;
    }
    if (code == KeyTab) {
        insertTab();
        return true;
    }
    return false;
}

// New text starts in the plain colour at the start of the text or of a line, after a
// tag's ">" and before a tag's "<".
void TypingAids::resetTypingColor() {
    TxtFile* ed = m_editor;
    const long length = ed->SendScintilla(Sci::SCI_GETLENGTH);
    if (length == 0) return;
    const long a = ed->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const char before = byteAt(ed, a - 1);
    const char after = a < length ? byteAt(ed, a) : '\0';
    const bool lineStart = before == '\n' || before == '\r';
    if (!(a == 0 || before == '>' || after == '<' || lineStart)) return;
    const long b = ed->SendScintilla(Sci::SCI_GETSELECTIONEND);
    if (b > a) {
        // The selection takes the colour and so does the text typed over it: the typing
        // colour is set with the caret at the selection start, where the new text goes.
        const long anchor = ed->SendScintilla(Sci::SCI_GETANCHOR);
        const long caret = ed->SendScintilla(Sci::SCI_GETCURRENTPOS);
        ed->SendScintilla(Sci::SCI_SETSEL, b, a);
        ed->SetSelColor(EditorFontColorValue());
        ed->SendScintilla(Sci::SCI_SETSEL, anchor, caret);
    } else {
        ed->SetSelColor(EditorFontColorValue());
    }
}

// Types text at the caret as the keyboard would (over the selection; in overtype mode
// over the characters that follow on the line), one undo step.
void TypingAids::typeText(const QString& text) {
    TxtFile* ed = m_editor;
    ed->beginUndoAction();
    if (ed->overwriteMode() && ed->SelLength() == 0) {
        const long a = ed->SendScintilla(Sci::SCI_GETCURRENTPOS);
        const long lineEnd = ed->SendScintilla(Sci::SCI_GETLINEENDPOSITION,
                                               ed->SendScintilla(Sci::SCI_LINEFROMPOSITION, a));
        long b = a;
        for (qsizetype i = 0; i < text.size() && b < lineEnd; ++i)
            b = ed->SendScintilla(Sci::SCI_POSITIONAFTER, b);
        ed->SendScintilla(Sci::SCI_SETSEL, a, b);
    }
    ed->SetSelText(text);
    ed->endUndoAction();
}

// The ">" of a tag was typed: type it, then colour the tag from its "<" and follow
// script blocks.
void TypingAids::closeTypedTag() {
    TxtFile* ed = m_editor;
    typeText(">");
    const long end = ed->SendScintilla(Sci::SCI_GETCURRENTPOS);
    const long lt = end > 0 ? searchBackward(ed, end - 1, '<') : -1;
    ed->SendScintilla(Sci::SCI_SETEMPTYSELECTION, end);
    if (lt < 0) return;
    finishTag(lt, end);
}

// The tag from byte lt to byte end was completed by its ">".
void TypingAids::finishTag(long lt, long end) {
    TxtFile* ed = m_editor;
    const QString tag = ed->text(int(lt), int(end));
    const QString lower = tag.toLower();
    if (lower.startsWith("</script>")) m_inScript = false;
    if (!m_inScript && ColorInsertedTagsOn()) {
        const int start = ed->ByteToChar(lt);
        ed->SetRangeColor(start, ed->ByteToChar(end) - start, TagColorOf(tag));
    }
    if (lower.startsWith("<script")) m_inScript = true;
    // The tag is complete: what follows (script code included) is no longer tag text,
    // nor inside a quoted value (a value's closing quote may have been stepped over
    // rather than typed).
    m_inTag = false;
    m_quoteCounter = 1;
}

void TypingAids::TagFinished(int start, int end) {
    if (m_quoteCounter == 0) m_quoteCounter = 1;
    // As for a typed ">": only while typed tags are coloured.
    if (!ColorTypedTagsOn()) return;
    finishTag(m_editor->CharToByte(start), m_editor->CharToByte(end));
}

void TypingAids::SetInQuotedValue(bool inValue) {
    m_quoteCounter = inValue ? 2 : 1;
}

void TypingAids::insertTab() {
    TxtFile* ed = m_editor;
    if (ed->SelLength() > 0) {
        const QString selected = ed->SelText();
        ed->beginUndoAction();
        ed->SetSelText("   " + selected);
        ed->endUndoAction();
    } else {
        typeText("   ");
    }
}

// Shift+Tab: removes up to four spaces directly before the caret on its line.
void TypingAids::removeIndent() {
    TxtFile* ed = m_editor;
    const long a = ed->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long lineStart = ed->SendScintilla(Sci::SCI_POSITIONFROMLINE,
                                             ed->SendScintilla(Sci::SCI_LINEFROMPOSITION, a));
    long n = 0;
    while (n < 4 && a - n - 1 >= lineStart && byteAt(ed, a - n - 1) == ' ')
        ++n;
    if (n == 0) return;
    ed->beginUndoAction();
    ed->SendScintilla(Sci::SCI_SETTARGETRANGE, a - n, a);
    ed->SendScintilla(Sci::SCI_REPLACETARGET, 0UL, "");
    ed->Flush();
    ed->endUndoAction();
}

void NextAttribute(TxtFile* editor) {
    if (!editor) return;
    const long length = editor->SendScintilla(Sci::SCI_GETLENGTH);
    // The search skips the character just after the caret.
    const long from = editor->CharToByte(editor->SelStart() + 1);
    const long eq = searchForward(editor, from, '=');
    if (eq < 0) {
        Beep();
        return;
    }
    const int valueStart = editor->ByteToChar(eq + 1);
    if (byteAt(editor, eq + 1) == '"') {
        // Quoted: up to the closing quote, or to the end of the text when none follows.
        const long close = searchForward(editor, eq + 2, '"');
        const int start = valueStart + 1;
        const int end = close < 0 ? editor->TextLength() : editor->ByteToChar(close);
        editor->Select(start, end - start);
    } else {
        // Unquoted: up to the next space (or the end of the text), cut short by ">", ";" or ")".
        long space = searchForward(editor, eq + 1, ' ');
        if (space < 0) space = length;
        const QString run = editor->text(int(eq), int(space));
        editor->Select(valueStart, UnquotedValueLength(run));
    }
    editor->SendScintilla(Sci::SCI_SCROLLCARET);
}

} // namespace tf
