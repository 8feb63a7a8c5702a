// The Multimedia tool on a real document: sound and video tags, the tabs and their
// shared size frame, checks of the source, scripts from the database, one window.
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/digitbox.h"
#include "core/engine/appglobals.h"
#include "core/engine/settingsstore.h"
#include "core/filetools.h"
#include "core/frame.h"
#include "core/toolwindow.h"
#include "sitetools/frmmultimedia.h"
#include "sitetools/frmscriptdbase.h"

#include "editor/editorfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace tf;
using namespace tf::test;

namespace {

// Copies every file from the test data scripts folder into ScriptsFolder, creating that folder
// first. QFile::copy refuses to overwrite, so this must run before the tool creates anything
// there. A failed QVERIFY here leaves only this helper, so the calling test goes on but is already
// marked failed.
void copyShippedScripts() {
    const QString from = QFINDTESTDATA("../../data/scripts");
    QVERIFY(!from.isEmpty());
    QDir().mkpath(ScriptsFolder);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        QVERIFY(QFile::copy(QDir(from).filePath(name), QDir(ScriptsFolder).filePath(name)));
}

// A file that cannot be opened reads as an empty array, so a missing script compares as empty
// text.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Delivers pending deleteLater requests at once, so that a later check of
// ToolWindow<frmMultimedia>::Current() sees a window whose deletion was already posted as
// destroyed.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Each test gets a fresh EditorFixture from init. cleanup deletes any tool still open and flushes
// posted deletions before it resets the fixture, so no tool window outlives the editor of its
// test.
class TstFrmMultimedia : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> fx;

    // Opens the tool through the same menu command a user would run, then takes the one current
    // instance. It is made active and awaited so that Alt key clicks sent to it are handled. A
    // window that never becomes active only logs a warning. The result is null when the command
    // opened nothing.
    frmMultimedia* openTool() {
        RunCommand(cmd::mnuMultimediaItem);
        frmMultimedia* t = ToolWindow<frmMultimedia>::Current();
        if (t) {
            QApplication::setActiveWindow(t);
            if (!QTest::qWaitForWindowActive(t)) qWarning("tool not active");
        }
        return t;
    }
    // Clicks near the left edge, where a check box has its box.
    void click(QAbstractButton* b) {
        // For plain push buttons this point still lies inside, so one helper serves both kinds of
        // button.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    // The whole editor text, which starts empty in each test unless a test sets it.
    QString doc() const { return fx->ed->Text(); }
    // Panel 1 of the frame's status bar holds the hint for the focused field, as
    // tabChangeEmptiesFields checks.
    QString hint() const { return Frame()->PanelText(1); }
    // Row of the first item whose text matches exactly, or -1. It is used both to select a script
    // and to prove that a deleted title is gone.
    int row(QListWidget* list, const QString& title) {
        const auto items = list->findItems(title, Qt::MatchExactly);
        return items.isEmpty() ? -1 : list->row(items.first());
    }

  private Q_SLOTS:
    // Coloured insertion is switched on so that shippedScriptInserted can check the colours of the
    // inserted script.
    void init() {
        fx = std::make_unique<EditorFixture>();
        WriteSetting("Options", "ColorInsertedTags", "1");
    }
    void cleanup() {
        if (frmMultimedia* t = ToolWindow<frmMultimedia>::Current()) delete t;
        flushDeletes();
        fx.reset();
    }

    // Opened from the menu, the tool is application modal and puts focus in the sound source. Six
    // PageUp presses must land the volume on 80, with the tooltip following as a percentage. "10x"
    // in the width leaves only "10". The tag's attributes come out in the order src, autostart,
    // volume, width, the caret ends after the inserted text, and OK deletes the window.
    void soundTag() {
        frmMultimedia* t = openTool();
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QString("Multimedia Tool"));
        QCOMPARE(t->windowModality(), Qt::ApplicationModal);
        QCOMPARE(QApplication::focusWidget(), t->txtSound);
        QTest::keyClicks(t->txtSound, "a.wav");
        t->SliderVolume->setFocus();
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(t->SliderVolume, Qt::Key_PageUp);
        QCOMPARE(t->SliderVolume->value(), 80);
        QCOMPARE(t->SliderVolume->toolTip(), QString("80%"));
        click(t->chkAutoStart);
        QTest::keyClicks(t->txtWidth, "10x");
        click(t->btnOkay);
        QCOMPARE(doc(),
                 QString("<embed src=\"a.wav\" autostart=\"true\" volume=\"80\" width=\"10\">"));
        QCOMPARE(fx->ed->SelStart(), int(doc().size()));
        flushDeletes();
        QVERIFY(!ToolWindow<frmMultimedia>::Current());
    }

