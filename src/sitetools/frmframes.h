// frmFrames: the Frames tool. A modeless window that writes a frameset of one of four
// layouts, with the settings of each frame, the split sizes and a no-frames message,
// at the caret of the active document.
#pragma once

#include "core/tooldialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QToolButton;

namespace tf {

struct FramesOptions;

class frmFrames : public ToolDialog {
    Q_OBJECT
  public:
    explicit frmFrames(QWidget* parent = nullptr);

    // The controls of one frame's tab (frame 1, 2 or 3).
    struct FrameTab {
        QWidget* page = nullptr;
        QLineEdit* source = nullptr;
        QToolButton* browse = nullptr;
        QLineEdit* name = nullptr;
        QLineEdit* marginWidth = nullptr;
        QLineEdit* marginHeight = nullptr;
        QLineEdit* spacing = nullptr;
        QComboBox* border = nullptr;
        QComboBox* scrolling = nullptr;
        QCheckBox* noResize = nullptr;
    };

    QGroupBox* fraLayout = nullptr;
    std::array<QRadioButton*, 4> optLayout{};
    std::array<QLabel*, 4> picLayout{};
    QTabWidget* SSTabFrame = nullptr;
    std::array<FrameTab, 3> frame;
    QPlainTextEdit* txtNoFrames = nullptr;
    QLabel* lblDimensionsInstr = nullptr;
    QLabel* lblHorizontal = nullptr;
    QSlider* SliderH = nullptr;
    QLabel* lblHorizCurrent = nullptr;
    QLabel* lblVertical = nullptr;
    QSlider* SliderV = nullptr;
    QLabel* lblVertCurrent = nullptr;
    QCheckBox* chkPercent = nullptr;
    QCheckBox* chkOnTop = nullptr;

    // The selected layout: 'a' to 'd'.
    char Layout() const { return m_layout; }
    // Chooses a layout as its option button does.
    void ChooseLayout(int index);
    void Okay();
    void Cancel();
    void Browse(int frameIndex);

    // Tab indexes.
    enum { TabFrame1, TabFrame2, TabFrame3, TabNoFrames, TabDimensions };

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void buildFrameTab(int k);
    QWidget* buildNoFramesTab();
    QWidget* buildDimensionsTab();
    void tabChanged(int index);
    void percentToggled();
    void refreshSizeLabel(bool horizontal);
    void updatePictures();
    void applyTabOrder(int tab);
    void markBox(QLineEdit* box, bool marked);
    bool validate();
    FramesOptions options() const;
    void hint(QWidget* w, const QString& text);

    char m_layout = 'a';
    bool m_opened = false;
    int m_helpTopic = 470;
    QList<QWidget*> m_frame3Controls; // enabled only in layouts C and D
    QList<QWidget*> m_tabChain;       // the keyboard order of the current page
};

} // namespace tf
