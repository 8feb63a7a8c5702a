// Runs a command whose window is modal, for tests that work inside such a window.
#pragma once

#include "core/commandregistry.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace tf::test {

// Runs a command whose window is modal; act works in that window once it is shown and
// active. A window still open afterwards is cancelled.
template <class Window> void whileShown(const char* command, std::function<void(Window*)> act) {
    bool acted = false;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* w = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (w && !w->isActiveWindow() && ++ticks < 200) {
            QApplication::setActiveWindow(w);
            return;
        }
        if (!w) {
            if (++ticks > 200 && QApplication::activeModalWidget())
                QApplication::activeModalWidget()->close();
            return;
        }
        timer.stop();
        act(w);
        acted = true;
        if (w->isVisible()) w->reject();
    });
    timer.start();
    RunCommand(command);
    QVERIFY2(acted, command);
}

} // namespace tf::test
