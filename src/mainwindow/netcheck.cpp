/*
 * Opens internet addresses after checking for a connection, with two replaceable hooks for tests.
 * InternetReachable and OpenOnlineAddress ask g_check and g_opener first and fall back to the
 * platform calls only while a hook is empty; SetReachabilityCheck and SetUrlOpener fill or clear
 * them.
 */
#include "mainwindow/netcheck.h"

#include "core/api.h"
#include "core/msgbox.h"

#include <QNetworkInterface>

namespace tf {
namespace {
std::function<bool()> g_check;
std::function<bool(const QString&)> g_opener;

} // namespace

bool InternetReachable() {
    return g_check ? g_check() : IsDialUpConnected();
}

bool OpenOnlineAddress(const QString& url) {
    if (!InternetReachable()) {
        const int r = MsgBox(QString("You are not currently connected to the Internet.") + "\r\n" +
                                 "Would you like to connect now?",
                             Msg::YesNo | Msg::Question, "Connect to Internet?");
        if (r != Msg::Yes) return false;
        ShowDialUpWindow();
    }
    // Reachability is asked again after the dial-up window, since the user may close it without
    // connecting; then nothing is opened and no message is shown.
    if (!InternetReachable()) return false;
    const auto tell = [url](BrowserTrouble trouble) {
        MsgBox(BrowserTroubleText(trouble, "the address " + url), Msg::OKOnly | Msg::Exclamation,
               BrowserTroubleTitle);
    };
    // NoBrowser is reported through the handler's callback, NoLauncher when the opener answers
    // false.
    const bool started =
        g_opener ? g_opener(url)
                 : OpenWithDefaultHandler(url, [tell] { tell(BrowserTrouble::NoBrowser); });
    if (!started) tell(BrowserTrouble::NoLauncher);
    return started;
}

void SetReachabilityCheck(std::function<bool()> check) {
    g_check = std::move(check);
}
void SetUrlOpener(std::function<bool(const QString&)> opener) {
    g_opener = std::move(opener);
}

} // namespace tf
