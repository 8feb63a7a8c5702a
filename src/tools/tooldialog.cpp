/*
 * Gives the tool dialogs event-filter helpers for their controls. These show hints on pointer or
 * focus, clear the hint over bare background, let access keys focus a group of controls, and mark
 * a control red for missing input. Each filter is parented to the widget it watches, so it is
 * deleted with that widget. A mark is recorded as a dynamic property on the outer widget, while
 * its colours go on the inner edit box.
 */
#include "tools/tooldialog.h"

#include "core/helptopic.h"
#include "editor/documents.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "mainwindow/toolbaricons.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QToolButton>
#include <QVariant>

namespace tf {
namespace {

// The dynamic property on the outer widget that records whether it is marked.
const char* MarkProperty = "tfMissingMark";

class HintFilter : public QObject {
  public:
    HintFilter(QObject* parent, const QString& text, int events)
        : QObject(parent), m_text(text), m_events(events) {}

    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            // The hint is shown again on every move, not only on entry, so it comes back after the
            // background filter clears it. Returning false lets the widget still handle the event.
            if (m_events & HintOnPointer) ShowHint(m_text);
            break;
        case QEvent::FocusIn:
            if (m_events & HintOnFocus) ShowHint(m_text);
            break;
        default:
            break;
        }
        return false;
    }

  private:
    QString m_text;
    int m_events;
};

// Clears the hint while the pointer moves over the bare background of its widget
// (not over a child: moves over children without tracking bubble up here).
class BackgroundFilter : public QObject {
  public:
    explicit BackgroundFilter(QWidget* parent) : QObject(parent), m_widget(parent) {}

    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj == m_widget && e->type() == QEvent::MouseMove) {
            const auto* me = static_cast<QMouseEvent*>(e);
            if (!m_widget->childAt(me->position().toPoint())) ShowHint(QString());
        }
        return false;
    }

  private:
    QWidget* m_widget;
};

// Takes the access key of a label or frame: moves the focus to the first shown and
// enabled control of the group (the checked one among option buttons) and lets
// nothing else happen.
class AccessKeyFocus : public QObject {
  public:
    AccessKeyFocus(QWidget* parent, const QList<QWidget*>& group)
        : QObject(parent), m_group(group.begin(), group.end()) {}

    bool eventFilter(QObject*, QEvent* e) override {
        // The shortcut is consumed even when no control is available, so the label's own shortcut
        // action never runs.
        if (e->type() != QEvent::Shortcut) return false;
        if (QWidget* target = first()) {
            target->setFocus(Qt::ShortcutFocusReason);
            // Marks the focus change as coming from the keyboard, as a Tab would.
            target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return true;
    }

  private:
    QWidget* first() const {
        QList<QWidget*> shown;
        for (const QPointer<QWidget>& w : m_group)
            if (w && w->isVisible() && w->isEnabled()) shown << w;
        if (shown.isEmpty()) return nullptr;
        // A group not led by a button gets its first available control. Otherwise the checked
        // button wins, falling back to the first.
        if (!qobject_cast<QAbstractButton*>(shown.first())) return shown.first();
        for (QWidget* w : shown)
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isChecked()) return b;
        return shown.first();
    }

    // QPointer, so members deleted later drop out of the list instead of dangling.
    QList<QPointer<QWidget>> m_group;
};

// The box a combo box or digit box edits in, if any.
QLineEdit* innerBox(QWidget* w) {
    // lineEdit is null for a non-editable combo, which is then treated as the widget itself.
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->findChild<QLineEdit*>();
    return nullptr;
}

} // namespace

void BindHint(QWidget* w, const QString& text, int events) {
    if (!w) return;
    auto* filter = new HintFilter(w, text, events);
    w->installEventFilter(filter);
    // The inner edit box gets its own pointer and focus events, so the same filter is installed
    // there too.
    if (QLineEdit* box = innerBox(w)) box->installEventFilter(filter);
}

void FocusGroupOnAccessKey(QWidget* labelOrFrame, const QList<QWidget*>& group) {
    if (labelOrFrame) labelOrFrame->installEventFilter(new AccessKeyFocus(labelOrFrame, group));
}

void ClearHintOnPointer(QWidget* w) {
    if (!w) return;
    // Mouse tracking makes moves arrive with no button held.
    w->setMouseTracking(true);
    w->installEventFilter(new BackgroundFilter(w));
}

void SetMissingMark(QWidget* w, bool marked) {
    // Does nothing when the mark already matches, so repeated calls leave the palette alone.
    if (!w || HasMissingMark(w) == marked) return;
    // The colours go on the inner edit box where there is one, since that box draws the text.
    QWidget* target = innerBox(w) ? innerBox(w) : w;
    if (marked) {
        QPalette p = target->palette();
        p.setColor(QPalette::Base, QColor(192, 0, 0));
        p.setColor(QPalette::Text, Qt::white);
        target->setPalette(p);
    } else {
        target->setPalette(QPalette());
    }
    w->setProperty(MarkProperty, marked);
}

bool HasMissingMark(const QWidget* w) {
    return w && w->property(MarkProperty).toBool();
}

QToolButton* MakeHelpButton(QWidget* dialog, int topic) {
    auto* b = new QToolButton(dialog);
    b->setObjectName("btnHelp");
    b->setToolTip("Help");
    b->setIcon(ToolbarIcon("help"));
    b->setAutoRaise(false);
    BindHelp(dialog, b, topic);
    return b;
}

} // namespace tf
