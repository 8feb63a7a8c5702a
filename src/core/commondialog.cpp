/*
 * Carries out the common dialog's Show operations. Each one calls run with its kind, which either
 * passes the whole object to an installed handler or fills the properties from the matching Qt
 * dialog. Afterwards run applies the shared cancel and default-extension rules. Properties serve
 * as both input and output, so callers set them before a Show call and read them after. Colours
 * cross between the 0x00BBGGRR integer and QColor through two helpers, and one high-resolution
 * printer serves the whole program. A registered font chooser and help viewer come before Qt's
 * font dialog and the desktop handler.
 */
#include "core/commondialog.h"

#include "core/engine/failure.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

namespace tf {
namespace {
CommonDialogHandler g_handler;
FontChooser g_fontChooser;
std::function<void(const QString&)> g_helpViewer;

// Unpacks 0x00BBGGRR with red in the low byte. Example: 0x0000FF80 gives red 0x80, green 0xFF,
// blue 0.
QColor toQColor(quint32 c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
quint32 fromQColor(const QColor& c) {
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}
} // namespace

CommonDialog& CommonDialog1() {
    static CommonDialog dlg;
    return dlg;
}

void SetCommonDialogHandler(CommonDialogHandler handler) {
    g_handler = std::move(handler);
}
void SetFontChooser(FontChooser chooser) {
    g_fontChooser = std::move(chooser);
}
void SetHelpViewer(std::function<void(const QString&)> viewer) {
    g_helpViewer = std::move(viewer);
}

void ShowHelpPage(const QString& file) {
    if (g_helpViewer) {
        g_helpViewer(file);
        return;
    }
    // Splits off an anchor: "help/a.html#top" opens the local file help/a.html with fragment
    // "top". QUrl::fromLocalFile alone would take the '#' as part of the file name.
    const int hash = int(file.indexOf('#'));
    QUrl url = QUrl::fromLocalFile(hash < 0 ? file : file.left(hash));
    if (hash >= 0) url.setFragment(file.mid(hash + 1));
    QDesktopServices::openUrl(url);
}

QPrinter* CommonDialog::Printer() {
    // Function-local static: settings chosen in one print dialog remain for the next.
    static QPrinter printer(QPrinter::HighResolution);
    return &printer;
}

QString CommonDialog::ToQtFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    // Walks description/mask pairs, dropping a trailing description that has no masks. Example:
    // "Web|*.htm;*.html|All|*.*" gives "Web (*.htm *.html);;All (*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList masks = parts[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& m : masks) {
            m = m.trimmed();
            if (m == "*.*") m = "*";
        }
        out << parts[i] + " (" + masks.join(' ') + ")";
    }
    return out.join(";;");
}

bool CommonDialog::ShowOpen() {
    return run(Kind::Open);
}
bool CommonDialog::ShowSave() {
    return run(Kind::Save);
}
bool CommonDialog::ShowColor() {
    return run(Kind::Color);
}
bool CommonDialog::ShowFont() {
    return run(Kind::Font);
}
bool CommonDialog::ShowPrinter() {
    return run(Kind::Printer);
}
bool CommonDialog::ShowHelp() {
    return run(Kind::Help);
}
bool CommonDialog::ShowFolder() {
    return run(Kind::Folder);
}

