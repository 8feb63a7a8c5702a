#include "tools/frmform.h"
#include "tools/registration.h"

#include "core/activeeditor.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/appglobals.h"
#include "core/engine/programfiles.h"
#include "core/engine/registry.h"
#include "core/fileerror.h"
#include "core/frame.h"
#include "core/helptopic.h"
#include "core/msgbox.h"
#include "core/waitcursor.h"
#include "core/webview.h"
#include "editor/documents.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "tools/digitbox.h"
#include "tools/toolwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tf {
namespace {

const QColor MissingColor(192, 0, 0);

// The page tabs stand in a column at the left with their captions written across,
// so that all twelve stay in view.
class SideTabStyle : public QProxyStyle {
  public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab) s.transpose();
        return s;
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_TabBarTabLabel) {
            if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
                QStyleOptionTab across(*tab);
                across.shape = QTabBar::RoundedNorth;
                QProxyStyle::drawControl(element, &across, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The picture of the Help button: a question mark in a blue circle.
QIcon helpIcon() {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 90, 200), 1.3));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QPointF(12, 12), 10, 10);
    QFont f = p.font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, "?");
    return QIcon(pm);
}

} // namespace

frmForm::frmForm(QWidget* parent) : QDialog(parent) {
    setObjectName("frmForm");
    setWindowTitle("Form Tool");
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    installEventFilter(this);

    SSTabForm = new QTabWidget(this);
    SSTabForm->setObjectName("SSTabForm");
    SSTabForm->setTabPosition(QTabWidget::West);
    auto* tabStyle = new SideTabStyle;
    tabStyle->setParent(SSTabForm);
    SSTabForm->tabBar()->setStyle(tabStyle);
    SSTabForm->tabBar()->setMouseTracking(true);
    SSTabForm->tabBar()->installEventFilter(this);
    struct PageBuilder {
        FormPage page;
        QWidget* (frmForm::*build)();
    };
    const PageBuilder builders[] = {
        {FormPage::FormProperties, &frmForm::buildFormPage},
        {FormPage::TextBoxes, &frmForm::buildTextBoxPage},
        {FormPage::TextAreas, &frmForm::buildTextAreaPage},
        {FormPage::CheckBoxes, &frmForm::buildCheckBoxPage},
        {FormPage::Buttons, &frmForm::buildButtonPage},
        {FormPage::HiddenFields, &frmForm::buildHiddenPage},
        {FormPage::ComboBoxes, &frmForm::buildComboPage},
        {FormPage::TableProperties, &frmForm::buildTablePage},
        {FormPage::FileUpload, &frmForm::buildFileUploadPage},
        {FormPage::RadioButtons, &frmForm::buildRadioPage},
        {FormPage::ListBoxes, &frmForm::buildListBoxPage},
        {FormPage::Preview, &frmForm::buildPreviewPage},
    };
    buildSharedFrames();
    for (const PageBuilder& b : builders) {
        QWidget* page = (this->*b.build)();
        page->setMouseTracking(true);
        page->installEventFilter(this);
        m_pages.insert(page, b.page);
        SSTabForm->addTab(page, FormPageCaption(b.page));
    }

    chkAutoPreview = new QCheckBox("Auto preview", this);
    chkAutoPreview->setObjectName("chkAutoPreview");
    chkAutoPreview->setChecked(true);
    hint(chkAutoPreview, "Preview the form each time it is modified.");

    btnOkay = new QPushButton("O&kay", this);
    btnOkay->setObjectName("btnOkay");
    btnOkay->setToolTip("insert form code");
    btnCancel = new QPushButton("&Cancel", this);
    btnCancel->setObjectName("btnCancel");
    btnHelp = new QToolButton(this);
    btnHelp->setObjectName("btnHelp");
    btnHelp->setIcon(helpIcon());
    btnHelp->setIconSize(QSize(24, 24));
    btnHelp->setToolTip("Help");
    btnHelp->setAutoRaise(false);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    btnOkay->setDefault(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkAutoPreview);
    bottom->addStretch(1);
    bottom->addWidget(btnOkay);
    bottom->addWidget(btnCancel);
    bottom->addWidget(btnHelp);
    auto* main = new QVBoxLayout(this);
    main->addWidget(SSTabForm, 1);
    main->addLayout(bottom);

    connect(btnOkay, &QPushButton::clicked, this, &frmForm::Okay);
    connect(btnCancel, &QPushButton::clicked, this, &frmForm::Cancel);
    BindHelp(this, btnHelp, [this] { return FormPageHelpTopic(CurrentPage()); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { AddElement(false); });
    connect(btnAddNext, &QPushButton::clicked, this, [this] { AddElement(true); });
    connect(SSTabForm, &QTabWidget::currentChanged, this, &frmForm::pageChanged);
    // A field marked as missing returns to the window colour as soon as it is edited.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textEdited, this, [this, e] { clearMark(e); });

    // Opening: page 1 with its focus order, both shared frames hidden, the action
    // address from the default e-mail setting, the tag texts in lower case.
    SSTabForm->setCurrentIndex(0);
    pageChanged(0);
    txtFormAction->setText("mailto:" + DefaultEmailAddrValue());
    m_tags = FormTagTexts();
    resize(sizeHint().expandedTo(QSize(560, 420)));
}

frmForm::~frmForm() {
    // Unloading removes the preview page.
    const QString path = PreviewPath();
    if (QFile::exists(path)) QFile::remove(path);
}

QString frmForm::PreviewPath() {
    return QDir(TempFolder).filePath(FormPreviewFileName);
}

FormPage frmForm::CurrentPage() const {
    return FormPageFromCaption(SSTabForm->tabText(SSTabForm->currentIndex()));
}

void frmForm::ChoosePage(FormPage page) {
    for (int i = 0; i < SSTabForm->count(); ++i) {
        if (FormPageFromCaption(SSTabForm->tabText(i)) != page) continue;
        if (SSTabForm->currentIndex() == i)
            pageChanged(i);
        else
            SSTabForm->setCurrentIndex(i);
        return;
    }
}

// --- Hints and red marks ------------------------------------------------------

void frmForm::hint(QWidget* w, const QString& text, bool onFocus, bool onPointer) {
    if (onFocus) w->setProperty("tfFocusHint", text);
    if (onPointer) {
        w->setProperty("tfPointerHint", text);
        w->setMouseTracking(true);
    }
    w->installEventFilter(this);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        connect(e, &QLineEdit::textEdited, this, [text] { ShowHint(text); });
    else if (auto* d = qobject_cast<DigitBox*>(w))
        connect(d, &DigitBox::edited, this, [text] { ShowHint(text); });
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        connect(c, &QComboBox::activated, this, [text] { ShowHint(text); });
        if (c->isEditable())
            connect(c->lineEdit(), &QLineEdit::textEdited, this, [text] { ShowHint(text); });
    } else if (auto* b = qobject_cast<QAbstractButton*>(w))
        connect(b, &QAbstractButton::clicked, this, [text] { ShowHint(text); });
}

