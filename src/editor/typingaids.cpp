#include "editor/typingaids.h"

#include "editor/txtfile.h"

namespace tf {
TypingAids::TypingAids(TxtFile* editor) : QObject(editor), m_editor(editor) {
    editor->installEventFilter(this);
}
bool TypingAids::eventFilter(QObject* watched, QEvent* event) {
    return QObject::eventFilter(watched, event);
}
void NextAttribute(TxtFile*) {}
} // namespace tf
