// Live Preview: the browser beside the document follows typed text after the pause
// (not before, once per burst, never touching the file), relative pictures load from
// the document's folder (an unsaved one's: the default folder), a 5 MB page shows, the
// scroll position stays, and closing the document, unticking or another View stop it.
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/settingsstore.h"
#include "core/webview.h"
#include "editor/docfixture.h"
#include "preview/frmbrowser.h"
#include "preview/livepreview.h"
#include "support/webscript.h"

#include <QAction>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <optional>

using namespace tf;
using namespace tf::test;

namespace {

// Used as the QTRY timeout in milliseconds for any wait that may include the engine's start; waits
// made once a page already shows use 10000 or 20000 instead.
constexpr int kEngineStart = 60000; // the first page starts the web engine

// Returns null while there is no browser window or its view has not been created yet, so polling
// through js() keeps retrying instead of touching a missing view.
LazyWebView* view() {
    frmBrowser* b = frmBrowser::Current();
    return b && b->brwWebBrowser->HasView() ? b->brwWebBrowser : nullptr;
}

// What a script in the shown page answers ("" without a page or an answer).
QString js(const QString& script) {
    const std::optional<QVariant> answer = test::ScriptAnswer(view(), script);
    return answer ? answer->toString() : QString();
}

// The script answers an empty string when the element is missing, so a page that is still loading
// compares as "" and the QTRY loops keep waiting rather than fail on an error.
QString textOf(const char* id) {
    return js(QString("(function(){var e=document.getElementById('%1');"
                      "return e ? e.textContent : '';})()")
                  .arg(id));
}

// The picture is 7 by 5 pixels, and the tests read a naturalWidth of 7 back from the page to prove
// the file was found and decoded.
void writePicture(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage img(7, 5, QImage::Format_RGB32);
    img.fill(Qt::red);
    QVERIFY(img.save(path, "PNG"));
}

} // namespace

// Each test gets a fresh DocFixture from init(). cleanup() turns following off, waits for the
// browser to close and clears every slot's modified flag before the fixture is destroyed, because
// tests leave typed-into documents modified.
class TstLivePreview : public QObject {
    Q_OBJECT
    std::unique_ptr<DocFixture> fx;

    // Marked unmodified after opening, so a later IsModified() shows that typing changed the
    // editor's text; returns null if the document did not open.
    frmTemplate* savedDocument(const QString& name, const QByteArray& html) {
        frmTemplate* w = OpenDocument(fx->writeFile(name, html));
        if (w) w->SetModified(false);
        return w;
    }
    // Reads the menu tick directly, so tests can check that it agrees with LivePreviewOn().
    bool ticked() const { return fx->main->action(cmd::mnuLivePreviewItem)->isChecked(); }

  private Q_SLOTS:
    void init() { fx = std::make_unique<DocFixture>(); }
    // Closing the browser's window takes effect through the event loop, hence the QTRY wait until
    // no browser is current.
    void cleanup() {
        SetLivePreview(false);
        if (frmBrowser* b = frmBrowser::Current()) {
            if (b->SubWindow()) b->SubWindow()->close();
            QTRY_VERIFY(!frmBrowser::Current());
        }
        for (int s = 1; s <= SlotCount(); ++s)
            if (DocumentSlot* r = SlotRecord(s)) r->modified = false;
        fx.reset();
    }

    void followsTypingAfterThePause() {
        const QByteArray html = "<html><body><p id=\"t\">one</p></body></html>";
        frmTemplate* doc = savedDocument("site/page.htm", html);
        QVERIFY(doc);
        QVERIFY(RunCommand(cmd::mnuLivePreviewItem));
        QVERIFY(LivePreviewOn());
        QVERIFY(ticked());
        frmBrowser* browser = frmBrowser::Current();
        QVERIFY(browser);
        QTRY_COMPARE_WITH_TIMEOUT(textOf("t"), QString("one"), kEngineStart);
        // Beside the document, which keeps the keyboard.
        QVERIFY(!browser->SubWindow()->isMaximized());
        // The browser's left edge lies at or past the document's right edge, so the two sit side
        // by side without overlapping.
        QVERIFY(browser->SubWindow()->geometry().left() >= doc->SubWindow()->geometry().right());
        QCOMPARE(ActiveDocumentWindow(), doc);

        // The spy starts after the first page has shown, so it counts only the loads caused by
        // typing.
        QSignalSpy loads(browser->brwWebBrowser, &LazyWebView::loadStarted);
        // The caret goes just past "one" (its index plus 3), so " two" lands inside the paragraph
        // and the text becomes "one two".
        doc->txtFile->SetSelStart(html.indexOf("one") + 3);
        QElapsedTimer sinceTyping;
        QTest::keyClicks(doc->txtFile, " two");
        sinceTyping.start();
        QTest::qWait(50);
        // The zero-load check only holds while fewer than 250 ms have passed since the last key;
        // on a slow machine the pause may already be over, and the check is skipped.
        if (sinceTyping.elapsed() < 250) QCOMPARE(loads.count(), 0); // not before the pause
        QTRY_COMPARE_WITH_TIMEOUT(textOf("t"), QString("one two"), 10000);
        // Four keystrokes produce exactly one load.
        QCOMPARE(loads.count(), 1); // one refresh for the whole burst
        // Neither saved nor written.
        QVERIFY(doc->IsModified());
        // The file on disk still has its original bytes, so the page came from the editor's text
        // and not from the file.
        QCOMPARE(DocFixture::readBytes(fx->path("site/page.htm")), html);

        // Unticked: the page stays as it is.
        QVERIFY(RunCommand(cmd::mnuLivePreviewItem));
        QVERIFY(!LivePreviewOn());
        QVERIFY(!ticked());
        QTest::keyClicks(doc->txtFile, " three");
        // With following off, 800 ms after typing the page still shows the old text.
        QTest::qWait(800);
        QCOMPARE(textOf("t"), QString("one two"));
    }

