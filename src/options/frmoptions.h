// frmOptions ("Options"): edits the options of the settings store on six tabs (Browser,
// Editor, Files, General, Tags, Printing). Modeless, one window at a time. "&Okay" saves
// every option and closes; "&Cancel" closes and puts back the extension lists as they
// were when the dialog opened (they are written at once while it is open). Changes of
// the editor font and of colours are saved as pending "New" keys that become current
// at the next start; a note says so at the first such change.
#pragma once

#include "options/engine/optionsvalues.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace tf {

class frmTemplate;

class frmOptions : public QDialog {
    Q_OBJECT
  public:
    explicit frmOptions(QWidget* parent = nullptr);
    ~frmOptions() override;

    QTabWidget* SSTab1 = nullptr;
    QPushButton* btnOkay = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

    // Browser
    QRadioButton* OptExternal = nullptr;
    QRadioButton* optInternal = nullptr;
    QRadioButton* optSaveBeforeView[4] = {};
    QRadioButton* optTileHoriz = nullptr;
    QRadioButton* optTileVertical = nullptr;
    QRadioButton* optWebPageOnly = nullptr;
    QRadioButton* optFullScreen = nullptr;
    // Editor
    QFrame* shpEditorBackColor = nullptr;
    QPushButton* btnBackColor = nullptr;
    QLabel* lblFont = nullptr;
    QPushButton* btnFont = nullptr;
    QCheckBox* chkOfferFormat = nullptr; // OfferFormatPage
    QCheckBox* chkCheckAfterSave = nullptr;
    QCheckBox* chkCheckShowWarnings = nullptr;
    QComboBox* cboCheckDoctype = nullptr;
    // Files
    QRadioButton* optWebTagforge = nullptr;
    QRadioButton* optCustomDir = nullptr;
    QLineEdit* txtCustomDir = nullptr;
    QPushButton* btnOpen = nullptr;
    QComboBox* cboExt = nullptr;
    QListWidget* ListExt = nullptr;
    QPushButton* btnAddExt = nullptr;
    QPushButton* btnDeleteExt = nullptr;
    // General
    QRadioButton* optStartupWith[3] = {};
    QLineEdit* txtOpenStart = nullptr;
    QPushButton* btnOpenStart = nullptr;
    QRadioButton* optDefaultTemplate = nullptr;
    QRadioButton* optDefaultTemplateFile = nullptr;
    QLineEdit* txtDefaultTemplate = nullptr;
    QPushButton* btnOpenTemplate = nullptr;
    QLineEdit* txtDefaultEmailAddr = nullptr;
    QPushButton* btnClearLinks = nullptr;
    QPushButton* btnEditLinks = nullptr;
    QCheckBox* CheckHexColors = nullptr;
    QCheckBox* chkReopenSession = nullptr;
    // Tags
    QCheckBox* chkUpperTags = nullptr;
    QCheckBox* chkWhileTyping = nullptr;
    QCheckBox* chkClosingPar = nullptr;
    QCheckBox* chkCompletion = nullptr;
    QCheckBox* chkColorTypedTags = nullptr;
    QCheckBox* chkColorOnOpen = nullptr;
    QCheckBox* chkColorInsertedTags = nullptr;
    // Links, Paragraphs, Images, Fonts, Comments, Forms, Tables, Other
    QFrame* shpTagColor[8] = {};
    QPushButton* btnTagColor[8] = {};
    // Printing: Left, Right, Top, Bottom
    QLabel* lblMargin[4] = {};
    QSpinBox* spnMargin[4] = {};
    QCheckBox* chkPrintInColor = nullptr;
    QCheckBox* chkLandscape = nullptr;
    QRadioButton* optQuality[4] = {};

    // The options the controls show now.
    OptionsValues Values() const;
    // Writes every option from the controls (the first start does it without showing).
    void SaveSettings();
    bool DisplayChanged() const { return m_displayChanged; }

    // Loads the dialog without showing it and saves all its controls: the first start.
    static void WriteAllOptions();

    void Okay();
    void Cancel();

    void PickTagColor(int index);
    void PickBackColor();
    void PickFont();
    void AddExtension();
    void DeleteExtension();
    void ClearLinks();
    void EditLinks();
    void BrowseCustomDir();
    void BrowseStartFile();
    void BrowseTemplate();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildBrowserTab();
    QWidget* buildEditorTab();
    QWidget* buildPageCheckGroup(QWidget* page);
    QWidget* buildFilesTab();
    QWidget* buildGeneralTab();
    QWidget* buildTagsTab();
    QWidget* buildPrintingTab();
    void Load();
    void SetControls(const OptionsValues& v);
    void FillExtensionList();
    QString CurrentExtKey() const;
    void WriteExtensionList();
    void ShowFont(const QString& family, double size, bool bold, bool italic);
    void SetFontColors(quint32 text, quint32 back);
    void DisplayOptionChanged();
    void UpdateBrowseButtons();
    void Finish();

    struct KeptExt {
        SettingKey key;
        bool existed = false;
        QString value;
    };
    QList<KeptExt> m_ext;
    bool m_displayChanged = false;
    bool m_noteShown = false;
    bool m_finished = false;
    QPointer<frmTemplate> m_doc;
    bool m_docUnmodified = false;
    QString m_docText;
    QString m_fontName;
    double m_fontSize = 10;
    bool m_fontBold = false;
    bool m_fontItalic = false;
    quint32 m_fontColor = 0;
    quint32 m_backColor = 0;
    quint32 m_tagColor[8] = {};
};

// Tools > Options: the dialog, modeless (raised when it is open already).
frmOptions* ShowOptions();

} // namespace tf
