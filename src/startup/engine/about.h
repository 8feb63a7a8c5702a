// The about box's rules, free of windows: which program shows the system's
// information, the credits' texts and how the credits roll.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace tf {

// Desktop programs that show the system's information, the first found on the path
// being started.
QStringList SystemInfoPrograms();
// The first of SystemInfoPrograms that findOnPath answers with a path (empty: none).
QString FindSystemInfoProgram(const std::function<QString(const QString& name)>& findOnPath);
inline constexpr const char* SystemInfoUnavailableText =
    "System Information Is Unavailable At This Time";

// The credits: the title line, and the names thanked with the closing line
// (each name followed by CR LF, then two CR LF and the closing line).
QString CreditsTitle(const QString& versionText);
QStringList CreditsNames();
QString CreditsClosingLine();
QString CreditsNamesText();

// The rolling credits panel: where it starts (below the visible area) and where it is
// restarted, in pixels.
inline constexpr int CreditsStartTop = 200;
inline constexpr int CreditsClickTop = 93;
// The panel's top after one tick: one pixel up; once the top has reached
// -(height + 160) / 2 or less, back to CreditsStartTop.
int NextCreditsTop(int top, int height);

} // namespace tf
