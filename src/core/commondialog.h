// The common dialog: one object whose properties callers set before calling a Show
// operation and read afterwards. Backed by Qt's dialogs; tests install a handler
// that answers instead (see SetCommonDialogHandler).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class QWidget;

namespace tf {

namespace CdlFlags {
enum : int {
    // colour
    RGBInit = 0x1,
    // print
    PDSelection = 0x1,
    PDPrintSetup = 0x40,
    PDNoPageNums = 0x8,
    PDReturnDC = 0x100,
    // font
    CFScreenFonts = 0x1,
    CFPrinterFonts = 0x2,
    CFEffects = 0x100,
    // files
    OFNOverwritePrompt = 0x2,
    OFNPathMustExist = 0x800,
    OFNFileMustExist = 0x1000,
};
}

class CommonDialog {
  public:
    enum class Kind { Open, Save, Color, Font, Printer, Help, Folder };

    QString FileName;
    QString DialogTitle;
    QString Filter; // "Description|*.a;*.b|Other|*.c"
    QString DefaultExt;
    QString InitDir;
    int Flags = 0;
    bool CancelError = false;
    quint32 Color = 0; // 0x00BBGGRR; also the font's colour of ShowFont with CFEffects
    QString FontName;
    double FontSize = 10;
    bool FontBold = false;
    bool FontItalic = false;
    int Copies = 1;
    int Orientation = 1; // 1 portrait, 2 landscape
    QString HelpFile;
    int HelpCommand = 0;
    int FilterIndex = 1; // 1-based, in and out

    // Each answers true for OK. On cancel: throws Failure(32755) when CancelError is
    // set, otherwise answers false (file dialogs also empty FileName).
    bool ShowOpen();
    bool ShowSave();
    bool ShowColor();
    bool ShowFont();
    bool ShowPrinter();
    bool ShowHelp();
    // A folder chooser titled DialogTitle starting at InitDir; the folder in FileName.
    bool ShowFolder();

    // The printer chosen by ShowPrinter. With PDSelection in Flags the dialog opens with
    // "Selection" chosen; afterwards Flags holds PDSelection exactly when the user left
    // the range on the selection. With PDPrintSetup the printer set-up (paper,
    // orientation) is shown instead of the print dialog.
    static QPrinter* Printer();

    // "A|x;y|B|z" -> Qt's "A (x y);;B (z)". "*.*" becomes "*" so it matches every file.
    static QString ToQtFilter(const QString& filter);

  private:
    bool run(Kind kind);
};

// The one common dialog of the main window.
CommonDialog& CommonDialog1();

// Test seam: the handler fills the dialog's result properties and answers OK (true)
// or cancel (false). Pass nullptr to use the real dialogs again.
using CommonDialogHandler = std::function<bool(CommonDialog&, CommonDialog::Kind)>;
void SetCommonDialogHandler(CommonDialogHandler handler);

// The font chooser behind ShowFont (the options module registers its own, which also
// offers the colour); without one Qt's font dialog is used. It answers true for OK.
using FontChooser = std::function<bool(CommonDialog&, QWidget* parent)>;
void SetFontChooser(FontChooser chooser);

// Where ShowHelp sends a help file (the program's help viewer registers itself).
void SetHelpViewer(std::function<void(const QString& file)> viewer);
// Opens a help page (a path, optionally followed by "#anchor") in that viewer, or with
// the desktop's handler when none is registered.
void ShowHelpPage(const QString& file);

} // namespace tf
