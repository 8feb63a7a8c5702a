// Typing aids of a document window: plain typing colour, colouring a tag when its
// ">" is typed, upper-casing while typing, Tab as spaces, Ctrl+V through the
// program's paste, Ctrl+Q to the next attribute value.
#pragma once

#include <QObject>

class QKeyEvent;

namespace tf {

class TxtFile;

class TypingAids : public QObject {
    Q_OBJECT
  public:
    // Attaches to the editor (as its key event filter); owned by the editor.
    explicit TypingAids(TxtFile* editor);

    // The typing state of the window.
    bool InScript() const { return m_inScript; }
    bool InTag() const { return m_inTag; }
    int QuoteCounter() const { return m_quoteCounter; } // 0 until the first key press

    // Text that other code wrote where the user types, as if it had been typed:
    // a tag [start, end) (character positions) whose ">" it wrote is coloured and ends
    // the tag being typed, as a typed ">" does;
    void TagFinished(int start, int end);
    // the caret now stands between the quotes of a value (inValue) or after them, so
    // that upper-casing while typing leaves the value alone.
    void SetInQuotedValue(bool inValue);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool keyPress(QKeyEvent* e);
    void resetTypingColor();
    void typeText(const QString& text);
    void closeTypedTag();
    void finishTag(long lt, long end);
    void insertTab();
    void removeIndent();

    TxtFile* m_editor;
    bool m_inScript = false;
    bool m_inTag = false;
    int m_quoteCounter = 0;
};

// Selects the next attribute value after the caret of the editor (beeps when none).
void NextAttribute(TxtFile* editor);

} // namespace tf
