// Every message box and input box of the program goes through here, so tests can
// answer them with a scripted handler instead of a modal window.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tf {

// Buttons, icon and default button combine like the classic message-box styles.
namespace Msg {
enum Style : int {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton1 = 0,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
    HelpButton = 16384, // adds Help: opens the help contents, the box stays open
};
enum Result : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
} // namespace Msg

struct MsgRequest {
    QString text;
    QString title;
    int style = 0; // buttons | icon | default button
    int buttons() const { return style & 7; }
    int icon() const { return style & 0x70; }
    int defaultButton() const { return (style & 0x300) >> 8; } // 0-based
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

// Shows a message and answers the button pressed (Msg::Result).
int MsgBox(const QString& text, int style = Msg::OKOnly, const QString& title = QString());
// One-line input. Cancel answers empty text.
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());
// Short system beep.
void Beep();

// Test seams: a handler replaces the real window. Pass nullptr to restore.
using MsgHandler = std::function<int(const MsgRequest&)>;
using InputHandler = std::function<QString(const InputRequest&)>;
void SetMsgHandler(MsgHandler handler);
void SetInputHandler(InputHandler handler);
void SetBeepHandler(std::function<void()> handler);

} // namespace tf