bool CommonDialog::run(Kind kind) {
    bool ok = false;
    // An installed handler replaces every real dialog, the help viewer included.
    if (g_handler) {
        ok = g_handler(*this, kind);
    } else {
        QWidget* parent = QApplication::activeWindow();
        switch (kind) {
        case Kind::Open:
        case Kind::Save: {
            QFileDialog dlg(parent, DialogTitle, InitDir, ToQtFilter(Filter));
            dlg.setAcceptMode(kind == Kind::Save ? QFileDialog::AcceptSave
                                                 : QFileDialog::AcceptOpen);
            dlg.setFileMode(kind == Kind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
            // Qt confirms overwriting by default, so that is switched off unless
            // OFNOverwritePrompt asks for it.
            if (kind == Kind::Save && !(Flags & CdlFlags::OFNOverwritePrompt))
                dlg.setOption(QFileDialog::DontConfirmOverwrite);
            QString ext = DefaultExt;
            // Qt's default suffix is given without its leading dot.
            if (ext.startsWith('.')) ext.remove(0, 1);
            dlg.setDefaultSuffix(ext);
            const QStringList filters = ToQtFilter(Filter).split(";;");
            // FilterIndex is 1-based; an index out of range leaves the dialog's own default
            // filter.
            if (FilterIndex >= 1 && FilterIndex <= filters.size())
                dlg.selectNameFilter(filters[FilterIndex - 1]);
            if (!FileName.isEmpty()) dlg.selectFile(FileName);
            if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
                FileName = QDir::toNativeSeparators(dlg.selectedFiles().first());
                // A selected filter not found in the list gives indexOf -1, so FilterIndex becomes
                // 0.
                FilterIndex = filters.indexOf(dlg.selectedNameFilter()) + 1;
                ok = true;
            }
            break;
        }
        case Kind::Color: {
            const QColor c = QColorDialog::getColor(toQColor(Color), parent, DialogTitle);
            if (c.isValid()) {
                Color = fromQColor(c);
                ok = true;
            }
            break;
        }
        case Kind::Font: {
            if (g_fontChooser) {
                ok = g_fontChooser(*this, parent);
                break;
            }
            // QFont takes a whole point size here, so a fractional FontSize is cut off for the
            // starting font. The chosen font's exact size is read back afterwards.
            QFont initial(FontName, int(FontSize));
            initial.setBold(FontBold);
            initial.setItalic(FontItalic);
            const QFont f = QFontDialog::getFont(&ok, initial, parent, DialogTitle);
            if (ok) {
                FontName = f.family();
                FontSize = f.pointSizeF();
                FontBold = f.bold();
                FontItalic = f.italic();
            }
            break;
        }
        case Kind::Printer: {
            QPrinter* printer = Printer();
            printer->setCopyCount(Copies);
            // Orientation 2 means landscape; any other value is taken as portrait.
            printer->setPageOrientation(Orientation == 2 ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait);
            if (Flags & CdlFlags::PDPrintSetup) {
                QPageSetupDialog dlg(printer, parent);
                ok = dlg.exec() == QDialog::Accepted;
            } else {
                QPrintDialog dlg(printer, parent);
                if (Flags & CdlFlags::PDSelection) {
                    dlg.setOption(QAbstractPrintDialog::PrintSelection);
                    // Setting the range along with the option makes the dialog open with Selection
                    // chosen.
                    printer->setPrintRange(QPrinter::Selection);
                } else {
                    printer->setPrintRange(QPrinter::AllPages);
                }
                if (Flags & CdlFlags::PDNoPageNums)
                    dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
                ok = dlg.exec() == QDialog::Accepted;
                if (ok && printer->printRange() != QPrinter::Selection)
                    Flags &= ~CdlFlags::PDSelection;
            }
            if (ok) {
                Copies = printer->copyCount();
                // Read back after either dialog, so changes to copies or orientation come back
                // into the properties.
                Orientation = printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
            }
            break;
        }
        case Kind::Folder: {
            const QString folder = QFileDialog::getExistingDirectory(parent, DialogTitle, InitDir);
            if (!folder.isEmpty()) {
                FileName = QDir::toNativeSeparators(folder);
                ok = true;
            }
            break;
        }
        case Kind::Help:
            if (g_helpViewer)
                g_helpViewer(HelpFile);
            else
                QDesktopServices::openUrl(QUrl::fromLocalFile(HelpFile));
            // Help always reports OK, even when the file could not be opened.
            ok = true;
            break;
        }
    }
    if (!ok) {
        // Cancel empties FileName for the file and folder kinds before any CancelError throw, so a
        // caller catching the failure sees no old name.
        if (kind == Kind::Open || kind == Kind::Save || kind == Kind::Folder) FileName.clear();
        if (CancelError)
            throw Failure(Err::CancelError, FailureDescription(Err::CancelError), "CommonDialog");
    } else if ((kind == Kind::Open || kind == Kind::Save) && !DefaultExt.isEmpty() &&
               QFileInfo(FileName).suffix().isEmpty()) {
        // A name without an extension gets DefaultExt, with a dot added if needed: "page" with
        // "html" becomes "page.html". This also runs after an installed handler's answer, so
        // handlers see the same rule.
        QString ext = DefaultExt;
        if (!ext.startsWith('.')) ext.prepend('.');
        FileName += ext;
    }
    return ok;
}

} // namespace tf
