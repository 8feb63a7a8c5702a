// Printing the active document (File > Print..., Print Setup..., Print Preview...).
// The editor's text is laid out page by page into the margins of the options (twips,
// corrected by the printer's physical offsets). In colour, tags print in their tag
// colours on white paper, those too light to read there darkened in their own hue and
// white text black (PaperColor); in monochrome a plain copy of the text prints black
// in the editor's font. The print
// dialog opens with "Selection" chosen when text is selected, and the range chosen
// there is what prints. The dialog also offers printing to a PDF file.
#pragma once

#include "options/engine/printrules.h"

#include <QString>
#include <functional>

class QPrinter;

namespace tf {

class TxtFile;

struct PrintJob {
    PrintMargins margins; // twips
    bool selectionOnly = false;
    bool inColor = true;
    int quality = -4; // -1 draft .. -4 high
};

struct PrintResult {
    int pages = 0;   // pages printed
    bool ok = false; // the text printed to its end
    QString problem; // a message for the user when not ok (empty: nothing to say)
};

// Lays out the source's text (or its selection) on printer's pages.
PrintResult PrintRichText(TxtFile* source, const PrintJob& job, QPrinter* printer);

// The print and print-setup commands: the dialog (print set-up first when setup is set),
// then the active document printed with the options' margins, colour and quality.
void PrintDocument(bool setup);
// The active document in a print preview window, as it would print.
void PrintPreview();

// The job of the options for the active editor (selection only when asked).
PrintJob JobFromOptions(bool selectionOnly);

// Test seams: whether a printer is installed; how the preview window is run (it gets
// the printer to render to and a function that renders).
void SetPrinterCheck(std::function<bool()> check);
void SetPreviewRunner(std::function<void(QPrinter*, const std::function<void(QPrinter*)>&)> run);

} // namespace tf
