// Link generator engine: the search list (base folder, prefixes, refusals and
// questions) and the page of links for given folder contents.
#include "sitetools/engine/linkgen.h"

#include <QtTest>

using namespace tf;

Q_DECLARE_METATYPE(tf::LinkPathOption)
Q_DECLARE_METATYPE(tf::AddFolderCheck)

namespace {

// Line break of the generated page; every expected line below ends with CR LF, the last one
// included.
const QString NL = "\r\n";

// Joins the given lines, each followed by NL, so lines({"<ol>", "</ol>"}) gives
// "<ol>\r\n</ol>\r\n" and an empty list gives an empty string.
QString lines(const QStringList& l) {
    QString s;
    for (const QString& x : l)
        s += x + NL;
    return s;
}

// Default patterns of each kind, as the extension lists give them.
LinkGenOptions defaults() {
    // Index k of patterns is kind k, and the page rows rely on that order: kind 0 holds page
    // extensions and kind 1 image extensions, which the table-of-contents headings "Web Pages" and
    // "Images" show.
    LinkGenOptions o;
    // Order within a list matters: the page lists a kind's matches pattern by pattern in this
    // order, so "*.htm" results come before "*.asp" results.
    o.patterns = {QStringList{"*.htm", "*.shtml", "*.asp", "*.sml"},
                  QStringList{"*.gif", "*.jpg", "*.jfif", "*.png", "*.bmp", "*.tiff"},
                  QStringList{"*.js", "*.vbs", "*.pl", "*.cgi"},
                  QStringList{"*.mpg", "*.mov", "*.qt", "*.avi"},
                  QStringList{"*.mid", "*.rmi", "*.wav", "*.au", "*.aif", "*.snd"}};
    return o;
}

// Folder contents as "folder|pattern" -> names, in the order the lister answers them.
using Listing = QMap<QString, QStringList>;
// The lambda holds its own copy of the listing and answers a folder and pattern by looking up
// "folder|pattern"; any pair not listed finds nothing, e.g. ("/a", "*.gif") with no such entry
// gives an empty list.
LinkFileFinder finderOf(const Listing& l) {
    return [l](const QString& folder, const QString& pattern) {
        return l.value(folder + "|" + pattern);
    };
}

} // namespace

