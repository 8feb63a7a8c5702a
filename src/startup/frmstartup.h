// frmStartup: the dialog at start-up (StartupWith 0). The user chooses a blank page,
// the default template, a file to open or a recent file, and reads the tip of the day
// taken in turn from the tips file. The dialog only records the choice; the start-up
// sequence carries it out. frmAllTips shows the whole tips file.
#pragma once

#include "startup/engine/startupchoices.h"

#include "core/tooldialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QFrame;

namespace tf {

class frmStartup : public ToolDialog {
    Q_OBJECT
  public:
    explicit frmStartup(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QGroupBox* FrameNew = nullptr;
    QGroupBox* FrameOpen = nullptr;
    QRadioButton* optBlank = nullptr;
    QRadioButton* optDefaultTemplate = nullptr;
    QRadioButton* optOpen = nullptr;
    QRadioButton* optRecent = nullptr;
    QComboBox* cboRecent = nullptr;
    QLabel* lblTip = nullptr;
    QFrame* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblTipText = nullptr;
    QPushButton* cmdNextTip = nullptr;
    QPushButton* btnAllTips = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;

    // Reads the tips of a tips file and shows the next one. False, reading nothing,
    // for an empty path or a file that does not exist.
    bool LoadTips(const QString& path);
    // Shows the next tip and stores its number ("Misc" / "LastTip").
    void NextTip();
    // Shows the current tip (when there are tips).
    void DisplayCurrentTip();
    int CurrentTip() const { return m_current; }
    int TipCount() const { return m_tips.size(); }

    // The full paths behind the entries of cboRecent.
    QStringList RecentPaths() const;

    // The choice made: "New Blank", "New Default", "Open", a full path; empty text
    // when the dialog was cancelled.
    QString Choice() const { return m_choice; }

  public Q_SLOTS:
    void accept() override; // "&Okay"
    void reject() override; // "&Cancel" and the close box

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void fillRecent();
    void newChosen();
    void recentChosen();
    void openFocused();
    void tickChanged(bool ticked);
    void focusEditor();

    QStringList m_tips;
    int m_current = 0;
    QList<RecentEntry> m_recent;
    QString m_choice;
};

class frmAllTips : public QDialog {
    Q_OBJECT
  public:
    explicit frmAllTips(QWidget* parent = nullptr);
    QTextEdit* RichTextBox1 = nullptr;
    QPushButton* btnCopyAllTips = nullptr;

    // Puts the whole text on the clipboard (Paste becomes available) and says so.
    void CopyAllTips();
};

} // namespace tf
