/*
 * Lists and starts network connections by running nmcli as a child process. Listing waits
 * synchronously. Connecting shows an indeterminate progress dialog and spins a local event loop
 * until the process ends, the time limit passes or the user cancels. Each function looks the tool
 * up again and returns an empty list or a default result when it is missing.
 */
#include "preview/netconnections.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTimer>

namespace tf {
namespace {
QString manager() {
    return QStandardPaths::findExecutable("nmcli");
}
} // namespace

QStringList NetworkConnectionNames() {
    const QString nmcli = manager();
    if (nmcli.isEmpty()) return {};
    QProcess p;
    // Terse output without escaping gives one bare name per line.
    p.start(nmcli, {"--terse", "--escape", "no", "--fields", "NAME", "connection", "show"});
    // A tool that does not answer in time is killed and waited for, so it is not left running.
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    QStringList names;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        const QString name = line.trimmed();
        if (!name.isEmpty()) names << name;
    }
    return names;
}

ConnectResult ConnectNetwork(const QString& name, QWidget* parent, int timeoutMs) {
    ConnectResult r;
    const QString nmcli = manager();
    if (nmcli.isEmpty() || name.isEmpty()) return r;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(nmcli, {"connection", "up", "id", name});
    if (!p.waitForStarted(5000)) return r;
    r.started = true;

    QProgressDialog wait(parent);
    wait.setObjectName("frmConnecting");
    wait.setWindowTitle("Internet Connection");
    wait.setLabelText("Connecting to \"" + name + "\"...");
    // A 0–0 range makes the bar busy rather than measured, and a minimum duration of 0 shows it at
    // once.
    wait.setRange(0, 0);
    wait.setMinimumDuration(0);
    wait.setWindowModality(Qt::ApplicationModal);

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&wait, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    limit.start(timeoutMs);
    wait.show();
    // The process may already have ended before the signals were connected; finished would then
    // never fire, so the loop is not entered.
    if (p.state() != QProcess::NotRunning) loop.exec();
    wait.hide();
    if (p.state() != QProcess::NotRunning) {
        // Out of time or cancelled: the attempt ends here.
        p.kill();
        p.waitForFinished(2000);
        return r;
    }
    r.finished = p.exitStatus() == QProcess::NormalExit;
    r.exitCode = r.finished ? p.exitCode() : -1;
    return r;
}

} // namespace tf