    // File answers are consumed in order, the first by the sound browse and the second by the
    // video browse. Only the file name is kept, with its case. Alt+D switches to the video tab
    // before the second browse.
    void browseFillsTheFileName() {
        frmMultimedia* t = openTool();
        fx->env.fileAnswers = {"/music/loops/Boom.WAV", "/clips/Intro.mov"};
        click(t->btnBrowseSound);
        QCOMPARE(t->txtSound->text(), QString("Boom.WAV"));
        QCOMPARE(QApplication::focusWidget(), t->txtSound);
        QCOMPARE(CommonDialog1().DialogTitle, QString("Choose Sound"));
        QVERIFY(CommonDialog1().Filter.startsWith("Sounds|*.mid;*.midi;*.rmi;*.wav;*.au;*.aif;"
                                                  "*.aiff;*.snd|WAV (*.WAV)|*.WAV|"));
        QTest::keyClick(t, Qt::Key_D, Qt::AltModifier);
        click(t->btnBrowseVideo);
        QCOMPARE(t->txtVideo->text(), QString("Intro.mov"));
        QCOMPARE(CommonDialog1().DialogTitle, QString("Choose Video"));
        QCOMPARE(CommonDialog1().DefaultExt, QString(".mov"));
    }

    // With TagsUpperCase set, tag and attribute names are upper case while values keep their case.
    // The spaces around " Intro.MOV " are trimmed. Pressing Down in the align box, which starts
    // empty, picks "left". Attributes follow the order SRC, LOOP, ALIGN, VSPACE.
    void videoTagInUpperCase() {
        WriteSetting("Options", "TagsUpperCase", "1");
        frmMultimedia* t = openTool();
        QTest::keyClick(t, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(t->SSTabMultimedia->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), t->txtVideo);
        QTest::keyClicks(t->txtVideo, " Intro.MOV ");
        click(t->chkVLoop);
        QTest::keyClicks(t->txtVertical, "7");
        t->cboAlign->setFocus();
        QTest::keyClick(t->cboAlign, Qt::Key_Down);
        click(t->btnOkay);
        QCOMPARE(doc(),
                 QString("<EMBED SRC=\"Intro.MOV\" LOOP=\"true\" ALIGN=\"left\" VSPACE=\"7\">"));
    }