// Each private slot is one QTest case, and each slot ending in _data supplies the rows that QFETCH
// reads in the slot of the same name.
class TstLinkGenEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Folders added one after another (each confirmed), then the check for one more.
    void addFolder_data() {
        // The path option is set before any folder is added, added lists folders confirmed earlier
        // in that order, and check is the verdict expected for folder.
        QTest::addColumn<LinkPathOption>("option");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<AddFolderCheck>("check");
        QTest::addColumn<QString>("prefix"); // of the folder once added
        using P = LinkPathOption;
        using C = AddFolderCheck;
        // With nothing added yet, relative and absolute modes ask first because the first folder
        // becomes the base; NoPath adds at once.
        QTest::newRow("relative first asks")
            << P::Relative << QStringList() << "/srv/Sites" << C::ConfirmRelative << "";
        // A relative prefix is the part below the base plus a slash: "/srv/Sites/images" less
        // "/srv/Sites/" gives "images/".
        QTest::newRow("relative below base") << P::Relative << QStringList{"/srv/Sites"}
                                             << "/srv/Sites/images" << C::Add << "images/";
        // The space in "b c" stays raw in the prefix; escaping happens only when the page is
        // built.
        QTest::newRow("relative deeper")
            << P::Relative << QStringList{"/srv/Sites", "/srv/Sites/images"} << "/srv/Sites/a/b c"
            << C::Add << "a/b c/";
        // "/srv/SitesOld" starts with the text "/srv/Sites" yet is refused, so being below the
        // base means a whole folder step, not a string prefix.
        QTest::newRow("relative not a subdirectory")
            << P::Relative << QStringList{"/srv/Sites"} << "/srv/SitesOld" << C::NotBelowBase << "";
        // With "/" as base, "/Sites" gets "Sites/" with no leading slash.
        QTest::newRow("relative root as base")
            << P::Relative << QStringList{"/"} << "/Sites" << C::Add << "Sites/";
        // Any folder added earlier counts as a duplicate, not only the base.
        QTest::newRow("same folder twice")
            << P::Relative << QStringList{"/srv/Sites", "/srv/Sites/x"} << "/srv/Sites/x"
            << C::AlreadyAdded << "";
        QTest::newRow("absolute first asks") << P::Absolute << QStringList() << "/srv/Sites"
                                             << C::ConfirmAbsolute << "file:///srv/Sites/";
        QTest::newRow("absolute below base")
            << P::Absolute << QStringList{"/srv/Sites"} << "/srv/Sites/img" << C::Add
            << "file:///srv/Sites/img/";
        QTest::newRow("absolute not a subdirectory")
            << P::Absolute << QStringList{"/srv/Sites"} << "/srv/SitesOld" << C::NotBelowBase << "";
        QTest::newRow("absolute root as base")
            << P::Absolute << QStringList{"/"} << "/home" << C::Add << "file:///home/";
        QTest::newRow("absolute root itself")
            << P::Absolute << QStringList() << "/" << C::ConfirmAbsolute << "file:///";
        QTest::newRow("absolute drive letter") << P::Absolute << QStringList() << "C:/Sites"
                                               << C::ConfirmAbsolute << "file:///C:/Sites/";
        // NoPath never refuses a folder and gives every folder an empty prefix, so links carry
        // bare file names.
        QTest::newRow("no path takes any folder")
            << P::NoPath << QStringList{"/srv/Sites"} << "/tmp" << C::Add << "";
        QTest::newRow("no path first")
            << P::NoPath << QStringList() << "/srv/Sites" << C::Add << "";
    }
    void addFolder() {
        QFETCH(LinkPathOption, option);
        QFETCH(QStringList, added);
        QFETCH(QString, folder);
        QFETCH(AddFolderCheck, check);
        QFETCH(QString, prefix);
        LinkSearchList list;
        list.pathOption = option;
        // The option may be changed until the first folder is added; after each AddFolder the list
        // reports it locked.
        QVERIFY(!list.pathOptionLocked());
        for (const QString& f : added) {
            // Earlier folders go through the same check the dialog makes before being added; the
            // rows list only folders that pass it.
            QVERIFY(CheckAddFolder(list, f).check != AddFolderCheck::NotBelowBase);
            AddFolder(list, f);
            QVERIFY(list.pathOptionLocked());
        }
        QCOMPARE(CheckAddFolder(list, folder).check, check);
        // A refused folder is not added, so there is nothing more to compare.
        if (check == AddFolderCheck::AlreadyAdded || check == AddFolderCheck::NotBelowBase) return;
        AddFolder(list, folder);
        // The new folder is appended last, with the path exactly as given and the expected prefix.
        QCOMPARE(list.folders.size(), added.size() + 1);
        QCOMPARE(list.folders.last().path, folder);
        QCOMPARE(list.folders.last().prefix, prefix);
    }

    void baseFolderAndMessages() {
        LinkSearchList rel;
        // The first relative folder draws a question naming it as the base, with a blank line
        // before the path and CR LF after it.
        QCOMPARE(CheckAddFolder(rel, "/srv/Sites").text,
                 "You have the path option set to relative.  This option is used to create links "
                 "to documents on a web server.  These links will work on your computer as long "
                 "as you save the web page in the base directory.  Do you wish to use the "
                 "following directory as the base directory for all links?\r\n\r\n/srv/Sites\r\n");
        // In relative mode the base is stored as given, without a trailing slash, and the base
        // folder's own prefix is empty.
        AddFolder(rel, "/srv/Sites");
        QCOMPARE(rel.base, "/srv/Sites");
        QCOMPARE(rel.folders.first().prefix, "");
        AddFolderStep s = CheckAddFolder(rel, "/srv/SitesOld");
        QCOMPARE(s.title, "Not Allowed");
        // The refusal quotes the base as stored.
        QCOMPARE(s.text, "You have the path option set to relative.  You must choose directories "
                         "that are subdirectories of the base directory /srv/Sites.");
        // Checking the base folder again gives the duplicate message, not another confirmation.
        s = CheckAddFolder(rel, "/srv/Sites");
        QCOMPARE(s.title, "Directory Already Added");
        QCOMPARE(
            s.text,
            "This directory has already been added.  Double-click the directory to select it.");

        LinkSearchList abs;
        abs.pathOption = LinkPathOption::Absolute;
        s = CheckAddFolder(abs, "/srv/Sites");
        QCOMPARE(s.title, "Confirm");
        QCOMPARE(s.text, "The path option is set to absolute.  Links generated with this option "
                         "will only work on your computer. Are you sure you want to use absolute "
                         "paths?");
        // In absolute mode the stored base ends with a slash, and the refusal text quotes it with
        // that slash.
        AddFolder(abs, "/srv/Sites");
        QCOMPARE(abs.base, "/srv/Sites/");
        QVERIFY(CheckAddFolder(abs, "/srv/SitesOld").text.endsWith("base directory /srv/Sites/."));

        LinkSearchList none;
        none.pathOption = LinkPathOption::NoPath;
        // NoPath keeps no base, even after a folder is added.
        AddFolder(none, "/a");
        QVERIFY(none.base.isEmpty());
    }

    void nextRefusal_data() {
        // page is the wizard page, anyKind whether any file kind is checked, folders how many
        // folders were added; text is the refusal, empty when Next may go on.
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("anyKind");
        QTest::addColumn<int>("folders");
        QTest::addColumn<QString>("text");
        // Pages 0 and 3 never refuse; page 1 needs a checked kind and page 2 at least one folder.
        QTest::newRow("welcome") << 0 << false << 0 << "";
        QTest::newRow("no file type")
            << 1 << false << 0 << "You must select at least one file type.";
        QTest::newRow("file type") << 1 << true << 0 << "";
        QTest::newRow("no folder")
            << 2 << true << 0 << "You must first select at least one directory before proceeding.";
        QTest::newRow("folder") << 2 << true << 1 << "";
        QTest::newRow("options") << 3 << true << 1 << "";
    }
    void nextRefusal() {
        QFETCH(int, page);
        QFETCH(bool, anyKind);
        QFETCH(int, folders);
        QFETCH(QString, text);
        QCOMPARE(LinkGenNextRefusal(page, anyKind, folders), text);
    }

    void page_data() {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("number");
        QTest::addColumn<bool>("toc");
        QTest::addColumn<int>("kinds");           // bit n: kind n checked
        QTest::addColumn<QStringList>("folders"); // "path|prefix"
        QTest::addColumn<QStringList>("listing"); // "folder|pattern|name,name"
        QTest::addColumn<QString>("text");

        // One folder with an empty prefix, as a relative base has.
        const QStringList sites{"/srv/Sites|"};
        // The finder answers about.htm before index.htm, and the page keeps that order.
        const QStringList twoPages{"/srv/Sites|*.htm|about.htm,index.htm"};
        // Numbered links form an ordered list of <li> items with no <br>.
        QTest::newRow("relative base, two pages")
            << false << true << false << 1 << sites << twoPages
            << lines({"<ol>", "<li><a href=\"about.htm\">about.htm</a>",
                      "<li><a href=\"index.htm\">index.htm</a>", "</ol>"});
        // Without numbering each link is followed by <br> and no list tags are written.
        QTest::newRow("no numbering") << false << false << false << 1 << sites << twoPages
                                      << lines({"<a href=\"about.htm\">about.htm</a><br>",
                                                "<a href=\"index.htm\">index.htm</a><br>"});
        // Upper case changes tag and attribute names only, not file names or the heading words;
        // the table of contents puts two breaks, the kind name in BIG and a rule before that
        // kind's links, inside the list.
        QTest::newRow("upper case") << true << true << true << 1 << sites << twoPages
                                    << lines({"<OL>", "<BR><BR>", "<BIG>Web Pages</BIG>", "<HR>",
                                              "<LI><A HREF=\"about.htm\">about.htm</A>",
                                              "<LI><A HREF=\"index.htm\">index.htm</A>", "</OL>"});
        // kinds 3 (0b11) checks kinds 0 and 1; no image is listed, so the Images section holds "No
        // images found." in place of links.
        QTest::newRow("table of contents, no images")
            << false << false << true << 3 << sites << twoPages
            << lines({"<br><br>", "<big>Web Pages</big>", "<hr>",
                      "<a href=\"about.htm\">about.htm</a><br>",
                      "<a href=\"index.htm\">index.htm</a><br>", "<br><br>", "<big>Images</big>",
                      "<hr>", "No images found.<br>"});
        // The folder's prefix goes in front of the name in href, while the link text stays the
        // bare name.
        QTest::newRow("absolute paths")
            << false << true << false << 1 << QStringList{"/srv/Sites|file:///srv/Sites/"}
            << QStringList{"/srv/Sites|*.htm|index.htm"}
            << lines(
                   {"<ol>", "<li><a href=\"file:///srv/Sites/index.htm\">index.htm</a>", "</ol>"});
        // The subfolder prefix "my pics/" gives href "my pics/b.htm" with the space left as it is.
        QTest::newRow("prefix of a subfolder")
            << false << false << false << 1 << QStringList{"/s|", "/s/my pics|my pics/"}
            << QStringList{"/s|*.htm|a.htm", "/s/my pics|*.htm|b.htm"}
            << lines(
                   {"<a href=\"a.htm\">a.htm</a><br>", "<a href=\"my pics/b.htm\">b.htm</a><br>"});
        // Unsafe characters of file names cannot close the attribute or change the address.
        QTest::newRow("safe forms")
            << false << true << false << 1 << QStringList{"/s #1|"}
            << QStringList{"/s #1|*.htm|a\"b#c&d.htm,50%?.htm,x<y>.htm,my page.htm"}
            << lines({"<ol>", "<li><a href=\"a%22b%23c&d.htm\">a\"b#c&amp;d.htm</a>",
                      "<li><a href=\"50%25%3F.htm\">50%?.htm</a>",
                      "<li><a href=\"x%3Cy%3E.htm\">x&lt;y&gt;.htm</a>",
                      "<li><a href=\"my page.htm\">my page.htm</a>", "</ol>"});
        // In href '"' becomes %22, '#' %23, '%' %25, '?' %3F, '<' %3C and '>' %3E while '&' and
        // spaces stay; the link text turns '&', '<', '>' into entities. The prefix is escaped the
        // same way, "#b/" giving "%23b/".
        QTest::newRow("prefix escaped too")
            << false << true << false << 1 << QStringList{"/a|", "/a/#b|#b/"}
            << QStringList{"/a/#b|*.htm|c.htm"}
            << lines({"<ol>", "<li><a href=\"%23b/c.htm\">c.htm</a>", "</ol>"});
        // Kinds in their fixed order; within a kind, patterns in list order, then folders.
        QTest::newRow("order of kinds, patterns and folders")
            << false << false << false << 0b11111 << QStringList{"/a|", "/b|b/"}
            << QStringList{"/a|*.mid|s.mid", "/b|*.avi|v.avi", "/a|*.js|j.js",  "/a|*.gif|i.gif",
                           "/a|*.asp|a.asp", "/b|*.htm|b.htm", "/a|*.htm|a.htm"}
            << lines({"<a href=\"a.htm\">a.htm</a><br>", "<a href=\"b/b.htm\">b.htm</a><br>",
                      "<a href=\"a.asp\">a.asp</a><br>", "<a href=\"i.gif\">i.gif</a><br>",
                      "<a href=\"j.js\">j.js</a><br>", "<a href=\"b/v.avi\">v.avi</a><br>",
                      "<a href=\"s.mid\">s.mid</a><br>"});
        // Numbering with nothing found still writes the empty list tags.
        QTest::newRow("nothing found")
            << false << true << false << 1 << sites << QStringList() << lines({"<ol>", "</ol>"});
        // With no kind checked the page is empty, although files are listed and contents were
        // asked for.
        QTest::newRow("nothing checked, nothing numbered")
            << false << false << true << 0 << sites << twoPages << QString();
    }
    void page() {
        QFETCH(bool, upper);
        QFETCH(bool, number);
        QFETCH(bool, toc);
        QFETCH(int, kinds);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, listing);
        QFETCH(QString, text);
        LinkGenOptions o = defaults();
        o.upperCase = upper;
        o.numberLinks = number;
        o.tableOfContents = toc;
        // Bit k of kinds sets checked[k], so 0b11111 checks all five kinds and 1 checks only kind
        // 0.
        for (int k = 0; k < LinkKindCount; ++k)
            o.checked[k] = (kinds >> k) & 1;
        QList<LinkFolder> list;
        for (const QString& f : folders)
            list.append({f.section('|', 0, 0), f.section('|', 1)});
        Listing l;
        for (const QString& e : listing)
            l.insert(e.section('|', 0, 1), e.section('|', 2).split(','));
        QCOMPARE(BuildLinkGenPage(o, list, finderOf(l)).text, text);
    }

    // The found files and their folders, in link order; a file two patterns find
    // ("*.htm" also finds a.html) is linked once; empty patterns find nothing.
    void foundFiles() {
        // Link text is counted below, so the numbered-list form is turned off.
        LinkGenOptions o = defaults();
        o.numberLinks = false;
        // Kind 0 gets a third, empty pattern; the listing answers "/a|" with a file that must not
        // appear.
        o.patterns[0] = QStringList{"*.htm", "*.html", ""};
        // a.html is found in /a by both "*.htm" and "*.html", and is kept once, where it was first
        // found.
        Listing l{{"/a|*.htm", {"a.html", "B.HTM"}},
                  {"/a|*.html", {"a.html"}},
                  {"/b|*.htm", {"c.htm"}},
                  {"/a|", {"everything.txt"}}};
        const LinkGenPage p = BuildLinkGenPage(o, {{"/a", ""}, {"/b", ""}}, finderOf(l));
        // The three are a.html and B.HTM from /a, then c.htm from /b; the second a.html and
        // everything.txt are dropped, and B.HTM is kept as the finder gave it.
        QCOMPARE(p.files.size(), 3);
        QCOMPARE(p.files[0].name, "a.html");
        QCOMPARE(p.files[0].folder, "/a");
        QCOMPARE(p.files[1].name, "B.HTM");
        QCOMPARE(p.files[2].name, "c.htm");
        QCOMPARE(p.files[2].folder, "/b");
        // Each found file gives exactly one link.
        QCOMPARE(p.text.count("<a href="), 3);
    }
};

// Builds a main that runs every slot with a QCoreApplication; the .moc include supplies the
// meta-object code for the class declared in this source file.
QTEST_GUILESS_MAIN(TstLinkGenEngine)
#include "tst_linkgenengine.moc"
