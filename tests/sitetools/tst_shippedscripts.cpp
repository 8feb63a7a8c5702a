// The scripts that ship with the program run in a current browser engine: each one,
// placed in a page, loads and reacts to the visitor (clicks, choices, typing, pointer)
// without a script error.
#include "sitetools/engine/scriptindex.h"

#include "support/testenv.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <QtTest>

using namespace tf;

namespace {

// Records what a script reports and answers its boxes at once; leaves the page only
// for the first load, so links and forms cannot carry the check away.
class CheckedPage : public QWebEnginePage {
  public:
    using QWebEnginePage::QWebEnginePage;
    QStringList errors;
    QStringList dialogs;
    bool loaded = false;

  protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int line, const QString&) override {
        if (level == ErrorMessageLevel) errors << QString("line %1: %2").arg(line).arg(message);
    }
    void javaScriptAlert(const QUrl&, const QString& msg) override { dialogs << msg; }
    bool javaScriptConfirm(const QUrl&, const QString& msg) override {
        dialogs << msg;
        return false;
    }
    bool javaScriptPrompt(const QUrl&, const QString& msg, const QString&,
                          QString* result) override {
        dialogs << msg;
        *result = "Tester";
        return true;
    }
    bool acceptNavigationRequest(const QUrl&, NavigationType, bool isMainFrame) override {
        return !(isMainFrame && loaded);
    }
};

// What a visitor does with the page: every list chooses its second entry, every box
// is typed into, the pointer passes over every picture, every button and link is
// clicked.
const char* const Visitor = R"(
(function () {
   const fire = (el, type) => el.dispatchEvent(new Event(type, { bubbles: true }));
   document.querySelectorAll("select").forEach(s => {
      if (s.options.length > 1) s.selectedIndex = 1;
      fire(s, "change");
   });
   document.querySelectorAll("input:not([type]), input[type=text], input[type=tel], " +
                             "input[type=number], textarea").forEach(box => {
      box.focus();
      box.value = box.type === "number" ? "12" : "abc";
      fire(box, "input");
      fire(box, "change");
      box.blur();
   });
   document.querySelectorAll("img").forEach(img => {
      img.dispatchEvent(new MouseEvent("mouseover", { bubbles: true }));
      img.dispatchEvent(new MouseEvent("mouseout", { bubbles: true }));
   });
   document.querySelectorAll("button, input[type=button], input[type=submit], a")
      .forEach(el => el.click());
   return document.querySelectorAll("script").length;
})()
)";

bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QTest::qWait(20);
    return done();
}

} // namespace

class TstShippedScripts : public QObject {
    Q_OBJECT
    test::TestEnv env; // no message box or setting of the user's is touched
    std::unique_ptr<CheckedPage> page;

  private Q_SLOTS:
    void initTestCase() { page = std::make_unique<CheckedPage>(); }
    void cleanupTestCase() { page.reset(); }

    void runsWithoutErrors_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString folder = QFINDTESTDATA("../../data/scripts");
        QVERIFY(!folder.isEmpty());
        QList<ScriptRecord> records;
        QVERIFY(ReadScriptIndex(folder, records).ok());
        QCOMPARE(records.size(), 21);
        ScriptIndex index(folder);
        for (const ScriptRecord& r : records) {
            ScriptText script;
            QVERIFY2(index.readScript(r.fileName, script).ok(), qPrintable(r.fileName));
            QTest::newRow(qPrintable(r.fileName)) << r.title << script.text;
        }
    }

    void runsWithoutErrors() {
        QFETCH(QString, title);
        QFETCH(QString, text);
        // No old-style writing into the page while it loads.
        QVERIFY(!text.contains("document.write"));
        page->errors.clear();
        page->dialogs.clear();
        page->loaded = false;
        bool finished = false, ok = false;
        auto c = connect(page.get(), &QWebEnginePage::loadFinished, this, [&](bool good) {
            finished = true;
            ok = good;
        });
        page->setHtml("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title>" + title +
                          "</title>\r\n</head>\r\n<body>\r\n" + text + "</body>\r\n</html>\r\n",
                      QUrl("file:///scripts/page.html"));
        const bool loadedInTime = waitFor([&] { return finished; }, 60000);
        disconnect(c);
        QVERIFY(loadedInTime);
        QVERIFY(ok);
        page->loaded = true;

        QVariant scripts;
        bool ran = false;
        page->runJavaScript(Visitor, [&](const QVariant& v) {
            scripts = v;
            ran = true;
        });
        QVERIFY(waitFor([&] { return ran; }, 10000));
        QVERIFY(scripts.toInt() >= 1);
        QTest::qWait(1200); // timers (the clock ticks every second)
        QVERIFY2(page->errors.isEmpty(), qPrintable(page->errors.join("\n")));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TstShippedScripts test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shippedscripts.moc"