    // A tab change empties the source, size, border, space and align fields but keeps
    // the check boxes and the volume; the size frame follows the tab.
    void tabChangeEmptiesFields() {
        frmMultimedia* t = openTool();
        QTest::keyClicks(t->txtSound, "a.wav");
        QTest::keyClicks(t->txtWidth, "100");
        QTest::keyClicks(t->txtBorder, "3");
        t->cboAlign->setCurrentIndex(2);
        click(t->chkAutoStart);
        t->SliderVolume->setValue(20);
        t->txtWidth->setFocus();
        // The width hint names the tab, so the same field reads "sound" here and "video" after the
        // switch.
        QCOMPARE(hint(), QString("Width of the sound control in pixels."));

        // Alt+D shows the video tab. The shared size frame is retitled and stays visible, and the
        // help topic becomes 520.
        QTest::keyClick(t, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(t->fraControl->title(), QString("Video Control"));
        QVERIFY(t->fraControl->isVisible());
        QVERIFY(t->txtSound->text().isEmpty());
        QVERIFY(t->txtWidth->text().isEmpty());
        QVERIFY(t->txtBorder->Text().isEmpty());
        QCOMPARE(t->cboAlign->currentIndex(), -1);
        QVERIFY(t->chkAutoStart->isChecked());
        QCOMPARE(t->SliderVolume->value(), 20);
        t->txtWidth->setFocus();
        QCOMPARE(hint(), QString("Width of the video control in pixels."));
        QCOMPARE(t->HelpTopic(), 520);

        // Alt+P shows the scripts tab, which hides the size frame and uses help topic 530. Alt+S
        // returns to sounds and puts focus in the sound source.
        QTest::keyClick(t, Qt::Key_P, Qt::AltModifier);
        QVERIFY(!t->fraControl->isVisible());
        QCOMPARE(t->HelpTopic(), 530);
        QTest::keyClick(t, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(t->fraControl->title(), QString("Sound Control"));
        QVERIFY(t->fraControl->isVisible());
        QCOMPARE(QApplication::focusWidget(), t->txtSound);
    }

    // OK with an empty source shows a Missing Data message and paints the box red (192, 0, 0).
    // Typing clears that mark.
    void doubtfulAndMissingSources() {
        frmMultimedia* t = openTool();
        click(t->btnOkay);
        QCOMPARE(fx->env.messages.last().title, QString("Missing Data"));
        QCOMPARE(fx->env.lastMessage(), QString("The source attribute specifies the filename of "
                                                "the sound.\r\n\r\nEnter required data in the "
                                                "SOURCE field."));
        QCOMPARE(t->txtSound->palette().color(QPalette::Base), QColor(192, 0, 0));
        QTest::keyClicks(t->txtSound, "song.xyz");
        QVERIFY(t->txtSound->palette().color(QPalette::Base) != QColor(192, 0, 0));

        // An unknown extension asks a Yes/No question that defaults to No and lists the accepted
        // sound extensions. The source text is selected for retyping and nothing is inserted.
        click(t->btnOkay); // default answer: No
        QCOMPARE(fx->env.messages.last().title, QString("Warning"));
        QCOMPARE(fx->env.messages.last().style,
                 int(Msg::YesNo | Msg::Question | Msg::DefaultButton2));
        QVERIFY(fx->env.lastMessage().contains(
            "\r\n\r\n.mid .midi .rmi .wav .au .aif .aiff .snd\r\n\r\n"));
        QCOMPARE(t->txtSound->selectedText(), QString("song.xyz"));
        QVERIFY(doc().isEmpty());

        // With Yes queued, the same source is inserted unchanged.
        fx->env.msgAnswers = {Msg::Yes};
        click(t->btnOkay);
        QCOMPARE(doc(), QString("<embed src=\"song.xyz\">"));
    }

    // The shipped database lists 21 scripts, and "Change page background color" comes first. Alt+P
    // selects row 0 and focuses the list.
    void shippedScriptInserted() {
        copyShippedScripts();
        frmMultimedia* t = openTool();
        QCOMPARE(t->ListJavaScript->count(), 21);
        QCOMPARE(t->ListJavaScript->item(0)->text(), QString("Change page background color"));
        QTest::keyClick(t, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(t->ListJavaScript->currentRow(), 0);
        QCOMPARE(QApplication::focusWidget(), t->ListJavaScript);
        t->ListJavaScript->setCurrentRow(row(t->ListJavaScript, "Confirm message"));
        // The caret at 8 sits just after "<html>\r\n" (6 + 2 characters), so the script lands
        // between the two tags.
        fx->setText("<html>\r\n</html>", 8);
        click(t->btnOkay);
        // The script is compared byte for byte with its file, read as Latin-1.
        const QString script =
            QString::fromLatin1(fileBytes(QDir(ScriptsFolder).filePath("CONFIRM.TGFS")));
        QCOMPARE(doc(), "<html>\r\n" + script + "</html>");
        // Coloured by caret up to its last tag, "</script>".
        const int last = 8 + int(script.lastIndexOf("</script>"));
        QVERIFY(fx->ed->CharColor(last) != Plain);
        // Position 8 is the first inserted character. Position 8 + script.size() is the "<" of
        // "</html>", which must stay plain, so the colouring stops at the end of the inserted
        // text.
        QVERIFY(fx->ed->CharColor(8) != Plain);
        QCOMPARE(fx->ed->CharColor(8 + int(script.size())), Plain);
    }

    // An existing but empty scripts folder raises no message on opening. The tool creates the
    // index file itself, shows one disabled placeholder row and disables Customize. OK on the
    // scripts tab then reports a missing SCRIPT field and inserts nothing.
    void emptyIndexDisablesTheList() {
        QDir().mkpath(ScriptsFolder);
        frmMultimedia* t = openTool();
        QVERIFY(fx->env.messages.isEmpty());
        QCOMPARE(t->ListJavaScript->count(), 1);
        QCOMPARE(t->ListJavaScript->item(0)->text(), QString("No Scripts Found"));
        QVERIFY(!t->ListJavaScript->isEnabled());
        QVERIFY(!t->btnCustomize->isEnabled());
        QVERIFY(QFileInfo::exists(QDir(ScriptsFolder).filePath("SCRIPT_INDEX.TAGF")));
        QTest::keyClick(t, Qt::Key_P, Qt::AltModifier);
        click(t->btnOkay);
        QCOMPARE(fx->env.lastMessage(), QString("The script field specifies what script you want "
                                                "to insert.\r\n\r\nEnter required data in the "
                                                "SCRIPT field."));
        QVERIFY(doc().isEmpty());
    }

    // Without a scripts folder, opening shows exactly one message and disables the list. The sound
    // tab still inserts its tag.
    void unreachableScriptsFolder() {
        frmMultimedia* t = openTool(); // no scripts folder at all
        QCOMPARE(fx->env.messages.size(), 1);
        QCOMPARE(fx->env.messages[0].title, QString("Could Not Access Scripts"));
        QVERIFY(!t->ListJavaScript->isEnabled());
        QTest::keyClicks(t->txtSound, "a.wav"); // sounds still work
        click(t->btnOkay);
        QCOMPARE(doc(), QString("<embed src=\"a.wav\">"));
    }

    // After a script error the tool stays hidden with its values; nothing is inserted.
    void scriptErrorsKeepTheToolHidden() {
        // The script file is removed after the list is loaded, so the error appears only at OK: a
        // critical message with a Help button. The window is hidden, not deleted, even after
        // posted deletions are flushed.
        copyShippedScripts();
        frmMultimedia* t = openTool();
        QTest::keyClick(t, Qt::Key_P, Qt::AltModifier);
        t->ListJavaScript->setCurrentRow(row(t->ListJavaScript, "Simple calculator"));
        QVERIFY(QFile::remove(QDir(ScriptsFolder).filePath("CALC.TGFS")));
        click(t->btnOkay);
        QCOMPARE(fx->env.messages.last().title, QString("Script File Not Found"));
        QCOMPARE(fx->env.messages.last().style, int(Msg::Critical | Msg::HelpButton));
        QVERIFY(fx->env.lastMessage().contains("could not find the file \"CALC.TGFS\"\r\nin "));
        QVERIFY(doc().isEmpty());
        flushDeletes();
        QCOMPARE(ToolWindow<frmMultimedia>::Current(), t);
        QVERIFY(!t->isVisible());

        // A title no record has any more: nothing is inserted either (not the last record).
        QFile index(QDir(ScriptsFolder).filePath("SCRIPT_INDEX.TAGF"));
        QVERIFY(index.open(QIODevice::ReadWrite));
        const QByteArray bytes = index.readAll();
        index.seek(0);
        // Both titles are 17 bytes long, so overwriting in place keeps every fixed-width record at
        // its offset and leaves no trailing bytes.
        index.write(QByteArray(bytes).replace("Simple calculator", "Other calculator "));
        index.close();
        // Reopening from the menu returns the same hidden instance with its old selection, since
        // the list still shows the title the index no longer has.
        QCOMPARE(openTool(), t);
        QVERIFY(t->isVisible());
        QCOMPARE(t->ListJavaScript->currentItem()->text(), QString("Simple calculator"));
        click(t->btnOkay);
        QVERIFY(fx->env.lastMessage().contains("could not find the script \"Simple calculator\""));
        QVERIFY(doc().isEmpty());
    }

    // Opened from the file manager without blocking, then from the Tools menu: one window.
    void oneWindowFromFileManagerAndMenu() {
        // A .txt file is refused. A .MOV file opens the tool without modality on the video tab,
        // with only the file name filled in.
        QVERIFY(!OpenMultimediaForFile("/media/notes.txt"));
        QVERIFY(OpenMultimediaForFile("/media/clips/Intro.MOV"));
        frmMultimedia* t = ToolWindow<frmMultimedia>::Current();
        QVERIFY(t);
        QCOMPARE(t->windowModality(), Qt::NonModal);
        QCOMPARE(t->SSTabMultimedia->currentIndex(), 1);
        QCOMPARE(t->txtVideo->text(), QString("Intro.MOV"));
        // The menu reuses the open window, and a later .mid file switches the same window to the
        // sound tab. Counting top-level windows proves that no second tool exists.
        QCOMPARE(openTool(), t);
        QVERIFY(OpenMultimediaForFile("/media/tune.mid"));
        QCOMPARE(ToolWindow<frmMultimedia>::Current(), t);
        QCOMPARE(t->SSTabMultimedia->currentIndex(), 0);
        QCOMPARE(t->txtSound->text(), QString("tune.mid"));
        int tools = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            tools += qobject_cast<frmMultimedia*>(w) != nullptr;
        QCOMPARE(tools, 1);
        click(t->btnOkay);
        QCOMPARE(doc(), QString("<embed src=\"tune.mid\">"));
    }

    // The file manager's steps for a video reach the real tool: shown without blocking,
    // video page, then the name.
    void fileManagerStepsReachTheTool() {
        // The hooks must be complete before use. show, choosePage(1) and setVideo reach the real
        // window in that order.
        const MultimediaToolHooks& steps = MultimediaTool();
        QVERIFY(steps.complete());
        steps.show();
        steps.choosePage(1);
        steps.setVideo("clip.avi");
        frmMultimedia* t = ToolWindow<frmMultimedia>::Current();
        QVERIFY(t);
        QCOMPARE(t->windowModality(), Qt::NonModal);
        QCOMPARE(t->SSTabMultimedia->currentIndex(), 1);
        QCOMPARE(t->txtVideo->text(), QString("clip.avi"));
        QVERIFY(ImageTool().open); // the image tool has registered its step too
    }

    // Customize hides the tool, runs the database dialog and fills the list again.
    void customizeRefillsTheList() {
        copyShippedScripts();
        frmMultimedia* t = openTool();
        QTest::keyClick(t, Qt::Key_P, Qt::AltModifier);
        bool ran = false;
        // The timer fires while the click on Customize is still being handled, with the database
        // dialog open. The lambda plays the user there: it deletes the first record, with Yes
        // queued, and closes the dialog. A QVERIFY inside leaves only the lambda, so ran is
        // checked afterwards.
        QTimer::singleShot(0, this, [&] {
            frmScriptDbase* d = ToolWindow<frmScriptDbase>::Current();
            QVERIFY(d);
            ran = true;
            QVERIFY(!t->isVisible());
            QCOMPARE(d->txtScriptTitle->text(), QString("Change page background color"));
            fx->env.msgAnswers = {Msg::Yes};
            QTest::mouseClick(d->btnDelete, Qt::LeftButton);
            QTest::mouseClick(d->btnDone, Qt::LeftButton);
        });
        click(t->btnCustomize);
        QVERIFY(ran);
        // After the dialog closes the tool is shown again without modality, and its list is
        // reloaded with one script fewer, 21 down to 20.
        QVERIFY(t->isVisible());
        QCOMPARE(t->windowModality(), Qt::NonModal);
        QCOMPARE(t->ListJavaScript->count(), 20);
        QCOMPARE(row(t->ListJavaScript, "Change page background color"), -1);
    }
};

// QTEST_MAIN creates a full application object, which the widget tests need.
QTEST_MAIN(TstFrmMultimedia)
#include "tst_frmmultimedia.moc"
