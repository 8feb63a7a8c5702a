/*
 * Supplies the dialog kit: event filters that show or clear status-bar hints or move focus on an
 * access key, the red mark for required fields, and ToolDialog's button row. Each filter is
 * parented to the widget it watches, so it is deleted with that widget. MakeButtonRow fills
 * btnOkay, btnCancel and btnHelp, so it must run before a dialog connects to them.
 */
#include "core/tooldialog.h"

#include "core/activeeditor.h"
#include "core/frame.h"
#include "core/helptopic.h"
#include "core/toolbaricons.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVariant>

namespace tf {
namespace {

// A dynamic property keeps the mark on the outer widget, so HasMissingMark works even when the
// colours went to an inner box.
const char* MarkProperty = "tfMissingMark";

// Shows one fixed hint on pointer or focus events, as the HintEvent bits select. It is installed
// on the control and on its inner edit box.
class HintFilter : public QObject {
  public:
    HintFilter(QObject* parent, const QString& text, int events)
        : QObject(parent), m_text(text), m_events(events) {}

    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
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

// Takes the Shortcut event of a label or frame and moves focus to a member of its group instead of
// letting Qt act on the shortcut.
class AccessKeyFocus : public QObject {
  public:
    AccessKeyFocus(QWidget* parent, const QList<QWidget*>& group)
        : QObject(parent), m_group(group.begin(), group.end()) {}

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Shortcut) return false;
        if (QWidget* target = first()) {
            target->setFocus(Qt::ShortcutFocusReason);
            target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        // Returning true swallows the shortcut even when no member is visible and enabled, so
        // nothing is ever clicked.
        return true;
    }

  private:
    QWidget* first() const {
        QList<QWidget*> shown;
        for (const QPointer<QWidget>& w : m_group)
            if (w && w->isVisible() && w->isEnabled()) shown << w;
        if (shown.isEmpty()) return nullptr;
        // Only visible, enabled members count. A leading non-button such as a text box wins, then
        // the first checked button, then the first button. Example: [radio A, radio B checked]
        // gives B.
        if (!qobject_cast<QAbstractButton*>(shown.first())) return shown.first();
        for (QWidget* w : shown)
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isChecked()) return b;
        return shown.first();
    }

    QList<QPointer<QWidget>> m_group;
};

// The box a combo box or digit box edits in, if any.
QLineEdit* innerBox(QWidget* w) {
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->findChild<QLineEdit*>();
    return nullptr;
}

} // namespace

void BindHint(QWidget* w, const QString& text, int events) {
    if (!w) return;
    auto* filter = new HintFilter(w, text, events);
    w->installEventFilter(filter);
    // Focus and pointer events of the inner edit are sent to it, not to the outer widget, so it
    // gets the same filter.
    if (QLineEdit* box = innerBox(w)) box->installEventFilter(filter);
}

void FocusGroupOnAccessKey(QWidget* labelOrFrame, const QList<QWidget*>& group) {
    if (labelOrFrame) labelOrFrame->installEventFilter(new AccessKeyFocus(labelOrFrame, group));
}

void ClearHintOnPointer(QWidget* w) {
    if (!w) return;
    // Tracking is needed for MouseMove to arrive with no button held.
    w->setMouseTracking(true);
    w->installEventFilter(new BackgroundFilter(w));
}

void SetMissingMark(QWidget* w, bool marked) {
    if (!w || HasMissingMark(w) == marked) return;
    // The colours go to the inner edit of a combo box or digit box, where the text is shown.
    QWidget* target = innerBox(w) ? innerBox(w) : w;
    if (marked) {
        QPalette p = target->palette();
        p.setColor(QPalette::Base, QColor(192, 0, 0));
        p.setColor(QPalette::Text, Qt::white);
        target->setPalette(p);
    } else {
        // An empty QPalette makes the widget use its inherited colours again.
        target->setPalette(QPalette());
    }
    w->setProperty(MarkProperty, marked);
}

bool HasMissingMark(const QWidget* w) {
    return w && w->property(MarkProperty).toBool();
}

namespace {

QToolButton* makeHelpPicture(QWidget* dialog) {
    auto* b = new QToolButton(dialog);
    b->setObjectName("btnHelp");
    b->setToolTip("Help");
    b->setIcon(ToolbarIcon("help"));
    b->setAutoRaise(false);
    return b;
}

} // namespace

QToolButton* MakeHelpButton(QWidget* dialog, int topic) {
    QToolButton* b = makeHelpPicture(dialog);
    BindHelp(dialog, b, topic);
    return b;
}

ToolDialog::ToolDialog(QWidget* parent) : QDialog(parent) {}

QBoxLayout* ToolDialog::MakeButtonRow(int topic) {
    return MakeButtonRow(topic, ButtonRow());
}

QBoxLayout* ToolDialog::MakeButtonRow(int topic, const ButtonRow& look) {
    // A fixed topic is wrapped in a lambda, so every form shares the one builder.
    return MakeButtonRow([topic] { return topic; }, look);
}

QBoxLayout* ToolDialog::MakeButtonRow(std::function<int()> topic, const ButtonRow& look) {
    btnOkay = new QPushButton(look.okay, this);
    btnOkay->setObjectName("btnOkay");
    btnCancel = new QPushButton(look.cancel, this);
    btnCancel->setObjectName("btnCancel");
    QPushButton* helpPush = nullptr;
    switch (look.help) {
    case HelpLook::Picture:
        btnHelp = makeHelpPicture(this);
        break;
    case HelpLook::PictureButton:
        helpPush = new QPushButton(this);
        helpPush->setToolTip("Help");
        helpPush->setIcon(ToolbarIcon("help"));
        break;
    case HelpLook::Text:
        helpPush = new QPushButton("&Help", this);
        break;
    case HelpLook::Hidden:
    case HelpLook::HiddenUnbound:
        helpPush = new QPushButton(this);
        helpPush->setToolTip("Help");
        break;
    case HelpLook::None:
        break;
    }
    if (helpPush) {
        helpPush->setObjectName("btnHelp");
        btnHelp = helpPush;
    }
    // Push buttons in a dialog are auto-default, so a focused one would take Enter. helpPush is
    // null for the Picture and None looks, hence the check.
    if (!look.focusedButtonTakesEnter)
        for (QPushButton* b : {btnOkay, btnCancel, helpPush})
            if (b) b->setAutoDefault(false);
    if (look.okayIsDefault) btnOkay->setDefault(true);

    const bool across = look.orientation == Qt::Horizontal;
    auto* row = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Across, the stretch goes first so the buttons sit at the right. Down, it goes last so they
    // sit at the top.
    if (across) row->addStretch(1);
    row->addWidget(btnOkay);
    row->addWidget(btnCancel);
    if (btnHelp) row->addWidget(btnHelp);
    if (!across) row->addStretch(1);
    // Hidden looks still place a button in the row. Hidden binds it below so F1 works, while
    // HiddenUnbound leaves it unbound.
    if (look.help == HelpLook::Hidden || look.help == HelpLook::HiddenUnbound) btnHelp->hide();

    connect(btnCancel, &QPushButton::clicked, this, &ToolDialog::reject);
    // topic is moved here, so it must not be used after this line.
    if (look.help != HelpLook::None && look.help != HelpLook::HiddenUnbound)
        BindHelp(this, btnHelp, std::move(topic));
    return row;
}

void ToolDialog::reject() {
    // The dialog is hidden before the focus moves to the document. QDialog::reject then ends any
    // exec loop with Rejected.
    hide();
    FocusActiveEditor();
    QDialog::reject();
}

} // namespace tf
