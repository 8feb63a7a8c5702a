// The lazily created web view: nothing of the browser engine at start-up (not even its
// libraries), a local page loads, and script dialogs never block.
#include "core/webview.h"
#include "editor/documents.h"
#include "mainwindow/mditagforge.h"
#include "support/testenv.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace tf;
using namespace tf::test;

namespace {
QString writePage(const QTemporaryDir& dir, const QString& name, const QByteArray& html) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(html);
    return path;
}
// Whether any library of the browser engine is mapped into this process.
bool engineMapped() {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains("libQt6WebEngine");
}
} // namespace

class TstWebView : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

  private Q_SLOTS:
    // Runs first: nothing before it has asked for a view.
    void startUpCreatesNoWebView() {
        TestEnv env;
        {
            MDITagforge main;
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            LazyWebView holder;
            holder.show();
            QVERIFY(!holder.HasView());
            QVERIFY(!WebEngineStarted());
            QVERIFY(!engineMapped());
        }
        ResetDocumentTable();
    }

    void loadsALocalPage() {
        const QString page = writePage(dir, "page.htm",
                                       "<html><head><title>Hello</title></head>"
                                       "<body><p>Hi</p></body></html>");
        LazyWebView view;
        view.resize(400, 300);
        view.show();
        QSignalSpy finished(&view, &LazyWebView::loadFinished);
        view.LoadFile(page);
        QVERIFY(view.HasView());
        QVERIFY(WebEngineStarted());
        QVERIFY(engineMapped());
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first().at(0).toBool(), true);
        QTRY_COMPARE(view.Title(), QString("Hello"));
        QCOMPARE(view.Url(), QUrl::fromLocalFile(page));
    }

    void scriptDialogsAnswerAtOnce() {
        const QString page =
            writePage(dir, "script.htm",
                      "<html><body><script>"
                      "alert('stop?'); console.log('noise'); console.error('more noise');"
                      "var c = confirm('sure?'); var p = prompt('name?', 'deflt');"
                      "document.title = 'done ' + c + ' ' + p;"
                      "</script></body></html>");
        LazyWebView view;
        view.show();
        // A script dialog shown as a window would wait for an answer: close any such
        // window and remember it, so the test fails instead of hanging.
        int blocking = 0;
        QTimer watchdog;
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                    ++blocking;
                    d->reject();
                }
        });
        watchdog.start(200);
        QSignalSpy finished(&view, &LazyWebView::loadFinished);
        view.LoadFile(page);
        QVERIFY(finished.wait(60000));
        QVERIFY(finished.first().at(0).toBool());
        QTRY_COMPARE(view.Title().left(4), QString("done"));
        QCOMPARE(blocking, 0);
        QCOMPARE(view.Title(), QString("done true deflt"));
    }
};

QTEST_MAIN(TstWebView)
#include "tst_webview.moc"
