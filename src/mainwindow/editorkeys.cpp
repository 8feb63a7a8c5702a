/*
 * Watches one editor through an event filter. On focus-in it calls the release callback with the
 * editor and reports the insert mode. After the Insert key is released, it reports the mode again.
 */
#include "mainwindow/editorkeys.h"

#include "editor/txtfile.h"

#include <QKeyEvent>

namespace tf {

EditorKeys::EditorKeys(TxtFile* editor, std::function<void(TxtFile*)> releaseKeys,
                       std::function<void(bool insert)> showInsertMode)
    : QObject(editor), m_editor(editor), m_releaseKeys(std::move(releaseKeys)),
      m_showInsertMode(std::move(showInsertMode)) {
    editor->installEventFilter(this);
}

bool EditorKeys::eventFilter(QObject* watched, QEvent* e) {
    if (watched != m_editor) return false;
    if (e->type() == QEvent::FocusIn) {
        m_releaseKeys(m_editor);
        m_showInsertMode(!m_editor->overwriteMode());
    } else if (e->type() == QEvent::KeyRelease &&
               static_cast<QKeyEvent*>(e)->key() == Qt::Key_Insert) {
        m_showInsertMode(!m_editor->overwriteMode());
    }
    // Returning false lets the editor receive every event unchanged.
    return false;
}

} // namespace tf
