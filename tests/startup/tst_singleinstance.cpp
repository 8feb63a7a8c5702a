// One running copy: a later start hands its files over and learns that they arrived;
// a name left behind by a copy that died is taken over; foreign messages are ignored.
#include "startup/singleinstance.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <future>

using namespace tf;

class TstSingleInstance : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

  private Q_SLOTS:
    void nobodyRunningTakesNothing() {
        SingleInstance later(m_dir.filePath("none.socket"));
        QVERIFY(!later.SendToRunning({"/tmp/a.html"}, 500));
    }

    void filesReachTheRunningCopy() {
        const QString name = m_dir.filePath("run.socket");
        SingleInstance running(name);
        QVERIFY(running.Listen());
        QSignalSpy received(&running, &SingleInstance::FilesReceived);
        const QStringList files = {"/tmp/a.html", "/tmp/odd\nname é.htm"};
        // The later start blocks while it waits, so it runs beside this event loop.
        auto handed = std::async(std::launch::async, [&] {
            SingleInstance later(name);
            return later.SendToRunning(files, 5000);
        });
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toStringList(), files);
        while (handed.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
            QCoreApplication::processEvents();
        QVERIFY(handed.get());
    }

    void nameLeftBehindIsTakenOver() {
        const QString name = m_dir.filePath("stale.socket");
        QFile stale(name);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        SingleInstance running(name);
        QVERIFY(running.Listen());
    }

    void foreignMessageIsIgnored() {
        const QString name = m_dir.filePath("foreign.socket");
        SingleInstance running(name);
        QVERIFY(running.Listen());
        QSignalSpy received(&running, &SingleInstance::FilesReceived);
        QLocalSocket other;
        other.connectToServer(name);
        QVERIFY(other.waitForConnected(2000));
        other.write(QByteArray(64, 'x'));
        other.flush();
        QTRY_COMPARE(other.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(received.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TstSingleInstance)
#include "tst_singleinstance.moc"
