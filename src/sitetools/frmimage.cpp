/*
 * Runs a modal dialog that builds an image tag from its fields and hands it to InsertGenerated.
 * The constructor lays out the fields, a fixed-size preview with scroll bars, a download-time line
 * and the button row, then wires the tab order, hint texts and event filters. DoImgCalcs loads a
 * picture into the preview and fills width, height, source name and alternate text. It also
 * records the file size that showTime turns into a download estimate for the chosen modem speed.
 * okay checks the source, gathers every field into ImageTagOptions, inserts the built tag and
 * accepts. ShowImageTool opens the dialog, optionally preloaded from a path, and
 * RegisterImageToolCommands binds it to the menu command and the file-manager hook.
 */
#include "sitetools/frmimage.h"
#include "sitetools/registration.h"

#include "core/activeeditor.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/digitbox.h"
#include "core/engine/generic.h"
#include "core/engine/helptopics.h"
#include "core/engine/registry.h"
#include "core/fileerror.h"
#include "core/filetools.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "core/toolbaricons.h"
#include "core/toolwindow.h"
#include "core/typingrules.h"
#include "editor/documents.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "sitetools/engine/imagetool.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tf {
namespace {

// Property names under which a control keeps its pointer hint and its focus hint; hint() stores
// them and eventFilter reads them back, so a control without the property shows no hint.
const char* const HintPointer = "tfHintPointer";
const char* const HintFocus = "tfHintFocus";

// The buddy lets the ampersand mnemonic in the caption move focus to its field; bold is used only
// for the required Source caption.
QLabel* caption(const QString& text, QWidget* buddy, bool bold = false) {
    auto* l = new QLabel(text);
    l->setBuddy(buddy);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The limit goes to SetTypingLimit; digits adds SetDigitsOnly, as used for width, height and loop
// delay.
QLineEdit* textBox(int limit, bool digits = false) {
    auto* box = new QLineEdit;
    SetTypingLimit(box, limit);
    if (digits) SetDigitsOnly(box);
    return box;
}

// Selects the whole text once the focus has settled (a click would move the caret).
void selectAllSoon(QLineEdit* box) {
    // The box is the timer's context, so the call is dropped if the box is destroyed first; the
    // hasFocus check skips the selection if focus has already moved on.
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus()) box->selectAll();
    });
}

} // namespace

// Modal, and the flags leave only a title and close button, with no minimize or maximize.
frmImage::frmImage(QWidget* parent) : ToolDialog(parent) {
    setObjectName("frmImage");
    setWindowTitle("Image Tool");
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
}

