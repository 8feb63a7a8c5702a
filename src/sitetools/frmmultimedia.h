// frmMultimedia: the "Multimedia Tool". Writes an EMBED tag for a sound or a video, or
// inserts a script from the script database, at the caret of the active document.
#pragma once

#include "sitetools/engine/multimedia.h"

#include "core/tooldialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTabWidget;

namespace tf {

class DigitBox;

class frmMultimedia : public ToolDialog {
    Q_OBJECT
  public:
    explicit frmMultimedia(QWidget* parent = nullptr, const QString& scriptsFolder = QString());

    QTabWidget* SSTabMultimedia = nullptr;
    // Sound
    QLineEdit* txtSound = nullptr;
    QPushButton* btnBrowseSound = nullptr;
    QSlider* SliderVolume = nullptr;
    QCheckBox* chkAutoStart = nullptr;
    // Video
    QLineEdit* txtVideo = nullptr;
    QPushButton* btnBrowseVideo = nullptr;
    QCheckBox* chkVAutoStart = nullptr;
    QCheckBox* chkVLoop = nullptr;
    // The size frame shared by the sound and video tabs
    QGroupBox* fraControl = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtHeight = nullptr;
    DigitBox* txtBorder = nullptr;
    DigitBox* txtHorizontal = nullptr;
    DigitBox* txtVertical = nullptr;
    QComboBox* cboAlign = nullptr;
    // Scripts
    QListWidget* ListJavaScript = nullptr;
    QPushButton* btnCustomize = nullptr;
    // Bottom

    // "sound", "video" or "scripts".
    QString TabKind() const;
    int HelpTopic() const { return m_helpTopic; }

    // Fills the script list from the index ("No Scripts Found" when it holds none or
    // cannot be read, after its message).
    void LoadList();
    void Customize();
    void Okay();

  public Q_SLOTS:

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void buildUi();
    void tabChanged(int index);
    void browseSound();
    void browseVideo();
    bool validate();
    bool validateSource(QLineEdit* box, MediaKind kind);
    // Inserts the selected script; false after a script error (the tool stays hidden).
    bool insertScript();
    MediaSize size() const;
    QString hintFor(QObject* control, QEvent::Type event) const;
    void markMissing(QWidget* w);
    void unmark(QWidget* w);
    void focusDocument();

    QString m_folder;
    int m_helpTopic = 320;
    bool m_focusSourceOnShow = true;
};

// The Tools menu's command: shows the tool modally (a tool already open is raised).
void ShowMultimediaTool();

// The file manager's way in: shows the tool without blocking the program, on the Sound
// tab for a sound file (mid, midi, wav, au, rmi) or the Video tab for a video file
// (mpg, mpeg, mov, avi), with the file's name (without its folder) as the source.
// A tool already open is raised and given the file. False for any other file.
bool OpenMultimediaForFile(const QString& path);

} // namespace tf
