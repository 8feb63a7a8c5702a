/*
 * Supplies file categories by extension. ExtensionPatterns reads a category key's pattern text
 * from the settings store and de-duplicates it, and the dialog filters and file manager patterns
 * are assembled from the Ext...Value texts. The refused-extension lists are meant for
 * HasRefusedExtension, which compares only the path's last suffix in lower case.
 */
#include "core/engine/filecategories.h"

#include "core/engine/appglobals.h"
#include "core/engine/failure.h"
#include "core/engine/registry.h"

#include <QFileInfo>

namespace tf {

QStringList ExtensionPatterns(const SettingKey& key) {
    // Appending ';' before splitting makes an absent key, read as empty text, give one empty piece
    // ("" becomes ";" and then ["", ""], trimmed to [""]). A text already ending in ';' keeps one
    // trailing empty piece. Pieces are not trimmed.
    QStringList pieces = (ReadKey(key, QString()) + ";").split(';');
    pieces.removeLast(); // the text after the final ";" is not a piece
    QStringList kept;
    QStringList heads;
    for (const QString& piece : pieces) {
        // Repeats are judged by the first four characters in lower case: "*.HTM" and "*.html" both
        // give "*.ht", so the later one is dropped.
        const QString head = piece.left(4).toLower();
        if (heads.contains(head)) continue;
        // The check comes before adding, so ten distinct patterns pass and only an eleventh
        // distinct one throws; skipped repeats never count toward the limit.
        if (kept.size() == MaxExtensionPatterns)
            throw Failure(Err::SubscriptOutOfRange, FailureDescription(Err::SubscriptOutOfRange),
                          AppTitle);
        kept << piece;
        heads << head;
    }
    return kept;
}

namespace {
QString fileFilter(const QString& scriptDbName) {
    // The open and save filters differ only in the script database entry's description; its
    // pattern is always *.TGFS.
    return "Web Pages|" + ExtWebPagesValue() + "|Scripts|" + ExtScriptsValue() + "|" +
           scriptDbName + "|*.TGFS" + "|Stylesheets|" + ExtStylesheetsValue() +
           "|Text Files|*.txt|Rich Text Files|*.rtf|All Files (*.*)|*.*";
}
} // namespace

QString OpenFileFilter() {
    return fileFilter("Web_Tagforge Scripts");
}
QString SaveFileFilter() {
    return fileFilter("Web Tagforge Scripts");
}

QString InsertFileFilter() {
    return "Web Pages|" + ExtWebPagesValue() + "|Scripts|" + ExtScriptsValue() + "|StyleSheets|" +
           ExtStylesheetsValue() + "|Text Files|*.TXT|Rich Text Files|*.RTF";
}

QStringList FileManagerFilterEntries() {
    return {"Web Pages", "Stylesheets", "Scripts",    "Images",
            "Sounds",    "Videos",      "Text Files", "All Files"};
}

QString FileManagerPattern(const QString& entry) {
    const QString e = entry.toLower();
    if (e == "web pages") return ExtWebPagesValue();
    if (e == "stylesheets") return ExtStylesheetsValue();
    if (e == "scripts") return ExtScriptsValue();
    if (e == "images") return ExtImagesValue();
    if (e == "sounds") return ExtSoundsValue();
    if (e == "videos") return ExtVideosValue();
    if (e == "all files") return "*.*";
    if (e == "text files") return "*.txt";
    return QString();
}

QStringList DropRefusedExtensions() {
    return {"exe", "gif", "bmp", "png", "jpg", "dll", "bat", "zip", "hlp",
            "drv", "ocx", "oca", "vxd", "cpl", "scr", "frx", "vbp", "vbg"};
}

QStringList FileListRefusedExtensions() {
    return {"exe", "dll", "zip", "hlp", "sys"};
}

bool HasRefusedExtension(const QString& path, const QStringList& refused) {
    // suffix() is the text after the last period, so "a.tar.exe" is refused for "exe". A name
    // without a period has an empty suffix and matches neither list.
    return refused.contains(QFileInfo(path).suffix().toLower());
}

} // namespace tf
