// frmOptions ("Options"): edits the options of the settings store on six tabs (Browser,
// Editor, Files, General, Tags, Printing). Modeless, one window at a time. "&Okay" saves
// every option and closes; "&Cancel" closes and puts back the extension lists as they
// were when the dialog opened (they are written at once while it is open). Changes of
// the editor font and of colours are saved as pending "New" keys that become current
// at the next start; a note says so at the first such change.
#pragma once

#include "options/engine/optionsvalues.h"
#include "options/optionspages.h"

#include "core/tooldialog.h"

#include <QDialog>
#include <QPointer>

class QTabWidget;

namespace tf {

class frmTemplate;

class frmOptions : public ToolDialog {
    Q_OBJECT
  public:
    explicit frmOptions(QWidget* parent = nullptr);
    ~frmOptions() override;

    QTabWidget* SSTab1 = nullptr;
    // The tabs (options/optionspages.h), in their order.
    OptionsBrowserPage* pgBrowser = nullptr;
    OptionsEditorPage* pgEditor = nullptr;
    OptionsFilesPage* pgFiles = nullptr;
    OptionsGeneralPage* pgGeneral = nullptr;
    OptionsTagsPage* pgTags = nullptr;
    OptionsPrintingPage* pgPrinting = nullptr;

    // The options the controls show now.
    OptionsValues Values() const;
    // Writes every option from the controls (the first start does it without showing).
    void SaveSettings();
    bool DisplayChanged() const { return m_displayChanged; }

    // Loads the dialog without showing it and saves all its controls: the first start.
    static void WriteAllOptions();

    void Okay();
    void Cancel();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QList<OptionsPage*> pages() const;
    void Load();
    void DisplayOptionChanged();
    void Finish();

    bool m_displayChanged = false;
    bool m_noteShown = false;
    bool m_finished = false;
    QPointer<frmTemplate> m_doc;
    bool m_docUnmodified = false;
    QString m_docText;
};

// Tools > Options: the dialog, modeless (raised when it is open already).
frmOptions* ShowOptions();

} // namespace tf
