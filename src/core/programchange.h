// Text the program sets does not count as typing.
//
// A dialog fills its boxes when it opens and when one choice changes others. Those
// changes must not set the dialog's change flags, clear the red mark it has just set,
// show hints, or start a feedback loop between a box and its up/down control. Three
// means, in this order of preference:
//
// 1. Listen to the signals that only user actions emit: QLineEdit::textEdited (not
//    textChanged), QComboBox::activated / textActivated (not currentIndexChanged),
//    QAbstractButton::clicked (not toggled), DigitBox::edited / valueChanged.
// 2. Where a handler must listen to every change, wrap the program's changes in a
//    ProgramChange and return early while it is active:
//
//        void frmLinks::LoadList() {
//            ProgramChange loading(this);
//            cboAddr->addItems(history);       // the change handler runs ...
//        }
//        void frmLinks::cboAddr_Change() {
//            if (ProgramChange::Active(this)) return; // ... and does nothing
//            ...
//        }
//
// 3. Where no handler may run at all, QSignalBlocker blocker(widget).
//
// Guards nest; each restores the state it found.
#pragma once

#include <QObject>
#include <QVariant>

namespace tf {

class ProgramChange {
  public:
    explicit ProgramChange(QObject* dialog) : m_dialog(dialog) {
        if (m_dialog) m_dialog->setProperty(kName, depth(m_dialog) + 1);
    }
    ~ProgramChange() {
        if (m_dialog) m_dialog->setProperty(kName, depth(m_dialog) - 1);
    }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

    // True while a ProgramChange for the dialog exists.
    static bool Active(const QObject* dialog) { return dialog && depth(dialog) > 0; }

  private:
    static constexpr const char* kName = "tfProgramChange";
    static int depth(const QObject* o) { return o->property(kName).toInt(); }
    QObject* m_dialog;
};

} // namespace tf
