// The tabs of the options dialog, one class each. A tab shows its part of the option
// values (Load) and gathers it back (Save); the dialog reads and writes the store once
// for all tabs (options/engine/optionsvalues.h).
//
// A tab is a column of groups. A new group of options is one class implementing
// OptionsGroup, added to its tab's column in the tab's constructor:
//
//     class PreviewGroup : public QGroupBox, public OptionsGroup {
//       public:
//         PreviewGroup() : QGroupBox("Live preview") { ... }
//         void Load(const OptionsValues& v) override { chkLive->setChecked(v.livePreview); }
//         void Save(OptionsValues& v) const override { v.livePreview = chkLive->isChecked(); }
//     };
//     ...
//     AddGroup(new PreviewGroup);   // in OptionsBrowserPage's constructor
#pragma once

#include "options/engine/optionsvalues.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

namespace tf {

// A group of options on a tab.
class OptionsGroup {
  public:
    virtual ~OptionsGroup() = default;
    virtual void Load(const OptionsValues& v) = 0;
    virtual void Save(OptionsValues& v) const = 0;
};

class OptionsPage : public QWidget {
    Q_OBJECT
  public:
    explicit OptionsPage(QWidget* parent = nullptr);

    // The tab's own controls, then each added group in order.
    void Load(const OptionsValues& v);
    void Save(OptionsValues& v) const;

  Q_SIGNALS:
    // A display option (editor font or a colour) changed: it takes effect at the next
    // start.
    void DisplayChanged();
    // A choice ended without a change: the focus goes back to Okay.
    void ChoiceUnchanged();

  protected:
    // Adds a group (a widget implementing OptionsGroup) at the end of the column.
    template <class Group> Group* AddGroup(Group* group, int stretch = 0) {
        addGroupWidget(group, group, stretch);
        return group;
    }
    // Ends the column: the room left stays below its controls and groups (groups added
    // later still go above it).
    void EndColumn();
    virtual void loadControls(const OptionsValues& v) = 0;
    virtual void saveControls(OptionsValues& v) const = 0;

    QVBoxLayout* m_column;

  private:
    void addGroupWidget(QWidget* widget, OptionsGroup* group, int stretch);
    QList<OptionsGroup*> m_groups;
    bool m_ended = false;
};

class OptionsBrowserPage : public OptionsPage {
    Q_OBJECT
  public:
    explicit OptionsBrowserPage(QWidget* parent = nullptr);

    QRadioButton* OptExternal = nullptr;
    QRadioButton* optInternal = nullptr;
    QRadioButton* optSaveBeforeView[4] = {};
    QRadioButton* optTileHoriz = nullptr;
    QRadioButton* optTileVertical = nullptr;
    QRadioButton* optWebPageOnly = nullptr;
    QRadioButton* optFullScreen = nullptr;

  protected:
    void loadControls(const OptionsValues& v) override;
    void saveControls(OptionsValues& v) const override;
};

class OptionsEditorPage : public OptionsPage {
    Q_OBJECT
  public:
    explicit OptionsEditorPage(QWidget* parent = nullptr);

    QFrame* shpEditorBackColor = nullptr;
    QPushButton* btnBackColor = nullptr;
    QLabel* lblFont = nullptr;
    QPushButton* btnFont = nullptr;
    QCheckBox* chkOfferFormat = nullptr; // OfferFormatPage

    void PickBackColor();
    void PickFont();

  protected:
    void loadControls(const OptionsValues& v) override;
    void saveControls(OptionsValues& v) const override;

  private:
    void showFont();
    void setFontColors(quint32 text, quint32 back);

    QString m_fontName;
    double m_fontSize = 10;
    bool m_fontBold = false;
    bool m_fontItalic = false;
    quint32 m_fontColor = 0;
    quint32 m_backColor = 0;
};

class OptionsFilesPage : public OptionsPage {
    Q_OBJECT
  public:
    explicit OptionsFilesPage(QWidget* parent = nullptr);

    QRadioButton* optWebTagforge = nullptr;
    QRadioButton* optCustomDir = nullptr;
    QLineEdit* txtCustomDir = nullptr;
    QPushButton* btnOpen = nullptr;
    QComboBox* cboExt = nullptr;
    QListWidget* ListExt = nullptr;
    QPushButton* btnAddExt = nullptr;
    QPushButton* btnDeleteExt = nullptr;

    // The extension lists are written at once while the dialog is open: they are kept
    // as they are when it opens (repaired when the web page list is missing) and put
    // back on Cancel.
    void KeepExtensions();
    void RestoreExtensions();

    void AddExtension();
    void DeleteExtension();
    void BrowseCustomDir();

  protected:
    void loadControls(const OptionsValues& v) override;
    void saveControls(OptionsValues& v) const override;

  private:
    QString currentExtKey() const;
    void fillExtensionList();
    void writeExtensionList();
    void updateBrowseButton();

    struct KeptExt {
        SettingKey key;
        bool existed = false;
        QString value;
    };
    QList<KeptExt> m_ext;
};

class OptionsGeneralPage : public OptionsPage {
    Q_OBJECT
  public:
    explicit OptionsGeneralPage(QWidget* parent = nullptr);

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

    void ClearLinks();
    void EditLinks();
    void BrowseStartFile();
    void BrowseTemplate();

  protected:
    void loadControls(const OptionsValues& v) override;
    void saveControls(OptionsValues& v) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void updateBrowseButtons();
};

class OptionsTagsPage : public OptionsPage {
    Q_OBJECT
  public:
    explicit OptionsTagsPage(QWidget* parent = nullptr);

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

    void PickTagColor(int index);

  protected:
    void loadControls(const OptionsValues& v) override;
    void saveControls(OptionsValues& v) const override;

  private:
    quint32 m_tagColor[8] = {};
};

class OptionsPrintingPage : public OptionsPage {
    Q_OBJECT
  public:
    explicit OptionsPrintingPage(QWidget* parent = nullptr);

    // Left, Right, Top, Bottom
    QLabel* lblMargin[4] = {};
    QSpinBox* spnMargin[4] = {};
    QCheckBox* chkPrintInColor = nullptr;
    QCheckBox* chkLandscape = nullptr;
    QRadioButton* optQuality[4] = {};

  protected:
    void loadControls(const OptionsValues& v) override;
    void saveControls(OptionsValues& v) const override;
};

} // namespace tf
