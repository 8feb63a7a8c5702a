// Shared test set-up: an isolated settings file and program folder, and scripted
// answers for message boxes, input boxes and the common dialog.
#pragma once

#include "core/commondialog.h"
#include "core/msgbox.h"
#include "support/engine/engineenv.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

namespace tf::test {

// Creates a temporary program folder (with temp/), points the settings store at a
// fresh file inside it and installs the scripted dialog handlers.
class TestEnv : public EngineEnv {
  public:
    TestEnv();
    ~TestEnv();

    // Answers given to the next message boxes (Msg::Result), in order. When the
    // queue is empty a message box answers its default button.
    std::deque<int> msgAnswers;
    QList<MsgRequest> messages; // every message shown
    std::deque<QString> inputAnswers;
    QList<InputRequest> inputs;
    int beeps = 0;
    // Common dialog answers: a file name for open/save ("" = cancel).
    std::deque<QString> fileAnswers;
    QList<CommonDialog::Kind> dialogs;

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().text; }
};

} // namespace tf::test
