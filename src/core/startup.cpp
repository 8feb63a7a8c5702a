/*
 * Builds the default page text, empties the temp folder at exit, and picks the current folder at
 * start.
 */
#include "core/startup.h"

#include "core/engine/appglobals.h"
#include "core/engine/registry.h"
#include "core/engine/settingkeys.h"

#include <QDir>
#include <QFileInfo>

namespace tf {

QString DefaultPageText(const QString& v) {
    const QStringList lines = {
        "<!-- Built by Web_Tagforge " + v + " -->",
        "<html>",
        "<head>",
        "   <title></title>",
        "   <meta name=\"description\" content=\"\">",
        "   <meta name=\"keywords\" content=\"\">",
        "   <meta name=\"author\" content=\"\">",
        "   <meta name=\"generator\" content=\"Web_Tagforge " + v + "\">",
        "   <meta name=\"copyright\" content=\"\">",
        "</head>",
        "<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#FF0000\" vlink=\"#0000FF\">",
        "",
        "</body>",
        "</html>",
    };
    // The lines are joined with CR LF and no final separator, so the text ends right after the
    // closing html tag.
    return lines.join("\r\n");
}

QString DefaultPageText() {
    return DefaultPageText(VersionText());
}

void ExitCleanUp() {
    if (ClosingAfterError) return;
    QDir temp(TempFolder);
    if (!temp.exists()) return;
    for (const QString& name : temp.entryList(QDir::Files | QDir::Hidden | QDir::System))
        temp.remove(name);
    // The folder is removed only when every file went, so a file that could not be deleted keeps
    // the folder.
    if (temp.entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty())
        QDir().rmdir(TempFolder);
}

void CheckDefaultFolder() {
    // First tries the stored DefaultDir, then the default document folder written back in its
    // place. If both fail, the current folder is set to the default document folder without
    // checking the result.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QString dir = DefaultDirValue();
        if (QFileInfo(dir).isDir() && QDir::setCurrent(dir)) return;
        WriteKey(key::DefaultDir, DefaultDocumentFolder());
    }
    QDir::setCurrent(DefaultDocumentFolder());
}

} // namespace tf
