/*
 * Shows the sample web pages as a gallery of icons and opens the one chosen in the editor.
 * HammerIcon paints the single icon shared by every item. fillList lists the samples folder
 * through the web-page patterns and keeps each file name in the item's user data. OpenSelected
 * builds the full path from that data and opens the document before accepting. paintEvent draws a
 * gradient behind the dialog, and RegisterTemplatesCommands ties the menu command to a modal run
 * of the dialog.
 */
#include "startup/frmtemplates.h"
#include "startup/registration.h"

#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/appglobals.h"
#include "core/engine/filepatterns.h"
#include "core/engine/helptopics.h"
#include "core/engine/registry.h"
#include "core/frame.h"
#include "core/fxcode.h"
#include "core/toolwindow.h"
#include "editor/documents.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace tf {

QIcon HammerIcon() {
    // The icon is painted into a 48 by 48 transparent pixmap.
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin is moved to the centre and the axes are turned by -40 degrees, so every shape
    // below is drawn slanted around the middle.
    p.translate(24, 24);
    p.rotate(-40);
    // Handle.
    QLinearGradient wood(-3, 0, 3, 0);
    wood.setColorAt(0, QColor(0x8B, 0x5A, 0x2B));
    wood.setColorAt(1, QColor(0xC8, 0x8E, 0x52));
    p.setPen(QPen(QColor(0x5A, 0x3A, 0x1A), 1));
    p.setBrush(wood);
    // The handle is 6 units wide and runs from y -8 to 22 in the turned axes.
    p.drawRoundedRect(QRectF(-3, -8, 6, 30), 2, 2);
    // Head.
    QLinearGradient steel(0, -16, 0, -6);
    steel.setColorAt(0, QColor(0xE8, 0xE8, 0xF0));
    steel.setColorAt(1, QColor(0x70, 0x74, 0x80));
    p.setBrush(steel);
    p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1));
    QPainterPath head;
    // The head is a six-point outline from y -16 to -6, with its face narrowing at x 16.
    head.moveTo(-15, -16);
    head.lineTo(10, -16);
    head.lineTo(16, -13);
    head.lineTo(16, -8);
    head.lineTo(10, -6);
    head.lineTo(-15, -6);
    head.closeSubpath();
    p.drawPath(head);
    return QIcon(pm);
}

frmTemplates::frmTemplates(QWidget* parent) : ToolDialog(parent) {
    setObjectName("frmTemplates");
    setWindowTitle("Samples/Templates");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    ListViewTemplate = new QListWidget(this);
    ListViewTemplate->setObjectName("ListViewTemplate");
    ListViewTemplate->setViewMode(QListView::IconMode);
    ListViewTemplate->setFlow(QListView::LeftToRight);
    ListViewTemplate->setWrapping(true);
    ListViewTemplate->setWordWrap(true);
    ListViewTemplate->setResizeMode(QListView::Adjust);
    ListViewTemplate->setMovement(QListView::Static);
    ListViewTemplate->setIconSize(QSize(32, 32));
    // Each cell of the icon grid is 92 by 80, with 32-pixel icons and wrapped captions; the list
    // itself keeps a fixed 394 by 205.
    ListViewTemplate->setGridSize(QSize(92, 80));
    ListViewTemplate->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewTemplate->setFixedSize(394, 205);

    ButtonRow look;
    look.okay = "&Open";
    look.help = HelpLook::Hidden;
    // The buttons are stacked vertically beside the list, and the okay button is captioned Open.
    look.orientation = Qt::Vertical;
    QBoxLayout* right = MakeButtonRow(TemplatesTopic, look);

    lblCustomize = new QLabel(this);
    lblCustomize->setObjectName("lblCustomize");
    lblCustomize->setWordWrap(true);
    lblCustomize->setTextFormat(Qt::PlainText);
    lblCustomize->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = lblCustomize->palette();
    // White text is used because the label sits on the gradient painted in paintEvent.
    pal.setColor(QPalette::WindowText, Qt::white);
    lblCustomize->setPalette(pal);
    lblCustomize->setText(GalleryCustomizeText(SamplesFolder));

    auto* top = new QHBoxLayout;
    top->addWidget(ListViewTemplate);
    top->addLayout(right);
    auto* lay = new QVBoxLayout(this);
    // The larger top margin leaves more of the gradient above the list.
    lay->setContentsMargins(9, 18, 9, 9);
    lay->addLayout(top);
    lay->addWidget(lblCustomize);

    connect(ListViewTemplate, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        RunGuarded("frmTemplates.ListViewTemplate_DblClick", [this, item] {
            // Activation (a double click or Enter) marks the item selected, because OpenSelected
            // requires a selection.
            item->setSelected(true);
            OpenSelected();
        });
    });
    connect(btnOkay, &QPushButton::clicked, this,
            [this] { RunGuarded("frmTemplates.btnOkay_Click", [this] { OpenSelected(); }); });
    fillList();
    setMinimumSize(479, 294);
    adjustSize();
    // The final size fits the contents but is never smaller than 479 by 294.
    setFixedSize(size().expandedTo(QSize(479, 294)));
}

void frmTemplates::fillList() {
    ListViewTemplate->clear();
    QStringList patterns = ListingPatterns(key::ExtWebPages);
    // When no listing patterns are stored under ExtWebPages, they are split from ExtWebPagesValue.
    if (patterns.isEmpty()) patterns = SplitPatterns(ExtWebPagesValue());
    const GalleryListing listing = ListGallery(SamplesFolder, patterns);
    const QIcon hammer = HammerIcon();
    for (const GalleryItem& g : listing.items) {
        auto* item = new QListWidgetItem(hammer, g.text, ListViewTemplate);
        // The file name is kept under Qt::UserRole; ItemFiles and OpenSelected read it back.
        item->setData(Qt::UserRole, g.file);
        item->setToolTip(g.file);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
}

QStringList frmTemplates::ItemFiles() const {
    QStringList out;
    // Reads the file names in row order, which is the order shown.
    for (int i = 0; i < ListViewTemplate->count(); ++i)
        out << ListViewTemplate->item(i)->data(Qt::UserRole).toString();
    return out;
}

void frmTemplates::OpenSelected() {
    QListWidgetItem* item = ListViewTemplate->currentItem();
    // A current item that is not selected opens nothing, so the dialog stays up.
    if (!item || !item->isSelected()) return;
    hide();
    // The working folder is set to the program folder before the document is opened.
    QDir::setCurrent(ProgramFolder);
    // For example, the file name index.htm gives SamplesFolder, then the separator, then
    // index.htm.
    const QString path = SamplesFolder + QDir::separator() + item->data(Qt::UserRole).toString();
    LastFilePath = path;
    OpenDocument(path);
    accept();
}

void frmTemplates::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // The gradient image is scaled to the whole dialog before the normal painting runs.
    p.drawImage(rect(), GradientImage(size(), 0));
    QDialog::paintEvent(e);
}

void frmTemplates::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    CenterForm(this);
    // The list gets the focus once the show has been handled.
    QTimer::singleShot(0, ListViewTemplate, [this] { ListViewTemplate->setFocus(); });
}

void RegisterTemplatesCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuTemplatesItem, [] {
        // The menu command creates the dialog under DialogParent() and runs it modally through
        // ToolWindow.
        ToolWindow<frmTemplates>::RunModal([] { return new frmTemplates(DialogParent()); });
    });
}

} // namespace tf
