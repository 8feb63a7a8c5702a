// frmLinkGen: the modal "Link Generator Wizard". Five pages: welcome, file types,
// folders to search (with the path option), link options, and the files found.
// Finish writes one link per file into the current document or a new one.
#pragma once

#include "sitetools/engine/linkgen.h"

#include <QDialog>

class QCheckBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeView;

namespace tf {

class frmLinkGen : public QDialog {
    Q_OBJECT
  public:
    explicit frmLinkGen(QWidget* parent = nullptr);

    static constexpr int PageCount = 5;
    int Page() const { return m_page; }

    // The work file: TempFolder + "/linkgen.htm".
    static QString WorkFilePath();

    QStackedWidget* picLink = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnFinish = nullptr;

    QCheckBox* chkWebpages = nullptr;
    QCheckBox* chkVideos = nullptr;
    QCheckBox* chkScripts = nullptr;
    QCheckBox* chkImages = nullptr;
    QCheckBox* chkSounds = nullptr;

    QTreeView* Dir1 = nullptr;
    QFileSystemModel* DirModel = nullptr;
    QPushButton* btnAddDir = nullptr;
    QListWidget* List1 = nullptr;
    QRadioButton* optPath[3] = {};
    QLabel* lblPathInfo = nullptr;

    QRadioButton* optDestination[2] = {};
    QCheckBox* chkTableContents = nullptr;
    QCheckBox* chkNumberLinks = nullptr;

    QListWidget* ListFiles = nullptr;
    QLabel* lblFromDir = nullptr;
    QLabel* lblTotalFiles = nullptr;

    // The folder selected in the tree (Qt form, "/" separators); empty when none.
    QString SelectedFolder() const;
    // Selects a folder in the tree (tests and start-up).
    void SelectFolder(const QString& path);
    // Adds the folder selected in the tree to the search list, with its questions.
    void AddSelectedFolder();

    const LinkSearchList& SearchList() const { return m_search; }
    const LinkGenPage& Generated() const { return m_generated; }

  protected:
    void reject() override;

  private:
    QWidget* makePage0();
    QWidget* makePage1();
    QWidget* makePage2();
    QWidget* makePage3();
    QWidget* makePage4();
    void showPage(int page);
    void next();
    void back();
    void finish();
    // Builds the page of links from the current choices, writes the work file (kept
    // in memory when it cannot be written) and fills the file list.
    void generate(bool reportFolders);
    void showFromDir();

    int m_page = 0;
    LinkSearchList m_search;
    LinkGenPage m_generated;
    QStringList m_ListDir; // parallel to ListFiles: the folder of each file
    bool m_workFileWritten = false;
};

// Runs the wizard modally (raising it when it is open already).
void ShowLinkGenerator();

} // namespace tf
