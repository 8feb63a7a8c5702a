/*
 * Scripts the program's message boxes, input boxes, beeps and common dialogs. Each handler records
 * its request in the environment's public lists and takes its answer from the front of the
 * matching queue. Once a queue is empty, message boxes answer from fixed tables, input boxes
 * answer an empty string, and open and save dialogs cancel. The destructor removes all four
 * handlers.
 */
#include "support/testenv.h"

#include "startup/composition.h"

namespace tf::test {

TestEnv::TestEnv() {
    // The program's areas wired as at start-up (once per test program).
    WireProgram();
    SetMsgHandler([this](const MsgRequest& r) {
        messages.append(r);
        if (!msgAnswers.empty()) {
            const int a = msgAnswers.front();
            msgAnswers.pop_front();
            return a;
        }
        static const int first[] = {Msg::OK, Msg::OK, Msg::Abort, Msg::Yes, Msg::Yes, Msg::Retry};
        static const int second[] = {Msg::OK, Msg::Cancel, Msg::Retry,
                                     Msg::No, Msg::No,     Msg::Cancel};
        static const int third[] = {Msg::OK,     Msg::Cancel, Msg::Ignore,
                                    Msg::Cancel, Msg::No,     Msg::Cancel};
        // The button set is clamped to 0..5. Default button 0 picks from first, 1 from second, and
        // any other value from third. For example, buttons 3 with default 1 gives second[3],
        // Msg::No.
        const int b = qBound(0, r.buttons(), 5);
        const int d = r.defaultButton();
        return d == 0 ? first[b] : d == 1 ? second[b] : third[b];
    });
    SetInputHandler([this](const InputRequest& r) {
        inputs.append(r);
        if (inputAnswers.empty()) return QString();
        const QString a = inputAnswers.front();
        inputAnswers.pop_front();
        return a;
    });
    SetBeepHandler([this] { ++beeps; });
    SetCommonDialogHandler([this](CommonDialog& d, CommonDialog::Kind k) {
        dialogs.append(k);
        if (k == CommonDialog::Kind::Open || k == CommonDialog::Kind::Save) {
            const QString a = fileAnswers.empty() ? QString() : fileAnswers.front();
            if (!fileAnswers.empty()) fileAnswers.pop_front();
            d.FileName = a;
            // An empty name (from the queue or because it is empty) reports cancel.
            return !a.isEmpty();
        }
        // Other kinds record their call, leave FileName untouched and report false.
        return false;
    });
}

TestEnv::~TestEnv() {
    // The handlers capture this, so they are removed before the object goes away.
    SetMsgHandler(nullptr);
    SetInputHandler(nullptr);
    SetBeepHandler(nullptr);
    SetCommonDialogHandler(nullptr);
}

} // namespace tf::test
