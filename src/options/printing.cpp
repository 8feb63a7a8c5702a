/*
 * Prints the active editor's text through Qt's printer. A hidden Scintilla copy is filled with the
 * text or the selection and recoloured for paper, then laid out page by page by Scintilla's
 * format-range call into the rectangle the option margins leave. PrintDocument runs the print
 * dialog, or offers PDF output when no printer is found. PrintPreview hands the same renderer to a
 * preview window. Both read their job from the stored options through JobFromOptions. When set,
 * the printer check and the preview runner replace the system query and the preview dialog.
 */
#include "options/printing.h"
#include "options/registration.h"

#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/engine/failure.h"
#include "core/engine/generic.h"
#include "core/engine/registry.h"
#include "core/engine/settingkeys.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "core/waitcursor.h"
#include "editor/documents.h"
#include "editor/txtfile.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <Qsci/qsciscintilla.h>

namespace tf {
namespace {

// Set through SetPrinterCheck; while empty, printerInstalled asks Qt for the installed printer
// names instead.
std::function<bool()> g_printerCheck;
// Set through SetPreviewRunner; while empty, PrintPreview opens a QPrintPreviewDialog itself.
std::function<void(QPrinter*, const std::function<void(QPrinter*)>&)> g_previewRunner;

// Shared by both failures in PrintRichText: a target rectangle that is empty, and a page on which
// not one line fits.
const char* const kNoRoomText = "The margins leave no room to print on the page.";

bool printerInstalled() {
    return g_printerCheck ? g_printerCheck() : !QPrinterInfo::availablePrinterNames().isEmpty();
}

// The copy the printer renders: the text (or the selection) with its colours made to
// read on white paper, or in monochrome the plain text in black. The editor itself is
// never changed by printing.
void fillPrintCopy(QsciScintilla& copy, TxtFile* source, const PrintJob& job) {
    copy.setUtf8(true);
    // Scintilla's five margin columns get zero width, so the copy shows no margin columns beside
    // the text.
    for (int m = 0; m < 5; ++m)
        copy.setMarginWidth(m, 0);
    // from and to are byte positions, while the selection is given in characters. For example,
    // start 3 and length 2 become the bytes CharToByte(3) to CharToByte(5).
    long from = 0;
    long to = source->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    if (job.selectionOnly) {
        const int start = source->SelStart();
        from = source->CharToByte(start);
        to = source->CharToByte(start + source->SelLength());
    }
    // One byte more than the range, because SCI_GETTEXTRANGE writes a terminating NUL. On an empty
    // range the fetch is skipped, and the truncate leaves an empty text.
    QByteArray bytes(int(to - from) + 1, '\0');
    if (to > from)
        source->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, from, to, bytes.data());
    bytes.truncate(int(to - from));
    copy.SendScintilla(QsciScintillaBase::SCI_SETTEXT, bytes.constData());

    const QFont font = source->EditorFont();
    const QByteArray family = font.family().toUtf8();
    // pointSize is -1 for a font sized in pixels; 10 points is used then.
    const long size = font.pointSize() > 0 ? font.pointSize() : 10;
    auto setStyle = [&](int style, quint32 fore) {
        copy.SendScintilla(QsciScintillaBase::SCI_STYLESETFORE, style, long(fore));
        copy.SendScintilla(QsciScintillaBase::SCI_STYLESETBACK, style, long(0xFFFFFF));
        copy.SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, style, family.constData());
        copy.SendScintilla(QsciScintillaBase::SCI_STYLESETSIZE, style, size);
        copy.SendScintilla(QsciScintillaBase::SCI_STYLESETBOLD, style, long(font.bold()));
        copy.SendScintilla(QsciScintillaBase::SCI_STYLESETITALIC, style, long(font.italic()));
    };
    // STYLE_DEFAULT is set first, and SCI_STYLECLEARALL copies it to every style: black text in
    // the editor's font on white. The monochrome path stops with exactly that.
    setStyle(QsciScintillaBase::STYLE_DEFAULT, 0);
    copy.SendScintilla(QsciScintillaBase::SCI_STYLECLEARALL);
    // In monochrome, or with nothing to print, every style stays uniform and black-on-white mode
    // prints the text in black.
    if (!job.inColor || to <= from) {
        copy.SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE,
                           long(QsciScintillaBase::SC_PRINT_BLACKONWHITE));
        return;
    }
    // The source's styles with their colours for paper, and its style of each byte.
    for (int style = 0; style < 256; ++style) {
        // Styles 32 to 39 are Scintilla's predefined styles (default, line number, braces, control
        // characters and the like); they keep the values set above.
        if (style >= 32 && style <= 39) continue;
        const quint32 fore =
            quint32(source->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, style));
        // Each source foreground goes through PaperColor; the background is forced to white by
        // setStyle.
        setStyle(style, PaperColor(fore));
    }
    // SCI_GETSTYLEDTEXT writes a (character, style) byte pair per position and two closing zeros.
    // For 3 bytes that is an 8-byte buffer, with the styles at indices 1, 3 and 5.
    QByteArray styled(int(2 * (to - from) + 2), '\0');
    source->SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, from, to, styled.data());
    QByteArray styles(int(to - from), '\0');
    for (int i = 0; i < styles.size(); ++i)
        styles[i] = styled[2 * i + 1];
    // The copy holds exactly the range, so styling from 0 puts source byte from+i's style on copy
    // byte i.
    copy.SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0L, 0L);
    copy.SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, uintptr_t(styles.size()),
                       styles.constData());
    copy.SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE,
                       long(QsciScintillaBase::SC_PRINT_COLOURONWHITE));
}

