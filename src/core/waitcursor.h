// The hourglass for the life of an operation:
//     WaitCursor wait; // restored when wait goes out of scope
#pragma once

#include <QApplication>

namespace tf {

class WaitCursor {
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace tf
