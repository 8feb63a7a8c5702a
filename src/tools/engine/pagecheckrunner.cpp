/*
 * Serialises page checks on one low-priority thread and lets only the latest report back. Start
 * numbers each check and writes that number into a shared atomic. Every queued task, progress post
 * and result post compares its own number with it and drops out on a mismatch, so a newer Start or
 * a Cancel silences older checks at every stage. Progress and results are posted back to the
 * runner's thread and checked again there before they are emitted.
 */
#include "tools/engine/pagecheckrunner.h"

namespace tf {

PageCheckRunner::PageCheckRunner(QObject* parent)
    : QObject(parent), m_wanted(std::make_shared<std::atomic<quint64>>(0)),
      m_worker(std::make_unique<QObject>()) {
    // Registered so the result type can pass through queued signal connections.
    qRegisterMetaType<tf::PageCheckResult>();
    m_thread.setObjectName("Page check");
    // A plain QObject moved to the thread, so functors invoked on it run there one after another
    // in queue order.
    m_worker->moveToThread(&m_thread);
}

PageCheckRunner::~PageCheckRunner() {
    // Cancel comes first so a running check sees its cancelled hook turn true and returns, letting
    // quit end the loop that wait then joins.
    Cancel();
    m_thread.quit();
    m_thread.wait();
}

quint64 PageCheckRunner::Start(const QString& text, const PageCheckOptions& options) {
    // Numbers start at 1, so 0 in m_wanted can mean no check.
    const quint64 check = ++m_last;
    m_wanted->store(check);
    // The thread is started on the first check only.
    if (!m_thread.isRunning()) m_thread.start(QThread::LowPriority);
    const std::shared_ptr<std::atomic<quint64>> wanted = m_wanted;
    // Runs in the checking thread, after any check queued before it has stopped.
    QMetaObject::invokeMethod(m_worker.get(), [this, wanted, check, text, options] {
        // A check superseded while still queued never starts.
        if (wanted->load() != check) return;
        PageCheckHooks hooks;
        hooks.cancelled = [wanted, check] { return wanted->load() != check; };
        // Each progress step is posted to the runner's thread and checked again there, since a
        // newer Start may have come in meanwhile.
        hooks.progress = [this, wanted, check](double fraction) {
            QMetaObject::invokeMethod(this, [this, wanted, check, fraction] {
                if (wanted->load() == check) Q_EMIT Progress(check, fraction);
            });
        };
        const PageCheckResult result = CheckPage(text, options, hooks);
        if (result.cancelled) return;
        QMetaObject::invokeMethod(this, [this, wanted, check, result] {
            if (wanted->load() != check) return;
            // Cleared before the signal, so Running reads false inside Finished handlers.
            wanted->store(0);
            Q_EMIT Finished(check, result);
        });
    });
    return check;
}

void PageCheckRunner::Cancel() {
    // No check has number 0, so every pending task and post sees a mismatch.
    m_wanted->store(0);
}

bool PageCheckRunner::Running() const {
    return m_wanted->load() != 0;
}

} // namespace tf
