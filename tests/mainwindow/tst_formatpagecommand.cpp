// Format Page from the menus and from the offer a page with very long lines makes when
// it opens: the page is laid out as one undo step with the caret on the same text, Esc
// leaves it as it was, and the offer bar never takes the keyboard from the editor.
#include "editor/docfixture.h"

#include "core/commandnames.h"
#include "core/engine/registry.h"
#include "core/engine/settingsstore.h"
#include "editor/coloring.h"
#include "editor/engine/pageformat.h"
#include "editor/longlineoffer.h"
#include "mainwindow/formatpagecommand.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace tf;
using tf::test::DocFixture;

namespace {

// A page as minifiers serve it: one line of n blocks, about 60 characters each.
QString minifiedPage(int blocks) {
    QString page = "<!DOCTYPE html><html><head><title>t</title></head><body>";
    for (int i = 0; i < blocks; ++i)
        page += QString("<div class=\"c%1\"><p>Para <b>%1</b> text.</p></div>").arg(i);
    return page + "</body></html>";
}

struct Opened {
    frmTemplate* window = nullptr;
    TxtFile* ed = nullptr;
};

} // namespace

class TstFormatPageCommand : public QObject {
    Q_OBJECT
    std::unique_ptr<DocFixture> fx;

    Opened open(const QString& name, const QString& text) {
        frmTemplate* w = OpenDocument(fx->writeFile(name, text.toUtf8()));
        if (!w) return {};
        fx->main->activateWindow();
        if (!QTest::qWaitForWindowActive(fx->main.get())) return {};
        w->FocusEditor();
        return {w, w->txtFile};
    }

  private Q_SLOTS:
    void init() {
        fx = std::make_unique<DocFixture>();
        SetEscPoll([] { return false; });
    }
    void cleanup() {
        SetEscPoll(nullptr);
        ClosingAfterError = true; // no save questions while the frame goes away
        fx.reset();
        ClosingAfterError = false;
    }

