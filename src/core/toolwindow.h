// One window per tool: while a tool's window is open, its command raises that window
// instead of opening a second one.
//
//     commands.Register(cmd::mnuTableItem, [] {
//         ToolWindow<frmTable>::ShowModeless([] { return new frmTable(DialogParent()); });
//     });
//     commands.Register(cmd::mnuLinkItem, [] {
//         ToolWindow<frmLinks>::RunModal([] { return new frmLinks(DialogParent()); });
//     });
//
// The window is remembered by its class, so each tool has its own window class. A
// modeless tool ends with close() (it is deleted on close); one that only hides itself
// would be shown again by the next command.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace tf {

template <class T> class ToolWindow {
  public:
    // The tool's open window, or null.
    static T* Current() { return slot().data(); }

    // Raises the open window; otherwise creates one with make(), shows it (deleted when
    // closed) and answers it.
    template <class Make> static T* ShowModeless(Make make) {
        if (T* open = Current()) {
            Raise(open);
            return open;
        }
        T* w = make();
        if (!w) return nullptr;
        slot() = w;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        Raise(w);
        return w;
    }

    // Raises the open window and answers -1; otherwise creates one with make(), runs it
    // modal, deletes it and answers its result (QDialog::Accepted or Rejected).
    template <class Make> static int RunModal(Make make) {
        if (T* open = Current()) {
            Raise(open);
            return -1;
        }
        T* w = make();
        if (!w) return QDialog::Rejected;
        slot() = w;
        const QPointer<T> guard(w); // the dialog may delete itself while it runs
        const int result = w->exec();
        delete guard.data();
        return result;
    }

    static void Raise(QWidget* w) {
        w->show();
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->raise();
        w->activateWindow();
    }

  private:
    static QPointer<T>& slot() {
        static QPointer<T> window;
        return window;
    }
};

} // namespace tf
