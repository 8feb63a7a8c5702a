/*
 * Routes every message box, input box and beep through one place. Each call first offers the
 * request to a handler set by a test; only without one is a real modal Qt dialog shown. MsgBox
 * decodes the classic style number into buttons, icon and default button, and maps the pressed
 * button back to a Msg::Result.
 */
#include "core/msgbox.h"

#include "core/engine/appglobals.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tf {
namespace {
MsgHandler g_msg;
InputHandler g_input;
std::function<void()> g_beep;

QMessageBox::Icon iconOf(int icon) {
    switch (icon) {
    case Msg::Critical:
        return QMessageBox::Critical;
    case Msg::Question:
        return QMessageBox::Question;
    case Msg::Exclamation:
        return QMessageBox::Warning;
    case Msg::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}
} // namespace

int MsgBox(const QString& text, int style, const QString& title) {
    // An empty title is replaced by the program name before any handler sees the request.
    MsgRequest req{text, title.isEmpty() ? QString(AppName) : title, style};
    if (g_msg) return g_msg(req);

    QMessageBox box(iconOf(req.icon()), req.title, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    struct B {
        QMessageBox::StandardButton button;
        int result;
    };
    QList<B> buttons;
    // Values without their own case, such as 6 or 7, get the single OK button.
    switch (req.buttons()) {
    case Msg::OKCancel:
        buttons = {{QMessageBox::Ok, Msg::OK}, {QMessageBox::Cancel, Msg::Cancel}};
        break;
    case Msg::AbortRetryIgnore:
        buttons = {{QMessageBox::Abort, Msg::Abort},
                   {QMessageBox::Retry, Msg::Retry},
                   {QMessageBox::Ignore, Msg::Ignore}};
        break;
    case Msg::YesNoCancel:
        buttons = {{QMessageBox::Yes, Msg::Yes},
                   {QMessageBox::No, Msg::No},
                   {QMessageBox::Cancel, Msg::Cancel}};
        break;
    case Msg::YesNo:
        buttons = {{QMessageBox::Yes, Msg::Yes}, {QMessageBox::No, Msg::No}};
        break;
    case Msg::RetryCancel:
        buttons = {{QMessageBox::Retry, Msg::Retry}, {QMessageBox::Cancel, Msg::Cancel}};
        break;
    default:
        buttons = {{QMessageBox::Ok, Msg::OK}};
        break;
    }
    for (const B& b : buttons)
        box.addButton(b.button);
    // The box sizes itself to its text and buttons only; a short text under a longer
    // title would leave the title cut short in the window's caption bar.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont captionFont = box.font();
        captionFont.setBold(true);
        const int titleWidth = QFontMetrics(captionFont).horizontalAdvance(req.title) + 120;
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    // A default beyond the buttons shown falls back to the last one: DefaultButton3 on a YesNo box
    // selects No.
    const int def = qMin(req.defaultButton(), int(buttons.size()) - 1);
    box.setDefaultButton(buttons[def].button);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const B& b : buttons)
        if (b.button == clicked) return b.result;
    // Closed with Esc or the window's close box.
    for (const B& b : buttons)
        if (b.result == Msg::Cancel) return Msg::Cancel;
    return buttons.size() == 1 ? buttons[0].result : Msg::No;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    InputRequest req{prompt, title.isEmpty() ? QString(AppName) : title, defaultText};
    if (g_input) return g_input(req);
    bool ok = false;
    const QString s = QInputDialog::getText(QApplication::activeWindow(), req.title, prompt,
                                            QLineEdit::Normal, defaultText, &ok);
    // Cancel gives an empty string, which cannot be told apart from OK pressed on an empty field.
    return ok ? s : QString();
}

// A test handler replaces the system beep completely.
void Beep() {
    if (g_beep)
        g_beep();
    else
        QApplication::beep();
}

void SetMsgHandler(MsgHandler handler) {
    g_msg = std::move(handler);
}
void SetInputHandler(InputHandler handler) {
    g_input = std::move(handler);
}
void SetBeepHandler(std::function<void()> handler) {
    g_beep = std::move(handler);
}

} // namespace tf
