// Printing to a PDF file through the print dialog: the margins, the range chosen in the
// dialog, page after page, colour and monochrome on white paper, orientation, quality,
// and the cases that print nothing (a cancelled dialog, no room, no printer).
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/engine/settingsstore.h"
#include "editor/editorfixture.h"
#include "options/printing.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

using namespace tf;
using namespace tf::test;

namespace {

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf) {
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(run("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QSizeF pdfPageSize(const QString& pdf) {
    const auto m =
        QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(run("pdfinfo", {pdf}));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QString pdfText(const QString& pdf) {
    return run("pdftotext", {pdf, "-"});
}

// The box (in points from the page's top left corner) of the first word on page 1.
QRectF firstWordBox(const QString& pdf) {
    const QString html = run("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    const auto m =
        QRegularExpression("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">")
            .match(html);
    if (!m.hasMatch()) return QRectF();
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

QImage pdfPage(const QString& pdf, const QString& prefix) {
    run("pdftoppm", {"-r", "150", "-png", "-f", "1", "-l", "1", "-singlefile", pdf, prefix});
    return QImage(prefix + ".png");
}

struct PixelCount {
    int dark = 0;   // black or grey text
    int red = 0;    // clearly red
    int green = 0;  // a green hue, dark enough to read
    int yellow = 0; // a yellow (olive) hue, dark enough to read
};
PixelCount countPixels(const QImage& img) {
    PixelCount c;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            const int hue = p.hsvHue();
            const bool coloured = p.hsvSaturation() > 100;
            if (coloured && (hue < 10 || hue > 350) && p.red() > 180)
                ++c.red;
            else if (coloured && hue >= 80 && hue <= 100 && p.value() < 160)
                ++c.green;
            else if (coloured && hue >= 50 && hue <= 70 && p.value() < 160)
                ++c.yellow;
            else if (!coloured && p.lightness() < 100)
                ++c.dark;
        }
    return c;
}

} // namespace

class TstPrinting : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> fx;
    QTemporaryDir out;
    int printerDialogs = 0;
    int lastFlags = 0;
    int lastOrientation = 0;
    bool dropSelection = false; // the user chooses "All" in the dialog
    bool cancelDialog = false;
    QString pdf;

    // The print dialog answers OK, with a PDF file as the printer.
    void scriptPrinter(const QString& name) {
        pdf = out.filePath(name);
        QFile::remove(pdf);
        SetCommonDialogHandler([this](CommonDialog& d, CommonDialog::Kind k) {
            if (k != CommonDialog::Kind::Printer) return false;
            ++printerDialogs;
            lastFlags = d.Flags;
            lastOrientation = d.Orientation;
            if (cancelDialog) return false;
            QPrinter* p = CommonDialog::Printer();
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
            p->setPageSize(QPageSize(QPageSize::Letter));
            if (dropSelection) d.Flags &= ~CdlFlags::PDSelection;
            return true;
        });
    }

  private Q_SLOTS:
    void initTestCase() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("poppler-utils (pdftotext, pdfinfo, pdftoppm) are not installed");
    }
    void init() {
        fx = std::make_unique<EditorFixture>();
        printerDialogs = 0;
        dropSelection = false;
        cancelDialog = false;
        SetPrinterCheck([] { return true; });
    }
    void cleanup() {
        SetPrinterCheck(nullptr);
        SetPreviewRunner(nullptr);
        fx.reset();
    }

    void marginsFromTheOptions() {
        WriteSetting("Options", "PrtLeftMargin", "1.5");
        WriteSetting("Options", "PrtTopMargin", "1");
        fx->setText("<p>Hello margins</p>");
        scriptPrinter("margins.pdf");
        QVERIFY(RunCommand(cmd::mnuPrintItem));
        QCOMPARE(printerDialogs, 1);
        QCOMPARE(lastFlags, CdlFlags::PDReturnDC | CdlFlags::PDNoPageNums);
        QCOMPARE(lastOrientation, 1);
        QCOMPARE(pdfPages(pdf), 1);
        QVERIFY(pdfText(pdf).contains("<p>Hello margins</p>"));
        // 1.5 inch = 108 points from the left edge, 1 inch = 72 points from the top.
        const QRectF word = firstWordBox(pdf);
        QVERIFY2(qAbs(word.left() - 108) < 2, qPrintable(QString::number(word.left())));
        QVERIFY2(word.top() >= 71 && word.top() < 90, qPrintable(QString::number(word.top())));
    }

    void theRangeChosenInTheDialogPrints() {
        fx->setText("AAAA first line\r\nBBBB second line\r\nCCCC third line");
        fx->ed->Select(17, 16); // "BBBB second line"
        scriptPrinter("selection.pdf");
        QVERIFY(RunCommand(cmd::mnuPrintItem));
        QVERIFY(lastFlags & CdlFlags::PDSelection); // the dialog opened on "Selection"
        QString text = pdfText(pdf);
        QVERIFY(text.contains("BBBB second line"));
        QVERIFY(!text.contains("AAAA"));
        QVERIFY(!text.contains("CCCC"));
        // The user chose "All": everything prints although text is selected.
        dropSelection = true;
        scriptPrinter("all.pdf");
        QVERIFY(RunCommand(cmd::mnuPrintItem));
        text = pdfText(pdf);
        QVERIFY(text.contains("AAAA") && text.contains("BBBB") && text.contains("CCCC"));
        // The editor's selection is untouched by printing.
        QCOMPARE(fx->ed->SelText(), QString("BBBB second line"));
    }

    void pageAfterPage() {
        QString text;
        for (int i = 1; i <= 200; ++i)
            text += QString("Line number %1 of the long page\r\n").arg(i);
        fx->setText(text);
        fx->ed->Select(0, text.size()); // a selection over several pages prints all of them
        scriptPrinter("pages.pdf");
        QVERIFY(RunCommand(cmd::mnuPrintItem));
        QVERIFY(pdfPages(pdf) >= 3);
        const QString printed = pdfText(pdf);
        QVERIFY(printed.contains("Line number 1 of"));
        QVERIFY(printed.contains("Line number 200 of"));
    }

    // On white paper the editor's white text prints black; tags print in their own
    // hues, the light ones (green paragraph and yellow font tags) darkened enough to
    // read; monochrome prints everything black.
    void colourAndMonochromeOnPaper() {
        fx->setText("<table><p><font>plain white text that must stay readable</font></p>"
                    "</table>");
        fx->ed->SetRangeColor(0, 7, 255);                   // <table> in red
        fx->ed->SetRangeColor(7, 3, 65408);                 // <p> in #80FF00
        fx->ed->SetRangeColor(10, 6, 8454143);              // <font> in #FFFF80
        QCOMPARE(fx->ed->CharColor(20), quint32(16777215)); // the rest: white
        scriptPrinter("colour.pdf");
        QVERIFY(RunCommand(cmd::mnuPrintItem));
        PixelCount c = countPixels(pdfPage(pdf, out.filePath("colour")));
        QVERIFY2(c.red > 20, qPrintable(QString::number(c.red)));
        QVERIFY2(c.green > 20, qPrintable(QString::number(c.green)));
        QVERIFY2(c.yellow > 20, qPrintable(QString::number(c.yellow)));
        QVERIFY2(c.dark > 200, qPrintable(QString::number(c.dark)));

        WriteSetting("Options", "PrtPrintInColor", "0");
        scriptPrinter("mono.pdf");
        QVERIFY(RunCommand(cmd::mnuPrintItem));
        c = countPixels(pdfPage(pdf, out.filePath("mono")));
        QCOMPARE(c.red + c.green + c.yellow, 0);
        QVERIFY(c.dark > 200);
        QVERIFY(pdfText(pdf).contains("plain white text"));
    }

    void orientationAndQuality() {
        WriteSetting("Options", "PrtDefaultLandscape", "1");
        WriteSetting("Options", "PrtResolution", "0");
        fx->setText("<p>wide</p>");
        scriptPrinter("landscape.pdf");
        QVERIFY(RunCommand(cmd::mnuPrintItem));
        QCOMPARE(lastOrientation, 2);
        const QSizeF size = pdfPageSize(pdf);
        QVERIFY2(size.width() > size.height(), qPrintable(QString::number(size.width())));
        QCOMPARE(CommonDialog::Printer()->resolution(), 150); // draft
        CommonDialog::Printer()->setPageOrientation(QPageLayout::Portrait);
    }

    void printSetupThenPrints() {
        fx->setText("<p>setup</p>");
        scriptPrinter("setup.pdf");
        QVERIFY(RunCommand(cmd::mnuPrintSetupItem));
        QVERIFY(lastFlags & CdlFlags::PDPrintSetup);
        QCOMPARE(pdfPages(pdf), 1);
    }

    void nothingPrints() {
        fx->setText("<p>never</p>");
        // A cancelled dialog: quietly nothing.
        cancelDialog = true;
        scriptPrinter("cancelled.pdf");
        QVERIFY(RunCommand(cmd::mnuPrintItem));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(fx->env.messages.isEmpty());
        cancelDialog = false;
        // Margins wider than the paper: refused before anything prints.
        WriteSetting("Options", "PrtLeftMargin", "5");
        WriteSetting("Options", "PrtRightMargin", "5");
        scriptPrinter("noroom.pdf");
        QVERIFY(RunCommand(cmd::mnuPrintItem));
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(fx->env.lastMessage(), QString("The margins leave no room to print on the page."));
        // Room for less than a line: printing stops instead of making pages for ever.
        WriteSetting("Options", "PrtLeftMargin", "0.5");
        WriteSetting("Options", "PrtRightMargin", "0.5");
        WriteSetting("Options", "PrtTopMargin", "5.48");
        WriteSetting("Options", "PrtBottomMargin", "5.48");
        fx->env.messages.clear();
        scriptPrinter("noprogress.pdf");
        QVERIFY(RunCommand(cmd::mnuPrintItem));
        QCOMPARE(fx->env.lastMessage(), QString("The margins leave no room to print on the page."));
        QVERIFY(pdfPages(pdf) <= 1);
    }

    void noPrinterInstalled() {
        SetPrinterCheck([] { return false; });
        fx->setText("<p>x</p>");
        scriptPrinter("noprinter.pdf");
        fx->env.msgAnswers.push_back(Msg::Cancel);
        QVERIFY(RunCommand(cmd::mnuPrintItem));
        QCOMPARE(fx->env.messages.size(), 1);
        QCOMPARE(fx->env.messages[0].title, QString("No Printer"));
        QCOMPARE(printerDialogs, 0);
        // OK: on to the dialog, which prints to a PDF file.
        fx->env.msgAnswers.push_back(Msg::OK);
        QVERIFY(RunCommand(cmd::mnuPrintItem));
        QCOMPARE(printerDialogs, 1);
        QCOMPARE(pdfPages(pdf), 1);
    }

    void previewShowsThePages() {
        QString text;
        for (int i = 1; i <= 120; ++i)
            text += QString("Preview line %1\r\n").arg(i);
        fx->setText(text);
        const QString file = out.filePath("preview.pdf");
        int rendered = 0;
        SetPreviewRunner([&](QPrinter* p, const std::function<void(QPrinter*)>& render) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(file);
            render(p);
            ++rendered;
        });
        QVERIFY(RunCommand(cmd::mnuPrintPreviewItem));
        QCOMPARE(rendered, 1);
        QVERIFY(pdfPages(file) >= 2);
        QVERIFY(pdfText(file).contains("Preview line 120"));
    }
};

QTEST_MAIN(TstPrinting)
#include "tst_printing.moc"