// The rectangle the text goes into on each page, in the printer's device pixels
// relative to its printable area. Empty when the margins leave no room.
QRect targetRect(QPrinter* printer, const PrintMargins& margins) {
    // Paper, page offset and page size are turned into twips at the printer's resolution, so
    // PrintTargetTwips works in the same units as the option margins; the result is turned back
    // into pixels.
    const int dpi = printer->resolution();
    const QRect paper = printer->paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer->pageRect(QPrinter::DevicePixel).toRect();
    const auto tw = [dpi](int px) { return PixelsToTwips(px, dpi); };
    const QRect t =
        PrintTargetTwips(margins, QSize(tw(paper.width()), tw(paper.height())),
                         QPoint(tw(page.left() - paper.left()), tw(page.top() - paper.top())),
                         QSize(tw(page.width()), tw(page.height())));
    if (t.isEmpty()) return QRect();
    const auto px = [dpi](int twips) { return TwipsToPixels(twips, dpi); };
    // The exclusive edges (right+1, bottom+1) are converted, and 1 is taken off, so rounding loses
    // no pixel. For example, twips 0 to 1439 become pixels 0 to px(1440)-1.
    return QRect(QPoint(px(t.left()), px(t.top())),
                 QPoint(px(t.right() + 1) - 1, px(t.bottom() + 1) - 1));
}

} // namespace

PrintJob JobFromOptions(bool selectionOnly) {
    PrintJob job;
    job.margins = ReadPrintMargins();
    job.selectionOnly = selectionOnly;
    // Colour unless the trimmed stored value is exactly "0"; an empty or missing value prints in
    // colour.
    job.inColor = ReadKey(key::PrtPrintInColor).trimmed() != QLatin1String("0");
    job.quality = PrintQuality(LenientInt(ReadKey(key::PrtResolution)));
    return job;
}

PrintResult PrintRichText(TxtFile* source, const PrintJob& job, QPrinter* printer) {
    PrintResult r;
    // A null source or printer returns 0 pages, ok false and no message.
    if (!source || !printer) return r;
    // The resolution must be set before targetRect, which reads it.
    printer->setResolution(QualityDpi(job.quality));
    printer->setColorMode(job.inColor ? QPrinter::Color : QPrinter::GrayScale);
    printer->setFullPage(false);
    // The printable area is what the device can reach: its physical offsets.
    const QPageLayout layout = printer->pageLayout();
    // With the margins at the device minimum, the page rectangle is the area the device can reach.
    // targetRect places the option margins relative to it.
    printer->setPageMargins(layout.minimumMargins(), layout.units());
    const QRect area = targetRect(printer, job.margins);
    if (area.isEmpty()) {
        r.problem = kNoRoomText;
        return r;
    }

    // The copy lives only for this call, so the editor's text and styles are never touched.
    QsciScintilla copy;
    fillPrintCopy(copy, source, job);
    // Magnification 0 prints at the styles' own point sizes.
    copy.SendScintilla(QsciScintillaBase::SCI_SETPRINTMAGNIFICATION, 0L);
    // Word wrap makes long lines continue inside the area's width.
    copy.SendScintilla(QsciScintillaBase::SCI_SETPRINTWRAPMODE,
                       long(QsciScintillaBase::SC_WRAP_WORD));
    const long end = copy.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);

    QPainter painter;
    // When begin fails, no page is drawn and r.pages stays 0.
    if (!painter.begin(printer)) {
        r.problem = "The printer could not start printing.";
        return r;
    }
    long pos = 0;
    // begin opens the first page, so an empty text still counts one page and is ok.
    r.pages = 1;
    while (pos < end) {
        // With draw set to 1, this renders from pos into area and returns the position after the
        // last text that fitted.
        const long next =
            copy.SendScintilla(QsciScintillaBase::SCI_FORMATRANGE, 1UL, &painter, area, pos, end);
        if (next <= pos) {
            // Not even one line fits: stop instead of making empty pages for ever.
            r.problem = kNoRoomText;
            break;
        }
        pos = next;
        // A new page is started only while text remains, so no blank page trails. Text of two and
        // a half pages gives 3 pages.
        if (pos < end) {
            printer->newPage();
            ++r.pages;
        }
    }
    painter.end();
    // After a no-room break, ok is false even though earlier pages were drawn.
    r.ok = r.problem.isEmpty();
    return r;
}