void frmImage::buildControls() {
    auto* fraImage = new QGroupBox;
    fraImage->setObjectName("fraImage");

    txtSource = textBox(200);
    txtSource->setObjectName("txtSource");
    btnBrowse = new QPushButton("Browse...");
    btnBrowse->setObjectName("btnBrowse");
    txtWidth = textBox(3, true);
    txtWidth->setObjectName("txtWidth");
    txtHeight = textBox(3, true);
    txtHeight->setObjectName("txtHeight");
    txtBorder = new DigitBox(nullptr, 2, 0, 150);
    txtBorder->setObjectName("txtBorder");
    cboAlign = new QComboBox;
    cboAlign->setObjectName("cboAlign");
    cboAlign->addItems({"left", "right", "top", "texttop", "middle", "absmiddle", "baseline",
                        "bottom", "absbottom"});
    // No alignment is selected at first, so okay passes a null align unless the user picks one.
    cboAlign->setCurrentIndex(-1);
    txtAlternate = textBox(50);
    txtAlternate->setObjectName("txtAlternate");
    txtHorizontal = new DigitBox(nullptr, 2, 0, 800);
    txtHorizontal->setObjectName("txtHorizontal");
    txtVertical = new DigitBox(nullptr, 2, 0, 800);
    txtVertical->setObjectName("txtVertical");
    chkIsMap = new QCheckBox("&ismap");
    chkIsMap->setObjectName("chkIsMap");
    chkUseMap = new QCheckBox("&usemap");
    chkUseMap->setObjectName("chkUseMap");
    txtLowSource = textBox(200);
    txtLowSource->setObjectName("txtLowSource");
    btnBrowseLowSrc = new QPushButton("Browse...");
    btnBrowseLowSrc->setObjectName("btnBrowseLowSrc");
    txtDynamic = textBox(200);
    txtDynamic->setObjectName("txtDynamic");
    btnBrowseDynamic = new QPushButton("Browse...");
    btnBrowseDynamic->setObjectName("btnBrowseDynamic");
    cboLoop = new QComboBox;
    cboLoop->setObjectName("cboLoop");
    cboLoop->setEditable(true);
    cboLoop->addItem("infinite");
    // Loop starts blank rather than showing "infinite", so no loop value is written unless one is
    // picked or typed.
    cboLoop->setCurrentIndex(-1);
    cboLoop->setEditText(QString());
    txtLoopDelay = textBox(4, true);
    txtLoopDelay->setObjectName("txtLoopDelay");

    // Fields, in their tab order.
    auto* grid = new QGridLayout;
    // Row counter; each ++row starts the next line of fields in the grid.
    int row = 0;
    grid->addWidget(caption("&Source:", txtSource, true), row, 0);
    grid->addWidget(txtSource, row, 1, 1, 3);
    grid->addWidget(btnBrowse, row, 4);
    ++row;
    grid->addWidget(caption("&Width:", txtWidth), row, 0);
    grid->addWidget(txtWidth, row, 1);
    grid->addWidget(caption("&Height:", txtHeight), row, 2);
    grid->addWidget(txtHeight, row, 3);
    ++row;
    grid->addWidget(caption("&Border:", txtBorder), row, 0);
    grid->addWidget(txtBorder, row, 1);
    grid->addWidget(caption("&Align:", cboAlign), row, 2);
    grid->addWidget(cboAlign, row, 3);
    ++row;
    grid->addWidget(caption("Alternate &Text:", txtAlternate), row, 0);
    grid->addWidget(txtAlternate, row, 1, 1, 4);
    ++row;
    grid->addWidget(caption("Hori&z. Space:", txtHorizontal), row, 0);
    grid->addWidget(txtHorizontal, row, 1);
    grid->addWidget(caption("&Vert. Space:", txtVertical), row, 2);
    grid->addWidget(txtVertical, row, 3);
    ++row;
    auto* maps = new QHBoxLayout;
    maps->addWidget(chkIsMap);
    maps->addSpacing(16);
    maps->addWidget(chkUseMap);
    maps->addStretch();
    grid->addLayout(maps, row, 1, 1, 3);
    ++row;
    grid->addWidget(caption("&Low Source:", txtLowSource), row, 0);
    grid->addWidget(txtLowSource, row, 1, 1, 3);
    grid->addWidget(btnBrowseLowSrc, row, 4);
    ++row;

    auto* fraVideo = new QGroupBox("Video");
    fraVideo->setObjectName("fraVideo");
    auto* video = new QGridLayout(fraVideo);
    video->addWidget(caption("&Dynamic Source:", txtDynamic), 0, 0);
    video->addWidget(txtDynamic, 0, 1, 1, 3);
    video->addWidget(btnBrowseDynamic, 0, 4);
    video->addWidget(caption("Loo&p:", cboLoop), 1, 0);
    video->addWidget(cboLoop, 1, 1);
    video->addWidget(caption("Loop Dela&y:", txtLoopDelay), 1, 2);
    video->addWidget(txtLoopDelay, 1, 3);
    // The Video group spans all five grid columns below the image fields.
    grid->addWidget(fraVideo, row, 0, 1, 5);
    // Only the field columns 1 and 3 take spare width, so captions and browse buttons keep their
    // natural size.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // Preview: a fixed viewport with the picture at its top left and bars beside it
    // that appear only for a picture larger than the viewport.
    Picture1 = new QFrame;
    Picture1->setObjectName("Picture1");
    Picture1->setFrameShape(QFrame::NoFrame);
    Picture1->setFixedSize(PreviewWidth, PreviewHeight);
    Picture1->setAutoFillBackground(true);
    // Picture2 is a child of the viewport outside any layout, so moving it to negative coordinates
    // scrolls the picture inside the clipped viewport.
    Picture2 = new QLabel(Picture1);
    Picture2->setObjectName("Picture2");
    Picture2->move(0, 0);
    Picture2->resize(0, 0);
    HScroll1 = new QScrollBar(Qt::Horizontal);
    HScroll1->setObjectName("HScroll1");
    HScroll1->setFixedWidth(PreviewWidth);
    HScroll1->hide();
    VScroll2 = new QScrollBar(Qt::Vertical);
    VScroll2->setObjectName("VScroll2");
    VScroll2->setFixedHeight(PreviewHeight);
    VScroll2->hide();
    // The bars keep their room while hidden, so the dialog keeps its size when they show.
    for (QScrollBar* bar : {HScroll1, VScroll2}) {
        QSizePolicy policy = bar->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        bar->setSizePolicy(policy);
    }
    // A bar value v shifts the picture v pixels left (or up); the range maximum equals the
    // overflow, so at the end the picture's far edge meets the viewport's edge.
    connect(HScroll1, &QScrollBar::valueChanged, this,
            [this](int v) { Picture2->move(-v, Picture2->y()); });
    connect(VScroll2, &QScrollBar::valueChanged, this,
            [this](int v) { Picture2->move(Picture2->x(), -v); });
    auto* frame1 = new QFrame;
    frame1->setFrameShape(QFrame::StyledPanel);
    frame1->setFrameShadow(QFrame::Sunken);
    auto* frame1Layout = new QVBoxLayout(frame1);
    frame1Layout->setContentsMargins(1, 1, 1, 1);
    frame1Layout->addWidget(Picture1);
    auto* preview = new QGridLayout;
    preview->setSpacing(0);
    preview->addWidget(new QLabel("Preview:"), 0, 0);
    preview->addWidget(frame1, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    preview->addWidget(VScroll2, 1, 1);
    preview->addWidget(HScroll1, 2, 0, Qt::AlignLeft);
    // The stretch column and row soak up spare room so the preview stays at the top left.
    preview->setColumnStretch(2, 1);
    preview->setRowStretch(3, 1);
    auto* previewColumn = new QWidget;
    previewColumn->setLayout(preview);
    preview->setContentsMargins(0, 0, 0, 0);
    // Fixed at its hint: the viewport plus the 1-pixel margins and the panel frame.
    frame1->setFixedSize(frame1->sizeHint());
    // The column always reserves the vertical bar's width, even while the bar is hidden.
    previewColumn->setFixedWidth(frame1->width() + VScroll2->sizeHint().width());

    auto* inner = new QHBoxLayout(fraImage);
    inner->addLayout(grid, 1);
    inner->addSpacing(8);
    inner->addWidget(previewColumn, 0, Qt::AlignTop);

    lblTime = new QLabel(DownloadTimeUnknown);
    lblTime->setObjectName("lblTime");
    cboModemSpeed = new QComboBox;
    cboModemSpeed->setObjectName("cboModemSpeed");
    cboModemSpeed->addItems(ModemSpeeds());
    cboModemSpeed->setCurrentText(DefaultModemSpeed);
    cboModemSpeed->setToolTip("Modem speed in kbs");
    ButtonRow look;
    look.okay = "O&kay";
    look.focusedButtonTakesEnter = true;
    // The Okay, Cancel and Help buttons used below are the ones this row builds.
    QBoxLayout* bottom = MakeButtonRow(ContentsTopic, look);
    btnOkay->setToolTip("insert image code");
    btnHelp->setIconSize(QSize(20, 20));
    // Inserted at the front in order, so time label, gap, caption and speed box come before the
    // buttons.
    bottom->insertWidget(0, lblTime);
    bottom->insertSpacing(1, 12);
    bottom->insertWidget(2, new QLabel("Modem speed:"));
    bottom->insertWidget(3, cboModemSpeed);

    auto* top = new QVBoxLayout(this);
    top->addWidget(fraImage);
    top->addLayout(bottom);
    // The dialog's size follows its size hint and cannot be dragged; with the bars keeping their
    // room, showing them does not resize the window.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order follows the fields.
    QWidget* order[] = {txtSource, btnBrowse,    txtWidth,        txtHeight,   txtBorder,
                        cboAlign,  txtAlternate, txtHorizontal,   txtVertical, chkIsMap,
                        chkUseMap, txtLowSource, btnBrowseLowSrc, txtDynamic,  btnBrowseDynamic,
                        cboLoop,   txtLoopDelay, cboModemSpeed,   btnOkay,     btnCancel,
                        btnHelp};
    // Links each control to the next, giving one chain from Source to Help.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Hints: pointer (P), focus (F) and change (C).
    hint(txtSource, "Required. The source of the image (filename).",
         "Source of the image (filename).", "Source of the image (filename).");
    // The browse buttons get only a pointer hint.
    for (QWidget* b : std::initializer_list<QWidget*>{btnBrowse, btnBrowseLowSrc, btnBrowseDynamic})
        hint(b, "Browse for a file.", {}, {});
    const QString w = "The width of the image in pixels.", h = "The height of the image in pixels.",
                  b = "Draws a border around an image. Value is in pixels.",
                  alt = "Text shown in place of (and/or over) the image.",
                  hs = "Horizontal space around image.", vs = "Vertical space around image.",
                  low = "Use a low-quality image temporarily, for faster page loading.",
                  dyn = "The address of the video to be displayed.",
                  delay = "Delay (in milliseconds) between loops.";
    hint(txtWidth, w, w, w);
    hint(txtHeight, h, h, h);
    hint(txtBorder, b, b, b);
    // The align box has only a focus hint, and no change hint is possible for a combo box in
    // hint().
    hint(cboAlign, {}, "Allows the image to be aligned so that text may flow around it.", {});
    hint(txtAlternate, alt, alt, alt);
    hint(txtHorizontal, hs, hs, hs);
    hint(txtVertical, vs, vs, vs);
    hint(chkIsMap, "Indicates that an image is a server-side image map.", {}, {});
    hint(chkUseMap, "Indicates that the image is a client-side image map.", {}, {});
    hint(txtLowSource, low, low, low);
    hint(txtDynamic, dyn, dyn, dyn);
    hint(cboLoop, {}, "The number of times the video will be play.", {});
    hint(txtLoopDelay, delay, delay, delay);
    hint(cboModemSpeed, {}, "Modem speed in kbs/sec.", {});
    // An empty but non-null pointer text, so moving over the frame or the preview replaces a
    // field's hint with an empty one.
    for (QWidget* p : std::initializer_list<QWidget*>{fraImage, Picture1, Picture2})
        hint(p, QStringLiteral(""), {}, {});

    // Focus behaviour of single boxes.
    for (QWidget* box : std::initializer_list<QWidget*>{txtWidth, txtHeight, txtAlternate,
                                                        txtBorder, cboLoop, cboLoop->lineEdit()})
        box->installEventFilter(this);
    // Watched for FocusOut so leaving Source clears its red mark.
    txtSource->installEventFilter(this);

    // Typing in Source removes the mark okay set.
    connect(txtSource, &QLineEdit::textEdited, this, [this] { markMissing(false); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { browseSource(); });
    connect(btnBrowseLowSrc, &QPushButton::clicked, this,
            [this] { browseInto(txtLowSource, "Images|", ExtImagesValue(), "Choose Image"); });
    connect(btnBrowseDynamic, &QPushButton::clicked, this,
            [this] { browseInto(txtDynamic, "Videos|", ExtVideosValue(), "Choose Video"); });
    connect(chkUseMap, &QCheckBox::clicked, this, [this] { useMapClicked(); });
    // activated fires only on a user choice; the estimate is redrawn only once a picture was
    // loaded or browsed for.
    connect(cboModemSpeed, &QComboBox::activated, this, [this] {
        if (m_loaded) showTime();
    });
    connect(btnOkay, &QPushButton::clicked, this, [this] { okay(); });
}

// Registers the hint texts of a control; an empty (null) text means no hint for that
// event, an empty but non-null text clears the hint panel.
void frmImage::hint(QWidget* w, const QString& pointer, const QString& focus,
                    const QString& change) {
    // Focus events reach the digit box and the combo box themselves (their line edits
    // pass the focus on to them).
    QWidget* focusTarget = w;
    // Mouse tracking is needed so MouseMove arrives without a button held, keeping the hint
    // current as the pointer moves.
    if (!pointer.isNull()) {
        w->setProperty(HintPointer, pointer);
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    if (!focus.isNull()) {
        focusTarget->setProperty(HintFocus, focus);
        focusTarget->installEventFilter(this);
    }
    // A change hint is connected only for a DigitBox (its edited signal) or a QLineEdit
    // (textEdited); other widgets get none.
    if (change.isNull()) return;
    if (auto* d = qobject_cast<DigitBox*>(w))
        connect(d, &DigitBox::edited, this, [change] { ShowHint(change); });
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        connect(e, &QLineEdit::textEdited, this, [change] { ShowHint(change); });
}

// Always returns the base class's answer rather than true, so hints and selections happen
// alongside normal event handling.
bool frmImage::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove: {
        const QVariant p = watched->property(HintPointer);
        // An invalid property means the control has no hint of that kind.
        if (p.isValid()) ShowHint(p.toString());
        break;
    }
    case QEvent::FocusIn: {
        const QVariant f = watched->property(HintFocus);
        if (f.isValid()) ShowHint(f.toString());
        // Width, height and alternate text are fully selected so typing replaces them.
        if (watched == txtWidth || watched == txtHeight || watched == txtAlternate) {
            selectAllSoon(static_cast<QLineEdit*>(watched));
        } else if (watched == txtBorder) {
            // The box shows the bar's value (0 for an empty box), all selected.
            txtBorder->SetText(QString::number(txtBorder->StepPosition()));
            selectAllSoon(txtBorder->Edit());
        } else if (watched == cboLoop || watched == cboLoop->lineEdit()) {
            // Every time focus enters the loop box, its text is set to "1", replacing whatever it
            // held, including "infinite".
            cboLoop->setEditText("1");
            selectAllSoon(cboLoop->lineEdit());
        }
        break;
    }
    case QEvent::FocusOut: {
        // Leaving the source box (not for a message box or menu) takes the mark away.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost to a message box arrives as ActiveWindowFocusReason, so the mark okay sets
        // before its warning survives the message box.
        if (watched == txtSource && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason)
            markMissing(false);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Centered after the base class shows it, so frameGeometry includes the window frame.
void frmImage::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centerOnScreen();
}

// Uses the parent's screen when there is a parent, and the full screen geometry. Example: a
// 600×400 frame on a 1920×1080 screen at the origin moves to (660, 340).
void frmImage::centerOnScreen() {
    QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize size = frameGeometry().size();
    move(area.x() + (area.width() - size.width()) / 2,
         area.y() + (area.height() - size.height()) / 2);
}

// m_loaded is set first, so even a failed read lets a speed change redraw the time; the byte
// counts are reset, so that time is for 0 kilobytes.
void frmImage::DoImgCalcs(const QString& path) {
    m_loaded = true;
    m_bytes = 0;
    m_kilobytes = 0;

    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        // The preview stays empty and the other fields keep what they held.
        Picture2->clear();
        Picture2->resize(0, 0);
        HScroll1->hide();
        VScroll2->hide();
        ShowFileError(path, FileAction::Read, reader.errorString());
        return;
    }
    Picture2->setPixmap(QPixmap::fromImage(picture));
    Picture2->resize(picture.size());
    Picture2->move(0, 0);
    // A picture 40 pixels wider than PreviewWidth gives a range of 0 to 40 and a visible bar; a
    // narrower one gives 0 to 0 and a hidden bar.
    const int overX = picture.width() - PreviewWidth;
    const int overY = picture.height() - PreviewHeight;
    HScroll1->setRange(0, std::max(0, overX));
    HScroll1->setPageStep(PreviewWidth);
    HScroll1->setValue(0);
    HScroll1->setVisible(overX > 0);
    VScroll2->setRange(0, std::max(0, overY));
    VScroll2->setPageStep(PreviewHeight);
    VScroll2->setValue(0);
    VScroll2->setVisible(overY > 0);

    txtWidth->setText(QString::number(picture.width()));
    txtHeight->setText(QString::number(picture.height()));
    // Only the file name goes into Source, not the full path.
    txtSource->setText(FileNameOf(path));
    // Focus and repaint happen only when shown; ShowImageTool calls this before the dialog opens.
    if (isVisible()) {
        txtSource->setFocus();
        Picture1->update();
    }
    centerOnScreen();

    // The alternate text is built from the byte count, the download time from the kilobytes.
    m_bytes = QFileInfo(path).size();
    m_kilobytes = KilobytesOf(m_bytes);
    txtAlternate->setText(ImageAltText(FileNameOf(path), m_bytes));
    showTime();
}

void frmImage::showTime() {
    lblTime->setText(DownloadTimeText(m_kilobytes, cboModemSpeed->currentText()));
}

// A cancelled or empty choice leaves the fields and preview as they were.
void frmImage::browseSource() {
    CommonDialog& cd = CommonDialog1();
    cd.CancelError = false;
    cd.Filter = "Images|" + ExtImagesValue() + "|GIF (*.GIF)|*.GIF" +
                "|JPEG (*.JPG,*.JPEG)|*.JPG;*.JPEG" + "|PNG (*.PNG)|*.PNG" + "|BMP (*.BMP)|*.BMP";
    cd.FileName.clear();
    cd.DialogTitle = "Choose Image";
    cd.InitDir = DefaultDirValue();
    const bool chosen = cd.ShowOpen();
    m_loaded = true; // counts as loaded even when cancelled
    if (chosen && !cd.FileName.isEmpty()) DoImgCalcs(cd.FileName);
}

// Puts only the chosen file's name in the target box; nothing is loaded or previewed.
void frmImage::browseInto(QLineEdit* target, const QString& filterName, const QString& patterns,
                          const QString& title) {
    CommonDialog& cd = CommonDialog1();
    cd.CancelError = false;
    cd.Filter = filterName + patterns;
    cd.DialogTitle = title;
    cd.FileName.clear();
    cd.InitDir = DefaultDirValue();
    if (!cd.ShowOpen() || cd.FileName.isEmpty()) return;
    target->setText(FileNameOf(cd.FileName));
    target->setFocus();
}

// Unchecking does nothing here: m_mapName keeps the last name, but okay then passes useMap as
// false.
void frmImage::useMapClicked() {
    if (!chkUseMap->isChecked()) return;
    const QString name =
        InputBox("Specify the loaction and name of the map to use with this image.",
                 "Enter image map information");
    // An empty answer from the input box unchecks Use Map again.
    if (name.isEmpty()) {
        chkUseMap->setChecked(false);
        return;
    }
    m_mapName = name;
    chkUseMap->setToolTip(name);
}

// Clearing sets a default QPalette, dropping any palette the box had, not just the red base.
void frmImage::markMissing(bool on) {
    if (on) {
        QPalette p = txtSource->palette();
        p.setColor(QPalette::Base, QColor(192, 0, 0));
        txtSource->setPalette(p);
    } else {
        txtSource->setPalette(QPalette());
    }
}

void frmImage::okay() {
    // The trimmed text is written back so the box shows exactly what will be inserted.
    txtSource->setText(txtSource->text().trimmed());
    if (txtSource->text().isEmpty()) {
        markMissing(true);
        ShowMissingData("The source attribute specifies the location and filename of the image.",
                        "source");
        txtSource->setFocus();
        return;
    }
    const QString extImages = ExtImagesValue();
    // A source not accepted by IsImageSource needs an explicit Yes; the default button is No.
    if (!IsImageSource(txtSource->text(), extImages) &&
        MsgBox(ImageSourceQuestion(extImages), Msg::YesNo | Msg::Question | Msg::DefaultButton2,
               "Warning") != Msg::Yes) {
        markMissing(true);
        txtSource->selectAll();
        txtSource->setFocus();
        return;
    }

    ImageTagOptions o;
    o.upperCase = RefreshTagsUpperCase();
    o.source = txtSource->text();
    o.lowSource = txtLowSource->text();
    o.dynamicSource = txtDynamic->text();
    o.loop = cboLoop->currentText();
    o.loopDelay = txtLoopDelay->text();
    o.width = txtWidth->text();
    o.height = txtHeight->text();
    o.alternate = txtAlternate->text();
    o.border = txtBorder->Text();
    // Index -1 (nothing chosen) gives a null align.
    o.align = cboAlign->currentIndex() >= 0 ? cboAlign->currentText() : QString();
    o.hspace = txtHorizontal->Text();
    o.vspace = txtVertical->Text();
    o.useMap = chkUseMap->isChecked();
    o.mapName = m_mapName;
    o.isMap = chkIsMap->isChecked();

    // Hidden before the tag is inserted, then accepted to end the modal run.
    hide();
    InsertGenerated(BuildImageTag(o), "none", true);
    accept();
}

void ShowImageTool(const QString& path) {
    ToolWindow<frmImage>::RunModal([&path] {
        auto* w = new frmImage(DialogParent());
        // An empty path opens a blank dialog, as the menu command does.
        if (!path.isEmpty()) w->DoImgCalcs(path);
        return w;
    });
}

void RegisterImageToolCommands(CommandRegistry& commands) {
    // The menu item opens the tool with no picture.
    commands.Register(cmd::mnuImageItem, [] { ShowImageTool(); });
    // A picture opened from the file manager arrives with its details worked out.
    SetImageToolHook(ImageToolHook{[](const QString& path) { ShowImageTool(path); }});
}

} // namespace tf
