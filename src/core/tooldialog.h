// The dialog kit's base and small pieces every dialog uses: the Okay/Cancel/Help
// buttons with the help binding and the closing behaviour (ToolDialog), status-bar
// hints, the missing-data mark, the Help button and handing the focus back to the
// document.
//
//     frmList::frmList(QWidget* parent) : ToolDialog(parent) {
//         ...
//         QBoxLayout* row = MakeButtonRow(310);     // stretch, Okay, Cancel, Help
//         row->insertWidget(0, chkOnTop);           // widgets at the left go first
//         connect(btnOkay, &QPushButton::clicked, this, &frmList::Okay);
//     }
#pragma once

#include "core/activeeditor.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class QAbstractButton;
class QBoxLayout;
class QPushButton;
class QToolButton;
class QWidget;

namespace tf {

// When a control shows its hint.
enum HintEvent : int {
    HintOnPointer = 0x1, // the pointer enters or moves over it
    HintOnFocus = 0x2,   // it gets the focus
};

// Shows text through ShowHint on the given events of w (and of the box inside an
// editable combo box or a digit box).
void BindHint(QWidget* w, const QString& text, int events);
// Moving the pointer over w itself (a dialog's background or frame) clears the hint.
void ClearHintOnPointer(QWidget* w);

// An access key on a label (shown through its buddy) or on a frame only moves the
// focus, to the first control of its group: a text box leading the group, or else the
// checked option (the first option when none is checked). It clicks nothing and changes
// no value, where Qt would click a button buddy or prefer a frame's checked option over
// its text box.
void FocusGroupOnAccessKey(QWidget* labelOrFrame, const QList<QWidget*>& group);

// The dark red mark of a required field found empty (red 192, green 0, blue 0), or
// back to the window's own colours.
void SetMissingMark(QWidget* w, bool marked);
bool HasMissingMark(const QWidget* w);

// The picture Help button (tooltip "Help") opening the topic, also on F1.
QToolButton* MakeHelpButton(QWidget* dialog, int topic);

// A dialog with the Okay/Cancel/Help buttons of the kit. Cancel runs reject(): Esc,
// Cancel and the close box all end there. Its default form hides the dialog, gives
// the focus back to the document and rejects; a dialog with more to do on cancel
// overrides reject().
class ToolDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ToolDialog(QWidget* parent = nullptr);

    // Made by MakeButtonRow (object names btnOkay, btnCancel, btnHelp). btnHelp is
    // null when the row has no Help button.
    QPushButton* btnOkay = nullptr;
    QPushButton* btnCancel = nullptr;
    QAbstractButton* btnHelp = nullptr;

  protected:
    enum class HelpLook {
        Picture,       // a picture tool button (tooltip "Help")
        PictureButton, // a push button with the picture (tooltip "Help")
        Text,          // a push button "&Help"
        Hidden,        // a hidden button: only F1 opens the topic
        HiddenUnbound, // a hidden button, and F1 opens nothing
        None,          // no button, no F1
    };
    struct ButtonRow {
        QString okay = "&Okay";
        QString cancel = "&Cancel";
        HelpLook help = HelpLook::Picture;
        Qt::Orientation orientation = Qt::Horizontal;
        // Enter presses Okay (its default button); off: no button of the row is the
        // default (Enter belongs to a control, or to a default button of its own).
        bool okayIsDefault = true;
        // On: a focused button of the row takes Enter itself (Qt's auto-default);
        // off: Enter always goes to the default button.
        bool focusedButtonTakesEnter = false;
    };

    // Makes the buttons, binds the Help button and F1 to the topic and answers the
    // row: a horizontal row starts with a stretch (insert widgets for its left at 0),
    // a vertical column ends with one.
    QBoxLayout* MakeButtonRow(int topic, const ButtonRow& look);
    QBoxLayout* MakeButtonRow(int topic);
    // For dialogs whose topic follows the page shown: asked each time.
    QBoxLayout* MakeButtonRow(std::function<int()> topic, const ButtonRow& look);

  public Q_SLOTS:
    void reject() override;
};

} // namespace tf
