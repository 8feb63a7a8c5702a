/*
 * Holds the start-up dialog's logic without any window code. Tips are read from a file found in
 * the program folder, stored with CR LF ends and split into one tip per line. The tip counter
 * moves from the current or stored number and wraps. Stored recent entries are trimmed to a short
 * list. The chosen option becomes the choice string handed over, with a message when a recent file
 * is gone.
 */
#include "startup/engine/startupchoices.h"

#include "core/engine/generic.h"
#include "core/engine/programfiles.h"
#include "core/engine/textcodec.h"

#include <QFile>
#include <QFileInfo>

namespace tf {

QStringList ParseTips(const QString& text) {
    if (text.isEmpty()) return {};
    // Line ends are made LF first so CR LF text splits cleanly; one trailing LF is dropped, so
    // "a\nb\n" gives two tips, not a third empty one.
    QString t = ConvertLineEnds(text, LineEndStyle::Lf);
    if (t.endsWith('\n')) t.chop(1);
    return t.split('\n');
}

QString AllTipsText(const QStringList& tips) {
    QStringList shown;
    for (const QString& tip : tips)
        if (!tip.trimmed().isEmpty()) shown << tip;
    // Whitespace-only tips are dropped: {"a", " ", "b"} gives "a\n\nb\n", and all-blank input
    // gives an empty string.
    return shown.isEmpty() ? QString() : shown.join(QStringLiteral("\n\n")) + '\n';
}

TipsFile ReadTipsFile(const QString& programFolder) {
    return ReadTipsFileAt(FindDataFile(programFolder, TipsFileName));
}

TipsFile ReadTipsFileAt(const QString& path) {
    TipsFile out;
    out.path = path;
    // A missing file is not an error: found stays false and error empty, so the caller can show
    // MissingTipsText.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out.error = f.errorString();
        return out;
    }
    out.found = true;
    // Decoded text is kept with CR LF ends for display; ParseTips turns them back into LF before
    // splitting.
    out.text = ConvertLineEnds(DecodeFileBytes(f.readAll()).text, LineEndStyle::CrLf);
    out.tips = ParseTips(out.text);
    return out;
}

QString MissingTipsText() {
    const QString name = TipsFileName;
    return "That the " + name + " file was not found? " + "\r\n" + "\r\n" +
           "Create a text file named " + name + " using NotePad with 1 tip per line. " +
           "Then place it in the same directory as the application. ";
}

int StoredTipNumber(const QString& stored, int tipCount) {
    bool ok = false;
    const int n = stored.trimmed().toInt(&ok);
    // With 5 tips, " 3 " gives 3, while "7", "-1" or "x" give 0.
    return ok && n >= 0 && n <= tipCount ? n : 0;
}

int NextTipNumber(int current, const QString& stored, int tipCount) {
    // With 5 tips: current 0 and stored "5" gives 6, which wraps to 1; current 2 gives 3. With no
    // tips the result is always 1.
    int n = current > 0 ? current : StoredTipNumber(stored, tipCount);
    ++n;
    return n > tipCount ? 1 : n;
}

QList<RecentEntry> StartupRecentEntries(const QList<QPair<QString, QString>>& stored) {
    QList<RecentEntry> out;
    for (const auto& entry : stored) {
        // At most StartupRecentCount entries are kept; blank paths are skipped and don't count.
        // Only each pair's second member is read.
        if (out.size() == StartupRecentCount) break;
        const QString path = entry.second.trimmed();
        if (path.isEmpty()) continue;
        out.append({path, FileNameOf(path)});
    }
    return out;
}

StartupDecision DecideStartupChoice(StartupOption option, const QString& recentPath,
                                    bool recentExists) {
    StartupDecision d;
    switch (option) {
    case StartupOption::Blank:
        d.choice = "New Blank";
        break;
    case StartupOption::DefaultTemplate:
        d.choice = "New Default";
        break;
    case StartupOption::Open:
        d.choice = "Open";
        break;
    case StartupOption::Recent:
        d.lastFilePath = recentPath;
        // An empty recent path counts as missing even when recentExists is true; lastFilePath is
        // set in both branches.
        if (recentExists && !recentPath.isEmpty()) {
            d.choice = recentPath;
        } else {
            d.choice = "New Blank";
            d.message = RecentFileMissingText(recentPath);
        }
        break;
    }
    return d;
}

QString RecentFileMissingText(const QString& path) {
    return "Could not find the file '" + FileNameOf(path) + "' in directory " + "'" +
           FolderOf(path) + "'." + "\r\n" + "\r\n" + "Make sure that the" +
           " file exists, is in the correct location, and is not in use.";
}

QString StartupScreenNoteText() {
    return QString("If you change your mind about this decision later on,") + "\r\n" +
           "you can show this screen again at startup by " + "\r\n" +
           "selecting the appropriate choice on the Options screen.";
}

QString StartupWithForTick(bool ticked) {
    return ticked ? QStringLiteral("0") : QStringLiteral("1");
}

} // namespace tf
