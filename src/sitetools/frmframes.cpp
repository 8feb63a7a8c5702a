/*
 * Shows the Frames tool, a modeless dialog that builds frameset code and inserts it into the
 * active editor. The user picks one of four layouts (radio buttons over drawn pictures), fills in
 * a tab per frame, a no-frames message and slider sizes. Choosing a layout enables only the
 * controls that layout uses and resets the sliders. Okay gathers the controls into FramesOptions,
 * has FramesIssues judge them, then inserts BuildFrames output. Hints come from a widget property
 * read by the event filter. Tab moves through a per-page list kept in m_tabChain rather than Qt's
 * default order.
 */
#include "sitetools/frmframes.h"
#include "sitetools/registration.h"

#include "core/activeeditor.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/engine/generic.h"
#include "core/engine/registry.h"
#include "core/frame.h"
#include "core/msgbox.h"
#include "core/ontop.h"
#include "core/tagforgeapp.h"
#include "core/toolbaricons.h"
#include "core/toolwindow.h"
#include "core/typingrules.h"
#include "editor/coloring.h"
#include "editor/documents.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "sitetools/engine/framesbuilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tf {
namespace {

// Side in pixels of each layout picture and of the decorative picture.
constexpr int PictureSize = 70;
// Character limit of the no-frames message, enforced only for typing and pasting by NoFramesBox.
constexpr int NoFramesLimit = 400;
const QColor MarkedFrame(0, 153, 153);
// Background of a source or name box that failed validation; markBox sets and clears it.
const QColor MissingColor(192, 0, 0);
// Dynamic property holding a widget's hint text; hint() sets it and eventFilter reads it.
const char* HintProperty = "tfFramesHint";

// Runs f through Guard under the given source name; every button and option handler goes through
// it.
template <class F> void guarded(const char* source, F&& f) {
    Guard(source, f);
}

// The areas of a layout's frames in its 70 by 70 picture (index 0 is frame 1). The
// first column or row is the narrow one.
std::array<QRect, 3> frameAreas(char layout) {
    // n is 70 / 3 = 23 and w is 47. A two-frame layout returns an invalid QRect as its third area,
    // which the drawing code skips.
    const int n = PictureSize / 3, w = PictureSize - n;
    switch (layout) {
    case 'b':
        return {QRect(0, 0, PictureSize, n), QRect(0, n, PictureSize, w), QRect()};
    case 'c':
        return {QRect(0, 0, PictureSize, n), QRect(0, n, n, w), QRect(n, n, w, w)};
    case 'd':
        return {QRect(n, 0, w, n), QRect(0, 0, n, PictureSize), QRect(n, n, w, w)};
    default:
        return {QRect(0, 0, n, PictureSize), QRect(n, 0, w, PictureSize), QRect()};
    }
}

// A layout's picture: white, its frames divided by black lines and numbered in bold,
// the frame `marked` (1 to 3; 0 none) filled.
QPixmap layoutPicture(char layout, int marked) {
    QPixmap pm(PictureSize, PictureSize);
    pm.fill(Qt::white);
    QPainter p(&pm);
    const std::array<QRect, 3> areas = frameAreas(layout);
    // Filling happens before the lines and numbers are drawn so they stay visible; marking frame 3
    // of a two-frame layout does nothing because its area is invalid.
    if (marked >= 1 && marked <= 3 && areas[marked - 1].isValid())
        p.fillRect(areas[marked - 1], MarkedFrame);
    p.setPen(QPen(Qt::black, 1));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    for (int k = 0; k < 3; ++k) {
        if (!areas[k].isValid()) continue;
        // Shrunk by one pixel so the 1-pixel outline falls inside the area and the right and
        // bottom edges are not clipped off the 70-pixel picture.
        p.drawRect(areas[k].adjusted(0, 0, -1, -1));
        p.drawText(areas[k], Qt::AlignCenter, QString::number(k + 1));
    }
    return pm;
}

// The decorative picture beside the layouts: a small page split into frames.
QPixmap decorativePicture() {
    QPixmap pm(PictureSize, PictureSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF page(8.5, 10.5, 54, 48);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(245, 245, 245));
    // The offset copy drawn first shows as a drop shadow behind the page.
    p.drawRoundedRect(page.translated(3, 3), 3, 3);
    p.setBrush(Qt::white);
    p.drawRoundedRect(page, 3, 3);
    p.fillRect(QRectF(page.left() + 1, page.top() + 1, page.width() - 2, 9), QColor(0, 102, 153));
    p.fillRect(QRectF(page.left() + 1, page.top() + 11, 14, page.height() - 12), MarkedFrame);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (int y = 24; y < 54; y += 6)
        p.drawLine(QPointF(page.left() + 19, y + 0.5), QPointF(page.right() - 5, y + 0.5));
    return pm;
}

// The no-frames message box: its limit holds for typing and pasting only, so the
// program's own text is never cut.
class NoFramesBox : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

