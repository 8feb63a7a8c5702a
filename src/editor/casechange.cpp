#include "editor/casechange.h"

#include "core/bugs.h"
#include "core/documents.h"
#include "core/engine/appglobals.h"
#include "core/engine/failure.h"
#include "editor/coloring.h"
#include "editor/engine/casechange.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "mainwindow/commandregistry.h"
#include "mainwindow/frmprogress.h"
#include "mainwindow/mditagforge.h"

#include <QApplication>

namespace tf {
namespace {

constexpr int kProgressEvery = 512; // tags between progress reports

// Puts the converted characters of one run into the editor, keeping their colours.
// Conversion never changes a character's encoded size, so byte positions hold.
void replaceRun(TxtFile* ed, const QString& converted, const CaseRange& run, bool ascii) {
    const long a = ascii ? run.start : ed->CharToByte(run.start);
    const long b = ascii ? run.start + run.length : ed->CharToByte(run.start + run.length);
    QByteArray styles(int(b - a), '\0');
    for (long i = a; i < b; ++i)
        styles[int(i - a)] = char(ed->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, i));
    const QByteArray bytes = QStringView(converted).mid(run.start, run.length).toUtf8();
    ed->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, a, b);
    ed->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, uintptr_t(bytes.size()),
                      bytes.constData());
    ed->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, a, 0L);
    ed->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, uintptr_t(styles.size()),
                      styles.constData());
}

void runCommand(const QString& mode, const char* source) {
    try {
        ChangeTagCase(mode);
    } catch (const Failure& f) {
        ReportError(f.number, f.description, f.source.isEmpty() ? QString(source) : f.source);
    } catch (const std::bad_alloc&) {
        ReportError(Err::OutOfMemory, FailureDescription(Err::OutOfMemory), source);
    }
}

CommandRegistrar regUpper("mnuUpperCaseItem",
                          [] { runCommand("Upper", "MDITagforge.mnuUpperCaseItem_Click"); });
CommandRegistrar regLower("mnuLowerCaseItem",
                          [] { runCommand("Lower", "MDITagforge.mnuLowerCaseItem_Click"); });

} // namespace

void ChangeTagCase(const QString& toCase) {
    TxtFile* ed = ActiveEditor();
    if (!ed) return;
    const bool upper = IsUpperCaseMode(toCase);
    CaseChangeInProgress = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MDITagforge* main = MDITagforge::instance();
    const QString remembered = main ? main->panelText(1) : QString();
    const QString text = ed->Text();
    ShowHint("Changing case of tags.  Press Esc to stop.");
    ed->SetRedraw(false);
    ed->SetSelStart(0);
    frmProgress* progress = frmProgress::Open(
        upper ? "Tag Uppercasing Progress" : "Tag Lowercasing Progress", int(text.size()));
    ed->SetHideSelection(true);
    const bool ascii = ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) == text.size();

    ed->beginUndoAction();
    {
        EscPollScope esc;
        TagCasePass pass(text, upper);
        CaseRange run;
        int tags = 0;
        while (!pass.Finished()) {
            if (EscPressed()) break;
            if (!pass.Next(&run)) break;
            if (run.length > 0) replaceRun(ed, pass.Text(), run, ascii);
            if (++tags % kProgressEvery == 0) progress->SetValue(pass.TagStart());
        }
    }
    ed->endUndoAction();

    ed->SetRedraw(true);
    ed->SetHideSelection(false);
    ed->SetSelStart(0);
    ed->setFocus();
    QApplication::restoreOverrideCursor();
    CaseChangeInProgress = false;
    ShowHint(remembered);
    ShowHint(QString());
    if (DocumentSlot* slot = SlotRecord(ActiveDocument)) slot->modified = true;
    progress->close();
}

} // namespace tf
