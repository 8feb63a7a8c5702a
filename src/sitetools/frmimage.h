// frmImage: the modal "Image Tool" that writes one IMG tag at the caret. It previews
// the chosen picture, fills in its size and a default alternate text, and estimates
// the download time at a chosen modem speed.
#pragma once

#include "core/tooldialog.h"
#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace tf {

class DigitBox;

class frmImage : public ToolDialog {
    Q_OBJECT
  public:
    explicit frmImage(QWidget* parent = nullptr);

    // Loads the picture at path (a full path) into the preview and fills in the
    // source, size, alternate text and download time. Also used by the file manager.
    void DoImgCalcs(const QString& path);

    // The preview's viewport size in pixels.
    static constexpr int PreviewWidth = 191;
    static constexpr int PreviewHeight = 183;

    QLineEdit* txtSource = nullptr;
    QPushButton* btnBrowse = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtHeight = nullptr;
    DigitBox* txtBorder = nullptr;
    QComboBox* cboAlign = nullptr;
    QLineEdit* txtAlternate = nullptr;
    DigitBox* txtHorizontal = nullptr;
    DigitBox* txtVertical = nullptr;
    QCheckBox* chkIsMap = nullptr;
    QCheckBox* chkUseMap = nullptr;
    QLineEdit* txtLowSource = nullptr;
    QPushButton* btnBrowseLowSrc = nullptr;
    QLineEdit* txtDynamic = nullptr;
    QPushButton* btnBrowseDynamic = nullptr;
    QComboBox* cboLoop = nullptr;
    QLineEdit* txtLoopDelay = nullptr;
    QFrame* Picture1 = nullptr; // the preview's viewport
    QLabel* Picture2 = nullptr; // the picture, at the viewport's top left
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll2 = nullptr;
    QLabel* lblTime = nullptr;
    QComboBox* cboModemSpeed = nullptr;

    bool PictureLoaded() const { return m_loaded; }
    qint64 PictureBytes() const { return m_bytes; }
    QString MapName() const { return m_mapName; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void hint(QWidget* w, const QString& pointer, const QString& focus, const QString& change);
    void browseSource();
    void browseInto(QLineEdit* target, const QString& filterName, const QString& patterns,
                    const QString& title);
    void useMapClicked();
    void showTime();
    void markMissing(bool on);
    void centerOnScreen();
    void okay();

    bool m_loaded = false;
    qint64 m_bytes = 0;
    double m_kilobytes = 0;
    QString m_mapName;
};

// Opens the image tool modally (raising it when it is open already); with a path, the
// picture is loaded first (the file manager opens pictures so).
void ShowImageTool(const QString& path = QString());

} // namespace tf
