/*
 * A font dialog with boxes for family, style, size and colour and a sample label. Every control
 * change repaints the sample through updateSample, which reads the controls back through the same
 * getters a caller uses. SetChoice sets the starting values and SetSampleBackground sets the
 * sample's background. chooseFont joins the dialog to CommonDialog: it copies the properties in,
 * runs the dialog modally and copies the choice back on OK. RegisterFontChooser hands chooseFont
 * to SetFontChooser.
 */
#include "options/frmfontchoice.h"
#include "options/registration.h"

#include "core/commondialog.h"
#include "core/engine/generic.h"
#include "core/engine/registry.h"
#include "options/engine/basiccolors.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {
namespace {

// Colours here are 0x00BBGGRR, so the low byte is red.
QColor qcolor(quint32 c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// A 16×12 chip filled with the colour and outlined in black, so white and pale colours remain
// visible in the list.
QIcon swatch(quint32 c) {
    QPixmap pm(16, 12);
    pm.fill(qcolor(c));
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 15, 11);
    return QIcon(pm);
}

} // namespace

frmFontChoice::frmFontChoice(QWidget* parent) : QDialog(parent) {
    setObjectName("frmFontChoice");
    setWindowTitle("Font");
    cboFontName = new QFontComboBox(this);
    cboFontName->setObjectName("cboFontName");
    cboFontStyle = new QComboBox(this);
    cboFontStyle->setObjectName("cboFontStyle");
    // This order makes the index equal to bold * 2 + italic, which SetChoice, Bold and Italic all
    // rely on.
    cboFontStyle->addItems({"Regular", "Italic", "Bold", "Bold Italic"});
    cboFontSize = new QComboBox(this);
    cboFontSize->setObjectName("cboFontSize");
    cboFontSize->setEditable(true);
    for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        cboFontSize->addItem(QString::number(s));
    // Typed sizes are limited to whole numbers from 1 to 999. An empty box still makes Size return
    // 0.
    cboFontSize->lineEdit()->setValidator(new QIntValidator(1, 999, cboFontSize));
    cboColor = new QComboBox(this);
    cboColor->setObjectName("cboColor");
    for (const BasicColor& c : BasicColors())
        cboColor->addItem(swatch(c.color), c.name, QVariant::fromValue(c.color));
    lblSample = new QLabel("AaBbYyZz", this);
    lblSample->setObjectName("lblSample");
    lblSample->setAlignment(Qt::AlignCenter);
    lblSample->setMinimumSize(220, 60);
    lblSample->setAutoFillBackground(true);
    lblSample->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto* grid = new QGridLayout;
    // Each caption is the buddy of its control, so its & mnemonic moves the focus to that control.
    auto addRow = [&](int row, const char* caption, QWidget* w) {
        auto* l = new QLabel(caption, this);
        l->setBuddy(w);
        grid->addWidget(l, row, 0);
        grid->addWidget(w, row, 1);
    };
    addRow(0, "&Font:", cboFontName);
    addRow(1, "Font st&yle:", cboFontStyle);
    addRow(2, "&Size:", cboFontSize);
    addRow(3, "&Color:", cboColor);
    auto* sample = new QGroupBox("Sample", this);
    auto* sampleLay = new QVBoxLayout(sample);
    sampleLay->addWidget(lblSample);
    grid->addWidget(sample, 4, 0, 1, 2);

    btnOkay = new QPushButton("OK", this);
    btnOkay->setObjectName("btnOkay");
    btnOkay->setDefault(true);
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setObjectName("btnCancel");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnOkay);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(grid, 1);
    lay->addLayout(buttons);

    // OK does nothing while the size box holds no positive size, so an accepted dialog always has
    // Size() > 0.
    connect(btnOkay, &QPushButton::clicked, this, [this] {
        if (Size() > 0) accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cboFontName, &QFontComboBox::currentFontChanged, this, [this] { updateSample(); });
    connect(cboFontName, &QComboBox::editTextChanged, this, [this] { updateSample(); });
    connect(cboFontStyle, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
    connect(cboFontSize, &QComboBox::editTextChanged, this, [this] { updateSample(); });
    connect(cboColor, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
}

void frmFontChoice::SetChoice(const QString& family, double size, bool bold, bool italic,
                              quint32 color) {
    cboFontName->setCurrentFont(QFont(family));
    // A family this system does not have keeps its name.
    if (cboFontName->currentText().compare(family, Qt::CaseInsensitive) != 0)
        cboFontName->setEditText(family);
    cboFontStyle->setCurrentIndex((bold ? 2 : 0) + (italic ? 1 : 0));
    // Sizes are shown as whole numbers of at least 1: 10.5 rounds to 11, and 0.3 becomes 1.
    cboFontSize->setEditText(QString::number(qMax(1, int(qRound(size)))));
    // A colour outside the basic list gets a "Custom" item at the end. Any earlier Custom item is
    // removed first, so repeated calls keep just one. Its data is masked to the low 24 bits.
    int index = BasicColorIndex(color);
    if (index < 0) {
        // A colour chosen elsewhere stays on offer.
        const int custom = cboColor->findText("Custom");
        if (custom >= 0) cboColor->removeItem(custom);
        cboColor->addItem(swatch(color), "Custom", QVariant::fromValue(color & 0xFFFFFF));
        index = cboColor->count() - 1;
    }
    cboColor->setCurrentIndex(index);
    updateSample();
}

void frmFontChoice::SetSampleBackground(quint32 color) {
    // The background is kept in m_back, because updateSample repaints it each time.
    m_back = color;
    updateSample();
}

QString frmFontChoice::Family() const {
    return cboFontName->currentText().trimmed();
}
int frmFontChoice::Size() const {
    // Parsed leniently from the edit text, so the value follows what is typed, not only the list
    // items.
    return LenientInt(cboFontSize->currentText(), false);
}
bool frmFontChoice::Bold() const {
    // Indices 2 and 3 (Bold, Bold Italic) are bold, and indices 1 and 3 are italic.
    return cboFontStyle->currentIndex() >= 2;
}
bool frmFontChoice::Italic() const {
    return cboFontStyle->currentIndex() % 2 == 1;
}
quint32 frmFontChoice::Color() const {
    return cboColor->currentData().value<quint32>();
}

void frmFontChoice::updateSample() {
    QFont f(Family());
    // The sample is clamped to 1..72 points so a typed 999 does not enlarge the label; the value
    // Size returns is unaffected.
    f.setPointSize(qBound(1, Size(), 72));
    f.setBold(Bold());
    f.setItalic(Italic());
    lblSample->setFont(f);
    QPalette pal = lblSample->palette();
    pal.setColor(QPalette::Window, qcolor(m_back));
    pal.setColor(QPalette::WindowText, qcolor(Color()));
    lblSample->setPalette(pal);
}

namespace {
// The common dialog's font request: the choice starts from its properties and, on OK,
// answers in them (Color: the text colour).
bool chooseFont(CommonDialog& dlg, QWidget* parent) {
    frmFontChoice choice(parent);
    // An empty DialogTitle keeps the title "Font".
    if (!dlg.DialogTitle.isEmpty()) choice.setWindowTitle(dlg.DialogTitle);
    choice.SetChoice(dlg.FontName, dlg.FontSize, dlg.FontBold, dlg.FontItalic, dlg.Color);
    // The sample is drawn on the editor's background colour, so the chosen text colour is seen as
    // it will appear.
    choice.SetSampleBackground(EditorLookValue().backColor);
    // Cancel leaves every property of dlg as it was.
    if (choice.exec() != QDialog::Accepted) return false;
    dlg.FontName = choice.Family();
    dlg.FontSize = choice.Size();
    dlg.FontBold = choice.Bold();
    dlg.FontItalic = choice.Italic();
    dlg.Color = choice.Color();
    return true;
}
} // namespace

void RegisterFontChooser() {
    // From here on, the common dialog's font request goes to chooseFont.
    SetFontChooser(&chooseFont);
}

} // namespace tf
