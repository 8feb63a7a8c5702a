// The number box of the tool dialogs: a one-line box taking digits only, paired with
// its small up/down control.
//
// - Typing follows DigitsOnlyKey: digits and Backspace pass, other characters beep
//   and are dropped; at most maxDigits characters can be typed (text the program
//   sets is never cut).
// - The box may stay empty: an emptied box stays empty and reads 0. "07" stays "07"
//   on screen and reads 7.
// - The up/down control has a position of its own within minimum..maximum. Each step
//   (arrow click, Up/Down or PageUp/PageDown key, wheel) moves it and writes the new
//   number into the box; at the ends it does nothing. Whenever the box's text changes
//   the position follows it (an empty box puts it at minimum), so it steps from the
//   current value. SetStepPosition sets it alone, for a control that starts elsewhere
//   while its box is empty.
// - valueChanged and edited are emitted only for what the user does (typing, pasting,
//   stepping); SetText, SetValue, Clear and SetStepPosition emit nothing.
//
// One widget: put it in a layout cell like any box.
#pragma once

#include <QAbstractSpinBox>

namespace tf {

class DigitBox : public QAbstractSpinBox {
    Q_OBJECT
  public:
    explicit DigitBox(QWidget* parent = nullptr, int maxDigits = 2, int minimum = 0,
                      int maximum = 99);

    QString Text() const;
    bool IsEmpty() const;
    // The text read leniently (LenientInt): 0 when empty.
    int Value() const;

    // Program changes: shown whole, no signals.
    void SetText(const QString& text);
    void SetValue(int value);
    void Clear();

    int StepPosition() const { return m_position; }
    void SetStepPosition(int position);

    void SetRange(int minimum, int maximum);
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    int MaxDigits() const { return m_maxDigits; }

    // The box itself (hints, focus, selection).
    QLineEdit* Edit() const { return lineEdit(); }

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  Q_SIGNALS:
    // The user typed, pasted or stepped: the new text and its value.
    void edited(const QString& text);
    void valueChanged(int value);

  protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString&) const override {}
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void followText(const QString& text);
    int clampToRange(int value) const;

    int m_maxDigits;
    int m_minimum;
    int m_maximum;
    int m_position;
    QString m_previous; // the text before the current edit
};

} // namespace tf
