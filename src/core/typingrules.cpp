#include "core/typingrules.h"

#include "core/engine/generic.h"
#include "core/msgbox.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace tf {
namespace {

int nonDigits(const QString& text) {
    int n = 0;
    for (QChar c : text)
        if (c < '0' || c > '9') ++n;
    return n;
}

// The validator and key filter installed on a box; one per box, holding both rules.
class TypingRules : public QValidator {
  public:
    explicit TypingRules(QLineEdit* box) : QValidator(box), m_box(box), m_previous(box->text()) {
        setObjectName("tfTypingRules");
        connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { m_previous = t; });
        box->installEventFilter(this);
        box->setValidator(this);
    }

    static TypingRules* of(const QLineEdit* box) {
        return box ? box->findChild<TypingRules*>("tfTypingRules", Qt::FindDirectChildrenOnly)
                   : nullptr;
    }
    static TypingRules* ensure(QLineEdit* box) {
        TypingRules* r = of(box);
        return r ? r : new TypingRules(box);
    }

    State validate(QString& input, int& pos) const override {
        // Text the program sets starts a fresh undo history; typing, pasting and
        // dropping add to it.
        return CheckTypedText(input, pos, m_previous, limit, digitsOnly, m_box->isUndoAvailable());
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (digitsOnly && watched == m_box && event->type() == QEvent::KeyPress &&
            RefusedDigitKey(static_cast<QKeyEvent*>(event))) {
            Beep();
            return true;
        }
        return false;
    }

    int limit = 0;
    bool digitsOnly = false;

  private:
    QLineEdit* m_box;
    QString m_previous;
};

} // namespace

QValidator::State CheckTypedText(QString& input, int& pos, const QString& previous, int limit,
                                 bool digitsOnly, bool userEdit) {
    if (!userEdit) return QValidator::Acceptable;
    // Deleting always works: only text that gains characters is checked.
    if (digitsOnly && nonDigits(input) > nonDigits(previous)) return QValidator::Invalid;
    if (limit > 0) {
        const int allowed = std::max(limit, int(previous.size()));
        const int excess = int(input.size()) - allowed;
        if (excess > 0) {
            // The characters just before the cursor are the ones typed or pasted last.
            if (pos - excess < 0) return QValidator::Invalid;
            input.remove(pos - excess, excess);
            pos -= excess;
            if (input == previous) return QValidator::Invalid;
        }
    }
    return QValidator::Acceptable;
}

bool RefusedDigitKey(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    if (text.isEmpty()) return false;
    for (QChar c : text) {
        if (!c.isPrint()) return false; // Backspace, Enter, Esc, Tab: handled as usual
        if (DigitsOnlyKey(c.unicode()) == 0) return true;
    }
    return false;
}

void SetTypingLimit(QLineEdit* box, int limit) {
    if (!box) return;
    TypingRules::ensure(box)->limit = std::max(0, limit);
}

int TypingLimit(const QLineEdit* box) {
    const TypingRules* r = TypingRules::of(box);
    return r ? r->limit : 0;
}

void SetDigitsOnly(QLineEdit* box, bool digitsOnly) {
    if (!box) return;
    TypingRules::ensure(box)->digitsOnly = digitsOnly;
}

} // namespace tf
