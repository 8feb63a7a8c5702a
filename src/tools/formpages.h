// The pages of the form tool, one class each behind one interface. A page makes its
// controls, names its Tab order and the control that takes the focus when it is
// chosen, and answers its help topic. An element page (pages 2-7 and 9-11) also gives
// the input of the checks of Add and Add Next, gathers its element and clears itself
// after an Add. The dialog (frmForm) owns the tabs, the two shared frames (descriptive
// text, Add), the accumulated cells and the red marks; the pages reach it through
// FormPageHost.
#pragma once

#include "tools/engine/formbuilder.h"
#include "tools/engine/formrules.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QEvent;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace tf {

class DigitBox;
class LazyWebView;

// What the pages ask of the dialog.
class FormPageHost {
  public:
    virtual ~FormPageHost() = default;
    // The status-bar hint of w: shown when it gets the focus and when the pointer
    // moves over it, and when it is edited or clicked.
    virtual void Hint(QWidget* w, const QString& text, bool onFocus = true,
                      bool onPointer = true) = 0;
    // Takes back the red mark of a missing field.
    virtual void ClearMark(QWidget* w) = 0;
    // Enter presses Add (true) or Okay (false).
    virtual void SetAddDefault(bool add) = 0;
};

// True for a focus change that only comes back from a message box or a pop-up: no
// new visit of the control.
bool FocusReturns(QEvent* focusEvent);

class FormToolPage : public QObject {
  public:
    FormToolPage(FormPage page, FormPageHost& host, QObject* parent);

    FormPage Page() const { return m_page; }
    int HelpTopic() const { return FormPageHelpTopic(m_page); }
    // Makes the page's controls (once) and answers the page.
    virtual QWidget* Build() = 0;
    // The page's own controls in Tab order (the shared frames follow them).
    virtual QList<QWidget*> FocusChain() const = 0;
    // The control that takes the focus when the page is chosen, if any.
    virtual QWidget* FirstControl() const = 0;

  protected:
    FormPageHost& m_host;

  private:
    FormPage m_page;
};

// Pages 2-7 and 9-11.
class FormElementPage : public FormToolPage {
  public:
    FormElementPage(FormPage page, FormPageHost& host, QObject* parent);

    FormElementKind Kind() const { return m_kind; }
    QLineEdit* NameBox() const { return m_name; }
    QWidget* FirstControl() const override;

    // What the checks of Add and Add Next read.
    virtual FormElementInput Check() const;
    // The element the page's controls describe; the dialog adds the shared frames'
    // description, alignment and column span.
    virtual void Gather(FormElement& e) const = 0;
    // Clears the page after an Add (the name box is cleared by the dialog); answers
    // whether the name box takes the focus.
    virtual bool Reset() = 0;
    // The control a failed check of field marks, and the one then focused.
    virtual QWidget* MarkedField(FormField field) const;
    virtual QWidget* FocusedField(FormField field) const;

  protected:
    QLineEdit* m_name = nullptr;

  private:
    FormElementKind m_kind = FormElementKind::TextBox;
};

// Page 1: the form's own attributes and its Submit and Reset buttons.
class FormPropertiesPage : public FormToolPage {
  public:
    FormPropertiesPage(FormPageHost& host, QObject* parent);
    QWidget* Build() override;
    QList<QWidget*> FocusChain() const override;
    QWidget* FirstControl() const override;

    // The form's name, action, method and enclosure type and the two buttons.
    void Fill(FormOptions& o) const;
    QString Name() const;
    // A file upload needs "multipart/form-data": the box is locked from then on.
    void LockEnctype();
    bool EnctypeLocked() const { return m_enctypeLocked; }

    QRadioButton* optFormUrlAction = nullptr;
    QRadioButton* optFormEmailAction = nullptr;
    QLineEdit* txtFormName = nullptr;
    QComboBox* cboFormMethod = nullptr;
    QLineEdit* txtFormEnctype = nullptr;
    QLineEdit* txtFormAction = nullptr;
    QCheckBox* chkFormSubmitBtn = nullptr;
    QCheckBox* chkFormResetBtn = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setActionMode(bool url);
    void actionFocused();
    void enctypeFocused();
    bool m_enctypeLocked = false;
};

// Page 8: the table the form stands in.
class FormTablePage : public FormToolPage {
  public:
    FormTablePage(FormPageHost& host, QObject* parent);
    QWidget* Build() override;
    QList<QWidget*> FocusChain() const override;
    QWidget* FirstControl() const override;
    void Fill(FormOptions& o) const;

  private:
    QComboBox* cboAlign = nullptr;
    QLineEdit* txtBackground = nullptr;
    QToolButton* btnBrowseBackground = nullptr;
    QComboBox* cboBgColor = nullptr;
    DigitBox* txtBorder = nullptr;
    DigitBox* txtCellPadding = nullptr;
    DigitBox* txtCellSpacing = nullptr;
    QComboBox* cboVAlign = nullptr;
    QLineEdit* txtWidth = nullptr;
    QCheckBox* chkWidthPercent = nullptr;
};

// Page 12: the whole form in the browser view, made the first time it shows.
class FormPreviewPage : public FormToolPage {
  public:
    FormPreviewPage(FormPageHost& host, QObject* parent);
    QWidget* Build() override;
    QList<QWidget*> FocusChain() const override { return {}; }
    QWidget* FirstControl() const override { return nullptr; }

    QGroupBox* fraPreview = nullptr;
    LazyWebView* Web1 = nullptr;
};

// One page object for each page, in the tabs' order.
QList<FormToolPage*> MakeFormPages(FormPageHost& host, QObject* parent);

} // namespace tf
