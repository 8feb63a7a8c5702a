#include "mainwindow/keystatewatcher.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace tf {

KeyStateWatcher::KeyStateWatcher(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

KeyStateWatcher::~KeyStateWatcher() {
    qApp->removeEventFilter(this);
}

bool KeyStateWatcher::eventFilter(QObject*, QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride) {
        emit ShortcutLookup();
        return false;
    }
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (QGuiApplication::platformName() == "xcb" && k->nativeScanCode() != 0) {
        // X11 reports the lock state in the event's modifier mask (the Lock bit) as it
        // was before the event: any other key gives the state as it is, the Caps Lock
        // key's press gives the state it leaves (the release still shows the old lock
        // when the key switches it off).
        const bool lock = k->nativeModifiers() & 0x2;
        if (k->key() != Qt::Key_CapsLock)
            emit CapsLockSeen(lock);
        else if (e->type() == QEvent::KeyPress && !k->isAutoRepeat())
            emit CapsLockSeen(!lock);
    } else if (k->key() == Qt::Key_CapsLock && e->type() == QEvent::KeyPress &&
               !k->isAutoRepeat()) {
        // Elsewhere: follow the key itself, once per key press (the filter sees an
        // event again at each widget it propagates to).
        static const QEvent* last = nullptr;
        static quint64 lastTime = 0;
        if (e != last || k->timestamp() != lastTime) emit CapsLockToggled();
        last = e;
        lastTime = k->timestamp();
    }
    return false;
}

} // namespace tf
