// The editor's font: a family the system lacks gives way to the system's fixed-pitch
// font while the stored name stays, a family the system has is kept, and opening and
// showing a page with the built-in options prints nothing on standard error.
#include "editor/docfixture.h"

#include "core/engine/settingsstore.h"
#include "editor/editorfont.h"

#include <QFontDatabase>
#include <QtTest>

using namespace tf;
using tf::test::DocFixture;

namespace {
QStringList g_messages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    // The offscreen platform's own notes on window placement are not the program's.
    if (!text.startsWith("This plugin does not support")) g_messages << text;
}
} // namespace

class TstEditorFont : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void familyShown_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("kept");
        const QStringList installed = QFontDatabase::families();
        QVERIFY(!installed.isEmpty());
        QTest::newRow("installed") << installed.last() << true;
        QTest::newRow("installed, other case") << installed.first().toUpper() << true;
        QTest::newRow("missing") << "No Such Family 7f3a" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("the built-in default")
            << "Courier New" << installed.contains("Courier New", Qt::CaseInsensitive);
    }
    void familyShown() {
        QFETCH(QString, stored);
        QFETCH(bool, kept);
        const QString shown = EditorFontFamily(stored);
        if (kept)
            QCOMPARE(shown.toLower(), stored.toLower());
        else
            QCOMPARE(shown, SystemFixedFontFamily());
    }

    void standInIsAnInstalledFixedPitchFont() {
        const QString family = SystemFixedFontFamily();
        QVERIFY(QFontDatabase::families().contains(family));
        QVERIFY2(QFontDatabase::isFixedPitch(family), qPrintable(family));
    }

    // With the options as a first start leaves them, a page is opened and painted.
    void quietStartWithTheBuiltInFont() {
        DocFixture fx;
        const QString stored = ReadSetting("Options", "EditorFontName", "Courier New");
        const QString page = fx.writeFile(
            "page.html", "<html><body><p>Plain text, &amp; <b>bold</b>, caf\xC3\xA9, "
                         "\xE2\x80\x9Cquotes\xE2\x80\x9D \xE2\x86\x92 arrows.</p></body></html>");
        g_messages.clear();
        const QtMessageHandler old = qInstallMessageHandler(keepMessage);
        frmTemplate* w = OpenDocument(page);
        QVERIFY(w);
        w->show();
        QImage shot(w->size(), QImage::Format_RGB32);
        w->render(&shot);
        QTest::qWait(50);
        qInstallMessageHandler(old);
        QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join('\n')));
        QCOMPARE(w->txtFile->EditorFont().family(), EditorFontFamily(stored));
        QCOMPARE(ReadSetting("Options", "EditorFontName", "Courier New"), stored);
    }
};

QTEST_MAIN(TstEditorFont)
#include "tst_editorfont.moc"
