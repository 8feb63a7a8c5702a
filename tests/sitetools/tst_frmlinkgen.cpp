// The link generator wizard walked page by page on a temporary folder tree: the
// refusals and questions, the files found, the work file, and Finish into a new or the
// current document with its colours.
#include "core/engine/appglobals.h"
#include "core/engine/settingsstore.h"
#include "editor/editorfixture.h"
#include "sitetools/frmlinkgen.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

using namespace tf;
using namespace tf::test;

namespace {
// Walks the five-page link generator wizard with real clicks over a folder tree built once in
// initTestCase: a site folder with web pages and other files, a pics folder below it and a sibling
// folder outside it. Each test gets a new fixture and wizard, and cleanup deletes the wizard's
// work file so a leftover from one test cannot satisfy another. Questions are answered by queueing
// message answers just before the click that asks, then the recorded messages, found files, work
// file and final document text and colours are compared.
constexpr quint32 LinkColor = 16744576; // default TagLinkColor
constexpr quint32 ParColor = 65408;     // default TagParColor
// Line breaks are expected as carriage return plus line feed in both the work file and the
// inserted text.
const QString NL = "\r\n";

// Creates the parent folders and an empty file; opening it write-only is enough to create it, and
// it closes when f goes out of scope.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write a test file");
}
} // namespace

