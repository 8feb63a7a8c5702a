#include "editor/casechange.h"
#include "core/tagforgeapp.h"
#include "editor/registration.h"

#include "core/bugs.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/appglobals.h"
#include "core/engine/failure.h"
#include "core/frame.h"
#include "core/progress.h"
#include "editor/coloring.h"
#include "editor/documents.h"
#include "editor/engine/casechange.h"
#include "editor/frmtemplate.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>

namespace tf {
namespace {

constexpr int kProgressMs = 40; // the progress window is brought up to date at most this often

// Styles of a byte range of the editor.
QByteArray stylesOf(TxtFile* ed, long a, long b) {
    QByteArray styled(int(2 * (b - a) + 2), '\0');
    ed->SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, a, b, styled.data());
    QByteArray styles(int(b - a), '\0');
    for (int i = 0; i < styles.size(); ++i)
        styles[i] = styled[2 * i + 1];
    return styles;
}

void setStyles(TxtFile* ed, long a, const QByteArray& styles) {
    ed->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, a, 0L);
    ed->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, uintptr_t(styles.size()),
                      styles.constData());
}

// Keeps the colours of the stretches a case change replaced, so that undoing or
// redoing the change brings them back (the editor gives re-inserted text one colour).

// Puts the converted characters [from, to) into the editor in one replacement,
// keeping their colours. Conversion never changes a character's encoded size, so
// byte positions and colours line up with the text before.
void replaceStretch(TxtFile* ed, const QString& converted, int from, int to, bool ascii) {
    const long a = ascii ? from : ed->CharToByte(from);
    const long b = ascii ? to : ed->CharToByte(to);
    const QByteArray styles = stylesOf(ed, a, b);
    const QByteArray bytes = QStringView(converted).mid(from, to - from).toUtf8();
    ed->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, a, b);
    ed->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, uintptr_t(bytes.size()),
                      bytes.constData());
    ed->Flush();
    setStyles(ed, a, styles);
    ed->RememberStylesForUndo(a, styles);
}

void runCommand(const QString& mode, const char* source) {
    Guard(source, [&] { ChangeTagCase(mode); });
}

} // namespace

void ChangeTagCase(const QString& toCase) {
    TxtFile* ed = ActiveEditor();
    if (!ed) return;
    const bool upper = IsUpperCaseMode(toCase);
    CaseChangeInProgress = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FrameInterface* frame = Frame();
    const QString remembered = frame ? frame->PanelText(1) : QString();
    const QString text = ed->Text();
    ShowHint("Changing case of tags.  Press Esc to stop.");
    ed->SetRedraw(false);
    ed->SetSelStart(0);
    // The user may close the window during the pass (which stops it).
    const Progress progress = Progress::Open(
        upper ? "Tag Uppercasing Progress" : "Tag Lowercasing Progress", int(text.size()));
    ed->SetHideSelection(true);
    const bool ascii = ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) == text.size();

    ed->beginUndoAction();
    {
        // The tags are converted one by one (Esc polled before each); the editor then
        // takes the changed stretch in one replacement, so the change is one undo step
        // and costs one edit however many tags it touched.
        EscPollScope esc;
        TagCasePass pass(text, upper);
        CaseRange run;
        int from = int(text.size()), to = 0;
        QElapsedTimer sinceReport;
        sinceReport.start();
        while (!pass.Finished()) {
            if (EscPressed()) break;
            if (!pass.Next(&run)) break;
            if (run.length > 0) {
                from = std::min(from, run.start);
                to = std::max(to, run.start + run.length);
            }
            if (progress && sinceReport.elapsed() >= kProgressMs) {
                progress.SetValue(pass.TagStart());
                sinceReport.restart();
            }
        }
        if (to > from) replaceStretch(ed, pass.Text(), from, to, ascii);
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
    // A case pass counts as a change even where it changed no character.
    if (frmTemplate* w = ActiveDocumentWindow()) w->SetModified(true);
    if (progress) progress.Finish();
}

void RegisterCaseChangeCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuUpperCaseItem,
                      [] { runCommand("Upper", "MDITagforge.mnuUpperCaseItem_Click"); });
    commands.Register(cmd::mnuLowerCaseItem,
                      [] { runCommand("Lower", "MDITagforge.mnuLowerCaseItem_Click"); });
}

} // namespace tf
