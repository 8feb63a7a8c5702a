/*
 * Implements the digits-only number box on QAbstractSpinBox, keeping the step position apart from
 * the text. The line edit's textChanged keeps m_previous and the step position in line with
 * whatever text appears. textEdited, which Qt emits only for user edits, is the one place besides
 * stepBy that emits the box's signals. Typed input passes keyPressEvent, which refuses keys, and
 * then validate, which judges the whole new text against the previous text and the digit limit.
 * fixup is empty, so no text is ever corrected.
 */
#include "core/digitbox.h"

#include "core/engine/generic.h"
#include "core/msgbox.h"
#include "core/typingrules.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace tf {

DigitBox::DigitBox(QWidget* parent, int maxDigits, int minimum, int maximum)
    : QAbstractSpinBox(parent), m_maxDigits(std::max(0, maxDigits)), m_minimum(minimum),
      m_maximum(std::max(minimum, maximum)), m_position(minimum) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // Runs after validate has judged a change, so m_previous holds the text from before each edit
    // when validate compares.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        m_previous = text;
        followText(text);
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        Q_EMIT edited(text);
        Q_EMIT valueChanged(Value());
    });
}

QString DigitBox::Text() const {
    return lineEdit()->text();
}

bool DigitBox::IsEmpty() const {
    return lineEdit()->text().isEmpty();
}

int DigitBox::Value() const {
    return LenientInt(lineEdit()->text(), false);
}

void DigitBox::SetText(const QString& text) {
    lineEdit()->setText(text);
}

void DigitBox::SetValue(int value) {
    lineEdit()->setText(QString::number(value));
}

void DigitBox::Clear() {
    lineEdit()->clear();
}

void DigitBox::SetStepPosition(int position) {
    m_position = clampToRange(position);
    update();
}

void DigitBox::SetRange(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    m_position = clampToRange(m_position);
    update();
}

int DigitBox::clampToRange(int value) const {
    return std::clamp(value, m_minimum, m_maximum);
}

void DigitBox::followText(const QString& text) {
    // Example: with range 0..99, the text "150" puts the position at 99 and an empty box puts it
    // at 0.
    m_position = text.isEmpty() ? m_minimum : clampToRange(LenientInt(text, false));
    update(); // the arrows' enabled look
}

void DigitBox::stepBy(int steps) {
    const int next = clampToRange(m_position + steps);
    // Stepping past an end leaves the text untouched and emits nothing.
    if (next == m_position) return; // at an end: nothing happens
    lineEdit()->setText(QString::number(next));
    // Puts the caret after the new number.
    lineEdit()->end(false);
    Q_EMIT edited(Text());
    Q_EMIT valueChanged(Value());
}

QAbstractSpinBox::StepEnabled DigitBox::stepEnabled() const {
    if (isReadOnly()) return StepNone;
    StepEnabled e = StepNone;
    if (m_position < m_maximum) e |= StepUpEnabled;
    if (m_position > m_minimum) e |= StepDownEnabled;
    return e;
}

QValidator::State DigitBox::validate(QString& input, int& pos) const {
    // Text the program sets starts a fresh undo history; typing adds to it.
    return CheckTypedText(input, pos, m_previous, m_maxDigits, true, lineEdit()->isUndoAvailable());
}

void DigitBox::keyPressEvent(QKeyEvent* event) {
    if (RefusedDigitKey(event)) {
        Beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

QSize DigitBox::sizeHint() const {
    QSize s = QAbstractSpinBox::sizeHint();
    // Adds room for max(2, maxDigits)+1 nines to Qt's hint. Example: maxDigits 3 adds the width of
    // "9999".
    const int digits = fontMetrics().horizontalAdvance(QString(std::max(2, m_maxDigits) + 1, '9'));
    s.setWidth(s.width() + digits);
    return s;
}

QSize DigitBox::minimumSizeHint() const {
    QSize s = QAbstractSpinBox::minimumSizeHint();
    s.setWidth(s.width() + fontMetrics().horizontalAdvance(QString(2, '9')));
    return s;
}

} // namespace tf
