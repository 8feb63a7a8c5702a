#include "editor/insertion.h"

#include "core/documents.h"
#include "editor/coloring.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"

namespace tf {
void InsertAtCaret(const QString& text) {
    if (TxtFile* ed = ActiveEditor()) ed->SetSelText(text);
}
QString UpperCaseTagPart(const QString& text) {
    const int eq = text.indexOf('=');
    return eq < 0 ? text : text.left(eq).toUpper() + text.mid(eq);
}
void PasteIntoDocument() {}
void ShowHint(const QString& text) {
    if (MDITagforge* m = MDITagforge::instance()) m->setPanelText(1, text);
}
int ShowMissingData(const QString&, const QString&) { return 1; }
void ClearControls(QWidget*) {}
int InsertGenerated(const QString& html, const QString& lastTag, bool byString) {
    TxtFile* ed = ActiveEditor();
    if (!ed) return -1;
    const int start = ed->SelStart();
    InsertAtCaret(html);
    ColorizeInserted(start, lastTag, byString);
    ed->setFocus();
    return start;
}
} // namespace tf