  protected:
    // Characters that may still be added: a selection counts as free space because typing or
    // pasting replaces it. With 400 characters and 5 selected, room is 5.
    int room() const {
        return NoFramesLimit - int(toPlainText().size()) + int(textCursor().selectedText().size());
    }
    void keyPressEvent(QKeyEvent* e) override {
        const QString t = e->text();
        // Enter keys and printable characters add text; editing and movement keys are always let
        // through, even at the limit.
        const bool adds = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ||
                          (!t.isEmpty() && t.at(0).isPrint());
        // The paste shortcut is left to insertFromMimeData, which cuts the text instead of
        // refusing the key.
        if (adds && !e->matches(QKeySequence::Paste) && room() < 1) {
            Beep();
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }
    // Handles both pasting and dropping; with 395 characters and nothing selected, a 20-character
    // paste inserts only its first 5.
    void insertFromMimeData(const QMimeData* source) override {
        if (!source || !source->hasText()) return;
        const int fits = room();
        if (fits <= 0) {
            Beep();
            return;
        }
        textCursor().insertText(source->text().left(fits));
    }
};

} // namespace

frmFrames::frmFrames(QWidget* parent) : ToolDialog(parent) {
    setObjectName("frmFrames");
    setWindowTitle("Frames Tool");
    // Mouse tracking delivers MouseMove without a pressed button, which eventFilter uses to clear
    // the hint when the pointer leaves a control.
    setMouseTracking(true);
    installEventFilter(this);

    fraLayout = new QGroupBox("Frame la&yout", this);
    fraLayout->setObjectName("fraLayout");
    auto* layoutRow = new QHBoxLayout(fraLayout);
    const char* captions[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        auto* col = new QVBoxLayout;
        picLayout[i] = new QLabel(fraLayout);
        picLayout[i]->setObjectName(QString("picLayout%1").arg(i));
        picLayout[i]->setFixedSize(PictureSize, PictureSize);
        picLayout[i]->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        optLayout[i] = new QRadioButton(captions[i], fraLayout);
        optLayout[i]->setObjectName(QString("optLayout%1").arg(i));
        col->addWidget(picLayout[i], 0, Qt::AlignHCenter);
        col->addWidget(optLayout[i], 0, Qt::AlignHCenter);
        layoutRow->addLayout(col);
        // Clicking an option both checks it and runs ChooseLayout, which enables the controls for
        // that layout.
        connect(optLayout[i], &QRadioButton::clicked, this,
                [this, i] { guarded("frmFrames.optLayout_Click", [&] { ChooseLayout(i); }); });
    }
    layoutRow->addStretch();
    auto* deco = new QLabel(fraLayout);
    deco->setObjectName("picDecoration");
    deco->setPixmap(decorativePicture());
    layoutRow->addWidget(deco, 0, Qt::AlignVCenter);

    SSTabFrame = new QTabWidget(this);
    SSTabFrame->setObjectName("SSTabFrame");
    SSTabFrame->setMouseTracking(true);
    SSTabFrame->installEventFilter(this);
    SSTabFrame->tabBar()->setMouseTracking(true);
    SSTabFrame->tabBar()->setUsesScrollButtons(false);
    SSTabFrame->tabBar()->installEventFilter(this);
    // Each frame tab adds itself, so frames 1 to 3 are tabs 0 to 2, followed by no frames and
    // dimensions; the Tab* constants compare against this order.
    for (int k = 0; k < 3; ++k)
        buildFrameTab(k);
    SSTabFrame->addTab(buildNoFramesTab(), "No fr&ames");
    SSTabFrame->addTab(buildDimensionsTab(), "Frameset &dimensions");
    connect(SSTabFrame, &QTabWidget::currentChanged, this,
            [this](int i) { guarded("frmFrames.SSTabFrame_Click", [&] { tabChanged(i); }); });

    chkOnTop = MakeOnTopBox(this, this);
    chkOnTop->setChecked(true);
    ButtonRow look;
    look.help = HelpLook::PictureButton;
    QBoxLayout* bottom = MakeButtonRow([this] { return m_helpTopic; }, look);
    bottom->insertWidget(0, chkOnTop);
    btnOkay->setToolTip("insert frameset code");
    // Kept disabled until ChooseLayout runs at first show.
    btnOkay->setEnabled(false);
    connect(btnOkay, &QPushButton::clicked, this,
            [this] { guarded("frmFrames.btnOkay_Click", [&] { Okay(); }); });

    auto* main = new QVBoxLayout(this);
    main->addWidget(fraLayout);
    main->addWidget(SSTabFrame, 1);
    main->addLayout(bottom);

    // Draws the pictures before the first layout is chosen, so the dialog has a size hint that
    // includes them.
    updatePictures();
    applyTabOrder(TabFrame1);
    // One size whatever the page: the tallest page decides it (the wrapped instructions of
    // the sizes page would otherwise resize the window with each page change).
    setFixedSize(sizeHint());
}

