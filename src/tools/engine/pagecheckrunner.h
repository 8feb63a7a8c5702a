// Runs page checks on a thread of its own, so that typing never waits for one. Each
// check works on its own copy of the text and has a number; starting a check cancels
// the one running, and a cancelled check never delivers its result, so a stale list of
// problems is never shown. Progress and results arrive as signals in the runner's
// thread (queued from the checking thread).
#pragma once

#include "core/engine/pagecheck.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

namespace tf {

class PageCheckRunner : public QObject {
    Q_OBJECT
  public:
    explicit PageCheckRunner(QObject* parent = nullptr);
    // Cancels the running check and waits for the checking thread to end.
    ~PageCheckRunner() override;

    // Starts checking the text and answers the check's number (from 1, rising). The
    // check running before is cancelled.
    quint64 Start(const QString& text, const PageCheckOptions& options);
    // Cancels the running check, if any: it delivers nothing.
    void Cancel();
    // True from Start until the check's result is delivered or it is cancelled.
    bool Running() const;

  Q_SIGNALS:
    // The fraction of the text read so far (0 to 1) by the running check.
    void Progress(quint64 check, double fraction);
    // The result of a check that ran to its end and was not cancelled meanwhile.
    void Finished(quint64 check, const tf::PageCheckResult& result);

  private:
    // The number of the check that may run and deliver (0: none). Shared with the
    // checks queued on the thread, which stop once it names another.
    std::shared_ptr<std::atomic<quint64>> m_wanted;
    quint64 m_last = 0;
    QThread m_thread;
    std::unique_ptr<QObject> m_worker; // lives in m_thread; checks are queued on it
};

} // namespace tf
