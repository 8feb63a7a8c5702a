// What View shows for each document state and answer, the temporary copies (names, one
// counter, bytes the browser decodes right, the folder made when missing) and the
// browser layouts.
#include "core/engine/appglobals.h"
#include "preview/engine/browserlayout.h"
#include "preview/engine/previewchoice.h"
#include "preview/engine/tempcopy.h"
#include "support/engine/engineenv.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace tf;

// These declarations let the QTest data columns hold the three enum types.
Q_DECLARE_METATYPE(tf::PreviewQuestion)
Q_DECLARE_METATYPE(tf::PreviewAnswer)
Q_DECLARE_METATYPE(tf::PreviewStep)

class TstPreviewEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Rows cover all four option values. A saved, unchanged document is never asked about and
    // always shows the file.
    void choiceTable_data() {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("beforeViewSave");
        QTest::addColumn<PreviewQuestion>("question");
        QTest::addColumn<PreviewAnswer>("answer");
        QTest::addColumn<PreviewStep>("step");
        using Q = PreviewQuestion;
        using A = PreviewAnswer;
        using S = PreviewStep;
        // Saved and unmodified: the file, whatever the option says.
        for (int bvs = 0; bvs <= 3; ++bvs)
            QTest::addRow("saved unmodified, option %d", bvs)
                << true << false << bvs << Q::None << A::None << S::ShowFile;
        QTest::newRow("modified, ask, Yes")
            << true << true << 0 << Q::ChangesNotReflected << A::Yes << S::SaveAndShow;
        QTest::newRow("modified, ask, No")
            << true << true << 0 << Q::ChangesNotReflected << A::No << S::ShowFile;
        QTest::newRow("modified, ask, Cancel")
            << true << true << 0 << Q::ChangesNotReflected << A::Cancel << S::Cancel;
        QTest::newRow("modified, always save")
            << true << true << 1 << Q::None << A::None << S::SaveAndShow;
        QTest::newRow("modified, temporary copy")
            << true << true << 2 << Q::None << A::None << S::ShowTempCopy;
        QTest::newRow("modified, do not save")
            << true << true << 3 << Q::None << A::None << S::ShowFile;
        // Unsaved: always asked, whatever the option.
        for (int bvs = 0; bvs <= 3; ++bvs) {
            QTest::addRow("unsaved %d, Yes", bvs)
                << false << (bvs % 2 == 0) << bvs << Q::DocumentNotSaved << A::Yes
                << S::SaveAndShow;
            QTest::addRow("unsaved %d, No", bvs)
                << false << true << bvs << Q::DocumentNotSaved << A::No << S::ShowTempCopy;
            QTest::addRow("unsaved %d, Cancel", bvs)
                << false << false << bvs << Q::DocumentNotSaved << A::Cancel << S::Cancel;
        }
    }
    void choiceTable() {
        QFETCH(bool, saved);
        QFETCH(bool, modified);
        QFETCH(int, beforeViewSave);
        QFETCH(PreviewQuestion, question);
        QFETCH(PreviewAnswer, answer);
        QFETCH(PreviewStep, step);
        // PreviewQuestionFor gives the question the state needs, or None. ChoosePreview maps the
        // state and the answer to a step, with A::None used when no question was asked.
        const PreviewState state{saved, modified, beforeViewSave};
        QCOMPARE(PreviewQuestionFor(state), question);
        QCOMPARE(ChoosePreview(state, answer), step);
    }

    void questionsReadExactly() {
        // The texts are compared exactly, including the space before a \r\n and the doubled break
        // before the question.
        QCOMPARE(ChangesNotReflectedText("page.html"),
                 QString("The document 'page.html' has been changed. In order to view these\r\n"
                         "changes in the browser, it needs to be saved again. \r\n\r\n"
                         "Would you like to save these changes?"));
        QCOMPARE(DocumentNotSavedText("Untitled2"),
                 QString("The document 'Untitled2' has not been saved. \r\n"
                         "Would you like to save it now? (Recommended)\r\n\r\n"
                         "Choose Yes to save this document or No to view it\r\n"
                         "using a temporary copy."));
    }

    void tempCopiesCountAndCreateTheFolder() {
        test::EngineEnv env;
        // The counter is reset and the folder deleted, so the first copy is temp1.htm and writing
        // it must create the folder.
        ResetTempCopyCounter();
        QDir(TempFolder).removeRecursively();
        // The letters with umlauts, the euro sign and the CRLF check that the bytes are written
        // unchanged as UTF-8.
        const QString text = QString::fromUtf8("<p>Grüße \u20ac</p>\r\n<p>2</p>");
        const TempCopyResult first = WriteTempCopy(text);
        QVERIFY2(first.ok, qPrintable(first.error));
        // The path comes back with native separators, and LastFilePath is set to it.
        QCOMPARE(first.path, QDir::toNativeSeparators(QDir(TempFolder).filePath("temp1.htm")));
        QCOMPARE(LastFilePath, first.path);
        const TempCopyResult second = WriteTempCopy("x");
        QCOMPARE(QFileInfo(second.path).fileName(), QString("temp2.htm"));
        QFile f(first.path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A byte order mark first: browsers decode the page as UTF-8 whatever it declares.
        QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF") + text.toUtf8() + "\r\n");
    }

    void tempCopyThatCannotBeWrittenSaysWhy() {
        test::EngineEnv env;
        ResetTempCopyCounter();
        QDir(TempFolder).removeRecursively();
        // A file where the folder should be.
        QFile blocker(TempFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const TempCopyResult r = WriteTempCopy("x");
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(QFileInfo(r.path).fileName(), QString("temp1.htm"));
    }

    void layouts() {
        // Names must match case exactly. Anything else, including lower case and the empty string,
        // falls back to FullScreen.
        QCOMPARE(BrowserLayoutFrom("TileHoriz"), BrowserLayout::TileHoriz);
        QCOMPARE(BrowserLayoutFrom("TileVert"), BrowserLayout::TileVert);
        QCOMPARE(BrowserLayoutFrom("WebPageOnly"), BrowserLayout::WebPageOnly);
        QCOMPARE(BrowserLayoutFrom("FullScreen"), BrowserLayout::FullScreen);
        QCOMPARE(BrowserLayoutFrom("tilehoriz"), BrowserLayout::FullScreen);
        QCOMPARE(BrowserLayoutFrom(""), BrowserLayout::FullScreen);
        // Of the two layouts checked, WebPageOnly leaves full-screen editing off and TileVert
        // turns it on.
        QVERIFY(!LayoutUsesFullScreen(BrowserLayout::WebPageOnly));
        QVERIFY(LayoutUsesFullScreen(BrowserLayout::TileVert));

        // An odd size shows the rounding: the document gets 601/2 = 300 rows, and the browser gets
        // the other 301, starting at y 300.
        const TileRects h = TileRectsFor(QSize(801, 601), true);
        QCOMPARE(h.document, QRect(0, 0, 801, 300));
        QCOMPARE(h.browser, QRect(0, 300, 801, 301));
        const TileRects v = TileRectsFor(QSize(801, 601), false);
        // Vertically the document is 801/2 = 400 wide, and the browser starts at x 400 with the
        // remaining 401.
        QCOMPARE(v.document, QRect(0, 0, 400, 601));
        QCOMPARE(v.browser, QRect(400, 0, 401, 601));
    }
};

QTEST_GUILESS_MAIN(TstPreviewEngine)
#include "tst_previewengine.moc"