class TstFrmLinkGen : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> f;
    std::unique_ptr<frmLinkGen> dlg;
    // Deleted with its contents when the test object is destroyed; site, pics and other are built
    // from its path once.
    QTemporaryDir tree;
    QString site, pics, other;

    // Check and option boxes take clicks on their mark and caption only.
    void click(QAbstractButton* b) {
        const bool box = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, box ? QPoint(6, b->height() / 2) : QPoint());
    }
    void next() { click(dlg->btnNext); }
    // Adds a folder through the tree and the arrow button, answering its question.
    void add(const QString& folder, int answer = Msg::Yes) {
        // The folder is chosen in the tree and read back first, so a selection that did not take
        // fails here rather than at the add; unused answers are cleared so they cannot answer a
        // later question.
        dlg->SelectFolder(folder);
        QCOMPARE(dlg->SelectedFolder(), folder);
        f->env.msgAnswers.push_back(answer);
        click(dlg->btnAddDir);
        f->env.msgAnswers.clear();
    }
    // Web pages only, the site folder with the given path option, to page 3.
    void toOptions(int pathOption = 2) {
        // Two Nexts pass the first two pages with the default file types; the path option is
        // chosen before the site folder is added, because adding the base disables the option
        // buttons.
        next();
        next();
        click(dlg->optPath[pathOption]);
        add(site);
        next();
        QCOMPARE(dlg->Page(), 3);
    }
    QString workFile() const { return frmLinkGen::WorkFilePath(); }

  private Q_SLOTS:
    void initTestCase() {
        site = tree.path() + "/site";
        pics = site + "/pics";
        other = tree.path() + "/siteOld";
        // The names mix .htm, .html and capitals, plus one holding a quote, a hash, an ampersand
        // and a space to exercise escaping; the .txt and .js files must not be listed.
        for (const char* name :
             {"index.htm", "about.html", "B.HTM", "q\"u#o&te 1.htm", "notes.txt", "main.js"})
            touch(site + "/" + QString::fromUtf8(name));
        touch(pics + "/a.gif");
        touch(pics + "/b.jpeg");
        touch(pics + "/c.png");
        touch(other + "/x.htm");
    }
    void init() {
        f = std::make_unique<EditorFixture>();
        dlg = std::make_unique<frmLinkGen>(f->main.get());
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    }
    void cleanup() {
        dlg.reset();
        f.reset();
        QFile::remove(workFile());
    }

    void walkThePagesAndFinishIntoANewDocument() {
        QCOMPARE(dlg->windowTitle(), "Link Generator Wizard (1 of 5)");
        QVERIFY(!dlg->btnBack->isEnabled());
        QVERIFY(!dlg->btnFinish->isEnabled());
        QVERIFY(dlg->btnNext->isDefault());
        // Page 1 starts with the home folder selected.
        QCOMPARE(dlg->SelectedFolder(), QDir::homePath());

        next();
        QCOMPARE(dlg->windowTitle(), "Link Generator Wizard (2 of 5)");
        QVERIFY(dlg->btnBack->isEnabled());
        // Web pages start ticked, so this click leaves no type; Page() counts from 0, so 1 means
        // Next stayed on the second page.
        click(dlg->chkWebpages); // nothing ticked
        next();
        QCOMPARE(dlg->Page(), 1);
        QCOMPARE(f->env.lastMessage(), "You must select at least one file type.");
        QCOMPARE(f->env.messages.last().title, "Missing Data");
        click(dlg->chkWebpages);
        click(dlg->chkImages);
        next();
        QCOMPARE(dlg->windowTitle(), "Link Generator Wizard (3 of 5)");

        next(); // no folder yet
        QCOMPARE(dlg->Page(), 2);
        QCOMPARE(f->env.lastMessage(),
                 "You must first select at least one directory before proceeding.");

        // Answering No to the base question adds nothing and leaves the path options enabled.
        add(site, Msg::No); // not the base after all
        QCOMPARE(dlg->List1->count(), 0);
        QVERIFY(dlg->optPath[0]->isEnabled());
        add(site);
        QCOMPARE(f->env.messages.last().title, "Confirm");
        // The Confirm text ends with the folder on its own line after a blank line.
        QVERIFY(f->env.lastMessage().endsWith(NL + NL + site + NL));
        QCOMPARE(dlg->List1->count(), 1);
        QVERIFY(!dlg->optPath[0]->isEnabled());
        QVERIFY(!dlg->optPath[1]->isEnabled());
        QVERIFY(dlg->optPath[2]->isChecked());
        QVERIFY(!dlg->lblPathInfo->isEnabled());
        add(site);
        QCOMPARE(f->env.messages.last().title, "Directory Already Added");
        // With relative paths siteOld is refused: its name starts like the base's, but it is not
        // below it.
        add(other);
        QCOMPARE(f->env.messages.last().title, "Not Allowed");
        QCOMPARE(f->env.lastMessage(), "You have the path option set to relative.  You must "
                                       "choose directories that are subdirectories of the base "
                                       "directory " +
                                           site + ".");
        const int shown = int(f->env.messages.size());
        // pics lies below the base, so no question is asked and its prefix relative to the base is
        // pics/.
        add(pics); // below the base: no question
        QCOMPARE(f->env.messages.size(), shown);
        QCOMPARE(dlg->List1->count(), 2);
        QCOMPARE(dlg->SearchList().folders[1].prefix, "pics/");

        next();
        QCOMPARE(dlg->windowTitle(), "Link Generator Wizard (4 of 5)");
        click(dlg->optDestination[0]); // new file
        next();
        QCOMPARE(dlg->windowTitle(), "Link Generator Wizard (5 of 5)");
        QVERIFY(!dlg->btnNext->isEnabled());
        QVERIFY(dlg->btnFinish->isEnabled());
        QVERIFY(dlg->btnFinish->isDefault());

        // Web pages ("*.htm" also finds .html and capitals), then images (.jpeg too).
        QStringList names;
        for (int i = 0; i < dlg->ListFiles->count(); ++i)
            names << dlg->ListFiles->item(i)->text();
        // Within each type the expected order ignores case: about, B, index, then the name with
        // the quote.
        QCOMPARE(names, QStringList({"about.html", "B.HTM", "index.htm", "q\"u#o&te 1.htm", "a.gif",
                                     "b.jpeg", "c.png"}));
        QCOMPARE(dlg->lblTotalFiles->text(), "Total Files: 7");
        QCOMPARE(dlg->ListFiles->currentRow(), 0);
        QCOMPARE(dlg->lblFromDir->text(), QDir::toNativeSeparators(site));
        dlg->ListFiles->setCurrentRow(5);
        QCOMPARE(dlg->lblFromDir->text(), QDir::toNativeSeparators(pics));

        // In the href the quote becomes %22 and the hash %23 while the ampersand stays; in the
        // link text the ampersand becomes &amp; while the quote stays. Files from pics get the
        // pics/ prefix.
        const QString expected =
            "<ol>" + NL + "<li><a href=\"about.html\">about.html</a>" + NL +
            "<li><a href=\"B.HTM\">B.HTM</a>" + NL + "<li><a href=\"index.htm\">index.htm</a>" +
            NL + "<li><a href=\"q%22u%23o&te 1.htm\">q\"u#o&amp;te 1.htm</a>" + NL +
            "<li><a href=\"pics/a.gif\">a.gif</a>" + NL + "<li><a href=\"pics/b.jpeg\">b.jpeg</a>" +
            NL + "<li><a href=\"pics/c.png\">c.png</a>" + NL + "</ol>" + NL;
        // The work file is already written on reaching page 5, before Finish is pressed.
        QFile work(workFile());
        QVERIFY(work.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(work.readAll()), expected);
        work.close();

        // Back keeps Finish usable; Next comes back to the last page.
        click(dlg->btnBack);
        QCOMPARE(dlg->Page(), 3);
        QVERIFY(dlg->btnFinish->isEnabled());
        QVERIFY(dlg->btnNext->isEnabled());
        next();
        QCOMPARE(dlg->Page(), 4);

        // Finish with the new-file destination opens exactly one document holding the work file's
        // text, leaves the current one alone and deletes the work file.
        const int open = OpenDocumentCount;
        f->setText("first");
        click(dlg->btnFinish);
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QCOMPARE(OpenDocumentCount, open + 1);
        TxtFile* ed = ActiveEditor();
        QVERIFY(ed && ed != f->ed);
        QCOMPARE(ed->Text(), expected);
        QCOMPARE(f->ed->Text(), "first");
        QVERIFY(!QFile::exists(workFile()));
        // The list tags take Other and the anchor takes LinkColor.
        QCOMPARE(ed->CharColor(0), Other); // <ol>
        QCOMPARE(ed->CharColor(int(expected.indexOf("<a "))), LinkColor);
        QCOMPARE(ed->CharColor(int(expected.lastIndexOf("</ol>"))), Other);

        // Every link leads to its file, seen from the base folder.
        const QRegularExpression href("href=\"([^\"]*)\"");
        int links = 0;
        for (auto m = href.globalMatch(ed->Text()); m.hasNext(); ++links) {
            const QString target = QUrl::fromPercentEncoding(m.next().captured(1).toUtf8());
            QVERIFY2(QFileInfo::exists(site + "/" + target), qPrintable(target));
        }
        QCOMPARE(links, 7);
    }

    void cancelLeavesNothing() {
        // Reaching the last page writes the work file; Cancel then deletes it and inserts nothing.
        toOptions();
        next();
        QVERIFY(QFile::exists(workFile()));
        f->setText("keep");
        click(dlg->btnCancel);
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
        QCOMPARE(f->ed->Text(), "keep");
        QVERIFY(!QFile::exists(workFile()));
    }

    // Into the current document at the caret, without numbering: each link ends in a
    // line break and the colours run to the last tag.
    void finishIntoCurrentDocument() {
        // With both boxes clicked the output has no list tags: a Web Pages heading block, then
        // each link followed by <br>.
        toOptions();
        click(dlg->chkNumberLinks);
        click(dlg->chkTableContents);
        next();
        // The caret is placed after A, so the links are inserted between A and B.
        f->setText("AB", 1);
        click(dlg->btnFinish);
        const QString links = "<br><br>" + NL + "<big>Web Pages</big>" + NL + "<hr>" + NL +
                              "<a href=\"about.html\">about.html</a><br>" + NL +
                              "<a href=\"B.HTM\">B.HTM</a><br>" + NL +
                              "<a href=\"index.htm\">index.htm</a><br>" + NL +
                              "<a href=\"q%22u%23o&te 1.htm\">q\"u#o&amp;te 1.htm</a><br>" + NL;
        QCOMPARE(f->ed->Text(), "A" + links + "B");
        QCOMPARE(f->ed->CharColor(1), ParColor);
        // lastBr is the position of the final <br> in the document, 1 for the leading A plus its
        // place in links; the four characters before it are </a>, and the last character, B, stays
        // Plain.
        const int lastBr = 1 + int(links.lastIndexOf("<br>"));
        QCOMPARE(f->ed->CharColor(lastBr), ParColor);
        QCOMPARE(f->ed->CharColor(lastBr - 4), LinkColor); // "</a>"
        QCOMPARE(f->ed->CharColor(int(f->ed->Text().size()) - 1), Plain);
    }

    void absolutePaths() {
        WriteSetting("Options", "TagsUpperCase", "1");
        toOptions(1);
        QCOMPARE(f->env.lastMessage(),
                 "The path option is set to absolute.  Links generated with this option will "
                 "only work on your computer. Are you sure you want to use absolute paths?");
        next();
        f->setText("");
        click(dlg->btnFinish);
        const QString text = f->ed->Text();
        QVERIFY(text.startsWith("<OL>" + NL + "<LI><A HREF=\"file://" + site + "/about.html\">"));
        QVERIFY(text.contains("file:///")); // three slashes before the Linux path
        QVERIFY(text.endsWith("</OL>" + NL));
    }

    // "New file" at the document limit: the limit message, nothing inserted anywhere,
    // no work file left.
    void newFileAtTheLimit() {
        toOptions();
        click(dlg->optDestination[0]);
        next();
        f->setText("keep");
        const int open = OpenDocumentCount;
        // The counter is raised to the maximum only around the Finish click and put back at once,
        // so later checks and tests see the true count.
        OpenDocumentCount = MaxOpenDocuments; // as if the limit were reached
        click(dlg->btnFinish);
        OpenDocumentCount = open;
        QCOMPARE(f->env.lastMessage(), "Please limit yourself to 50 open documents.");
        QCOMPARE(f->ed->Text(), "keep");
        QVERIFY(!QFile::exists(workFile()));
    }

    // A folder that cannot be read contributes no files (with a message naming it);
    // a work file that cannot be written is kept in memory.
    void unreadableFolderAndWorkFile() {
        // gone holds one page and an empty sub folder; both are added under the first path option,
        // then sub is deleted so reading it fails when the files are gathered. TempFolder is
        // pointed below a plain file, where no folder can be made, and restored after Finish.
        QTemporaryDir scratch;
        const QString gone = scratch.path() + "/gone";
        QDir().mkpath(gone + "/sub");
        touch(gone + "/a.htm");
        next();
        next();
        click(dlg->optPath[0]);
        add(gone);
        add(gone + "/sub");
        QDir(gone + "/sub").removeRecursively();
        const QString temp = TempFolder;
        touch(scratch.path() + "/file");
        TempFolder = scratch.path() + "/file/temp"; // below a file: cannot be made
        next();
        next();
        QCOMPARE(dlg->Page(), 4);
        // Only a.htm is found, the message names the deleted folder, and Finish still inserts the
        // list although no work file could be written.
        QCOMPARE(dlg->ListFiles->count(), 1);
        QVERIFY(f->env.lastMessage().contains(QDir::toNativeSeparators(gone + "/sub")));
        f->setText("");
        click(dlg->btnFinish);
        TempFolder = temp;
        QCOMPARE(f->ed->Text(),
                 "<ol>" + NL + "<li><a href=\"a.htm\">a.htm</a>" + NL + "</ol>" + NL);
    }
};

QTEST_MAIN(TstFrmLinkGen)
#include "tst_frmlinkgen.moc"
