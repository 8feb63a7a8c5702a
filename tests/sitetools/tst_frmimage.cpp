// The image tool on real widgets: a real picture through Browse (preview, size,
// alternate text, download time), the fields' limits, the map name, the source
// checks and the tag put into the document.
#include "core/commondialog.h"
#include "core/digitbox.h"
#include "core/engine/settingsstore.h"
#include "core/frame.h"
#include "editor/editorfixture.h"
#include "sitetools/engine/imagetool.h"
#include "sitetools/frmimage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace tf;
using namespace tf::test;

namespace {
// Drives the image dialog through real mouse and key events on a new editor fixture for each test,
// writing its test pictures as PNG files in the fixture's folder. File choices, input answers and
// message answers are queued on the fixture environment before the click that asks for them, and
// the messages and inputs it records are then compared. init shows and activates a new dialog over
// the fixture's main window, and cleanup destroys the dialog before the fixture that owns its
// parent. The two constants hold the expected tag colour and the default image pattern list.
constexpr quint32 ImageColor = 8421631; // default TagImgColor
// Semicolon-separated patterns; it appears both inside the expected Browse filter and as the
// argument to ImageSourceQuestion, so both checks stay in step with one list.
const QString DefaultImages = "*.gif;*.jpg;*.jpeg;*.jfif;*.png;*.bmp;*.tiff;*.tif";
} // namespace

