// frmScriptDbase: "Modify Script Database", the editor of the script database. Shows
// one record at a time (number, file name, title, contents), moves between records,
// adds, saves and deletes them. The index stays open while the dialog is shown.
#pragma once

#include "sitetools/engine/scriptindex.h"
#include "sitetools/engine/scriptrules.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tf {

class frmScriptDbase : public QDialog {
    Q_OBJECT
  public:
    explicit frmScriptDbase(QWidget* parent = nullptr, const QString& folder = QString());
    ~frmScriptDbase() override;

    // Opens the index and shows the first record. False when the dialog closed itself
    // while loading (after its message): it is not to be shown then.
    bool Load();

    QLabel* lblScriptNum = nullptr;
    QLineEdit* txtScriptFilename = nullptr;
    QLineEdit* txtScriptTitle = nullptr;
    QLabel* lblNumberRecords = nullptr;
    QPlainTextEdit* txtScriptContents = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnPrevious = nullptr;
    QPushButton* btnGoTo = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnDone = nullptr;

    int ShownNumber() const { return m_shown; }
    int RecordCount() const { return m_index.count(); }
    ScriptEditFlags Flags() const { return m_flags; }
    bool ClosedWhileLoading() const { return m_closedWhileLoading; }

    void Next();
    void Previous();
    void GoTo();
    void Add();
    void Save();
    void Delete();

  public Q_SLOTS:
    // Done and Esc: close after the questions about unsaved work.
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // Why a record is being shown: decides what follows a missing script file.
    enum class Showing { Opening, Moving, GoingTo, Again };

    void buildUi();
    // Shows record number + 1 (the next one after number); the note when number is
    // the last. Answers false when the dialog had to close.
    bool showNext(int number, Showing why);
    bool showRecord(int number, Showing why, int fallback);
    void showEmpty();
    void setBoxes(const ScriptRecord& record, const QString& contents);
    void clearFlags();
    void dropAddition();
    void showRecordCount();
    void closeAfterError();
    // Asks before the shown record is left; false when the user keeps it.
    bool confirmLeaving();
    bool confirmCancel();
    void markMissing(QWidget* box);
    void unmark(QWidget* box);

    ScriptIndex m_index;
    int m_shown = 0;
    int m_beforeAdd = 0;
    ScriptEditFlags m_flags;
    QString m_storedFileName;
    TextEncoding m_encoding = TextEncoding::Windows1252;
    bool m_closedWhileLoading = false;
    bool m_closing = false;
};

// Runs the dialog modally over parent (one at a time). Answers false when it closed
// itself while loading.
bool RunScriptDatabase(QWidget* parent);

} // namespace tf
