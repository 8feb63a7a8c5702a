#include "editor/frmtemplate.h"

#include "core/documents.h"
#include "core/engine/appglobals.h"
#include "core/msgbox.h"
#include "editor/txtfile.h"
#include "editor/typingaids.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace tf {

frmTemplate::frmTemplate(int slot, QWidget* parent) : QWidget(parent), m_tag(QString::number(slot)) {
    setObjectName("frmTemplate");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    txtFile = new TxtFile(this);
    new TypingAids(txtFile);
    lay->addWidget(txtFile);
    lblCaption = new QLabel("Filename here", this);
    lblCaption->setObjectName("lblCaption");
    lblCaption->hide();
    lblCaption->clear();
    ++OpenDocumentCount;
    connect(txtFile, &TxtFile::Changed, this, [this] {
        if (ColoringInProgress || CaseChangeInProgress) return;
        if (DocumentSlot* s = SlotRecord(Slot())) s->modified = true;
    });
}

frmTemplate::~frmTemplate() = default;

QString frmTemplate::Caption() const { return windowTitle(); }
void frmTemplate::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->setWindowTitle(caption);
}
QString frmTemplate::FullPath() const { return lblCaption->text(); }
void frmTemplate::SetFullPath(const QString& path) { lblCaption->setText(path); }

void frmTemplate::closeEvent(QCloseEvent* e) {
    if (!ClosingAfterError) {
        DocumentSlot* s = SlotRecord(Slot());
        if (s && s->modified) {
            const int r = MsgBox("Save changes to " + Caption() + "?", Msg::YesNoCancel | Msg::Question,
                                 "Document Modified");
            if (r == Msg::Cancel) {
                e->ignore();
                return;
            }
            if (r == Msg::Yes) {
                ActivateDocument(this);
                SaveDocument();
                if (s->modified) {
                    e->ignore();
                    return;
                }
            }
        }
    }
    e->accept();
    --OpenDocumentCount;
    if (DocumentSlot* s = SlotRecord(Slot())) {
        s->free = true;
        s->modified = false;
    }
    DocumentWindowClosed(this);
}

} // namespace tf