void frmFrames::buildFrameTab(int k) {
    FrameTab& t = frame[k];
    const QString n = QString::number(k + 1);
    t.page = new QWidget;
    t.page->setObjectName("tabFrame" + n);
    t.page->setMouseTracking(true);
    t.page->installEventFilter(this);
    auto* g = new QGridLayout(t.page);

    // Labels of frame 3 are collected too, so ChooseLayout can grey out the whole third tab for
    // two-frame layouts.
    const auto label = [&](const QString& caption, QWidget* buddy, int row) {
        auto* l = new QLabel(caption, t.page);
        l->setBuddy(buddy);
        g->addWidget(l, row, 0);
        if (k == 2) m_frame3Controls << l;
        return l;
    };
    const auto box = [&](const QString& name, int limit, bool digits) {
        auto* e = new QLineEdit(t.page);
        e->setObjectName(name);
        SetTypingLimit(e, limit);
        if (digits) SetDigitsOnly(e);
        e->installEventFilter(this);
        if (k == 2) m_frame3Controls << e;
        return e;
    };
    // The names the controls of each frame have always had.
    const bool f1 = k == 0;
    t.source = box(f1 ? "txtFrame1Source" : "txtFrame" + n + "Src", 200, false);
    t.name = box("txtFrame" + n + "Name", 30, false);
    t.marginWidth = box(f1 ? "txtFrame1MarginWidth" : "txtFrame" + n + "MaWidth", 3, true);
    t.marginHeight = box(f1 ? "txtFrame1MarginHeight" : "txtFrame" + n + "MaHeight", 3, true);
    t.spacing = box(f1 ? "txtFrame1FrameSpacing" : "txtFrame" + n + "Spacing", 3, true);
    // The three number boxes take at most 3 digits, so they are kept narrow.
    for (QLineEdit* e : {t.marginWidth, t.marginHeight, t.spacing})
        e->setMaximumWidth(60);

    t.browse = new QToolButton(t.page);
    t.browse->setObjectName("btnBrowse" + n);
    t.browse->setText("...");
    t.browse->setToolTip("Browse...");
    // Enabled by ChooseLayout: frames 1 and 2 directly, frame 3 through m_frame3Controls.
    t.browse->setEnabled(false);
    if (k == 2) m_frame3Controls << t.browse;
    connect(t.browse, &QToolButton::clicked, this,
            [this, k] { guarded("frmFrames.btnBrowse_Click", [&] { Browse(k); }); });

    const auto list = [&](const QString& name, const QStringList& items) {
        auto* c = new QComboBox(t.page);
        c->setObjectName(name);
        c->addItems(items);
        // No item is selected at first; options() then passes an empty string so the attribute can
        // be left out.
        c->setCurrentIndex(-1);
        c->installEventFilter(this);
        if (k == 2) m_frame3Controls << c;
        return c;
    };
    t.border = list(f1 ? "cboFrame1FrameBorder" : "cboFrame" + n + "Border", {"no", "yes"});
    t.scrolling = list("cboFrame" + n + "Scrolling", {"auto", "no", "yes"});
    t.noResize = new QCheckBox("No &resize", t.page);
    t.noResize->setObjectName("chkFrame" + n + "NoResize");
    t.noResize->setChecked(true);
    if (k == 2) m_frame3Controls << t.noResize;

    label("&Source:", t.source, 0);
    auto* srcRow = new QHBoxLayout;
    srcRow->addWidget(t.source, 1);
    srcRow->addWidget(t.browse);
    g->addLayout(srcRow, 0, 1, 1, 3);
    label("&Name:", t.name, 1);
    g->addWidget(t.name, 1, 1, 1, 3);
    label("Margin &width:", t.marginWidth, 2);
    g->addWidget(t.marginWidth, 2, 1);
    label("Margin &height:", t.marginHeight, 3);
    g->addWidget(t.marginHeight, 3, 1);
    label("Frame s&pacing:", t.spacing, 4);
    g->addWidget(t.spacing, 4, 1);
    auto* lb = new QLabel("Frame &border:", t.page);
    lb->setBuddy(t.border);
    auto* ls = new QLabel("Scro&lling:", t.page);
    ls->setBuddy(t.scrolling);
    if (k == 2) m_frame3Controls << lb << ls;
    g->addWidget(lb, 2, 2, Qt::AlignRight);
    g->addWidget(t.border, 2, 3);
    g->addWidget(ls, 3, 2, Qt::AlignRight);
    g->addWidget(t.scrolling, 3, 3);
    g->addWidget(t.noResize, 4, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(5, 1);

    hint(t.source, "Filename of the web page in Frame " + n + ".");
    hint(t.name, "Name used to identify the frame in code.");
    hint(t.marginWidth, "Left and right margins of frame.");
    hint(t.marginHeight, "Top and bottom margins of frame.");
    hint(t.spacing, "Invisible border around frame (in pixels).");
    hint(t.border, "Determines if border is drawn around frame.");
    hint(t.scrolling, "Determines how scrolling is handled in frame.");

    for (QLineEdit* e : {t.source, t.name, t.marginWidth, t.marginHeight, t.spacing}) {
        // textEdited fires only for user edits, so text set by the program (a suggested name, a
        // browsed file) does not trigger a hint.
        connect(e, &QLineEdit::textEdited, this,
                [e] { ShowHint(e->property(HintProperty).toString()); });
    }
    for (QLineEdit* e : {t.source, t.name})
        connect(e, &QLineEdit::textChanged, this, [this, e] { markBox(e, false); });
    for (QComboBox* c : {t.border, t.scrolling})
        connect(c, &QComboBox::activated, this,
                [c] { ShowHint(c->property(HintProperty).toString()); });

    SSTabFrame->addTab(t.page, "Frame &" + n);
}

QWidget* frmFrames::buildNoFramesTab() {
    auto* page = new QWidget;
    page->setObjectName("tabNoFrames");
    page->setMouseTracking(true);
    page->installEventFilter(this);
    auto* v = new QVBoxLayout(page);
    auto* label =
        new QLabel("Enter a messa&ge below for browsers that are not frames capable:", page);
    txtNoFrames = new NoFramesBox(page);
    txtNoFrames->setObjectName("txtNoFrames");
    // No wrapping and permanent scroll bars; Tab moves focus out instead of inserting a tab
    // character.
    txtNoFrames->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtNoFrames->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNoFrames->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNoFrames->setTabChangesFocus(true);
    // Set directly, bypassing the typing and pasting limit of NoFramesBox.
    txtNoFrames->setPlainText(DefaultNoFramesText());
    txtNoFrames->installEventFilter(this);
    label->setBuddy(txtNoFrames);
    hint(txtNoFrames, "No frames message.");
    connect(txtNoFrames, &QPlainTextEdit::textChanged, this, [this] {
        // Shown only while the box has focus, so the default text set above shows no hint.
        if (txtNoFrames->hasFocus()) ShowHint("No frames message.");
    });
    v->addWidget(label);
    v->addWidget(txtNoFrames, 1);
    return page;
}

QWidget* frmFrames::buildDimensionsTab() {
    auto* page = new QWidget;
    page->setObjectName("tabDimensions");
    page->setMouseTracking(true);
    page->installEventFilter(this);
    auto* g = new QGridLayout(page);
    lblDimensionsInstr = new QLabel(
        "Use the below slider bars to set the actual size of the individual frames.  For "
        "example, with Layout A, a horizontal slider value of 20% would make frame 1 span 20% "
        "of the web page, and frame 2 would occupy the remaining 80%.",
        page);
    lblDimensionsInstr->setObjectName("lblDimensionsInstr");
    lblDimensionsInstr->setWordWrap(true);

    const auto slider = [&](const QString& name) {
        auto* s = new QSlider(Qt::Horizontal, page);
        s->setObjectName(name);
        // Sliders start in the percent range, matching chkPercent being checked below;
        // percentToggled switches ranges later.
        const FramesSliderRange r = FramesRange(true);
        s->setRange(0, r.maximum);
        s->setPageStep(r.largeStep);
        s->setSingleStep(r.smallStep);
        s->setTickInterval(r.tickInterval);
        s->setTickPosition(QSlider::TicksBelow);
        s->setValue(0);
        s->installEventFilter(this);
        return s;
    };
    SliderH = slider("SliderH");
    SliderV = slider("SliderV");
    lblHorizontal = new QLabel("Hori&zontal:", page);
    lblHorizontal->setObjectName("lblHorizontal");
    lblHorizontal->setBuddy(SliderH);
    lblVertical = new QLabel("&Vertical:", page);
    lblVertical->setObjectName("lblVertical");
    lblVertical->setBuddy(SliderV);
    lblHorizCurrent = new QLabel(page);
    lblHorizCurrent->setObjectName("lblHorizCurrent");
    lblVertCurrent = new QLabel(page);
    lblVertCurrent->setObjectName("lblVertCurrent");
    chkPercent = new QCheckBox("%", page);
    chkPercent->setObjectName("chkPercent");
    chkPercent->setToolTip("Value as percent");
    chkPercent->setChecked(true);

    connect(SliderH, &QSlider::valueChanged, this, [this] { refreshSizeLabel(true); });
    connect(SliderV, &QSlider::valueChanged, this, [this] { refreshSizeLabel(false); });
    connect(chkPercent, &QCheckBox::clicked, this,
            [this] { guarded("frmFrames.chkPercent_Click", [&] { percentToggled(); }); });

    g->addWidget(lblDimensionsInstr, 0, 0, 1, 3);
    g->addWidget(lblHorizontal, 1, 0);
    g->addWidget(SliderH, 1, 1);
    g->addWidget(chkPercent, 1, 2);
    g->addWidget(lblHorizCurrent, 2, 1);
    g->addWidget(lblVertical, 3, 0);
    g->addWidget(SliderV, 3, 1);
    g->addWidget(lblVertCurrent, 4, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(5, 1);
    return page;
}

void frmFrames::hint(QWidget* w, const QString& text) {
    w->setProperty(HintProperty, text);
    // The same filter then shows the hint on focus and on mouse entry.
    w->installEventFilter(this);
}

void frmFrames::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs once: a later show, such as the re-show after a failed insert, keeps what the user
    // entered.
    if (m_opened) return;
    m_opened = true;
    guarded("frmFrames.Form_Load", [&] {
        frame[0].source->setFocus();
        lblHorizCurrent->clear();
        lblVertCurrent->clear();
        optLayout[0]->setChecked(true);
        ChooseLayout(0);
    });
}

void frmFrames::ChooseLayout(int index) {
    ShowHint("Select a frame layout.");
    // Clamped so m_layout is always one of 'a' to 'd'.
    index = qBound(0, index, 3);
    m_layout = char('a' + index);
    if (!optLayout[index]->isChecked()) optLayout[index]->setChecked(true);
    // The layout options are one stop of the keyboard order: the chosen one; the arrow
    // keys move between them.
    for (int i = 0; i < 4; ++i)
        optLayout[i]->setFocusPolicy(i == index ? Qt::StrongFocus : Qt::ClickFocus);
    const bool h = FramesUsesHorizontal(m_layout), v = FramesUsesVertical(m_layout);
    SliderH->setEnabled(h);
    lblHorizontal->setEnabled(h);
    lblHorizCurrent->setEnabled(h);
    SliderV->setEnabled(v);
    lblVertical->setEnabled(v);
    lblVertCurrent->setEnabled(v);
    // Every choice of layout, even the same one again, resets the sliders the layout uses to
    // FramesLayoutStartValue; a slider the layout does not use keeps its value but is disabled.
    if (h) SliderH->setValue(FramesLayoutStartValue);
    if (v) SliderV->setValue(FramesLayoutStartValue);
    refreshSizeLabel(true);
    refreshSizeLabel(false);

    const bool three = FramesHasFrame3(m_layout);
    for (QWidget* w : std::as_const(m_frame3Controls))
        w->setEnabled(three);
    btnOkay->setEnabled(true);
    frame[0].browse->setEnabled(true);
    frame[1].browse->setEnabled(true);

    const int tab = SSTabFrame->currentIndex();
    QLineEdit* source = nullptr;
    // Focus goes to the current frame tab's source box, but to frame 3's only when the layout has
    // that frame, since its box is otherwise disabled.
    if (tab == TabFrame1 || tab == TabFrame2) source = frame[tab].source;
    if (tab == TabFrame3 && three) source = frame[2].source;
    if (source) {
        source->setFocus();
        // An arrow key choosing the layout gives the focus to the option it chose
        // after this: move it on again once that key is handled.
        QTimer::singleShot(0, source, [this, source] {
            const QWidget* f = QApplication::focusWidget();
            if (f && std::find(optLayout.begin(), optLayout.end(), f) != optLayout.end())
                source->setFocus();
        });
    }
    // The tab order contains the chosen option, so it is rebuilt after each choice.
    applyTabOrder(tab);
    updatePictures();
}

void frmFrames::refreshSizeLabel(bool horizontal) {
    QSlider* s = horizontal ? SliderH : SliderV;
    QLabel* l = horizontal ? lblHorizCurrent : lblVertCurrent;
    l->setText(FramesSizeLabel(m_layout, horizontal, s->value(), chkPercent->isChecked()));
}

void frmFrames::percentToggled() {
    const bool percent = chkPercent->isChecked();
    const FramesSliderRange r = FramesRange(percent);
    for (bool horizontal : {true, false}) {
        QSlider* s = horizontal ? SliderH : SliderV;
        QLabel* l = horizontal ? lblHorizCurrent : lblVertCurrent;
        // Skips a slider whose label is still empty (before the first layout choice) or disabled
        // (unused by the layout); such a slider keeps its old range.
        if (l->text().isEmpty() || !l->isEnabled()) continue;
        // Read before the range changes, because setMaximum may clamp the value before it can be
        // converted.
        const int v = s->value();
        s->setMaximum(r.maximum);
        s->setPageStep(r.largeStep);
        s->setSingleStep(r.smallStep);
        s->setTickInterval(r.tickInterval);
        s->setValue(percent ? FramesPixelsToPercent(v) : FramesPercentToPixels(v));
        refreshSizeLabel(horizontal);
    }
}

void frmFrames::tabChanged(int index) {
    ShowHint(QString());
    // Help topics: 470 for the frame tabs, 480 for no frames, 490 for dimensions.
    m_helpTopic = index <= TabFrame3 ? 470 : index == TabNoFrames ? 480 : 490;
    applyTabOrder(index);
    if (index == TabFrame1 || index == TabFrame2) frame[index].source->setFocus();
    if (index == TabFrame3 && FramesHasFrame3(m_layout)) frame[2].source->setFocus();
    if (index == TabNoFrames) txtNoFrames->setFocus();
    updatePictures();
}

void frmFrames::applyTabOrder(int tab) {
    QList<QWidget*> chain;
    // The chosen layout's option; std::max keeps the index from going negative.
    QWidget* option = optLayout[std::max(0, int(m_layout - 'a'))];
    if (tab <= TabFrame3) {
        const FrameTab& t = frame[tab];
        chain = {t.source,  t.browse, t.name,      t.marginWidth, t.marginHeight,
                 t.spacing, t.border, t.scrolling, t.noResize,    SSTabFrame->tabBar(),
                 option,    btnOkay,  btnCancel,   btnHelp,       chkOnTop};
    } else if (tab == TabNoFrames) {
        chain = {txtNoFrames, btnOkay, btnCancel, btnHelp, SSTabFrame->tabBar(), option, chkOnTop};
    } else {
        chain = {SliderH, chkPercent,           SliderV, btnOkay, btnCancel,
                 btnHelp, SSTabFrame->tabBar(), option,  chkOnTop};
    }
    // Qt's order is set as well, but Tab itself is handled by focusNextPrevChild using m_tabChain.
    for (int i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
    m_tabChain = chain;
}

bool frmFrames::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab go round the current page's order, skipping what is disabled.
    QWidget* f = focusWidget();
    qsizetype at = -1;
    // Walks up from the focus widget so a child inside a listed control, such as a combo box's
    // editor, counts as that control.
    for (QWidget* w = f; w && w != this && at < 0; w = w->parentWidget())
        at = m_tabChain.indexOf(w);
    if (at < 0) return QDialog::focusNextPrevChild(next);
    const qsizetype n = m_tabChain.size();
    for (qsizetype step = 1; step < n; ++step) {
        // Wraps around the chain in either direction: with 15 entries and at 0, Shift+Tab reaches
        // index 14, the on-top box.
        QWidget* w = m_tabChain[(at + (next ? step : n - step)) % n];
        // isVisibleTo skips controls on pages that are not shown, so Tab stays on the current
        // page.
        if (w->isEnabled() && w->isVisibleTo(this)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // Consumes the key even when no other entry is enabled, leaving focus where it is.
    return true;
}

void frmFrames::updatePictures() {
    const int tab = SSTabFrame->currentIndex();
    for (int i = 0; i < 4; ++i) {
        const char layout = char('a' + i);
        // Only the chosen layout's picture marks a frame, and only while one of the frame tabs is
        // shown.
        const int marked = (layout == m_layout && tab <= TabFrame3) ? tab + 1 : 0;
        picLayout[i]->setPixmap(layoutPicture(layout, marked));
    }
}

void frmFrames::markBox(QLineEdit* box, bool marked) {
    // The tfMarked property makes repeated calls cheap. Unmarking restores the dialog's own Base
    // colour, not whatever the box had before.
    if (box->property("tfMarked").toBool() == marked) return;
    box->setProperty("tfMarked", marked);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, marked ? MissingColor : palette().color(QPalette::Base));
    box->setPalette(p);
}

bool frmFrames::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn: {
        if (!w) break;
        const QString h = w->property(HintProperty).toString();
        if (!h.isEmpty()) ShowHint(h);
        for (FrameTab& t : frame) {
            if (watched != t.name) continue;
            // On entering the name box, a suggestion derived from the name and source replaces the
            // name and is selected, so typing overwrites it; an empty suggestion leaves the box
            // alone.
            const QString s = FramesSuggestedName(t.name->text(), t.source->text());
            if (!s.isEmpty()) {
                t.name->setText(s);
                t.name->selectAll();
            }
        }
        if (watched == txtNoFrames) txtNoFrames->selectAll();
        break;
    }
    case QEvent::FocusOut: {
        // Another window (a message, a file dialog) taking the keyboard is not leaving.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
        // Leaving a source or name box takes away its red mark.
        for (FrameTab& t : frame)
            if (watched == t.source || watched == t.name)
                markBox(static_cast<QLineEdit*>(w), false);
        break;
    }
    case QEvent::Enter:
        // Combo boxes are excluded on entry; their hint comes from activation and focus instead.
        if (w && !qobject_cast<QComboBox*>(w)) {
            const QString h = w->property(HintProperty).toString();
            if (!h.isEmpty()) ShowHint(h);
        }
        break;
    case QEvent::MouseMove:
        // The last test matches a tab page, whose parent is the tab widget's stack and whose
        // grandparent is SSTabFrame, so moving over empty page space clears the hint.
        if (watched == this || watched == SSTabFrame || watched == SSTabFrame->tabBar() ||
            (w && w->parentWidget() && w->parentWidget()->parentWidget() == SSTabFrame))
            ShowHint(QString());
        break;
    case QEvent::MouseButtonPress:
        if (watched == SSTabFrame->tabBar()) ShowHint(QString());
        // A slider the layout does not use answers with a beep.
        if ((watched == SliderH || watched == SliderV) && w && !w->isEnabled()) Beep();
        break;
    default:
        break;
    }
    // Events are only observed, never consumed.
    return QDialog::eventFilter(watched, event);
}