class TstFrmImage : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> f;
    // Reset before f in cleanup, because the dialog's parent is the fixture's main window.
    std::unique_ptr<frmImage> dlg;

    // Writes a solid picture of the given pixel size and returns its full path; qFatal stops the
    // run at once if the file cannot be saved, since every later check would rest on it. The
    // dialog is expected to show only the bare file name from this path.
    QString picture(const QString& name, int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        const QString path = f->env.dir() + "/" + name;
        if (!img.save(path)) qFatal("cannot write the test picture");
        return path;
    }
    // Check and option boxes take clicks on their mark and caption only.
    void click(QAbstractButton* b) {
        // A default QPoint clicks the centre; for boxes the point is 6 pixels in from the left
        // edge at half the height, so it lands on the mark whatever the widget's width.
        const bool box = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, box ? QPoint(6, b->height() / 2) : QPoint());
    }
    void browse(const QString& path) {
        // Queued before the click, because the click opens the file dialog and takes the first
        // queued answer; an empty path acts as a cancelled choice.
        f->env.fileAnswers.push_back(path);
        click(dlg->btnBrowse);
    }

  private Q_SLOTS:
    void init() {
        // Each test gets a new fixture and dialog; waiting for exposure and making the dialog
        // active lets focus changes and key clicks reach its widgets.
        f = std::make_unique<EditorFixture>();
        dlg = std::make_unique<frmImage>(f->main.get());
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        QApplication::setActiveWindow(dlg.get());
    }
    void cleanup() {
        dlg.reset();
        f.reset();
    }

    void opensEmpty() {
        // A new dialog has the speed preset to 28.8, no alignment chosen (index -1), no picture
        // loaded and Okay as the default button.
        QCOMPARE(dlg->windowTitle(), "Image Tool");
        QVERIFY(dlg->isModal());
        QCOMPARE(dlg->cboModemSpeed->currentText(), "28.8");
        QCOMPARE(dlg->lblTime->text(), "Est. download time: unknown");
        QCOMPARE(dlg->cboAlign->currentIndex(), -1);
        QVERIFY(!dlg->PictureLoaded());
        QVERIFY(dlg->btnOkay->isDefault());
    }

    // Browse loads the picture: preview with bars only when it is larger than the
    // 191 x 183 viewport, its size, the file name, the alternate text and the time.
    void browseLoadsPicture_data() {
        // The rows straddle each viewport limit: 191 and 183 themselves show no bars, 192 shows
        // only the horizontal one, and 1000 checks that a four-digit width is written in full even
        // though typing stops at three characters.
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("larger both ways") << 300 << 200;
        QTest::newRow("fits") << 50 << 40;
        QTest::newRow("exactly the viewport") << 191 << 183;
        QTest::newRow("one pixel wider") << 192 << 20;
        QTest::newRow("wider than the width box") << 1000 << 5;
    }
    void browseLoadsPicture() {
        QFETCH(int, w);
        QFETCH(int, h);
        const QString path = picture("pic.png", w, h);
        browse(path);
        // The common dialog keeps the title and filter Browse set, so they can be read after the
        // click has returned.
        const CommonDialog& cd = CommonDialog1();
        QCOMPARE(cd.DialogTitle, "Choose Image");
        QCOMPARE(cd.Filter, "Images|" + DefaultImages +
                                "|GIF (*.GIF)|*.GIF|JPEG (*.JPG,*.JPEG)|*.JPG;*.JPEG"
                                "|PNG (*.PNG)|*.PNG|BMP (*.BMP)|*.BMP");
        QCOMPARE(dlg->txtSource->text(), "pic.png");
        QCOMPARE(dlg->txtWidth->text(), QString::number(w)); // never cut to 3 characters
        QCOMPARE(dlg->txtHeight->text(), QString::number(h));
        // The expected alternate text and time are built from the real file size through the same
        // helpers, so the checks do not depend on how large the PNG encoder makes the file.
        const qint64 bytes = QFileInfo(path).size();
        QCOMPARE(dlg->txtAlternate->text(), ImageAltText("pic.png", bytes));
        QCOMPARE(dlg->lblTime->text(), DownloadTimeText(KilobytesOf(bytes), "28.8"));
        QCOMPARE(dlg->Picture2->size(), QSize(w, h));
        // Picture2 keeps the picture's own size while Picture1 stays the fixed viewport; the bars
        // move Picture2 inside it.
        QCOMPARE(dlg->Picture1->size(), QSize(191, 183));
        QCOMPARE(dlg->HScroll1->isVisible(), w > 191);
        QCOMPARE(dlg->VScroll2->isVisible(), h > 183);
        if (w > 191) {
            // For 300 x 200 the horizontal maximum is 300 - 191 = 109, and at that value Picture2
            // sits at x = -109, so its right edge meets the viewport's right edge.
            QCOMPARE(dlg->HScroll1->maximum(), w - 191);
            dlg->HScroll1->setValue(w - 191);
            QCOMPARE(dlg->Picture2->pos(), QPoint(191 - w, 0));
        }
        if (h > 183) {
            // For a height of 200 the vertical maximum is 17; scrolling to 5 moves Picture2 up by
            // exactly 5 pixels.
            QCOMPARE(dlg->VScroll2->maximum(), h - 183);
            dlg->VScroll2->setValue(5);
            QCOMPARE(dlg->Picture2->y(), -5);
        }
    }

    void modemSpeedRecomputes() {
        // Before a picture counts as loaded the label stays unknown.
        dlg->cboModemSpeed->setFocus();
        // Down moves one entry from the preset 28.8 to 33.6; End later jumps to the last entry,
        // 128.
        QTest::keyClick(dlg->cboModemSpeed, Qt::Key_Down);
        QCOMPARE(dlg->cboModemSpeed->currentText(), "33.6");
        QCOMPARE(dlg->lblTime->text(), "Est. download time: unknown");
        // A cancelled browse counts as loaded (with no size).
        browse(QString());
        // Changing the speed again recomputes with zero bytes, which gives the shortest reading.
        QTest::keyClick(dlg->cboModemSpeed, Qt::Key_Down);
        QCOMPARE(dlg->lblTime->text(), "Est. download time: < 1 sec.");

        const QString path = picture("big.png", 400, 400);
        const qint64 bytes = QFileInfo(path).size();
        browse(path);
        // Browse clicked the button, so focus is given back to the speed box before the key is
        // sent.
        dlg->cboModemSpeed->setFocus();
        QTest::keyClick(dlg->cboModemSpeed, Qt::Key_End);
        QCOMPARE(dlg->cboModemSpeed->currentText(), "128");
        QCOMPARE(dlg->lblTime->text(), DownloadTimeText(KilobytesOf(bytes), "128"));
    }

    // A file that is no picture: a message naming it, the preview empty, the fields
    // as they were; the tool goes on.
    void undecodablePicture() {
        // A good picture is loaded first and text is added to its alternate text, so the checks
        // can show that a failed load keeps all of those fields as they were.
        const QString good = picture("good.png", 300, 300);
        browse(good);
        QTest::keyClicks(dlg->txtAlternate, "typed");
        const QString bad = f->env.dir() + "/broken.gif";
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only a GIF signature with no image data after it, so the file exists but cannot be
        // decoded.
        file.write("GIF89a but nothing else");
        file.close();
        const QString widthBefore = dlg->txtWidth->text();
        const QString altBefore = dlg->txtAlternate->text();
        browse(bad);
        // Exactly one message, naming the bad file; the tool still counts a picture as loaded, but
        // with 0 bytes, and the preview and bars are cleared.
        QCOMPARE(f->env.messages.size(), 1);
        QVERIFY(f->env.lastMessage().contains("broken.gif"));
        QVERIFY(dlg->PictureLoaded());
        QCOMPARE(dlg->PictureBytes(), 0);
        QVERIFY(dlg->Picture2->pixmap().isNull());
        QVERIFY(!dlg->HScroll1->isVisible());
        QCOMPARE(dlg->txtSource->text(), "good.png");
        QCOMPARE(dlg->txtWidth->text(), widthBefore);
        QCOMPARE(dlg->txtAlternate->text(), altBefore);
        QVERIFY(dlg->isVisible());
        // A missing file likewise.
        browse(f->env.dir() + "/gone.png");
        // Only the naming of the file is checked for the missing case.
        QVERIFY(f->env.lastMessage().contains("gone.png"));
    }

    void typingLimits() {
        // Key clicks past each limit are dropped: source 200, alternate 50, loop delay 4 and width
        // 3, with the letter x refused so 1x2345 keeps 123. Height takes 12 without reaching its
        // limit, and the horizontal digit box stops at 2 digits, so 1234 keeps 12.
        QTest::keyClicks(dlg->txtSource, QString(250, 'a'));
        QCOMPARE(dlg->txtSource->text().size(), 200);
        QTest::keyClicks(dlg->txtWidth, "1x2345");
        QCOMPARE(dlg->txtWidth->text(), "123");
        QTest::keyClicks(dlg->txtAlternate, QString(60, 'b'));
        QCOMPARE(dlg->txtAlternate->text().size(), 50);
        QTest::keyClicks(dlg->txtLoopDelay, "123456");
        QCOMPARE(dlg->txtLoopDelay->text(), "1234");
        QTest::keyClicks(dlg->txtHeight, "12");
        QCOMPARE(dlg->txtHeight->text(), "12");
        QTest::keyClicks(dlg->txtHorizontal->Edit(), "1234");
        QCOMPARE(dlg->txtHorizontal->Text(), "12");
    }

    void borderShowsBarValueOnFocus() {
        // The border box starts empty but shows 0 once it takes tab focus; the short wait lets the
        // selection of that text take effect. Each Up then steps the value by one, from 0 to 2.
        QVERIFY(dlg->txtBorder->IsEmpty());
        dlg->txtBorder->Edit()->setFocus(Qt::TabFocusReason);
        QCOMPARE(dlg->txtBorder->Text(), "0");
        QTest::qWait(1);
        QVERIFY(dlg->txtBorder->Edit()->hasSelectedText());
        QTest::keyClick(dlg->txtBorder->Edit(), Qt::Key_Up);
        QTest::keyClick(dlg->txtBorder->Edit(), Qt::Key_Up);
        QCOMPARE(dlg->txtBorder->Text(), "2");
    }

    // Hints in the status bar on focus and typing; the loop box starts at "1".
    void hintsAndFocus() {
        // Panel 1 of the frame's status bar holds the hints; tab focus and typing into a box both
        // show that box's hint.
        auto panel = [] { return Frame()->PanelText(1); };
        dlg->txtWidth->setFocus(Qt::TabFocusReason);
        QCOMPARE(panel(), "The width of the image in pixels.");
        QTest::keyClicks(dlg->txtSource, "a");
        QCOMPARE(panel(), "Source of the image (filename).");
        QTest::keyClicks(dlg->txtVertical->Edit(), "4");
        QCOMPARE(panel(), "Vertical space around image.");
        dlg->cboLoop->setFocus(Qt::TabFocusReason);
        QCOMPARE(panel(), "The number of times the video will be play.");
        QCOMPARE(dlg->cboLoop->currentText(), "1");
        dlg->cboModemSpeed->setFocus(Qt::TabFocusReason);
        QCOMPARE(panel(), "Modem speed in kbs/sec.");
    }

    void mapName() {
        // With no input answer queued, the first click counts as cancelled and leaves the box
        // unticked; the queued #nav then ticks it and becomes both the tooltip and the map name.
        click(dlg->chkUseMap); // cancelled: unticked again
        QCOMPARE(f->env.inputs.size(), 1);
        QCOMPARE(f->env.inputs[0].title, "Enter image map information");
        QCOMPARE(f->env.inputs[0].prompt,
                 "Specify the loaction and name of the map to use with this image.");
        QVERIFY(!dlg->chkUseMap->isChecked());
        f->env.inputAnswers.push_back("#nav");
        click(dlg->chkUseMap);
        QVERIFY(dlg->chkUseMap->isChecked());
        QCOMPARE(dlg->chkUseMap->toolTip(), "#nav");
        QCOMPARE(dlg->MapName(), "#nav");
    }

    // Okay: the tag replaces the selection and its first tag takes the image colour.
    void okayReplacesSelection_data() {
        // Only the TagsUpperCase setting differs between rows: tag and attribute names change
        // case, while the values, including the ampersand in the alternate text, stay as typed.
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("tag");
        QTest::newRow("lower")
            << false
            << "<img src=\"a.gif\" width=\"120\" alt=\"A & B\" align=\"right\" usemap=\"#m\">";
        QTest::newRow("upper")
            << true
            << "<IMG SRC=\"a.gif\" WIDTH=\"120\" ALT=\"A & B\" ALIGN=\"right\" USEMAP=\"#m\">";
    }
    void okayReplacesSelection() {
        QFETCH(bool, upper);
        QFETCH(QString, tag);
        // Written before Okay builds the tag, since the case is read from this setting.
        WriteSetting("Options", "TagsUpperCase", upper ? "1" : "0");
        f->setText("abc XYZ def");
        // Select(4, 3) covers XYZ, which the tag replaces.
        f->ed->Select(4, 3);
        // The surrounding spaces are expected to be trimmed, leaving a.gif in the tag.
        QTest::keyClicks(dlg->txtSource, "  a.gif ");
        QTest::keyClicks(dlg->txtWidth, "120");
        QTest::keyClicks(dlg->txtAlternate, "A & B");
        dlg->cboAlign->setFocus();
        // Two Downs from index -1 reach the second alignment entry, right.
        QTest::keyClick(dlg->cboAlign, Qt::Key_Down);
        QTest::keyClick(dlg->cboAlign, Qt::Key_Down);
        f->env.inputAnswers.push_back("#m");
        click(dlg->chkUseMap);
        click(dlg->btnOkay);
        QCOMPARE(f->env.messages.size(), 0);
        QCOMPARE(f->ed->Text(), "abc " + tag + " def");
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        // The first tag character at 4 and its last at 3 + length take ImageColor; 4 + length is
        // the following space, and the d of def at 5 + length stays Plain.
        QCOMPARE(f->ed->CharColor(4), ImageColor);
        QCOMPARE(f->ed->CharColor(3 + int(tag.size())), ImageColor);
        QCOMPARE(f->ed->CharColor(5 + int(tag.size())), Plain);
    }

    void emptySourceIsMissing() {
        // A source of spaces only counts as missing: a Missing Data message is shown, the box is
        // cleared and coloured red (192, 0, 0), the dialog stays open and the document is
        // unchanged; typing into the box again removes the red.
        f->setText("x");
        QTest::keyClicks(dlg->txtSource, "   ");
        click(dlg->btnOkay);
        QCOMPARE(f->env.messages.size(), 1);
        QCOMPARE(f->env.messages[0].title, "Missing Data");
        QCOMPARE(f->env.lastMessage(),
                 "The source attribute specifies the location and filename of the image.\r\n\r\n"
                 "Enter required data in the SOURCE field.");
        QCOMPARE(dlg->txtSource->text(), "");
        QCOMPARE(dlg->txtSource->palette().color(QPalette::Base), QColor(192, 0, 0));
        QVERIFY(dlg->isVisible());
        QCOMPARE(f->ed->Text(), "x");
        QTest::keyClicks(dlg->txtSource, "b");
        QVERIFY(dlg->txtSource->palette().color(QPalette::Base) != QColor(192, 0, 0));
    }

    // A source without an image extension asks; No keeps the dialog, Yes inserts.
    void sourceCheckAsks() {
        // This source is expected to raise a Yes/No question with No as default button 1. After No
        // the box is red with its whole text selected and nothing is inserted; a second Okay
        // answered Yes inserts the source as typed, backslash included.
        f->setText("");
        QTest::keyClicks(dlg->txtSource, "pics\\a.gif");
        f->env.msgAnswers.push_back(Msg::No);
        click(dlg->btnOkay);
        QCOMPARE(f->env.messages.size(), 1);
        const MsgRequest& q = f->env.messages[0];
        QCOMPARE(q.title, "Warning");
        QCOMPARE(q.text, ImageSourceQuestion(DefaultImages));
        QCOMPARE(q.buttons(), int(Msg::YesNo));
        QCOMPARE(q.icon(), int(Msg::Question));
        QCOMPARE(q.defaultButton(), 1); // No
        QCOMPARE(f->ed->Text(), "");
        QCOMPARE(dlg->txtSource->palette().color(QPalette::Base), QColor(192, 0, 0));
        QCOMPARE(dlg->txtSource->selectedText(), "pics\\a.gif");
        f->env.msgAnswers.push_back(Msg::Yes);
        click(dlg->btnOkay);
        QCOMPARE(f->ed->Text(), "<img src=\"pics\\a.gif\">");
    }

    void addressAcceptedWithoutQuestion() {
        // A full http address with a capitalised extension goes in without any message and keeps
        // its case.
        f->setText("");
        QTest::keyClicks(dlg->txtSource, "http://x.org/pics/a.GIF");
        click(dlg->btnOkay);
        QCOMPARE(f->env.messages.size(), 0);
        QCOMPARE(f->ed->Text(), "<img src=\"http://x.org/pics/a.GIF\">");
    }

    void cancelWritesNothing() {
        // Cancel closes with Rejected and leaves the text unchanged even though a source was
        // typed.
        f->setText("keep");
        QTest::keyClicks(dlg->txtSource, "a.gif");
        click(dlg->btnCancel);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
        QCOMPARE(f->ed->Text(), "keep");
    }

    // The file manager loads the picture before the dialog is shown.
    void loadedBeforeShowing() {
        // A second dialog that is never shown; DoImgCalcs with a full path fills the source with
        // the bare file name and the width, as Browse does.
        frmImage other(f->main.get());
        other.DoImgCalcs(picture("early.png", 20, 10));
        QCOMPARE(other.txtSource->text(), "early.png");
        QCOMPARE(other.txtWidth->text(), "20");
        QVERIFY(other.PictureLoaded());
    }
};

QTEST_MAIN(TstFrmImage)
#include "tst_frmimage.moc"
