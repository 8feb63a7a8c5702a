/*
 * Keeps the link generator's search list and writes its page of links. CheckAddFolder decides
 * whether a chosen folder may join the list and which question comes first; AddFolder then appends
 * it, and its relative prefix assumes the folder lies below the base that the first folder set.
 * BuildLinkGenPage walks each checked kind, its patterns and the listed folders, asks the supplied
 * finder for names, and writes one escaped link per distinct file while collecting the files it
 * linked.
 */
#include "sitetools/engine/linkgen.h"

#include <QDir>
#include <QSet>

namespace tf {
namespace {

const QString CrLf = QStringLiteral("\r\n");

// Adds "/" only when missing, so "/sites" and "/sites/" both give "/sites/".
QString withSlash(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + "/";
}

// True when folder lies below base (base followed by a separator, not doubled).
bool isBelow(const QString& base, const QString& folder) {
    // The added slash keeps "/sites2" from counting as below "/sites"; the base folder itself does
    // not count as below it either.
    return folder.startsWith(withSlash(base));
}

QString tag(const char* text, bool upper) {
    const QString t = QString::fromLatin1(text);
    return upper ? t.toUpper() : t;
}

} // namespace

const std::array<LinkKindInfo, LinkKindCount>& LinkKinds() {
    static const std::array<LinkKindInfo, LinkKindCount> kinds{{
        {LinkKind::WebPages, key::ExtWebPages, "Web Pages", "No web pages found."},
        {LinkKind::Images, key::ExtImages, "Images", "No images found."},
        {LinkKind::Scripts, key::ExtScripts, "Scripts", "No scripts found."},
        {LinkKind::Videos, key::ExtVideos, "Videos", "No videos found."},
        {LinkKind::Sounds, key::ExtSounds, "Sounds", "No sounds found."},
    }};
    return kinds;
}

AddFolderStep CheckAddFolder(const LinkSearchList& list, const QString& folder) {
    // Duplicates are checked first, by exact path, so a listed folder gets this answer even when a
    // later check would also refuse it.
    for (const LinkFolder& f : list.folders)
        if (f.path == folder)
            return {AddFolderCheck::AlreadyAdded, "Directory Already Added",
                    "This directory has already been added.  Double-click"
                    " the directory to select it."};
    // Skipped while the base is empty, so the first folder is never refused here; with NoPath the
    // base stays empty and no folder is refused for lying outside it.
    if (!list.base.isEmpty() && !isBelow(list.base, folder))
        return {AddFolderCheck::NotBelowBase, "Not Allowed",
                "You have the path option set to relative.  You"
                " must choose directories that are subdirectories of the base"
                " directory " +
                    QDir::toNativeSeparators(list.base) + "."};
    // Questions come only for the first folder, the one that sets the base; NoPath asks nothing.
    if (list.folders.isEmpty()) {
        if (list.pathOption == LinkPathOption::Relative)
            return {AddFolderCheck::ConfirmRelative, "Confirm",
                    "You have the path option set to relative.  This"
                    " option is used to create links to documents on a web server.  These"
                    " links will work on your computer as long as you save the web page in"
                    " the base directory.  Do"
                    " you wish to use the following directory as the base directory"
                    " for all links?" +
                        CrLf + CrLf + QDir::toNativeSeparators(folder) + CrLf};
        if (list.pathOption == LinkPathOption::Absolute)
            return {AddFolderCheck::ConfirmAbsolute, "Confirm",
                    "The path option is set to absolute.  Links"
                    " generated with this option will only work on your computer."
                    " Are you sure you want to use absolute paths?"};
    }
    return {AddFolderCheck::Add, QString(), QString()};
}

void AddFolder(LinkSearchList& list, const QString& folder) {
    const bool first = list.folders.isEmpty();
    QString prefix;
    switch (list.pathOption) {
    case LinkPathOption::NoPath:
        break;
    case LinkPathOption::Absolute:
        if (first) list.base = withSlash(folder);
        // "file://" + the absolute path: three slashes before "/home/...", and before
        // a drive letter too ("file:///C:/Sites/").
        prefix =
            QStringLiteral("file://") + (folder.startsWith('/') ? "" : "/") + withSlash(folder);
        break;
    case LinkPathOption::Relative:
        if (first) {
            // The first folder is the base itself, so its files are linked by bare name with an
            // empty prefix.
            list.base = folder;
        } else {
            // Cuts the base off the front: base "/sites" and folder "/sites/img/gif" give
            // "/img/gif", then "img/gif", then the prefix "img/gif/". CheckAddFolder's
            // NotBelowBase check keeps this cut on the base.
            QString rest = folder.mid(list.base.size());
            while (rest.startsWith('/'))
                rest.remove(0, 1);
            prefix = withSlash(rest);
        }
        break;
    }
    list.folders.append({folder, prefix});
}

QString LinkGenNextRefusal(int page, bool anyKindChecked, int folderCount) {
    // Only pages 1 and 2 can refuse; any other page number answers empty text.
    if (page == 1 && !anyKindChecked)
        return QStringLiteral("You must select at least one file type.");
    if (page == 2 && folderCount == 0)
        return QStringLiteral("You must first select at least one directory before proceeding.");
    return QString();
}

QString LinkHrefEscape(const QString& href) {
    QString out;
    out.reserve(href.size());
    for (QChar c : href) {
        switch (c.unicode()) {
        // "%" is escaped as well, so a name holding "%20" stays literal; "a#1?.htm" becomes
        // "a%231%3F.htm". Spaces pass unchanged.
        case '%':
            out += "%25";
            break;
        case '"':
            out += "%22";
            break;
        case '#':
            out += "%23";
            break;
        case '?':
            out += "%3F";
            break;
        case '<':
            out += "%3C";
            break;
        case '>':
            out += "%3E";
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString LinkTextEscape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        // Only these three become entities: "a&b<1>.htm" is shown as "a&amp;b&lt;1&gt;.htm".
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

LinkGenPage BuildLinkGenPage(const LinkGenOptions& o, const QList<LinkFolder>& folders,
                             const LinkFileFinder& find) {
    const bool up = o.upperCase;
    // tag() upper-cases its whole text, so "<a href=" becomes "<A HREF="; headings, file names and
    // addresses keep their case.
    const QString big = tag("<big>", up), bigEnd = tag("</big>", up), br = tag("<br>", up),
                  hr = tag("<hr>", up), aHref = tag("<a href=", up), aEnd = tag("</a>", up),
                  li = tag("<li>", up);
    LinkGenPage page;
    auto line = [&](const QString& s) { page.text += s + CrLf; };

    // With numbered links the page is one ordered list with a "<li>" line per link; without, each
    // link ends in "<br>".
    if (o.numberLinks) line(tag("<ol>", up));
    for (const LinkKindInfo& kind : LinkKinds()) {
        const int k = int(kind.kind);
        if (!o.checked[k]) continue;
        // The heading block is written before anything is searched, so it appears even for a kind
        // that finds no files.
        if (o.tableOfContents) {
            line(br + br);
            line(big + QString::fromLatin1(kind.heading) + bigEnd);
            line(hr);
        }
        int found = 0;
        // A file matched by two patterns of the kind ("*.htm" also finds a.html,
        // which "*.html" finds again) is linked once.
        QSet<QString> seen;
        for (const QString& pattern : o.patterns[k]) {
            if (pattern.isEmpty()) continue;
            for (const LinkFolder& folder : folders) {
                for (const QString& name : find(folder.path, pattern)) {
                    // The NUL between folder and name keeps two different pairs from forming one
                    // key. The set is made anew for each kind, so a file matching two kinds is
                    // linked under each.
                    const QString key = folder.path + QChar(0) + name;
                    if (seen.contains(key)) continue;
                    seen.insert(key);
                    ++found;
                    // Files are listed in link order: by pattern, then by folder, then in the
                    // finder's order.
                    page.files.append({name, folder.path});
                    const QString link = aHref + "\"" + LinkHrefEscape(folder.prefix + name) +
                                         "\">" + LinkTextEscape(name) + aEnd;
                    line(o.numberLinks ? li + link : link + br);
                }
            }
        }
        // The note fills an empty section only when contents headings are on; otherwise a kind
        // with no files writes nothing.
        if (o.tableOfContents && found == 0) line(QString::fromLatin1(kind.note) + br);
    }
    if (o.numberLinks) line(tag("</ol>", up));
    return page;
}

} // namespace tf
