// The application object: every event handler runs inside its notify, so an
// unforeseen failure anywhere in a handler reaches the failure report from here.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>

namespace tf {

class TagforgeApplication : public QApplication {
    Q_OBJECT
  public:
    TagforgeApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Inside a catch block: sends the failure in flight to ReportError (tf::Failure with
// its own number, description and source; out of memory as 7; anything else as 51
// "Internal error"). source names the failure when it carries none.
[[noreturn]] void ReportCurrentFailure(const QString& source);

// Runs fn and reports any failure it throws. For timers and deferred calls that do
// not pass through the application's notify.
void Guard(const QString& source, const std::function<void()>& fn);

} // namespace tf
