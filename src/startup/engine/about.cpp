/*
 * Supplies the about box's window-free pieces: a fixed list of system-information programs, tried
 * in order through a lookup the caller passes in; the credits' title and thank-you text, joined
 * with CR LF; and the rolling credits panel's position after each tick.
 */
#include "startup/engine/about.h"

#include "core/engine/appglobals.h"

namespace tf {

QStringList SystemInfoPrograms() {
    return {"hardinfo2", "hardinfo",          "gnome-system-monitor", "plasma-systemmonitor",
            "ksysguard", "xfce4-taskmanager", "mate-system-monitor",  "lxtask",
            "qps"};
}

QString FindSystemInfoProgram(const std::function<QString(const QString&)>& findOnPath) {
    // An empty lookup function finds nothing, so the caller shows its unavailable note instead of
    // calling a null function.
    if (!findOnPath) return QString();
    for (const QString& name : SystemInfoPrograms()) {
        const QString path = findOnPath(name);
        if (!path.isEmpty()) return path;
    }
    return QString();
}

QString CreditsTitle(const QString& versionText) {
    return QString(AppTitle) + " " + versionText;
}

QStringList CreditsNames() {
    return {"The people who write the HTML standards", "The makers of Qt and QScintilla",
            "Everyone who tested early versions", "Everyone who sent ideas and bug reports",
            "And you, for writing web pages by hand"};
}

QString CreditsClosingLine() {
    return QStringLiteral("Thank you all!");
}

QString CreditsNamesText() {
    QString text;
    for (const QString& name : CreditsNames())
        text += name + "\r\n";
    return text + "\r\n" + "\r\n" + CreditsClosingLine();
}

int NextCreditsTop(int top, int height) {
    --top;
    // Wraps once top <= -(height + 160) / 2: with height 402 the panel rises until top reaches
    // -281, then jumps back to CreditsStartTop (200).
    if (-(top + height + 160) >= top) return CreditsStartTop;
    return top;
}

} // namespace tf
