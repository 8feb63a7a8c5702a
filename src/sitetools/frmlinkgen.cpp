/*
 * A five-page modal wizard that gathers the file kinds, the folders to search with a path option,
 * and the link style, then builds an HTML page of links and inserts it into a new or the current
 * document. The pages sit in a stacked widget whose index is m_page, and next and back move
 * through it, asking LinkGenNextRefusal whether the current page may be left. Folders pass through
 * m_search, whose path option is read from the radio buttons until it locks, and the radio buttons
 * are disabled once a folder has been added. Reaching the last page runs generate, which builds
 * the page, writes it to a work file in the temp folder and lists the linked files. finish
 * rebuilds the page, inserts and colours it and deletes the work file; reject also deletes it.
 */
#include "sitetools/frmlinkgen.h"
#include "sitetools/registration.h"

#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/appglobals.h"
#include "core/engine/filepatterns.h"
#include "core/engine/programfiles.h"
#include "core/engine/registry.h"
#include "core/fileerror.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "core/toolwindow.h"
#include "editor/coloring.h"
#include "editor/documents.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace tf {
namespace {

// Word-wrapped, top-left aligned label for the wizard's prose, so long paragraphs wrap to the page
// width instead of widening the dialog.
QLabel* text(const QString& s) {
    auto* l = new QLabel(s);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// Built on text(), so bold headings wrap the same way.
QLabel* boldText(const QString& s) {
    QLabel* l = text(s);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A group box with a bold title; its children inherit that font unless plainFont is applied to
// them.
QGroupBox* boldFrame(const QString& title) {
    auto* g = new QGroupBox(title);
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    return g;
}

// Keeps the children of a bold frame in the normal font.
void plainFont(QWidget* w) {
    QFont f = w->font();
    f.setBold(false);
    w->setFont(f);
}

// The extension list of a kind, as the options hold it (defaults when absent).
QString kindPatterns(LinkKind kind) {
    switch (kind) {
    case LinkKind::WebPages:
        return ExtWebPagesValue();
    case LinkKind::Images:
        return ExtImagesValue();
    case LinkKind::Scripts:
        return ExtScriptsValue();
    case LinkKind::Videos:
        return ExtVideosValue();
    case LinkKind::Sounds:
        return ExtSoundsValue();
    }
    // Reached only for a value outside the cases listed, since the switch has no default.
    return QString();
}

// Every pattern of the list once (ignoring case), at most the first ten. Files two
// patterns find ("*.htm" and "*.html") are linked once by the page builder, so
// "*.jpeg" and "*.tif" are searched too instead of being taken for repeats.
QStringList searchPatterns(LinkKind kind) {
    QStringList out;
    for (const QString& p : SplitPatterns(kindPatterns(kind))) {
        // The repeat test comes before the size check, so skipped repeats never count toward the
        // limit; e.g. "*.htm", "*.HTM", "*.html" give "*.htm" and "*.html".
        if (out.contains(p, Qt::CaseInsensitive)) continue;
        // Checked before appending, so the list stops at MaxListingPatterns entries.
        if (out.size() == MaxListingPatterns) break;
        out << p;
    }
    return out;
}

} // namespace

// Pages are added in order, so a stack index equals the page number that showPage and next use.
frmLinkGen::frmLinkGen(QWidget* parent) : QDialog(parent) {
    setObjectName("frmLinkGen");
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    picLink = new QStackedWidget;
    picLink->setObjectName("picLink");
    picLink->addWidget(makePage0());
    picLink->addWidget(makePage1());
    picLink->addWidget(makePage2());
    picLink->addWidget(makePage3());
    picLink->addWidget(makePage4());

    btnCancel = new QPushButton("Cancel");
    btnCancel->setObjectName("btnCancel");
    btnBack = new QPushButton("<< Back");
    btnBack->setObjectName("btnBack");
    btnNext = new QPushButton("Next >>");
    btnNext->setObjectName("btnNext");
    btnFinish = new QPushButton("Finish");
    btnFinish->setObjectName("btnFinish");
    // With auto-default off, Enter goes to the one explicit default button (Next, later Finish)
    // and not to whichever button has focus.
    for (QPushButton* b : {btnCancel, btnBack, btnNext, btnFinish})
        b->setAutoDefault(false);
    btnNext->setDefault(true);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addSpacing(12);
    buttons->addWidget(btnBack);
    buttons->addWidget(btnNext);
    buttons->addSpacing(12);
    buttons->addWidget(btnFinish);
    auto* top = new QVBoxLayout(this);
    top->addWidget(picLink, 1);
    top->addWidget(line);
    top->addLayout(buttons);
    resize(640, 540);

    // Cancel goes through the reject override, so the work file is removed there too.
    connect(btnCancel, &QPushButton::clicked, this, &frmLinkGen::reject);
    connect(btnBack, &QPushButton::clicked, this, [this] { back(); });
    connect(btnNext, &QPushButton::clicked, this, [this] { next(); });
    connect(btnFinish, &QPushButton::clicked, this, [this] { finish(); });

    // Opening: the tree from the root with the home folder current, page 0.
    SelectFolder(QDir::homePath());
    // Back stays off on the first page, and Finish stays off until next reaches the last page.
    btnBack->setEnabled(false);
    btnFinish->setEnabled(false);
    showPage(0);
    // Centres the dialog over the parent's frame by shifting its top left so both centre points
    // coincide.
    if (parent) {
        const QRect p = parent->frameGeometry();
        move(p.center() - rect().center());
    }
}

QWidget* frmLinkGen::makePage0() {
    auto* page = new QWidget;
    auto* heading = new QLabel("Link Generator Wizard");
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.8);
    heading->setFont(f);
    auto* v = new QVBoxLayout(page);
    v->addWidget(heading);
    v->addSpacing(12);
    v->addWidget(text(
        "The Link Generator Wizard searches your computer for certain types of files and then "
        "creates hypertext links to these files.  It is especially useful for creating a links "
        "page or a table of contents for your site, as it saves you from manually creating each "
        "individual link.  Simply tell the Wizard what types of files to look for, where to "
        "look for these files, and how you want the links generated."));
    v->addStretch();
    return page;
}

QWidget* frmLinkGen::makePage1() {
    auto* page = new QWidget;
    auto* types = boldFrame("File types");
    chkWebpages = new QCheckBox("web pages");
    chkWebpages->setObjectName("chkWebpages");
    // Web pages start checked, so page 1 can be left without any change.
    chkWebpages->setChecked(true);
    chkVideos = new QCheckBox("videos");
    chkVideos->setObjectName("chkVideos");
    chkScripts = new QCheckBox("scripts");
    chkScripts->setObjectName("chkScripts");
    chkImages = new QCheckBox("images");
    chkImages->setObjectName("chkImages");
    chkSounds = new QCheckBox("sounds");
    chkSounds->setObjectName("chkSounds");
    auto* g = new QGridLayout(types);
    g->addWidget(chkWebpages, 0, 0);
    g->addWidget(chkVideos, 0, 1);
    g->addWidget(chkScripts, 1, 0);
    g->addWidget(chkImages, 1, 1);
    g->addWidget(chkSounds, 2, 0);
    for (QCheckBox* c : {chkWebpages, chkVideos, chkScripts, chkImages, chkSounds}) {
        c->setProperty("tfTag", "type");
        plainFont(c);
    }
    auto* v = new QVBoxLayout(page);
    v->addWidget(text("First select the types of files you want to link to."));
    v->addWidget(types);
    v->addWidget(text("  You can specify the extensions that correspond to these file types.  "
                      "From the Tools menu, select Options, then enter your desired settings on "
                      "the Files tab."));
    v->addStretch();
    return page;
}

QWidget* frmLinkGen::makePage2() {
    auto* page = new QWidget;

    // Parented to the dialog so it is deleted with it; only directories and drives are listed, and
    // read-only keeps the tree from renaming or deleting folders.
    DirModel = new QFileSystemModel(this);
    DirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    DirModel->setReadOnly(true);
    DirModel->setRootPath(QDir::rootPath());
    Dir1 = new QTreeView;
    Dir1->setObjectName("Dir1");
    Dir1->setModel(DirModel);
    Dir1->setRootIndex(DirModel->index(QDir::rootPath()));
    Dir1->setHeaderHidden(true);
    // Column 0 holds the name; the other model columns are hidden so the tree shows folder names
    // only.
    for (int c = 1; c < DirModel->columnCount(); ++c)
        Dir1->hideColumn(c);
    Dir1->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* available = new QGroupBox("Available Directories");
    auto* av = new QVBoxLayout(available);
    av->addWidget(Dir1);

    btnAddDir = new QPushButton("-->");
    btnAddDir->setObjectName("btnAddDir");
    btnAddDir->setToolTip("add directory to search list");
    btnAddDir->setAutoDefault(false);
    // Just wide enough for the arrow text plus 24 pixels of padding.
    btnAddDir->setFixedWidth(btnAddDir->fontMetrics().horizontalAdvance("-->") + 24);
    connect(btnAddDir, &QPushButton::clicked, this, [this] { AddSelectedFolder(); });

    List1 = new QListWidget;
    List1->setObjectName("List1");
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(boldText("Directories to search"));
    listColumn->addWidget(List1, 1);
    listColumn->addWidget(text("Subdirectories are not searched unless specifically selected."));

    auto* folders = new QHBoxLayout;
    folders->addWidget(available, 3);
    folders->addWidget(btnAddDir, 0, Qt::AlignVCenter);
    folders->addLayout(listColumn, 2);

    auto* paths = new QGroupBox("Paths to linked documents");
    // The index order 0, 1, 2 matches the order AddSelectedFolder tests: no path, absolute,
    // relative.
    optPath[0] = new QRadioButton("do not include a path (i.e. index.html)");
    optPath[1] = new QRadioButton("use absolute path (i.e C:\\Sites\\Site3\\index.html)");
    optPath[2] = new QRadioButton("use relative path (i.e. Sites/Site3/index.html)");
    optPath[2]->setChecked(true);
    lblPathInfo = new QLabel("(first directory chosen will be the base directory)");
    lblPathInfo->setObjectName("lblPathInfo");
    auto* pv = new QVBoxLayout(paths);
    for (int i = 0; i < 3; ++i) {
        optPath[i]->setObjectName(QString("optPath%1").arg(i));
        pv->addWidget(optPath[i]);
    }
    pv->addWidget(lblPathInfo);

    auto* v = new QVBoxLayout(page);
    v->addWidget(text("Choose the directories where you want the Link Generator Wizard to search "
                      "for the types of files you specified.  Double-click an available "
                      "directory to select it.  Then click the right-arrow to add it to the "
                      "search list."));
    v->addLayout(folders, 1);
    v->addWidget(paths);
    return page;
}

QWidget* frmLinkGen::makePage3() {
    auto* page = new QWidget;
    auto* dest = new QGroupBox("Insert links in");
    optDestination[0] = new QRadioButton("new file");
    optDestination[1] = new QRadioButton("current document");
    optDestination[1]->setChecked(true);
    auto* dv = new QVBoxLayout(dest);
    for (int i = 0; i < 2; ++i) {
        optDestination[i]->setObjectName(QString("optDestination%1").arg(i));
        dv->addWidget(optDestination[i]);
    }
    auto* style = new QGroupBox("Style");
    chkTableContents = new QCheckBox("generate table of contents");
    chkTableContents->setObjectName("chkTableContents");
    chkNumberLinks = new QCheckBox("number the links");
    chkNumberLinks->setObjectName("chkNumberLinks");
    // Numbered links are on by default; finish colours the inserted text differently depending on
    // this box.
    chkNumberLinks->setChecked(true);
    auto* sv = new QVBoxLayout(style);
    sv->addWidget(chkTableContents);
    sv->addWidget(chkNumberLinks);
    auto* v = new QVBoxLayout(page);
    v->addWidget(text("Specify desired link generation options."));
    v->addWidget(dest);
    v->addWidget(style);
    v->addStretch();
    return page;
}

QWidget* frmLinkGen::makePage4() {
    auto* page = new QWidget;
    ListFiles = new QListWidget;
    ListFiles->setObjectName("ListFiles");
    lblFromDir = new QLabel;
    lblFromDir->setObjectName("lblFromDir");
    lblFromDir->setFrameShape(QFrame::StyledPanel);
    lblFromDir->setFrameShadow(QFrame::Sunken);
    lblFromDir->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblFromDir->setMinimumHeight(lblFromDir->fontMetrics().height() + 8);
    lblTotalFiles = new QLabel("Total files:");
    lblTotalFiles->setObjectName("lblTotalFiles");
    // Both signals are used so that clicking the row that is already current still refreshes the
    // folder label.
    connect(ListFiles, &QListWidget::currentRowChanged, this, [this] { showFromDir(); });
    connect(ListFiles, &QListWidget::itemClicked, this, [this] { showFromDir(); });
    auto* v = new QVBoxLayout(page);
    v->addWidget(text("The Link Generator Wizard has all the information it needs.  Click the "
                      "Finish button to create the links."));
    v->addWidget(text("Links will be created for the below files."));
    v->addWidget(new QLabel("File:"));
    v->addWidget(ListFiles, 1);
    v->addWidget(new QLabel("From directory:"));
    v->addWidget(lblFromDir);
    v->addWidget(lblTotalFiles);
    return page;
}

// One fixed file name in TempFolder: generate writes it, finish and reject delete it.
QString frmLinkGen::WorkFilePath() {
    return QDir(TempFolder).filePath("linkgen.htm");
}

// Keeps m_page, the visible page and the title in step; page index 2 shows as "3 of" the page
// count.
void frmLinkGen::showPage(int page) {
    m_page = page;
    picLink->setCurrentIndex(page);
    setWindowTitle(QString("Link Generator Wizard (%1 of %2)").arg(page + 1).arg(PageCount));
}

// Finish is switched off first and comes back only when the last page is reached.
void frmLinkGen::next() {
    btnBack->setEnabled(true);
    btnFinish->setEnabled(false);
    const bool anyKind = chkWebpages->isChecked() || chkVideos->isChecked() ||
                         chkScripts->isChecked() || chkImages->isChecked() ||
                         chkSounds->isChecked();
    // A non-empty refusal text (for example no kind checked, or no folder added) keeps the wizard
    // on the current page.
    const QString refusal = LinkGenNextRefusal(m_page, anyKind, int(m_search.folders.size()));
    if (!refusal.isEmpty()) {
        MsgBox(refusal, Msg::OKOnly | Msg::Exclamation, "Missing Data");
        return;
    }
    // Guards against stepping past the last page.
    if (m_page + 1 >= PageCount) return;
    showPage(m_page + 1);
    if (m_page == PageCount - 1) {
        btnNext->setEnabled(false);
        // Passing true reports unreadable folders here, once; finish rebuilds with reporting off
        // so the messages are not repeated.
        generate(true);
        // Selecting row 0 fires currentRowChanged, so the folder label shows the first file's
        // directory straight away.
        if (ListFiles->count() > 0) ListFiles->setCurrentRow(0);
        btnFinish->setEnabled(true);
        btnFinish->setDefault(true);
        btnFinish->setFocus();
    }
}

// Next is re-enabled because reaching the last page disabled it.
void frmLinkGen::back() {
    btnNext->setEnabled(true);
    if (m_page == 0) return;
    showPage(m_page - 1);
    btnNext->setDefault(true); // Enter goes on with Next again
    if (m_page == 0) btnBack->setEnabled(false);
}

QString frmLinkGen::SelectedFolder() const {
    const QModelIndex i = Dir1->currentIndex();
    return i.isValid() ? DirModel->filePath(i) : QString();
}

// cleanPath normalises separators and trailing slashes; a path the model does not know gives an
// invalid index, and the current selection is left as it was.
void frmLinkGen::SelectFolder(const QString& path) {
    const QModelIndex i = DirModel->index(QDir::cleanPath(path));
    if (!i.isValid()) return;
    Dir1->setCurrentIndex(i);
    Dir1->scrollTo(i);
}

void frmLinkGen::AddSelectedFolder() {
    const QString folder = SelectedFolder();
    if (folder.isEmpty()) return;
    // Once the option is locked, every later folder keeps the path option that was in force for
    // the first one, whatever the radio buttons show.
    if (!m_search.pathOptionLocked()) {
        m_search.pathOption = optPath[0]->isChecked()   ? LinkPathOption::NoPath
                              : optPath[1]->isChecked() ? LinkPathOption::Absolute
                                                        : LinkPathOption::Relative;
    }
    // CheckAddFolder decides the outcome: a repeat or a folder outside the base stops with a
    // message, a confirm case asks Yes/No and only Yes goes on to add.
    const AddFolderStep step = CheckAddFolder(m_search, folder);
    switch (step.check) {
    case AddFolderCheck::AlreadyAdded:
        MsgBox(step.text, Msg::OKOnly | Msg::Information, step.title);
        return;
    case AddFolderCheck::NotBelowBase:
        MsgBox(step.text, Msg::OKOnly | Msg::Exclamation, step.title);
        return;
    case AddFolderCheck::ConfirmRelative:
    case AddFolderCheck::ConfirmAbsolute:
        if (MsgBox(step.text, Msg::YesNo | Msg::Question, step.title) != Msg::Yes) return;
        break;
    case AddFolderCheck::Add:
        break;
    }
    AddFolder(m_search, folder);
    List1->addItem(QDir::toNativeSeparators(folder));
    // The chosen option stays enabled and visible while the others are greyed, so it cannot be
    // changed after the first folder.
    for (QRadioButton* o : optPath)
        if (!o->isChecked()) o->setEnabled(false);
    lblPathInfo->setEnabled(false);
}

void frmLinkGen::generate(bool reportFolders) {
    LinkGenOptions o;
    o.upperCase = RefreshTagsUpperCase();
    o.numberLinks = chkNumberLinks->isChecked();
    o.tableOfContents = chkTableContents->isChecked();
    // Indexed by int(kind.kind), so this order (web pages, images, scripts, videos, sounds) must
    // follow the LinkKind values, not the checkbox layout.
    const QCheckBox* boxes[LinkKindCount] = {chkWebpages, chkImages, chkScripts, chkVideos,
                                             chkSounds};
    for (const LinkKindInfo& kind : LinkKinds()) {
        const int k = int(kind.kind);
        o.checked[k] = boxes[k]->isChecked();
        if (o.checked[k]) o.patterns[k] = searchPatterns(kind.kind);
    }

    // Each folder is read once; one that cannot be read contributes no files.
    QHash<QString, FileListing> listings;
    // Each folder is listed in full with "*" on first use and cached; every pattern then filters
    // the cached names, so a folder searched for five patterns is read only once and a read error
    // is shown only on that first read.
    const auto find = [&](const QString& folder, const QString& pattern) {
        auto it = listings.find(folder);
        if (it == listings.end()) {
            it = listings.insert(folder, ListMatchingFiles(folder, {"*"}));
            if (!it->ok && reportFolders) ShowFileError(folder, FileAction::ReadFolder, it->error);
        }
        QStringList names;
        for (const QString& name : it->names)
            if (MatchesFilePattern(name, pattern)) names << name;
        return names;
    };
    m_generated = BuildLinkGenPage(o, m_search.folders, find);

    // The work file; when it cannot be written the page is kept in memory only.
    QString error;
    const QString path = WorkFilePath();
    // Set to the work file's path even when the file cannot be written.
    LastFilePath = path;
    if (EnsureTempFolder(&error)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            m_workFileWritten = file.write(m_generated.text.toUtf8()) >= 0;
    }

    ListFiles->clear();
    m_ListDir.clear();
    // m_ListDir is kept parallel to the ListFiles rows, and showFromDir looks up the folder by row
    // number.
    for (const LinkGenFile& f : m_generated.files) {
        ListFiles->addItem(f.name);
        m_ListDir << QDir::toNativeSeparators(f.folder);
    }
    lblFromDir->clear();
    lblTotalFiles->setText("Total Files: " + QString::number(ListFiles->count()));
}

void frmLinkGen::showFromDir() {
    const int row = ListFiles->currentRow();
    // A row of -1 (nothing selected) or one outside m_ListDir clears the label.
    lblFromDir->setText(row >= 0 && row < m_ListDir.size() ? m_ListDir[row] : QString());
}

void frmLinkGen::finish() {
    // The dialog is hidden before inserting, and the page is rebuilt from the current settings
    // with folder errors silenced.
    hide();
    generate(false);
    const QString& html = m_generated.text;

    TxtFile* ed = nullptr;
    int start = 0;
    // For a new file start stays 0, the top of the empty document; for the current document it is
    // the caret position recorded before the insertion.
    if (optDestination[0]->isChecked()) {
        // At the document limit NewDocument shows its message: nothing is inserted.
        if (NewDocument()) ed = ActiveEditor();
        if (ed) ed->setFocus();
    } else {
        ed = InsertionTarget();
        start = RecordCaret();
    }
    if (ed) {
        // Position just past the last '<': for "<a>x</a>" lastIndexOf gives 4, so lastLt is 5;
        // with no '<' lastIndexOf returns -1 and lastLt is 0, which skips the colouring below.
        const int lastLt = int(html.lastIndexOf('<')) + 1; // 1-based, 0: none
        // Grouping the insertion lets a single undo remove the whole generated page.
        ed->beginUndoAction();
        InsertAtCaret(html);
        ed->endUndoAction();
        // Numbered output is coloured from start through its closing "</ol>"; otherwise the span
        // runs from start for lastLt characters.
        if (ColorInsertedTagsOn()) {
            if (chkNumberLinks->isChecked())
                ColorizeInserted(start, "</ol>", false);
            else if (lastLt > 0)
                ColorizeSpan(start, start + lastLt, false);
        }
        ed->setFocus();
    }
    // The flag is reset so a later cancel or finish does not try to delete the file again.
    if (m_workFileWritten) QFile::remove(WorkFilePath());
    m_workFileWritten = false;
    // Repaints the main frame after the editor has changed.
    if (QWidget* frame = DialogParent()) frame->update();
    accept();
}

void frmLinkGen::reject() {
    // Nothing is written; a work file made for the last page goes too.
    if (m_workFileWritten) QFile::remove(WorkFilePath());
    QDialog::reject();
}

// The factory creates the wizard parented to the dialog parent, which the constructor then centres
// over.
void ShowLinkGenerator() {
    ToolWindow<frmLinkGen>::RunModal([] { return new frmLinkGen(DialogParent()); });
}

// Ties the Link Generator menu item to opening the wizard.
void RegisterLinkGeneratorCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuLinkGeneratorItem, [] { ShowLinkGenerator(); });
}

} // namespace tf