    void relativePicturesComeFromTheDocumentsFolder() {
        writePicture(fx->path("site/img/pic.png"));
        frmTemplate* doc =
            savedDocument("site/page.htm", "<html><body><img id=\"i\" src=\"img/pic.png\">"
                                           "</body></html>");
        QVERIFY(SetLivePreview(true));
        // Only the img with id "i" is checked, polling until its width reads 7.
        QTRY_COMPARE_WITH_TIMEOUT(js("document.getElementById('i').naturalWidth"), QString("7"),
                                  kEngineStart);
        SetLivePreview(false);
        doc->CloseWindow();
        QTRY_VERIFY(!frmBrowser::Current());

        // An unsaved document: the default folder.
        QDir().mkpath(fx->path("defaults"));
        writePicture(fx->path("defaults/pic2.png"));
        // An unsaved document has no folder of its own, so its relative src resolves against this
        // default folder.
        WriteSetting("Options", "DefaultDir", fx->path("defaults"));
        frmTemplate* untitled = NewDocument();
        untitled->txtFile->SetText("<html><body><img id=\"i\" src=\"pic2.png\"></body></html>");
        QVERIFY(SetLivePreview(true));
        QTRY_COMPARE_WITH_TIMEOUT(js("document.getElementById('i').naturalWidth"), QString("7"),
                                  20000);
        // Previewing the unsaved document writes no file into the default folder.
        QVERIFY(!QFileInfo::exists(fx->path("defaults/Untitled.htm")));
    }

    void aFiveMegabytePageShows() {
        QString html = "<html><body>";
        const QString filler = "<p>Some text of a long page, again and again.</p>\r\n";
        // QString::size counts UTF-16 code units, so the page ends up with at least 5 * 1024 *
        // 1024 of them before the closing paragraph is added.
        while (html.size() < 5 * 1024 * 1024)
            html += filler;
        html += "<p id=\"end\">end</p></body></html>";
        frmTemplate* doc = NewDocument();
        doc->txtFile->SetText(html);
        QVERIFY(SetLivePreview(true));
        QTRY_COMPARE_WITH_TIMEOUT(textOf("end"), QString("end"), kEngineStart);
        // Places the caret just before "</p></body></html>", right after "end", so typing "!"
        // gives "end!".
        doc->txtFile->SetSelStart(doc->txtFile->TextLength() -
                                  QString("</p></body></html>").size());
        QTest::keyClicks(doc->txtFile, "!");
        QTRY_COMPARE_WITH_TIMEOUT(textOf("end"), QString("end!"), kEngineStart);
    }

    void scrollPositionStays() {
        QByteArray tall = "<html><body>";
        // Three hundred paragraphs make the page tall enough to scroll down 1200 pixels.
        for (int i = 0; i < 300; ++i)
            tall += "<p>line " + QByteArray::number(i) + "</p>\r\n";
        tall += "<p id=\"last\">last</p></body></html>";
        frmTemplate* doc = savedDocument("tall.htm", tall);
        QVERIFY(SetLivePreview(true));
        QTRY_COMPARE_WITH_TIMEOUT(textOf("last"), QString("last"), kEngineStart);
        view()->RunJavaScript("window.scrollTo(0, 1200);");
        QTRY_COMPARE(js("window.scrollY"), QString("1200"));
        // Plus 4 steps past "last" inside "last</p>", so " line" gives "last line".
        doc->txtFile->SetSelStart(tall.indexOf("last</p>") + 4);
        QTest::keyClicks(doc->txtFile, " line");
        QTRY_COMPARE_WITH_TIMEOUT(textOf("last"), QString("last line"), 10000);
        // After the refresh the view is back at 1200, not at the top.
        QTRY_COMPARE(js("window.scrollY"), QString("1200"));
    }

    void followingStops() {
        frmTemplate* doc = savedDocument("page.htm", "<html><body><p id=\"t\">a</p></body></html>");
        QVERIFY(SetLivePreview(true));
        QTRY_COMPARE_WITH_TIMEOUT(textOf("t"), QString("a"), kEngineStart);
        // View in the internal browser shows the saved file, as ever: no more following.
        WriteSetting("Options", "IntBrowserViewing", "WebPageOnly");
        QVERIFY(RunCommand(cmd::mnuInternalBrowserItem));
        QTRY_VERIFY(view() && view()->Url().isLocalFile());
        QVERIFY(!LivePreviewOn());
        QVERIFY(!ticked());

        // Closing the document followed.
        QVERIFY(SetLivePreview(true));
        QTRY_COMPARE_WITH_TIMEOUT(textOf("t"), QString("a"), 20000);
        QVERIFY(doc->CloseWindow());
        QVERIFY(!LivePreviewOn());
        QVERIFY(!ticked());
        QTRY_VERIFY(!frmBrowser::Current());
        // Nothing to follow without a document.
        QVERIFY(!SetLivePreview(true));
        QVERIFY(!ticked());
    }
};

QTEST_MAIN(TstLivePreview)
#include "tst_livepreview.moc"
