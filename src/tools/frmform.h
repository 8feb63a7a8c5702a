// frmForm: the "Form Tool" window. The user builds a form element by element on the
// element pages; each Add appends one table cell to the accumulation, the preview
// page shows the whole form in the browser view, and Okay inserts it into the active
// document. The HTML itself comes from the form builder of the engine; each page is
// its own class (tools/formpages.h).
#pragma once

#include "tools/engine/formbuilder.h"
#include "tools/engine/formrules.h"
#include "tools/formpages.h"

#include "core/tooldialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace tf {

class frmForm : public ToolDialog, private FormPageHost {
    Q_OBJECT
  public:
    explicit frmForm(QWidget* parent = nullptr);
    ~frmForm() override;

    // Dialog-wide controls (btnOkay, btnCancel and btnHelp come with ToolDialog).
    QTabWidget* SSTabForm = nullptr;
    QCheckBox* chkAutoPreview = nullptr;

    // The two frames shared by the element pages: they move to the page shown.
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
    bool EnctypeLocked() const;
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
    // FormPageHost
    void Hint(QWidget* w, const QString& text, bool onFocus, bool onPointer) override;
    void ClearMark(QWidget* w) override;
    void SetAddDefault(bool add) override;

    void buildSharedFrames();
    // The bottom of an element page, where the shared frames are placed.
    QVBoxLayout* sharedSlot(QWidget* page);
    FormToolPage* page(FormPage page) const;
    FormElementPage* elementPage(FormPage page) const;

    void markMissing(QWidget* w);
    void mark(const FormCheck& check);

    void pageChanged(int index);
    void setFocusOrder(FormPage page);
    void showPreview();
    void firstActivation();
    void nameLeft(FormElementPage* page);
    void descFocused();

    QList<FormToolPage*> m_pages;
    FormPropertiesPage* m_formPage = nullptr;
    FormTablePage* m_tablePage = nullptr;
    FormPreviewPage* m_previewPage = nullptr;
    FormTagTexts m_tags;
    QString m_suggestion;
    bool m_activated = false;
    QHash<QWidget*, FormPage> m_pageOf;
    QPointer<QHBoxLayout> m_sharedRow; // where the shared frames stand now
};

// Shows the form tool (one window at a time; the command raises an open one).
frmForm* ShowFormTool();

} // namespace tf
