/*
 * Runs the modeless form tool: a tab widget of pages made by MakeFormPages, with tabs down the
 * left side, plus a descriptive text frame and an add element frame that are moved into whichever
 * page is current. Add and Add Next check the current element page, build a cell with
 * BuildFormCell and append it to txtAccumulate. Okay checks that text and the form action,
 * assembles the form from the form and table property pages plus txtAccumulate, and inserts it
 * into the editor. The preview page writes the assembled form to a temporary file and loads it in
 * the web view; the destructor deletes that file. Hints and red missing marks live in widget
 * properties and are handled by one event filter.
 */
#include "tools/frmform.h"
#include "tools/registration.h"

#include "core/activeeditor.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/digitbox.h"
#include "core/engine/appglobals.h"
#include "core/engine/programfiles.h"
#include "core/engine/registry.h"
#include "core/fileerror.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "core/toolwindow.h"
#include "core/typingrules.h"
#include "core/waitcursor.h"
#include "core/webview.h"
#include "editor/documents.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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

// Painted as the Base colour of edit fields, or as the Window colour of group boxes.
const QColor MissingColor(192, 0, 0);

// The page tabs stand in a column at the left with their captions written across,
// so that all twelve stay in view.
class SideTabStyle : public QProxyStyle {
  public:
    // With the tabs placed at the west, the base style measures each tab for rotated text;
    // transposing the size turns, for example, a 24x90 tab into 90x24 so the caption fits written
    // across.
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
                // Drawing the label as a north tab writes it horizontally, while the tab shape
                // itself stays that of a west tab.
                across.shape = QTabBar::RoundedNorth;
                QProxyStyle::drawControl(element, &across, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

frmForm::frmForm(QWidget* parent) : ToolDialog(parent) {
    setObjectName("frmForm");
    setWindowTitle("Form Tool");
    setModal(false);
    // Closing deletes the dialog, which runs the destructor and removes the preview file.
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    // The dialog filters its own events so that pointing at an empty area clears the hint.
    installEventFilter(this);

    SSTabForm = new QTabWidget(this);
    SSTabForm->setObjectName("SSTabForm");
    SSTabForm->setTabPosition(QTabWidget::West);
    auto* tabStyle = new SideTabStyle;
    // Parented to the tab widget so the style is destroyed with it.
    tabStyle->setParent(SSTabForm);
    SSTabForm->tabBar()->setStyle(tabStyle);
    SSTabForm->tabBar()->setMouseTracking(true);
    SSTabForm->tabBar()->installEventFilter(this);
    // Makes btnAdd, btnAddNext and the frames that the connections and pageChanged below rely on.
    buildSharedFrames();
    m_pages = MakeFormPages(*this, this);
    for (FormToolPage* p : m_pages) {
        QWidget* page = p->Build();
        page->setMouseTracking(true);
        page->installEventFilter(this);
        // m_pageOf lets the event filter recognise page widgets when clearing the hint.
        m_pageOf.insert(page, p->Page());
        SSTabForm->addTab(page, FormPageCaption(p->Page()));
    }
    // These casts rely on MakeFormPages having produced pages of these kinds for these page
    // values.
    m_formPage = static_cast<FormPropertiesPage*>(page(FormPage::FormProperties));
    m_tablePage = static_cast<FormTablePage*>(page(FormPage::TableProperties));
    m_previewPage = static_cast<FormPreviewPage*>(page(FormPage::Preview));

    chkAutoPreview = new QCheckBox("Auto preview", this);
    chkAutoPreview->setObjectName("chkAutoPreview");
    chkAutoPreview->setChecked(true);
    Hint(chkAutoPreview, "Preview the form each time it is modified.", true, true);

    ButtonRow look;
    look.okay = "O&kay";
    // The help topic is looked up when help is asked for, so it follows the current page.
    QBoxLayout* bottom = MakeButtonRow([this] { return page(CurrentPage())->HelpTopic(); }, look);
    btnOkay->setToolTip("insert form code");
    btnHelp->setIconSize(QSize(24, 24));
    // With auto-default off, Enter triggers only the button made default through SetAddDefault.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    bottom->insertWidget(0, chkAutoPreview);
    auto* main = new QVBoxLayout(this);
    main->addWidget(SSTabForm, 1);
    main->addLayout(bottom);

    connect(btnOkay, &QPushButton::clicked, this, &frmForm::Okay);
    connect(btnAdd, &QPushButton::clicked, this, [this] { AddElement(false); });
    connect(btnAddNext, &QPushButton::clicked, this, [this] { AddElement(true); });
    connect(SSTabForm, &QTabWidget::currentChanged, this, &frmForm::pageChanged);
    // A field marked as missing returns to the window colour as soon as it is edited.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textEdited, this, [this, e] { ClearMark(e); });

    // Opening: page 1 with its focus order, both shared frames hidden, the action
    // address from the default e-mail setting, the tag texts in lower case.
    SSTabForm->setCurrentIndex(0);
    // The first tab was already current before the connection was made, so setCurrentIndex(0)
    // emits nothing and the page setup must be run directly.
    pageChanged(0);
    m_formPage->txtFormAction->setText("mailto:" + DefaultEmailAddrValue());
    m_tags = FormTagTexts();
    // Uses the layout's preferred size, but never less than 560x420.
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

// Pages are identified by tab caption, so each caption must map back through FormPageFromCaption.
FormPage frmForm::CurrentPage() const {
    return FormPageFromCaption(SSTabForm->tabText(SSTabForm->currentIndex()));
}

// If the page is already current, setCurrentIndex would emit nothing, so pageChanged is called
// directly; this rebuilds the preview when the preview page is chosen again. An unknown page
// changes nothing.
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

FormToolPage* frmForm::page(FormPage which) const {
    for (FormToolPage* p : m_pages)
        if (p->Page() == which) return p;
    return nullptr;
}

// Returns null for pages that FormPageElement does not tie to an element kind; the kind itself is
// not used here.
FormElementPage* frmForm::elementPage(FormPage which) const {
    FormElementKind kind;
    if (!FormPageElement(which, &kind)) return nullptr;
    return static_cast<FormElementPage*>(page(which));
}

bool frmForm::EnctypeLocked() const {
    return m_formPage->EnctypeLocked();
}

// --- The shared frames ----------------------------------------------------------

void frmForm::buildSharedFrames() {
    fraDescText = new QGroupBox("&Descriptive text", this);
    fraDescText->setObjectName("fraDescText");
    txtDescText = new QLineEdit(fraDescText);
    txtDescText->setObjectName("txtDescText");
    // The descriptive text is limited to 30 characters.
    SetTypingLimit(txtDescText, 30);
    optLeftAlign = new QRadioButton("left", fraDescText);
    optLeftAlign->setObjectName("optLeftAlign");
    optTopAlign = new QRadioButton("top", fraDescText);
    optTopAlign->setObjectName("optTopAlign");
    optTopAlign->setChecked(true);
    auto* lblText = new QLabel("Text:", fraDescText);
    lblText->setBuddy(txtDescText);
    auto* lblAlign = new QLabel("Ali&gnment:", fraDescText);
    lblAlign->setBuddy(optLeftAlign);
    lblText->setToolTip("descriptive text alignment");
    lblAlign->setToolTip("descriptive text alignment");
    FocusGroupOnAccessKey(lblAlign, {optLeftAlign, optTopAlign});
    FocusGroupOnAccessKey(fraDescText, {txtDescText, optLeftAlign, optTopAlign});
    auto* g = new QGridLayout(fraDescText);
    g->addWidget(lblText, 0, 0);
    g->addWidget(txtDescText, 0, 1, 1, 3);
    g->addWidget(lblAlign, 1, 0);
    g->addWidget(optLeftAlign, 1, 1);
    g->addWidget(optTopAlign, 1, 2);
    g->setColumnStretch(3, 1);
    // Registers no hint text but installs the event filter, which the FocusIn and FocusOut
    // handling of the descriptive text box depends on.
    Hint(txtDescText, QString(), true, false);

    fraAddElement = new QGroupBox(this);
    fraAddElement->setObjectName("fraAddElement");
    fraAddElement->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    cboColSpan = new QComboBox(fraAddElement);
    cboColSpan->setObjectName("cboColSpan");
    // The span list runs from 1 to 9. No selection, index -1, is read as a span of 0 in
    // AddElement.
    cboColSpan->addItems({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    cboColSpan->setCurrentIndex(-1);
    lblColSpan = new QLabel("Column s&pan:", fraAddElement);
    lblColSpan->setBuddy(cboColSpan);
    btnAdd = new QPushButton("&Add", fraAddElement);
    btnAdd->setObjectName("btnAdd");
    btnAddNext = new QPushButton("Add Next", fraAddElement);
    btnAddNext->setObjectName("btnAddNext");
    auto* a = new QGridLayout(fraAddElement);
    a->addWidget(lblColSpan, 0, 0);
    a->addWidget(cboColSpan, 0, 1);
    a->addWidget(btnAdd, 1, 0);
    a->addWidget(btnAddNext, 1, 1);
    // Both frames stay hidden until pageChanged shows them on a page whose layout asks for them.
    fraDescText->hide();
    fraAddElement->hide();
}

// Each page must provide a QVBoxLayout named sharedSlot whose first item is a horizontal layout,
// because pageChanged dereferences both without checking.
QVBoxLayout* frmForm::sharedSlot(QWidget* page) {
    return page->findChild<QVBoxLayout*>("sharedSlot");
}

// --- Hints and red marks ------------------------------------------------------

void frmForm::Hint(QWidget* w, const QString& text, bool onFocus, bool onPointer) {
    // The hints are stored as properties, and eventFilter reads them on FocusIn and on pointer
    // events.
    if (onFocus) w->setProperty("tfFocusHint", text);
    if (onPointer) {
        w->setProperty("tfPointerHint", text);
        w->setMouseTracking(true);
    }
    w->installEventFilter(this);
    // Editing, choosing or clicking a hinted control also shows its hint, using the signal that
    // suits each widget type.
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
    // Group boxes have no Base area, so their Window colour is set and background filling is
    // turned on for it to show.
    p.setColor(qobject_cast<QGroupBox*>(w) ? QPalette::Window : QPalette::Base, MissingColor);
    w->setPalette(p);
    if (qobject_cast<QGroupBox*>(w)) w->setAutoFillBackground(true);
    // The tfMarked property lets ClearMark leave unmarked widgets untouched.
    w->setProperty("tfMarked", true);
    w->installEventFilter(this);
}

void frmForm::ClearMark(QWidget* w) {
    if (!w || !w->property("tfMarked").toBool()) return;
    w->setProperty("tfMarked", false);
    w->setPalette(QPalette());
    if (qobject_cast<QGroupBox*>(w)) w->setAutoFillBackground(false);
}

// The Action field is always the form page's action box, whatever page is current. Other fields
// are resolved by the current element page, which may name one widget to mark and another to
// focus.
void frmForm::mark(const FormCheck& c) {
    FormElementPage* p = elementPage(CurrentPage());
    QWidget* field = nullptr;
    QWidget* focus = nullptr;
    if (c.field == FormField::Action) {
        field = focus = m_formPage->txtFormAction;
    } else if (p && c.field != FormField::None) {
        field = p->MarkedField(c.field);
        focus = p->FocusedField(c.field);
    }
    markMissing(field);
    // Checks that name a field go through ShowMissingData; the others get a plain message with the
    // check's title.
    if (!c.fieldName.isEmpty())
        ShowMissingData(c.message, c.fieldName);
    else
        MsgBox(c.message, Msg::OKOnly | Msg::Information, c.title);
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

// Makes either Add or Okay the button that Enter triggers, never both.
void frmForm::SetAddDefault(bool add) {
    btnOkay->setDefault(!add);
    btnAdd->setDefault(add);
}

// --- Pages --------------------------------------------------------------------

void frmForm::pageChanged(int index) {
    const FormPage current = FormPageFromCaption(SSTabForm->tabText(index));
    const FormPageLayout l = FormPageLayoutOf(current);
    setFocusOrder(current);
    // Controls a previous page may have disabled are enabled again, and the descriptive text and
    // its pending suggestion are dropped before the new layout is applied.
    btnAdd->setEnabled(true);
    btnAddNext->setEnabled(true);
    cboColSpan->setEnabled(true);
    lblColSpan->setEnabled(true);
    txtDescText->clear();
    m_suggestion.clear();

    // The shared frames move to the chosen page.
    QWidget* pageWidget = SSTabForm->widget(index);
    if (l.addFrame || l.descFrame) {
        // Inserting the frames into the new page's row moves them out of the old one. m_sharedRow
        // records the row that holds them, so the move happens only when the page changes.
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
    // On pages without Add Next, the column span is disabled along with the button.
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

    FormToolPage* p = page(current);
    QWidget* focus = p ? p->FirstControl() : nullptr;
    // During construction the dialog is not yet visible, so focus is not set then.
    if (focus && isVisible()) focus->setFocus(Qt::OtherFocusReason);
    // The preview is rebuilt from the current state each time its page is entered.
    if (current == FormPage::Preview) showPreview();
}

void frmForm::setFocusOrder(FormPage current) {
    // The chain starts at the tab bar, then takes the page's own controls, the shared frames the
    // page shows, and the buttons. Each adjacent pair is linked, so a chain of n widgets makes n-1
    // setTabOrder calls.
    QList<QWidget*> chain{SSTabForm->tabBar()};
    if (FormToolPage* p = page(current)) chain << p->FocusChain();
    const FormPageLayout l = FormPageLayoutOf(current);
    if (l.descFrame) chain << txtDescText << optLeftAlign << optTopAlign;
    if (l.addFrame) chain << cboColSpan << btnAdd << btnAddNext;
    chain << btnOkay << btnCancel << btnHelp << chkAutoPreview;
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void frmForm::showPreview() {
    WaitCursor busy;
    m_previewPage->fraPreview->setTitle(m_formPage->Name().trimmed());
    const QString html = AssembleForm();
    const QString path = PreviewPath();
    // LastFilePath is set to the preview path before the write is attempted.
    LastFilePath = path;
    QString error;
    if (!EnsureTempFolder(&error)) {
        ShowFileError(TempFolder, FileAction::CreateFolder, error);
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier preview in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(FormPreviewBytes(html)) < 0 ||
        !file.commit()) {
        ShowFileError(path, FileAction::Write, file.errorString());
        return;
    }
    // The first page makes the browser view, for which the dialog's window is made
    // anew: it keeps its place when its position counts as chosen.
    if (!m_previewPage->Web1->HasView() && isVisible()) move(pos());
    m_previewPage->Web1->LoadFile(path);
}

// --- Add and Add Next ------------------------------------------------------------

void frmForm::AddElement(bool addNext) {
    FormElementPage* p = elementPage(CurrentPage());
    if (!p) return;
    const FormElementKind kind = p->Kind();
    if (addNext && kind == FormElementKind::HiddenField) return; // a hidden field joins the row
    // A failed check marks the field and shows its message, and nothing is added.
    const FormCheck check = CheckFormElement(p->Check(), addNext);
    if (!check.passed) {
        mark(check);
        return;
    }
    // Add Next first closes the current row with a row break, then adds the cell on the new row.
    if (addNext) txtAccumulate += BuildFormRowBreak(RefreshTagsUpperCase(), m_tags);
    // A file upload needs its enclosure type; the box stays locked from now on.
    if (kind == FormElementKind::FileUpload) m_formPage->LockEnctype();
    FormElement element;
    element.kind = kind;
    element.name = p->NameBox()->text();
    element.description = txtDescText->text().trimmed();
    element.align = optLeftAlign->isChecked() ? FormDescAlign::Left : FormDescAlign::Top;
    // A chosen span such as "3" gives 3; no choice gives 0.
    element.colSpan = cboColSpan->currentIndex() >= 0 ? cboColSpan->currentText().toInt() : 0;
    // The page adds its own fields after the shared name, description, alignment and span have
    // been set.
    p->Gather(element);
    txtAccumulate += BuildFormCell(element, RefreshTagsUpperCase(), m_tags);

    // The page starts again: the column span (a radio group keeps it), the name, the
    // page's own boxes and the descriptive text.
    if (kind != FormElementKind::RadioGroup) cboColSpan->setCurrentIndex(-1);
    p->NameBox()->clear();
    // Reset reports whether focus should go back to the name box.
    const bool focusName = p->Reset();
    if (FormPageLayoutOf(CurrentPage()).descFrame) txtDescText->clear();
    if (focusName) p->NameBox()->setFocus(Qt::OtherFocusReason);

    // Hidden fields are not previewed automatically.
    if (chkAutoPreview->isChecked() && kind != FormElementKind::HiddenField)
        ChoosePage(FormPage::Preview);
}

// --- Descriptive text ------------------------------------------------------------

void frmForm::nameLeft(FormElementPage* p) {
    // Only these kinds get a suggested description from the name that was typed; for other kinds
    // any earlier suggestion is left as it is.
    switch (p->Kind()) {
    case FormElementKind::TextBox:
    case FormElementKind::TextArea:
    case FormElementKind::CheckBox:
    case FormElementKind::ComboBox:
    case FormElementKind::FileUpload:
    case FormElementKind::ListBox:
        m_suggestion = FormDescSuggestion(p->NameBox()->text(), p->Kind());
        break;
    default:
        break;
    }
}

void frmForm::descFocused() {
    // The suggestion is offered once: coming back to the box keeps what was typed.
    if (m_suggestion.isEmpty()) return;
    txtDescText->setText(m_suggestion);
    m_suggestion.clear();
    // selectAll is deferred to the event loop so it runs after the focus change has finished.
    QTimer::singleShot(0, txtDescText, &QLineEdit::selectAll);
}

// --- Okay, Cancel, closing ----------------------------------------------------

QString frmForm::AssembleForm() {
    FormOptions o;
    // Both property pages contribute their settings, and the accumulated cells form the body.
    m_formPage->Fill(o);
    m_tablePage->Fill(o);
    o.accumulation = txtAccumulate;
    return BuildForm(o, RefreshTagsUpperCase(), m_tags);
}

void frmForm::Okay() {
    QLineEdit* action = m_formPage->txtFormAction;
    const FormOkayCheck r = CheckFormBeforeOkay(txtAccumulate, action->text());
    // EmptyForm and MissingAction stop the insertion. AskEmail stops it unless the user answers
    // Yes. Passed goes straight on.
    switch (r.step) {
    case FormOkayStep::EmptyForm:
        MsgBox(r.check.message, Msg::OKOnly | Msg::Information, r.check.title);
        return;
    case FormOkayStep::MissingAction:
        ChoosePage(FormPage::FormProperties);
        markMissing(action);
        ShowMissingData(r.check.message, r.check.fieldName);
        action->setFocus(Qt::OtherFocusReason);
        return;
    case FormOkayStep::AskEmail:
        ChoosePage(FormPage::FormProperties);
        markMissing(action);
        if (MsgBox(r.check.message, Msg::YesNo | Msg::Question | Msg::DefaultButton2,
                   r.check.title) != Msg::Yes) {
            action->setFocus(Qt::OtherFocusReason);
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

// Escape and other rejections go through Cancel, so focus returns to the editor.
void frmForm::reject() {
    Cancel();
}

bool frmForm::event(QEvent* e) {
    // m_activated makes firstActivation run once, on whichever comes first of the first Show and
    // the first window activation.
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && !m_activated) {
        m_activated = true;
        // Queued so the focus and selection are set after the current event has been handled.
        QTimer::singleShot(0, this, &frmForm::firstActivation);
    }
    return QDialog::event(e);
}

void frmForm::firstActivation() {
    m_formPage->txtFormAction->setFocus(Qt::OtherFocusReason);
    // Selects "post" when the method list contains it.
    m_formPage->cboFormMethod->setCurrentIndex(m_formPage->cboFormMethod->findText("post"));
}

bool frmForm::eventFilter(QObject* watched, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(watched);
    switch (e->type()) {
    case QEvent::Enter:
    // A widget with a pointer hint shows it. The dialog, the tab bar or a bare page without one
    // shows an empty hint, clearing the previous one.
    case QEvent::MouseMove: {
        if (!w) break;
        const QVariant tip = w->property("tfPointerHint");
        if (tip.isValid())
            ShowHint(tip.toString());
        else if (w == this || w == SSTabForm->tabBar() || m_pageOf.contains(w))
            ShowHint(QString());
        break;
    }
    case QEvent::FocusIn: {
        if (w) {
            const QVariant tip = w->property("tfFocusHint");
            if (tip.isValid()) ShowHint(tip.toString());
        }
        // The suggestion is offered only when focus arrives afresh, as judged by FocusReturns.
        if (watched == txtDescText && !FocusReturns(e)) descFocused();
        break;
    }
    case QEvent::FocusOut: {
        // When FocusReturns holds for this focus loss, no mark, trim or suggestion is handled.
        if (FocusReturns(e)) break;
        // Leaving a marked widget clears its mark, but group boxes keep theirs here.
        if (w && !qobject_cast<QGroupBox*>(w)) ClearMark(w);
        if (watched == txtDescText) txtDescText->setText(txtDescText->text().trimmed());
        FormElementPage* p = elementPage(CurrentPage());
        // Leaving the current page's name box computes the suggestion that the descriptive text
        // box offers on its next focus.
        if (p && watched == p->NameBox()) nameLeft(p);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, e);
}

// --- The command --------------------------------------------------------------

frmForm* ShowFormTool() {
    // The wait cursor lasts until this function returns.
    WaitCursor busy; // until the window shows
    return ToolWindow<frmForm>::ShowModeless([] { return new frmForm(DialogParent()); });
}

void RegisterFormToolCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuFormItem, [] { ShowFormTool(); });
}

} // namespace tf