bool frmFrames::validate() {
    // Issues are handled in the order FramesIssues returns them. The first hard issue stops the
    // check; a doubtful source asks a question and, if the user answers Yes, the loop goes on to
    // the next issue.
    for (const FramesIssue& issue : FramesIssues(options())) {
        FrameTab& t = frame[issue.frame - 1];
        // MissingName issues point at the name box; every other kind points at the source box.
        QLineEdit* box = issue.kind == FramesIssue::MissingName ? t.name : t.source;
        if (issue.kind != FramesIssue::DoubtfulSource) {
            markBox(box, true);
            SSTabFrame->setCurrentIndex(issue.frame - 1);
            box->setFocus();
            ShowMissingData(issue.message, issue.field);
            return false;
        }
        // DefaultButton2 makes No the default, so pressing Enter keeps the dialog open for
        // correction.
        const int answer = MsgBox(issue.message, Msg::YesNo | Msg::Question | Msg::DefaultButton2,
                                  FramesQuestionTitle);
        if (answer != Msg::Yes) {
            markBox(box, true);
            SSTabFrame->setCurrentIndex(issue.frame - 1);
            box->setFocus();
            box->selectAll();
            return false;
        }
    }
    return true;
}

FramesOptions frmFrames::options() const {
    FramesOptions o;
    o.layout = m_layout;
    // All three frames are copied whatever the layout; it is left to BuildFrames to use only those
    // the layout has.
    for (int k = 0; k < 3; ++k) {
        const FrameTab& t = frame[k];
        FrameSettings& f = o.frames[k];
        f.source = t.source->text();
        f.name = t.name->text();
        f.marginWidth = t.marginWidth->text();
        f.marginHeight = t.marginHeight->text();
        f.frameSpacing = t.spacing->text();
        f.frameBorder = t.border->currentIndex() >= 0 ? t.border->currentText() : QString();
        f.scrolling = t.scrolling->currentIndex() >= 0 ? t.scrolling->currentText() : QString();
        f.noResize = t.noResize->isChecked();
    }
    o.horizontal = SliderH->value();
    o.vertical = SliderV->value();
    o.percent = chkPercent->isChecked();
    o.noFramesText = txtNoFrames->toPlainText();
    return o;
}

