#include "editor/insertion.h"

#include "core/engine/registry.h"
#include "core/engine/settingsstore.h"
#include "core/engine/textcodec.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "core/waitcursor.h"
#include "editor/coloring.h"
#include "editor/documents.h"
#include "editor/engine/editrules.h"
#include "editor/txtfile.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace tf {
namespace {

// Hidden selection for the life of an operation.
struct HiddenSelection {
    explicit HiddenSelection(TxtFile* ed) : ed(ed) { ed->SetHideSelection(true); }
    ~HiddenSelection() { ed->SetHideSelection(false); }
    HiddenSelection(const HiddenSelection&) = delete;
    HiddenSelection& operator=(const HiddenSelection&) = delete;
    TxtFile* ed;
};

} // namespace

void InsertAtCaret(const QString& text) {
    TxtFile* ed = ActiveEditor();
    if (!ed) return;
    ed->SetSelColor(EditorFontColorValue());
    ed->beginUndoAction();
    ed->SetSelText(text);
    ed->endUndoAction();
}

QString UpperCaseTagPart(const QString& text) {
    const int eq = text.indexOf('=');
    return eq < 0 ? text : text.left(eq).toUpper() + text.mid(eq);
}

void PasteIntoDocument() {
    TxtFile* ed = ActiveEditor();
    if (!ed) return;
    WaitCursor wait;
    const QClipboard* clip = QGuiApplication::clipboard();
    QString text = clip ? clip->text() : QString();
    if (text.isEmpty()) return;
    // The document works with CR LF line ends, whatever the clipboard carries.
    text = ConvertLineEnds(text, LineEndStyle::CrLf);

    HiddenSelection hidden(ed);
    const int start = ed->SelStart();
    const int end = start + int(text.size());
    const int lineBefore = ed->GetLineFromChar(start) + 1;
    const int last = text.lastIndexOf('<') + 1; // 1-based, 0 when none
    const int close = last > 0 ? text.indexOf('>', last) + 1 : 0;

    InsertAtCaret(text); // plain text in the editor font and colour, one undo step
    const int lineAfter = ed->GetLineFromChar(ed->SelStart()) + 1;

    ed->SetSelStart(end); // the frame's Cut and Copy follow the empty selection
    if (last > 0 && close > 0 && ColorInsertedTagsOn()) {
        ColorizeSpan(start, start + last, lineBefore == lineAfter);
        // Colouring leaves the caret after the last tag; a paste ends after its text.
        ed->SetSelStart(end);
    }
}

int ShowMissingData(const QString& message, const QString& fieldName) {
    return MsgBox(MissingDataText(message, fieldName), Msg::OKOnly | Msg::Information,
                  "Missing Data");
}

void ClearControls(QWidget* dialog) {
    if (!dialog) return;
    for (QLineEdit* e : dialog->findChildren<QLineEdit*>()) {
        // The editing parts of spin boxes and combo boxes belong to those controls.
        QWidget* owner = e->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QComboBox*>(owner)) continue;
        e->clear();
    }
    for (QComboBox* c : dialog->findChildren<QComboBox*>()) {
        c->setCurrentIndex(-1);
        if (c->isEditable()) c->clearEditText();
    }
    QCoreApplication::processEvents();
}

TxtFile* InsertionTarget() {
    if (TxtFile* ed = ActiveEditor()) return ed;
    if (!NewDocument()) return nullptr;
    return ActiveEditor();
}

int RecordCaret() {
    TxtFile* ed = ActiveEditor();
    return ed ? ed->SelStart() : -1; // SelStart: the selection's start, wherever the caret is
}

int InsertGenerated(const QString& html, const QString& lastTag, bool byString) {
    TxtFile* ed = InsertionTarget();
    if (!ed) return -1;
    const int start = ed->SelStart();
    InsertAtCaret(html);
    if (ColorInsertedTagsOn()) ColorizeInserted(start, lastTag.toLower(), byString);
    ed->setFocus();
    return start;
}

} // namespace tf
