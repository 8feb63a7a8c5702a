// The scripts that ship with the program run in a current browser engine: each one,
// placed in a page, loads and reacts to the visitor (clicks, choices, typing, pointer)
// without a script error.
#include "sitetools/engine/scriptindex.h"

#include "support/testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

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

// One visit of one script's page: what it loaded, ran and reported.
struct Visit {
    QString name;
    std::unique_ptr<CheckedPage> page;
    bool finished = false;
    bool ok = false;
    bool ran = false;
    int scripts = 0;
    bool writesIntoThePage = false;
};

class TstShippedScripts : public QObject {
    Q_OBJECT
    test::TestEnv env; // no message box or setting of the user's is touched
    std::vector<std::unique_ptr<Visit>> visits;

    Visit* visit(const QString& name) {
        for (auto& v : visits)
            if (v->name == name) return v.get();
        return nullptr;
    }

  private Q_SLOTS:
    // Every script's page loads and is visited at once; then the timers of all of them
    // (the clock ticks every second) get one shared second to run.
    void initTestCase() {
        const QString folder = QFINDTESTDATA("../../data/scripts");
        QVERIFY(!folder.isEmpty());
        QList<ScriptRecord> records;
        QVERIFY(ReadScriptIndex(folder, records).ok());
        QCOMPARE(records.size(), 21);
        ScriptIndex index(folder);
        for (const ScriptRecord& r : records) {
            ScriptText script;
            QVERIFY2(index.readScript(r.fileName, script).ok(), qPrintable(r.fileName));
            auto v = std::make_unique<Visit>();
            v->name = r.fileName;
            // No old-style writing into the page while it loads.
            v->writesIntoThePage = script.text.contains("document.write");
            v->page = std::make_unique<CheckedPage>();
            Visit* raw = v.get();
            connect(raw->page.get(), &QWebEnginePage::loadFinished, this, [raw](bool good) {
                raw->finished = true;
                raw->ok = good;
            });
            raw->page->setHtml("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title>" + r.title +
                                   "</title>\r\n</head>\r\n<body>\r\n" + script.text +
                                   "</body>\r\n</html>\r\n",
                               QUrl("file:///scripts/page.html"));
            visits.push_back(std::move(v));
        }
        const auto all = [this](bool Visit::*flag) {
            return std::all_of(visits.begin(), visits.end(),
                               [flag](const auto& v) { return (*v).*flag; });
        };
        QVERIFY(waitFor([&] { return all(&Visit::finished); }, 90000));
        for (auto& v : visits) {
            v->page->loaded = true;
            Visit* raw = v.get();
            v->page->runJavaScript(Visitor, [raw](const QVariant& result) {
                raw->scripts = result.toInt();
                raw->ran = true;
            });
        }
        QVERIFY(waitFor([&] { return all(&Visit::ran); }, 20000));
        QTest::qWait(1200);
    }
    void cleanupTestCase() { visits.clear(); }

    void runsWithoutErrors_data() {
        QTest::addColumn<QString>("name");
        for (const auto& v : visits)
            QTest::newRow(qPrintable(v->name)) << v->name;
    }

    void runsWithoutErrors() {
        QFETCH(QString, name);
        const Visit* v = visit(name);
        QVERIFY(v);
        QVERIFY(!v->writesIntoThePage);
        QVERIFY(v->ok);
        QVERIFY(v->scripts >= 1);
        QVERIFY2(v->page->errors.isEmpty(), qPrintable(v->page->errors.join("\n")));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TstShippedScripts test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shippedscripts.moc"