void frmFrames::Okay() {
    if (!validate()) return;
    FramesOptions o = options();
    // Tag case is read at each insert, not when the dialog was built.
    o.upperCase = RefreshTagsUpperCase();
    // Hidden before inserting so the editor, not the tool, is in front while the text goes in.
    hide();
    const int start = InsertGenerated(BuildFrames(o), FramesLastTag, true);
    TxtFile* ed = ActiveEditor();
    if (start < 0 || !ed) {
        // Nothing could be inserted (no document could be made): keep the settings.
        show();
        return;
    }
    // The first pass ends after the inner frameset; the second goes on from there.
    if (FramesHasFrame3(o.layout) && ColorInsertedTagsOn())
        ColorizeInserted(ed->SelStart(), FramesLastTag, true);
    ed->setFocus();
    if (FramesNeedsBodyWarning(ed->Text()))
        MsgBox(FramesBodyWarningText(), Msg::OKOnly | Msg::Exclamation, FramesBodyWarningTitle);
    close();
}

void frmFrames::Cancel() {
    hide();
    FocusActiveEditor();
    close();
}

void frmFrames::reject() {
    // Escape and closing the window go through the same Cancel path as the Cancel button.
    guarded("frmFrames.btnCancel_Click", [&] { Cancel(); });
}