void PrintDocument(bool setup) {
    TxtFile* editor = ActiveEditor();
    if (!editor) return;
    editor->setFocus();
    // The dialog's own printer, so the orientation and PDF output set here are what the dialog
    // shows and what PrintRichText uses.
    QPrinter* printer = CommonDialog::Printer();
    if (!printerInstalled()) {
        // Printing to a PDF file is what remains.
        if (MsgBox(QString("No printer is installed.") + "\r\n" +
                       "The document can be printed to a PDF file instead.",
                   Msg::OKCancel | Msg::Information, "No Printer") != Msg::OK)
            return;
        // A printer already in PDF mode keeps its earlier file name.
        if (printer->outputFormat() != QPrinter::PdfFormat) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QDir(DefaultDirValue()).filePath("print.pdf"));
        }
    }
    // Read before the dialog opens, so the dialog can offer Selection.
    const bool selection = editor->SelLength() > 0;
    const bool landscape = ReadKey(key::PrtDefaultLandscape).trimmed() == QLatin1String("1");
    CommonDialog& dlg = CommonDialog1();
    // CancelError is forced on so that Cancel arrives as a Failure with Err::CancelError, which
    // ends quietly. The caller's value is put back on every path, including a rethrow.
    const bool cancelError = dlg.CancelError;
    // Assigned rather than combined, so flags left from an earlier use do not carry over.
    dlg.Flags = CdlFlags::PDReturnDC | CdlFlags::PDNoPageNums;
    if (setup) dlg.Flags |= CdlFlags::PDPrintSetup;
    if (selection) dlg.Flags |= CdlFlags::PDSelection;
    dlg.Copies = 1;
    dlg.CancelError = true;
    dlg.Orientation = landscape ? 2 : 1;
    printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    try {
        dlg.ShowPrinter();
    } catch (const Failure& f) {
        dlg.CancelError = cancelError;
        if (f.number == Err::CancelError) return;
        throw;
    }
    dlg.CancelError = cancelError;
    // The range the dialog was left with: Print Setup keeps the selection rule.
    const bool selectionOnly = selection && (dlg.Flags & CdlFlags::PDSelection);
    PrintResult result;
    {
        // The wait cursor covers only the printing, so it is gone before any message box.
        WaitCursor wait;
        result = PrintRichText(editor, JobFromOptions(selectionOnly), printer);
    }
    if (!result.problem.isEmpty()) MsgBox(result.problem, Msg::OKOnly | Msg::Exclamation, "Print");
}

void PrintPreview() {
    TxtFile* editor = ActiveEditor();
    if (!editor) return;
    // A printer of its own, so previewing leaves the print dialog's settings as they were.
    QPrinter printer(QPrinter::HighResolution);
    const bool landscape = ReadKey(key::PrtDefaultLandscape).trimmed() == QLatin1String("1");
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const PrintJob job = JobFromOptions(false);
    QString problem;
    // job is copied and problem is captured by reference. paintRequested can fire more than once,
    // and the last render's message is the one shown.
    const auto render = [editor, job, &problem](QPrinter* p) {
        const PrintResult r = PrintRichText(editor, job, p);
        problem = r.problem;
    };
    if (g_previewRunner) {
        g_previewRunner(&printer, render);
    } else {
        QPrintPreviewDialog preview(&printer, DialogParent());
        preview.setWindowTitle("Print Preview");
        // Large enough to read a page.
        if (QWidget* owner = DialogParent())
            preview.resize(owner->width() * 4 / 5, owner->height() * 9 / 10);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, render);
        preview.exec();
    }
    // Shown once, after the preview has closed.
    if (!problem.isEmpty()) MsgBox(problem, Msg::OKOnly | Msg::Exclamation, "Print");
}

// An empty function brings back the query of Qt's printer list.
void SetPrinterCheck(std::function<bool()> check) {
    g_printerCheck = std::move(check);
}

void SetPreviewRunner(std::function<void(QPrinter*, const std::function<void(QPrinter*)>&)> run) {
    g_previewRunner = std::move(run);
}

// Each menu command runs inside RunGuarded under its handler's name. Only Print Setup passes true.
void RegisterPrintingCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuPrintItem, [] {
        RunGuarded("MDITagforge.mnuPrintItem_Click", [] { PrintDocument(false); });
    });
    commands.Register(cmd::mnuPrintSetupItem, [] {
        RunGuarded("MDITagforge.mnuPrintSetupItem_Click", [] { PrintDocument(true); });
    });
    commands.Register(cmd::mnuPrintPreviewItem, [] {
        RunGuarded("MDITagforge.mnuPrintPreviewItem_Click", [] { PrintPreview(); });
    });
}

} // namespace tf
