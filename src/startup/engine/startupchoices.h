// The start-up dialog's rules, free of windows: the tips file and the turn of the tip
// of the day, the recent files it offers, and the start-up choice it hands over.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tf {

inline constexpr const char* TipsFileName = "TIPOFDAY.TXT";

// The tips of a tips file's text: every line is one tip, empty lines included; a line
// break at the very end adds none. Empty text holds no tips.
QStringList ParseTips(const QString& text);

// The tips as the All Tips window shows them: each tip a paragraph of its own, an
// empty line between two tips (LF line ends, a line end after the last tip). Blank
// lines of the file separate nothing and are left out.
QString AllTipsText(const QStringList& tips);

struct TipsFile {
    bool found = false; // the file exists and was read
    QString path;       // where it was found
    QString text;       // its whole text (CR LF line ends)
    QStringList tips;
    QString error; // why a file that exists could not be read
};
// The tips file of the program folder, found without regard to letter case.
TipsFile ReadTipsFile(const QString& programFolder);
// A tips file by its path (not found: empty path, or no such file).
TipsFile ReadTipsFileAt(const QString& path);

// What the tip box says when there is no tips file.
QString MissingTipsText();

// The stored number of the tip shown last ("Misc" / "LastTip"): a whole number from 0
// to the number of tips; anything else (absent, negative, too large, not a number)
// counts as 0.
int StoredTipNumber(const QString& stored, int tipCount);
// The next tip's number: from the current one, or (when that is 0, the first time in
// a showing) from the stored one; after the last tip comes the first.
int NextTipNumber(int current, const QString& stored, int tipCount);

// The recent files the dialog offers: the stored entries in stored order, the first
// six that name a file, each with its full path and its name without folder.
struct RecentEntry {
    QString path;
    QString name;
};
QList<RecentEntry> StartupRecentEntries(const QList<QPair<QString, QString>>& stored);
inline constexpr int StartupRecentCount = 6;

enum class StartupOption { Blank, DefaultTemplate, Open, Recent };

struct StartupDecision {
    QString choice;       // "New Blank", "New Default", "Open" or a full path
    QString message;      // shown when the recent file is gone (title "File Not Found")
    QString lastFilePath; // the recent file chosen, for the failure report
};
// The choice handed to the start-up sequence. A recent file that no longer exists
// gives a blank page and the message.
StartupDecision DecideStartupChoice(StartupOption option, const QString& recentPath,
                                    bool recentExists);

// "Could not find the file 'NAME' in directory 'FOLDER'. ..."
QString RecentFileMissingText(const QString& path);

// The note shown when "&Show this screen next time" is unticked.
QString StartupScreenNoteText();
// The StartupWith value the tick box stores: ticked "0" (this dialog at start),
// unticked "1" (a new page from the default template).
QString StartupWithForTick(bool ticked);

} // namespace tf
