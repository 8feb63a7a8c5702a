/*
 * Carries out the quick-tag commands on the active document's editor. Each entry point gathers the
 * user's settings, and any counts typed into input boxes, into QuickTagOptions; applyQuickTag
 * turns them through BuildQuickTag into text that it inserts as one undo step, colours and
 * selects. RegisterQuickTagCommands binds menu and toolbar names to these entry points, each
 * wrapped so a failure goes to the failure report. Every entry point returns at once when no
 * editor is active.
 */
#include "mainwindow/quicktags.h"
#include "core/engine/filecategories.h"
#include "core/engine/registry.h"
#include "core/tagforgeapp.h"
#include "mainwindow/registration.h"

#include "core/bugs.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/engine/appglobals.h"
#include "core/engine/clock.h"
#include "core/engine/docfile.h"
#include "core/engine/failure.h"
#include "core/engine/textcodec.h"
#include "core/msgbox.h"
#include "core/waitcursor.h"
#include "editor/coloring.h"
#include "editor/documents.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"

#include <QApplication>
#include <optional>

namespace tf {
namespace {

// Every command runs to its end; unforeseen failures go to the failure report.
template <typename Fn> void guarded(const char* source, Fn fn) {
    Guard(source, fn);
}

// s is read before the insertion because the caret, selection and colouring offsets in the result
// count from where the selection began; e.g. with s = 100 and r.caret = 3 the caret ends at 103.
void applyQuickTag(TxtFile* ed, const QuickTagOptions& o) {
    const int s = ed->SelStart();
    const QuickTagResult r = BuildQuickTag(o);
    // Grouping the replace or insert in one undo action lets a single Undo remove the whole tag.
    ed->beginUndoAction();
    if (r.replace)
        ed->SetSelText(r.text);
    else
        InsertAtCaret(r.text);
    ed->endUndoAction();
    ed->setFocus();
    // Colouring starts at s; r.alwaysColor colours the tag even while the colour-inserted-tags
    // option is off.
    if (r.alwaysColor || ColorInsertedTagsOn()) ColorizeInserted(s, r.lastTag, r.byString);
    // A positive selLength selects part of the inserted text; otherwise only the caret moves.
    if (r.selLength > 0)
        ed->Select(s + r.selStart, r.selLength);
    else
        ed->SetSelStart(s + r.caret);
}

void showTooLarge(const QString& text) {
    MsgBox(text, Msg::OKOnly | Msg::Exclamation, "Not Allowed");
}

const QString TableTooLarge = QString("Table too large.  Please limit yourself to ") + "50" +
                              " rows" + " and " + "25" + " columns.";

} // namespace

void RunQuickTag(QuickTag command, int level) {
    TxtFile* ed = ActiveEditor();
    if (!ed) return;
    QuickTagOptions o;
    o.command = command;
    o.level = level;
    o.upperCase = RefreshTagsUpperCase();
    // Only a non-empty selection is handed on; otherwise selected stays empty.
    o.selected = ed->SelLength() > 0 ? ed->SelText() : QString();
    o.closingParTag = ClosingParTagOn();
    o.emailAddress = DefaultEmailAddrValue();
    applyQuickTag(ed, o);
}

void QuickList() {
    TxtFile* ed = ActiveEditor();
    if (!ed) return;
    ed->setFocus();
    bool ok = true;
    const int n =
        QuickCountFromAnswer(InputBox("Enter the number of list items.", "Quick List", "5"), &ok);
    // ok false means the answer was refused as too large; a count of zero or less inserts nothing
    // but still returns focus to the editor.
    if (!ok) {
        showTooLarge("List too large.");
        return;
    }
    if (n > 0) {
        QuickTagOptions o;
        o.command = QuickTag::List;
        o.upperCase = RefreshTagsUpperCase();
        o.items = n;
        applyQuickTag(ed, o);
    }
    ed->setFocus();
}

void QuickTable() {
    TxtFile* ed = ActiveEditor();
    if (!ed) return;
    bool ok = true;
    const int rows =
        QuickCountFromAnswer(InputBox("Enter the number of rows --", "Quick Table", "2"), &ok);
    // Rows are asked first; a refused answer shows the table limit, and zero rows ends the command
    // before columns are asked.
    if (!ok) return showTooLarge(TableTooLarge);
    if (rows == 0) return;
    const int cols =
        QuickCountFromAnswer(InputBox("Enter the number of columns ||", "Quick Table", "2"), &ok);
    if (!ok) return showTooLarge(TableTooLarge);
    if (cols == 0) return;
    // The limits are checked after both answers, so 60 rows and 3 columns is refused only once the
    // column count has been typed.
    if (rows > 50 || cols > 25) return showTooLarge(TableTooLarge);
    // The wait cursor lasts to the end of the function, covering the build and insertion of a
    // table of up to 50 by 25 cells.
    WaitCursor busy;
    QuickTagOptions o;
    o.command = QuickTag::Table;
    o.upperCase = RefreshTagsUpperCase();
    o.rows = rows;
    o.columns = cols;
    applyQuickTag(ed, o);
}

void InsertDateTime() {
    if (!ActiveEditor()) return;
    InsertAtCaret(QuickDateTimeText(Now()));
    ActiveEditor()->setFocus();
}

void InsertFileAtCaret() {
    TxtFile* ed = ActiveEditor();
    if (!ed) return;
    // The wait cursor sits in an optional so it can be dropped before the read-failure message
    // while otherwise lasting until return.
    std::optional<WaitCursor> busy(std::in_place);
    CommonDialog& dlg = CommonDialog1();
    dlg.CancelError = true;
    dlg.DialogTitle = "Select a file to insert";
    dlg.FileName.clear();
    dlg.DefaultExt = ".html";
    dlg.Flags = 0;
    dlg.Filter = InsertFileFilter();
    dlg.InitDir = DefaultDirValue();
    // With CancelError set, a cancelled dialog throws a Failure numbered Err::CancelError, which
    // ends the command quietly; any other failure goes on to the guard.
    try {
        dlg.ShowOpen();
    } catch (const Failure& f) {
        if (f.number == Err::CancelError) return;
        throw;
    }
    if (dlg.FileName.isEmpty()) return;
    // LastFilePath records the chosen file before reading, so it is kept even when the read fails.
    LastFilePath = dlg.FileName;
    // A file that cannot be read is named in a message, as when opening it; the
    // document stays as it was.
    DecodedText content;
    QString reason;
    if (!ReadDocumentFile(dlg.FileName, content, reason)) {
        busy.reset();
        ShowOpenFailure(dlg.FileName, reason);
        ed->setFocus();
        return;
    }
    const QString& text = content.text;
    const int s = ed->SelStart();
    InsertAtCaret(text);
    // Only the span from the start through the last '<' is coloured, and only when a '>' follows
    // it; e.g. "a<b>c" inserted at s = 10 gives last = 1 and colours 10 to 12.
    const int last = int(text.lastIndexOf('<'));
    if (last >= 0 && text.indexOf('>', last) > last && ColorInsertedTagsOn())
        ColorizeSpan(s, s + last + 1, false);
    ed->setFocus();
}

void RegisterQuickTagCommands(CommandRegistry& commands) {
    // Each name both registers the command and labels its failures in the report.
    const auto reg = [&commands](const char* id, QuickTag tag, int level = 1) {
        commands.Register(id, [id, tag, level] { guarded(id, [&] { RunQuickTag(tag, level); }); });
    };
    reg(cmd::mnuBoldItem, QuickTag::Bold);
    reg(cmd::mnuItalicsItem, QuickTag::Italics);
    reg(cmd::mnuUnderlineItem, QuickTag::Underline);
    reg(cmd::mnuCenterItem, QuickTag::Center);
    reg(cmd::mnuBreakItem, QuickTag::Break);
    reg(cmd::mnuParagraphItem, QuickTag::Paragraph);
    reg(cmd::mnuHeader1Item, QuickTag::Header, 1);
    reg(cmd::mnuHeader2Item, QuickTag::Header, 2);
    reg(cmd::mnuHeader3Item, QuickTag::Header, 3);
    reg(cmd::mnuHead4Item, QuickTag::Header, 4);
    reg(cmd::mnuHead5Item, QuickTag::Header, 5);
    reg(cmd::mnuHead6Item, QuickTag::Header, 6);
    reg(btn::Comment, QuickTag::Comment);
    reg(cmd::submnuQuickWebLinkItem, QuickTag::WebLink);
    reg(cmd::submnuQuickEmailLinkItem, QuickTag::EmailLink);
    reg(cmd::submnuQuickImageItem, QuickTag::Image);
    // The list, table, date and file commands take no QuickTag value and are bound to their own
    // functions.
    commands.Register(cmd::submnuQuickList, [] { guarded(cmd::submnuQuickList, QuickList); });
    commands.Register(cmd::submnuQuickListItem,
                      [] { guarded(cmd::submnuQuickListItem, QuickTable); });
    commands.Register(cmd::mnuTimeDateItem, [] { guarded(cmd::mnuTimeDateItem, InsertDateTime); });
    commands.Register(cmd::mnuFileItem, [] { guarded(cmd::mnuFileItem, InsertFileAtCaret); });
}

} // namespace tf