void frmFrames::Browse(int k) {
    QLineEdit* box = frame[k].source;
    const bool onTop = chkOnTop->isChecked();
    // On-top is switched off while the file dialog is open and restored afterwards, so the file
    // dialog is not covered by the tool.
    if (onTop) chkOnTop->setChecked(false);
    CommonDialog& cd = CommonDialog1();
    cd.CancelError = false;
    cd.FileName.clear();
    cd.DefaultExt = ".html";
    cd.DialogTitle = "Choose a document for this frame";
    cd.Filter = "Web Pages|" + ExtWebPagesValue() + "|Text Files|*.TXT|All Files|*.*";
    cd.InitDir = DefaultDirValue();
    const bool chosen = cd.ShowOpen();
    if (onTop) chkOnTop->setChecked(true);
    // Only the name part of the chosen path goes into the box, and a cancelled dialog leaves the
    // box unchanged.
    if (chosen && !cd.FileName.isEmpty()) box->setText(FileNameOf(cd.FileName));
    activateWindow();
    box->setFocus();
}

void RegisterFramesToolCommands(CommandRegistry& commands) {
    commands.Register(cmd::mnuFramesItem, [] {
        guarded("MDITagforge.mnuFramesItem_Click", [] {
            // The menu command opens the tool modeless through ToolWindow; the lambda creates a
            // new dialog under DialogParent() when one is needed.
            ToolWindow<frmFrames>::ShowModeless([] { return new frmFrames(DialogParent()); });
        });
    });
}

} // namespace tf
