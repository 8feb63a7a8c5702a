#include "mainwindow/netcheck.h"

#include "core/api.h"
#include "core/msgbox.h"

#include <QDesktopServices>
#include <QNetworkInterface>
#include <QUrl>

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
    if (!InternetReachable()) return false;
    return g_opener ? g_opener(url) : QDesktopServices::openUrl(QUrl(url));
}

void SetReachabilityCheck(std::function<bool()> check) {
    g_check = std::move(check);
}
void SetUrlOpener(std::function<bool(const QString&)> opener) {
    g_opener = std::move(opener);
}

} // namespace tf
