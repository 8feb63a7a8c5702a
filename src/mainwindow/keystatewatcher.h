// The keyboard's state for the status bar, watched over the whole application: what
// Caps Lock shows (the CAPS panel), and the moment a key is about to be looked up
// among the shortcuts (the frame's rules then follow the active document).
#pragma once

#include <QObject>

namespace tf {

class KeyStateWatcher : public QObject {
    Q_OBJECT
  public:
    // Watches every event of the application until it is destroyed.
    explicit KeyStateWatcher(QObject* parent);
    ~KeyStateWatcher() override;

  Q_SIGNALS:
    // The lock's state as a key event reports it.
    void CapsLockSeen(bool on);
    // The Caps Lock key was pressed where events carry no lock state.
    void CapsLockToggled();
    // A key is about to be looked up among the shortcuts.
    void ShortcutLookup();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tf
