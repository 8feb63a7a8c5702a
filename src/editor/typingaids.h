// Typing aids of a document window: plain typing colour, colouring a tag when its
// ">" is typed, upper-casing while typing, Tab as spaces, Ctrl+V through the
// program's paste, Ctrl+Q to the next attribute value.
#pragma once

#include <QObject>

namespace tf {

class TxtFile;

class TypingAids : public QObject {
    Q_OBJECT
public:
    // Attaches to the editor (as its key event filter); owned by the editor.
    explicit TypingAids(TxtFile* editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TxtFile* m_editor;
};

// Selects the next attribute value after the caret of the editor (beeps when none).
void NextAttribute(TxtFile* editor);

} // namespace tf