void frmForm::markMissing(QWidget* w) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(qobject_cast<QGroupBox*>(w) ? QPalette::Window : QPalette::Base, MissingColor);
    w->setPalette(p);
    if (qobject_cast<QGroupBox*>(w)) w->setAutoFillBackground(true);
    w->setProperty("tfMarked", true);
    w->installEventFilter(this);
}

void frmForm::clearMark(QWidget* w) {
    if (!w || !w->property("tfMarked").toBool()) return;
    w->setProperty("tfMarked", false);
    w->setPalette(QPalette());
    if (qobject_cast<QGroupBox*>(w)) w->setAutoFillBackground(false);
}

void frmForm::mark(const FormCheck& c) {
    FormElementKind kind = FormElementKind::TextBox;
    FormPageElement(CurrentPage(), &kind);
    QWidget* field = nullptr;
    QWidget* focus = nullptr;
    switch (c.field) {
    case FormField::Name:
        field = focus = nameBox(kind);
        break;
    case FormField::Value:
        field = focus = kind == FormElementKind::Button ? txtButtonValue : txtHiddenValue;
        break;
    case FormField::Size:
        field = focus = txtListboxSize;
        break;
    case FormField::Contents:
        field = contentsFrame(kind);
        focus = contentsAddButton(kind);
        break;
    case FormField::Action:
        field = focus = txtFormAction;
        break;
    case FormField::None:
        break;
    }
    markMissing(field);
    if (!c.fieldName.isEmpty())
        ShowMissingData(c.message, c.fieldName);
    else
        MsgBox(c.message, Msg::OKOnly | Msg::Information, c.title);
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

// --- Pages --------------------------------------------------------------------

void frmForm::pageChanged(int index) {
    const FormPage page = FormPageFromCaption(SSTabForm->tabText(index));
    const FormPageLayout l = FormPageLayoutOf(page);
    setFocusOrder(page);
    btnAdd->setEnabled(true);
    btnAddNext->setEnabled(true);
    cboColSpan->setEnabled(true);
    lblColSpan->setEnabled(true);
    txtDescText->clear();
    m_suggestion.clear();

    // The shared frames move to the chosen page.
    QWidget* pageWidget = SSTabForm->widget(index);
    if (l.addFrame || l.descFrame) {
        auto* row = qobject_cast<QHBoxLayout*>(sharedSlot(pageWidget)->itemAt(0)->layout());
        if (row != m_sharedRow) {
            if (m_sharedRow) {
                m_sharedRow->removeWidget(fraDescText);
                m_sharedRow->removeWidget(fraAddElement);
            }
            row->insertWidget(0, fraDescText, 1);
            row->insertWidget(1, fraAddElement, 0);
            m_sharedRow = row;
        }
    }
    fraAddElement->setVisible(l.addFrame);
    fraDescText->setVisible(l.descFrame);
    if (!l.addNextEnabled) {
        btnAddNext->setEnabled(false);
        cboColSpan->setEnabled(false);
        lblColSpan->setEnabled(false);
    }
    if (l.setsTooltips) {
        btnAdd->setToolTip(l.addTip);
        btnAddNext->setToolTip(l.addNextTip);
    }
    optTopAlign->setText(l.secondOptionRight ? "right" : "top");

    QWidget* focus = nullptr;
    FormElementKind kind;
    if (FormPageElement(page, &kind))
        focus = nameBox(kind);
    else if (page == FormPage::FormProperties)
        focus = txtFormName;
    else if (page == FormPage::TableProperties)
        focus = cboAlign;
    if (focus && isVisible()) focus->setFocus(Qt::OtherFocusReason);
    if (page == FormPage::Preview) showPreview();
}

void frmForm::showPreview() {
    WaitCursor busy;
    fraPreview->setTitle(txtFormName->text().trimmed());
    const QString html = AssembleForm();
    const QString path = PreviewPath();
    LastFilePath = path;
    QString error;
    if (!EnsureTempFolder(&error)) {
        ShowFileError(TempFolder, FileAction::CreateFolder, error);
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(FormPreviewBytes(html)) < 0 ||
        !file.commit()) {
        ShowFileError(path, FileAction::Write, file.errorString());
        return;
    }
    // The first page makes the browser view, for which the dialog's window is made
    // anew: it keeps its place when its position counts as chosen.
    if (!Web1->HasView() && isVisible()) move(pos());
    Web1->LoadFile(path);
}

// --- Okay, Cancel, closing ----------------------------------------------------

QString frmForm::AssembleForm() {
    FormOptions o;
    o.name = txtFormName->text();
    o.action = txtFormAction->text();
    o.method = cboFormMethod->currentText();
    o.enctype = txtFormEnctype->text();
    o.align = cboAlign->currentText();
    o.background = txtBackground->text();
    o.bgColor = cboBgColor->currentText();
    o.border = txtBorder->Text();
    o.cellPadding = txtCellPadding->Text();
    o.cellSpacing = txtCellSpacing->Text();
    o.vAlign = cboVAlign->currentText();
    o.width = txtWidth->text();
    o.widthPercent = chkWidthPercent->isChecked();
    o.submitButton = chkFormSubmitBtn->isChecked();
    o.resetButton = chkFormResetBtn->isChecked();
    o.accumulation = txtAccumulate;
    return BuildForm(o, RefreshTagsUpperCase(), m_tags);
}

void frmForm::Okay() {
    const FormOkayCheck r = CheckFormBeforeOkay(txtAccumulate, txtFormAction->text());
    switch (r.step) {
    case FormOkayStep::EmptyForm:
        MsgBox(r.check.message, Msg::OKOnly | Msg::Information, r.check.title);
        return;
    case FormOkayStep::MissingAction:
        ChoosePage(FormPage::FormProperties);
        markMissing(txtFormAction);
        ShowMissingData(r.check.message, r.check.fieldName);
        txtFormAction->setFocus(Qt::OtherFocusReason);
        return;
    case FormOkayStep::AskEmail:
        ChoosePage(FormPage::FormProperties);
        markMissing(txtFormAction);
        if (MsgBox(r.check.message, Msg::YesNo | Msg::Question | Msg::DefaultButton2,
                   r.check.title) != Msg::Yes) {
            txtFormAction->setFocus(Qt::OtherFocusReason);
            return;
        }
        break;
    case FormOkayStep::Passed:
        break;
    }
    // With no document open a new one takes the form; when none can be made (the
    // open-document limit, already named in a message) the dialog keeps the form.
    if (InsertGenerated(AssembleForm(), FormLastTag, FormColorByString) < 0) return;
    accept(); // unloads the dialog
}

void frmForm::Cancel() {
    QDialog::reject(); // unloads the dialog
    FocusActiveEditor();
}

void frmForm::reject() {
    Cancel();
}

bool frmForm::event(QEvent* e) {
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && !m_activated) {
        m_activated = true;
        QTimer::singleShot(0, this, &frmForm::firstActivation);
    }
    return QDialog::event(e);
}

