// A decorator of a document's editor for the frame (as TypingAids is for typing):
// when the editor gets the focus, the frame's shortcuts take over the keys the editor
// claims for its own commands and the INS panel shows the editor's mode; the Insert
// key switches the panel with the mode.
#pragma once

#include <QObject>
#include <functional>

namespace tf {

class TxtFile;

class EditorKeys : public QObject {
  public:
    // Attaches to the editor (as an event filter); owned by the editor.
    EditorKeys(TxtFile* editor, std::function<void(TxtFile*)> releaseKeys,
               std::function<void(bool insert)> showInsertMode);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TxtFile* m_editor;
    std::function<void(TxtFile*)> m_releaseKeys;
    std::function<void(bool)> m_showInsertMode;
};

} // namespace tf
