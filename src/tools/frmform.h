// frmForm: the "Form Tool" window. The user builds a form element by element on the
// element pages; each Add appends one table cell to the accumulation, the preview
// page shows the whole form in the browser view, and Okay inserts it into the active
// document. The HTML itself comes from the form builder of the engine.
#pragma once

#include "tools/engine/formbuilder.h"
#include "tools/engine/formrules.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace tf {

class DigitBox;
class LazyWebView;

class frmForm : public QDialog {
    Q_OBJECT
  public:
    explicit frmForm(QWidget* parent = nullptr);
    ~frmForm() override;

    // Dialog-wide controls.
    QTabWidget* SSTabForm = nullptr;
    QCheckBox* chkAutoPreview = nullptr;
    QPushButton* btnOkay = nullptr;
    QPushButton* btnCancel = nullptr;
    QToolButton* btnHelp = nullptr;

    // Page 1: form properties.
    QRadioButton* optFormUrlAction = nullptr;
    QRadioButton* optFormEmailAction = nullptr;
    QLineEdit* txtFormName = nullptr;
    QComboBox* cboFormMethod = nullptr;
    QLineEdit* txtFormEnctype = nullptr;
    QLineEdit* txtFormAction = nullptr;
    QCheckBox* chkFormSubmitBtn = nullptr;
    QCheckBox* chkFormResetBtn = nullptr;

    // Page 2: text boxes.
    QLineEdit* txtTextName = nullptr;
    QLineEdit* txtTextSize = nullptr;
    QLineEdit* txtTextValue = nullptr;
    QLineEdit* txtTextMaxLen = nullptr;
    QCheckBox* chkTextPass = nullptr;

    // Page 3: text areas.
    QLineEdit* txtTextAreaName = nullptr;
    QLineEdit* txtTextAreaMaxLen = nullptr;
    QLineEdit* txtTextAreaRows = nullptr;
    QLineEdit* txtTextAreaCols = nullptr;
    QLineEdit* txtTextAreaValue = nullptr;
    QComboBox* cboTextAreaWrap = nullptr;

    // Page 4: check boxes.
    QLineEdit* txtCheckboxName = nullptr;
    QCheckBox* chkCheckboxChecked = nullptr;

    // Page 5: buttons.
    QLineEdit* txtButtonName = nullptr;
    QLineEdit* txtButtonValue = nullptr;

    // Page 6: hidden fields.
    QLineEdit* txtHiddenName = nullptr;
    QLineEdit* txtHiddenValue = nullptr;

    // Page 7: combo boxes.
    QLineEdit* txtComboName = nullptr;
    QGroupBox* fraComboContents = nullptr;
    QComboBox* cboActualCombo = nullptr;
    QPushButton* btnAddToCombo = nullptr;
    QPushButton* btnClearCombo = nullptr;

    // Page 8: table properties.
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

    // Page 9: file upload.
    QLineEdit* txtFileUpName = nullptr;
    QLineEdit* txtFileUpSize = nullptr;

    // Page 10: radio buttons.
    QLineEdit* txtRadioName = nullptr;
    QGroupBox* fraRadioContents = nullptr;
    QListWidget* lstRadio = nullptr;
    QPushButton* btnAddToRadio = nullptr;
    QPushButton* btnClearRadio = nullptr;

    // Page 11: list boxes.
    QLineEdit* txtListboxName = nullptr;
    QLineEdit* txtListboxSize = nullptr;
    QGroupBox* fraListContents = nullptr;
    QListWidget* lstActualList = nullptr;
    QPushButton* btnAddListItem = nullptr;
    QPushButton* btnClearList = nullptr;
    QCheckBox* chkAllowMultiple = nullptr;

    // Page 12: preview. The browser view is created the first time the page shows.
    QGroupBox* fraPreview = nullptr;
    LazyWebView* Web1 = nullptr;

    // The two frames shared by the element pages.
    QGroupBox* fraDescText = nullptr;
    QLineEdit* txtDescText = nullptr;
    QRadioButton* optLeftAlign = nullptr;
    QRadioButton* optTopAlign = nullptr;
    QGroupBox* fraAddElement = nullptr;
    QLabel* lblColSpan = nullptr;
    QComboBox* cboColSpan = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnAddNext = nullptr;

    // The cells and row breaks appended so far.
    QString txtAccumulate;

    FormPage CurrentPage() const;
    void ChoosePage(FormPage page);
    // The suggestion the descriptive text box takes when it gets the focus.
    QString DescSuggestion() const { return m_suggestion; }
    // True while the enclosure type is locked by a file upload.
    bool EnctypeLocked() const { return m_enctypeLocked; }
    // The form as Okay would insert it (reads TagsUpperCase).
    QString AssembleForm();
    // Where the preview page is written.
    static QString PreviewPath();

    // The button handlers (public so that the command and tests can drive them).
    void Okay();
    void Cancel();
    void AddElement(bool addNext);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void reject() override;

  private:
    // Construction (formpages.cpp builds the element pages).
    QWidget* buildFormPage();
    QWidget* buildTablePage();
    QWidget* buildPreviewPage();
    QWidget* buildTextBoxPage();
    QWidget* buildTextAreaPage();
    QWidget* buildCheckBoxPage();
    QWidget* buildButtonPage();
    QWidget* buildHiddenPage();
    QWidget* buildComboPage();
    QWidget* buildFileUploadPage();
    QWidget* buildRadioPage();
    QWidget* buildListBoxPage();
    void buildSharedFrames();
    // The bottom of an element page, where the shared frames are placed.
    QVBoxLayout* sharedSlot(QWidget* page);

    // Hints: shown on focus and pointer; boxes also on change.
    void hint(QWidget* w, const QString& text, bool onFocus = true, bool onPointer = true);
    void markMissing(QWidget* w);
    void clearMark(QWidget* w);
    void mark(const FormCheck& check);

    void pageChanged(int index);
    void setFocusOrder(FormPage page);
    void showPreview();
    void firstActivation();
    void setActionMode(bool url);
    void actionFocused();
    void enctypeFocused();

    // Element pages.
    FormElement gatherElement(FormElementKind kind) const;
    FormElementInput checkInput(FormElementKind kind) const;
    void resetPage(FormElementKind kind);
    QLineEdit* nameBox(FormElementKind kind) const;
    QWidget* contentsAddButton(FormElementKind kind) const;
    QGroupBox* contentsFrame(FormElementKind kind) const;
    void nameLeft(FormElementKind kind);
    void descFocused();
    void addItem(FormElementKind kind);
    void clearItems(FormElementKind kind);
    void setDefaultButton(QPushButton* b);

    FormTagTexts m_tags;
    QString m_suggestion;
    bool m_activated = false;
    bool m_enctypeLocked = false;
    bool m_settingText = false;
    QHash<QObject*, QString> m_hints;
    QHash<QWidget*, FormPage> m_pages;
    QPointer<QHBoxLayout> m_sharedRow; // where the shared frames stand now
};

// Shows the form tool (one window at a time; the command raises an open one).
frmForm* ShowFormTool();

} // namespace tf