void frmForm::firstActivation() {
    txtFormAction->setFocus(Qt::OtherFocusReason);
    cboFormMethod->setCurrentIndex(cboFormMethod->findText("post"));
}

// --- Action address and enclosure type ----------------------------------------

void frmForm::setActionMode(bool url) {
    txtFormAction->setText(FormActionModeText(url));
    clearMark(txtFormAction);
}

void frmForm::actionFocused() {
    int start = 0, length = 0;
    if (FormActionFocusSelection(txtFormAction->text(), optFormUrlAction->isChecked(), &start,
                                 &length))
        txtFormAction->setSelection(start, length);
}

void frmForm::enctypeFocused() {
    if (!m_enctypeLocked) return;
    MsgBox("You cannot change this field now.  You have added a File Upload object\r\n"
           "which requires this field to be set to 'multipart/form-data'.",
           Msg::OKOnly | Msg::Information, "Note");
}

bool frmForm::eventFilter(QObject* watched, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(watched);
    switch (e->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove: {
        if (!w) break;
        const QVariant tip = w->property("tfPointerHint");
        if (tip.isValid())
            ShowHint(tip.toString());
        else if (w == this || w == SSTabForm->tabBar() || m_pages.contains(w))
            ShowHint(QString());
        break;
    }
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Focus coming back from a message box or a pop-up is no new visit.
        const bool returning =
            reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (w) {
            const QVariant tip = w->property("tfFocusHint");
            if (tip.isValid()) ShowHint(tip.toString());
        }
        if (watched == txtFormAction) QTimer::singleShot(0, this, &frmForm::actionFocused);
        if (watched == txtFormEnctype && !returning) enctypeFocused();
        if (watched == txtDescText && !returning) descFocused();
        if (watched == cboActualCombo) clearMark(fraComboContents);
        if (watched == txtTextName || watched == txtTextSize || watched == txtTextValue ||
            watched == txtTextMaxLen)
            setDefaultButton(btnAdd);
        if (watched == txtTextMaxLen && !returning) {
            const QString offer = FormMaxLengthOffer(txtTextSize->text());
            if (!offer.isEmpty()) {
                txtTextMaxLen->setText(offer);
                QTimer::singleShot(0, txtTextMaxLen, &QLineEdit::selectAll);
            }
        }
        if (watched == txtListboxSize) QTimer::singleShot(0, txtListboxSize, &QLineEdit::selectAll);
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        const bool away = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (!away) break;
        if (w && !qobject_cast<QGroupBox*>(w)) clearMark(w);
        if (watched == txtTextName) setDefaultButton(btnOkay);
        if (watched == txtDescText) txtDescText->setText(txtDescText->text().trimmed());
        FormElementKind kind;
        if (FormPageElement(CurrentPage(), &kind) && watched == nameBox(kind)) nameLeft(kind);
        break;
    }
    case QEvent::KeyPress:
        if (watched == txtFormAction) {
            auto* k = static_cast<QKeyEvent*>(e);
            FormActionKey key = FormActionKey::Other;
            if (k->key() == Qt::Key_Home) key = FormActionKey::Home;
            if (k->key() == Qt::Key_Left) key = FormActionKey::Left;
            if (k->key() == Qt::Key_Backspace) key = FormActionKey::Backspace;
            const FormActionKeyResult r =
                FormActionKeyRule(txtFormAction->text(), txtFormAction->cursorPosition(), key,
                                  optFormUrlAction->isChecked());
            if (r.beep) Beep();
            if (r.caret >= 0) txtFormAction->setCursorPosition(r.caret);
            if (r.handled) return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, e);
}

void frmForm::setDefaultButton(QPushButton* b) {
    btnOkay->setDefault(b == btnOkay);
    btnAdd->setDefault(b == btnAdd);
}

// --- The command --------------------------------------------------------------

frmForm* ShowFormTool() {
    WaitCursor busy; // until the window shows
    return ToolWindow<frmForm>::ShowModeless([] { return new frmForm(DialogParent()); });
}

void RegisterFormToolCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuFormItem, [] { ShowFormTool(); });
}

} // namespace tf