    void offerAppearsOnlyForVeryLongLines_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("offered");
        QTest::newRow("minified page") << minifiedPage(400) << true;
        QTest::newRow("10,001 characters") << "<p>" + QString(9998, 'x') << true;
        QTest::newRow("10,000 characters") << "<p>" + QString(9997, 'x') << false;
        QTest::newRow("10,000 on each of many lines")
            << (QString(10000, 'x') + "\r\n").repeated(5) << false;
        QTest::newRow("ordinary page") << FormatPage(minifiedPage(400)) << false;
    }
    void offerAppearsOnlyForVeryLongLines() {
        QFETCH(QString, page);
        QFETCH(bool, offered);
        const Opened doc = open("page.html", page);
        QVERIFY(doc.window);
        LongLineOffer* bar = LongLineOfferOf(doc.window);
        QCOMPARE(bar != nullptr, offered);
        if (!bar) return;
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->lblMessage->text(),
                 QString("This page has very long lines, which makes editing slow."));
        QCOMPARE(bar->btnFormat->text().remove('&'), QString("Format for editing"));
        QCOMPARE(bar->btnKeep->text().remove('&'), QString("Keep as is"));
        // Across the top of its window, above the editor.
        QTRY_VERIFY(bar->geometry().bottom() < doc.ed->geometry().top());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(doc.ed));
    }

    // Typing goes on while the bar is shown; the button formats what the page holds
    // then, as one undo step, and the bar goes away leaving the keyboard with the editor.
    void formatForEditingFormatsThePage() {
        const QString page = minifiedPage(400);
        const Opened doc = open("min.html", page);
        QVERIFY(LongLineOfferOf(doc.window));
        doc.ed->SetSelStart(int(page.indexOf("Para <b>200")));
        QTest::keyClicks(doc.ed, "new ");
        const QString typed = doc.ed->Text();
        QVERIFY(typed.contains("<p>new Para <b>200"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(doc.ed));

        QTest::mouseClick(LongLineOfferOf(doc.window)->btnFormat, Qt::LeftButton);
        QCOMPARE(doc.ed->Text(), FormatPage(typed, {QStringLiteral("\r\n")}));
        QVERIFY(LongestLineLength(doc.ed->Text()) < 200);
        QVERIFY(doc.ed->Text().mid(doc.ed->SelStart()).startsWith("Para <b>200"));
        QVERIFY(doc.window->IsModified());
        QTRY_VERIFY(!LongLineOfferOf(doc.window));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(doc.ed));
        // A key typed now goes into the formatted page; undo takes it back, then the
        // formatting in one step.
        QTest::keyClicks(doc.ed, "x");
        doc.ed->undo();
        doc.ed->undo();
        QCOMPARE(doc.ed->Text(), typed);
    }

    // The bar's access keys work from the editor: Alt+K keeps the page, Alt+R formats.
    void accessKeysFromTheEditor() {
        const QString page = minifiedPage(300);
        const Opened kept = open("kept.html", page);
        QTest::keyClick(kept.ed, Qt::Key_K, Qt::AltModifier);
        QTRY_VERIFY(!LongLineOfferOf(kept.window));
        QCOMPARE(kept.ed->Text(), page);
        QVERIFY(!kept.window->IsModified());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(kept.ed));

        // Two documents with bars: the keys act on the one that has the keyboard.
        const Opened first = open("first.html", page);
        const Opened second = open("second.html", page);
        QVERIFY(LongLineOfferOf(first.window) && LongLineOfferOf(second.window));
        QTest::keyClick(second.ed, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(!LongLineOfferOf(second.window));
        QCOMPARE(second.ed->Text(), FormatPage(page, {QStringLiteral("\r\n")}));
        QCOMPARE(first.ed->Text(), page);
        QVERIFY(LongLineOfferOf(first.window));
        // The button of a window behind the active one formats its own page.
        LongLineOfferOf(first.window)->btnFormat->click();
        QCOMPARE(first.ed->Text(), FormatPage(page, {QStringLiteral("\r\n")}));
        QCOMPARE(ActiveDocumentWindow(), first.window);
    }

    void theOptionTurnsTheOfferOff() {
        WriteSetting(OptionsSection, "OfferFormatPage", "0");
        const Opened doc = open("min.html", minifiedPage(400));
        QVERIFY(doc.window);
        QVERIFY(!LongLineOfferOf(doc.window));
    }

    // Tools ▸ Format Page and the pop-up menu's item: enabled for a page with tags,
    // the caret stays before the same character, the offer goes away with the long lines.
    void theMenuCommand() {
        const QString page = minifiedPage(400);
        const Opened doc = open("min.html", page);
        QAction* tools = fx->main->action(cmd::mnuFormatPageItem);
        QAction* popup = fx->main->action(cmd::mnuFormatPage2Item);
        QCOMPARE(tools->text().remove('&'), QString("Format Page"));
        QCOMPARE(popup->text().remove('&'), QString("Format Page"));
        QVERIFY(fx->main->menu(cmd::mnuTools)->actions().contains(tools));
        QVERIFY(fx->main->menu(cmd::mnuInvisibleText)->actions().contains(popup));
        fx->main->PrepareMenu(cmd::mnuTools);
        fx->main->PrepareMenu(cmd::mnuInvisibleText);
        QVERIFY(tools->isEnabled() && popup->isEnabled());

        const int caret = int(page.indexOf("text.</p></div><div class=\"c123\""));
        doc.ed->SetSelStart(caret);
        popup->trigger();
        QCOMPARE(doc.ed->Text(), FormatPage(page, {QStringLiteral("\r\n")}));
        QVERIFY(doc.ed->Text().mid(doc.ed->SelStart()).startsWith("text.</p>\r\n"));
        QVERIFY(!LongLineOfferOf(doc.window));
        doc.ed->undo();
        QCOMPARE(doc.ed->Text(), page);
        // Formatting again after the undo.
        tools->trigger();
        QCOMPARE(doc.ed->Text(), FormatPage(page, {QStringLiteral("\r\n")}));
        doc.ed->undo();

        doc.ed->SetText("a < b");
        fx->main->PrepareMenu(cmd::mnuTools);
        fx->main->PrepareMenu(cmd::mnuInvisibleText);
        QVERIFY(!tools->isEnabled() && !popup->isEnabled());
    }

    void escLeavesThePageAsItWas() {
        const QString page = minifiedPage(5000);
        const Opened doc = open("min.html", page);
        doc.ed->SetSelStart(100);
        int polls = 0;
        SetEscPoll([&] { return ++polls > 1; });
        QVERIFY(!FormatActivePage());
        QVERIFY(polls > 1);
        QCOMPARE(doc.ed->Text(), page);
        QCOMPARE(doc.ed->SelStart(), 100);
        QVERIFY(!doc.ed->isUndoAvailable());
        QVERIFY(!doc.window->IsModified());
        // The offer stays for a page that is still unformatted.
        QVERIFY(LongLineOfferOf(doc.window));
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(TstFormatPageCommand)
#include "tst_formatpagecommand.moc"
