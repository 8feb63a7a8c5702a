// Small pieces every tool dialog of this folder uses: status-bar hints, access keys
// that only move the focus, the missing-data mark, the Help button and handing the
// focus back to the document.
#pragma once

#include <QList>
#include <QString>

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

} // namespace tf
