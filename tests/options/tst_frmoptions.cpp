// The options dialog on real widgets: every option loaded into its control and saved
// back, with the colour, font, folder and file choices scripted; the pending display
// keys and their note; the extension lists (their messages, written at once, put back
// by Cancel with Load's repair kept); the link history buttons; the document's
// unmodified state; the first start.
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/commondialog.h"
#include "core/engine/appglobals.h"
#include "core/engine/linkhistory.h"
#include "core/engine/registry.h"
#include "core/engine/settingsstore.h"
#include "core/toolwindow.h"
#include "editor/editorfixture.h"
#include "options/frmfontchoice.h"
#include "options/frmoptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using namespace tf;
using namespace tf::test;

namespace {

// Gathers every key and value of the Options section into a map so saved and expected settings
// compare in one step.
QMap<QString, QString> options() {
    QMap<QString, QString> out;
    for (const auto& kv : ListSettings("Options"))
        out.insert(kv.first, kv.second);
    return out;
}

// Returns the list's texts in row order.
QStringList listItems(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Clicks where a user would: a check or radio box on its box, a button in its middle.
void click(QAbstractButton* b) {
    // A box is clicked 8 pixels in, or half its width if narrower, and halfway down; QPoint() lets
    // QTest click the middle. For a 200 by 20 box that is (8, 10).
    const bool box = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {},
                      box ? QPoint(qMin(8, b->width() / 2), b->height() / 2) : QPoint());
}

} // namespace

class TstFrmOptions : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> fx;
    // Scripted common dialog: colours, fonts and folders by queue; file names from
    // env.fileAnswers.
    std::deque<quint32> colors;
    // One scripted font answer, copied field by field into the dialog request, with the colour
    // going into d.Color.
    struct FontAnswer {
        QString name;
        double size;
        bool bold, italic;
        quint32 color;
    };
    std::deque<FontAnswer> fonts;
    std::deque<QString> folders;
    QList<CommonDialog> asked; // the dialog's properties at each request

    void scriptDialogs() {
        // Each request is copied into asked before answering, so tests can read the title, flags
        // and starting values the caller set; an empty queue answers false, taken as a cancel.
        SetCommonDialogHandler([this](CommonDialog& d, CommonDialog::Kind k) {
            asked << d;
            switch (k) {
            case CommonDialog::Kind::Color:
                if (colors.empty()) return false;
                d.Color = colors.front();
                colors.pop_front();
                return true;
            case CommonDialog::Kind::Font:
                if (fonts.empty()) return false;
                d.FontName = fonts.front().name;
                d.FontSize = fonts.front().size;
                d.FontBold = fonts.front().bold;
                d.FontItalic = fonts.front().italic;
                d.Color = fonts.front().color;
                fonts.pop_front();
                return true;
            case CommonDialog::Kind::Folder:
                // For folders and files an empty name also counts as a cancel.
                d.FileName = folders.empty() ? QString() : folders.front();
                if (!folders.empty()) folders.pop_front();
                return !d.FileName.isEmpty();
            case CommonDialog::Kind::Open:
            case CommonDialog::Kind::Save: {
                // File answers come from the fixture's environment, so tests push them onto
                // fx->env.fileAnswers.
                auto& q = fx->env.fileAnswers;
                d.FileName = q.empty() ? QString() : q.front();
                if (!q.empty()) q.pop_front();
                return !d.FileName.isEmpty();
            }
            default:
                return false;
            }
        });
    }

    // Opens the dialog as the command does, once a closed one is gone, and waits until
    // it is the active window.
    frmOptions* open() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RunCommand(cmd::mnuOptionsItem);
        frmOptions* dlg = ToolWindow<frmOptions>::Current();
        // Returns null if the window never becomes active, so QVERIFY(dlg) fails rather than
        // clicking an inactive dialog.
        if (dlg && !QTest::qWaitForWindowActive(dlg)) return nullptr;
        return dlg;
    }

  private Q_SLOTS:
    void init() {
        // Each test gets a new fixture, empty answer queues and a handler bound to that fixture.
        fx = std::make_unique<EditorFixture>();
        colors.clear();
        fonts.clear();
        folders.clear();
        asked.clear();
        scriptDialogs();
    }
    void cleanup() {
        // Every open options dialog is closed and its deletion run before the fixture goes, so
        // none outlives the main window.
        for (frmOptions* d : fx->main->findChildren<frmOptions*>())
            d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fx.reset();
    }

    void sixTabsAndTheirCaptions() {
        // Built directly rather than through the command, to check captions and defaults with no
        // settings loaded.
        frmOptions dlg;
        QCOMPARE(dlg.windowTitle(), QString("Options"));
        QStringList tabs;
        for (int i = 0; i < dlg.SSTab1->count(); ++i)
            tabs << dlg.SSTab1->tabText(i);
        QCOMPARE(tabs, QStringList({"Browser", "Editor", "Files", "General", "Tags", "Printing"}));
        QVERIFY(dlg.btnOkay->isDefault());
        QCOMPARE(dlg.pgBrowser->optSaveBeforeView[2]->text(),
                 QString("Always save as a temporary file"));
        QCOMPARE(dlg.pgBrowser->optFullScreen->text(), QString("View web page only - full screen"));
        QCOMPARE(dlg.pgGeneral->btnClearLinks->toolTip(),
                 QString("Delete all links in link history file"));
        QCOMPARE(dlg.pgGeneral->btnEditLinks->toolTip(), QString("View/Edit link history file"));
        QCOMPARE(dlg.pgTags->chkClosingPar->text(),
                 QString("Insert closing </p> tag for paragraphs"));
        // Looks for a label whose text holds the ampersand as written, not turned into a mnemonic.
        bool ampersand = false;
        for (QLabel* l : dlg.findChildren<QLabel*>())
            ampersand = ampersand || l->text() == "Paragraphs & line breaks:";
        QVERIFY(ampersand);
        QStringList categories;
        for (int i = 0; i < dlg.pgFiles->cboExt->count(); ++i)
            categories << dlg.pgFiles->cboExt->itemText(i);
        QCOMPARE(categories, QStringList({"images", "scripts", "sounds", "videos", "web pages"}));
        // The web pages list is shown first, with its five default extensions.
        QCOMPARE(dlg.pgFiles->cboExt->currentText(), QString("web pages"));
        QCOMPARE(listItems(dlg.pgFiles->ListExt),
                 QStringList({".htm", ".html", ".shtml", ".asp", ".sml"}));
    }

    // Every key goes into its control and comes back unchanged through Okay.
    void loadAndSaveRoundTrip() {
        // Colours are stored as integers with red in the low byte: 65280 shows as green (0, 255,
        // 0) and 1 as (1, 0, 0).
        const QMap<QString, QString> stored = {
            {"IntBrowserViewing", "TileVert"},
            {"EditorFontName", "DejaVu Sans Mono"},
            {"EditorFontSize", "12"},
            {"EditorFontItalic", "True"},
            {"EditorFontBold", "False"},
            {"EditorFontColor", "65280"},
            {"EditorBackColor", "0"},
            {"TagLinkColor", "1"},
            {"TagParColor", "2"},
            {"TagImgColor", "3"},
            {"TagCommentColor", "4"},
            {"TagFontColor", "5"},
            {"TagTableColor", "6"},
            {"TagFormColor", "7"},
            {"TagOtherColor", "8"},
            {"ExternalBrowser", "True"},
            {"InternalBrowser", "False"},
            {"TagsUpperCase", "1"},
            {"UppTagWhileTyping", "1"},
            {"HexColors", "0"},
            {"ClosingParTag", "0"},
            {"ColorInsertedTags", "0"},
            {"ColorTypedTags", "0"},
            {"ColorTagsOnOpen", "0"},
            {"OfferFormatPage", "0"},
            {"CompleteWhileTyping", "0"},
            {"Default Template", "/t/template.htm"},
            {"DefaultDir", "/t/pages"},
            {"StartupWith", "2"},
            {"StartupFile", "/t/start.htm"},
            {"DefaultEmailAddr", "me@example.org"},
            {"PrtLeftMargin", "0.75"},
            {"PrtRightMargin", "1"},
            {"PrtTopMargin", "0.25"},
            {"PrtBottomMargin", "1.5"},
            {"PrtPrintInColor", "0"},
            {"PrtDefaultLandscape", "1"},
            {"PrtResolution", "1"},
            {"BeforeViewSave", "3"},
            {"CheckAfterSave", "1"},
            {"CheckShowWarnings", "0"},
            {"CheckDefaultDoctype", "HTML 4.01 Frameset"},
            {"ExtWebPages", "*.htm;*.xyz"},
            {"ExtScripts", "*.js"},
            {"ExtImages", "*.png"},
            {"ExtStylesheets", "*.css"},
            {"ExtVideos", "*.avi"},
            {"ExtSounds", "*.wav"},
        };
        // The keys are written before opening so the dialog's load reads them.
        for (auto it = stored.begin(); it != stored.end(); ++it)
            WriteSetting("Options", it.key(), it.value());
        frmOptions* dlg = open();
        QVERIFY(dlg);
        QVERIFY(dlg->pgBrowser->optTileVertical->isChecked());
        QVERIFY(dlg->pgBrowser->OptExternal->isChecked());
        // BeforeViewSave 3 checks the fourth option, optSaveBeforeView[3].
        QVERIFY(dlg->pgBrowser->optSaveBeforeView[3]->isChecked());
        QCOMPARE(dlg->pgEditor->lblFont->text(), QString("DejaVu Sans Mono 12"));
        QVERIFY(dlg->pgEditor->lblFont->font().italic());
        QCOMPARE(dlg->pgEditor->lblFont->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(dlg->pgEditor->shpEditorBackColor->palette().color(QPalette::Window),
                 QColor(0, 0, 0));
        QCOMPARE(dlg->pgTags->shpTagColor[0]->palette().color(QPalette::Window), QColor(1, 0, 0));
        QVERIFY(dlg->pgFiles->optCustomDir->isChecked());
        QCOMPARE(dlg->pgFiles->txtCustomDir->text(), QString("/t/pages"));
        QVERIFY(dlg->pgFiles->btnOpen->isEnabled());
        QVERIFY(dlg->pgGeneral->optStartupWith[2]->isChecked());
        QCOMPARE(dlg->pgGeneral->txtOpenStart->text(), QString("/t/start.htm"));
        QVERIFY(dlg->pgGeneral->optDefaultTemplateFile->isChecked());
        QCOMPARE(dlg->pgGeneral->txtDefaultTemplate->text(), QString("/t/template.htm"));
        QCOMPARE(dlg->pgGeneral->txtDefaultEmailAddr->text(), QString("me@example.org"));
        QVERIFY(!dlg->pgGeneral->CheckHexColors->isChecked());
        QVERIFY(dlg->pgTags->chkUpperTags->isChecked() && dlg->pgTags->chkWhileTyping->isChecked());
        QVERIFY(!dlg->pgTags->chkClosingPar->isChecked() &&
                !dlg->pgTags->chkColorTypedTags->isChecked());
        // The margin spin box counts quarters: 0.75 is 3, and the label beside it shows the value
        // in inches.
        QCOMPARE(dlg->pgPrinting->spnMargin[0]->value(), 3);
        QCOMPARE(dlg->pgPrinting->lblMargin[0]->text(), QString("0.75"));
        QCOMPARE(dlg->pgPrinting->lblMargin[3]->text(), QString("1.5"));
        QVERIFY(!dlg->pgPrinting->chkPrintInColor->isChecked() &&
                dlg->pgPrinting->chkLandscape->isChecked());
        QVERIFY(dlg->pgPrinting->optQuality[1]->isChecked());
        // Patterns are listed without the asterisk: "*.htm;*.xyz" shows as ".htm" and ".xyz".
        QCOMPARE(listItems(dlg->pgFiles->ListExt), QStringList({".htm", ".xyz"}));
        QVERIFY(!dlg->pgEditor->chkOfferFormat->isChecked());
        QVERIFY(!dlg->pgTags->chkCompletion->isChecked());
        // These controls are found by object name.
        QVERIFY(dlg->findChild<QCheckBox*>("chkCheckAfterSave")->isChecked());
        QVERIFY(!dlg->findChild<QCheckBox*>("chkCheckShowWarnings")->isChecked());
        QCOMPARE(dlg->findChild<QComboBox*>("cboCheckDoctype")->currentText(),
                 QString("HTML 4.01 Frameset"));
        click(dlg->btnOkay);
        // After Okay the dialog is either gone or hidden.
        QVERIFY(!fx->main->findChild<frmOptions*>() ||
                !fx->main->findChild<frmOptions*>()->isVisible());
        const QMap<QString, QString> saved = options();
        // Every stored key must come back with the same value and no message must appear.
        for (auto it = stored.begin(); it != stored.end(); ++it)
            QCOMPARE(saved.value(it.key()), it.value());
        QVERIFY(fx->env.messages.isEmpty());
    }

    // The user changes every control; Okay writes each key.
    void everyControlSaves() {
        frmOptions* dlg = open();
        QVERIFY(dlg);
        click(dlg->pgBrowser->OptExternal);
        click(dlg->pgBrowser->optSaveBeforeView[1]);
        click(dlg->pgBrowser->optTileHoriz);
        click(dlg->pgFiles->optCustomDir);
        // The folder is queued before the button is clicked, since the handler reads it at once.
        folders.push_back("/srv/www");
        click(dlg->pgFiles->btnOpen);
        QCOMPARE(asked.last().DialogTitle, QString("Choose a default folder to open files from."));
        click(dlg->pgGeneral->optStartupWith[2]);
        fx->env.fileAnswers.push_back("/srv/www/start.htm");
        click(dlg->pgGeneral->btnOpenStart);
        QCOMPARE(asked.last().DialogTitle, QString("Select a file"));
        QVERIFY(asked.last().Filter.contains("Web Tagforge Scripts"));
        click(dlg->pgGeneral->optDefaultTemplateFile);
        fx->env.fileAnswers.push_back("/srv/www/t.htm");
        click(dlg->pgGeneral->btnOpenTemplate);
        QCOMPARE(asked.last().DialogTitle, QString("Select a file to use as the default template"));
        dlg->pgGeneral->txtDefaultEmailAddr->clear();
        QTest::keyClicks(dlg->pgGeneral->txtDefaultEmailAddr, "web@example.net");
        click(dlg->pgGeneral->CheckHexColors);
        // Completion starts checked, so the click in the loop below turns it off and it saves as
        // "0".
        QVERIFY(dlg->pgTags->chkCompletion->isChecked()); // on by default
        for (QCheckBox* c : {dlg->pgTags->chkUpperTags, dlg->pgTags->chkWhileTyping,
                             dlg->pgTags->chkClosingPar, dlg->pgTags->chkColorTypedTags,
                             dlg->pgTags->chkColorOnOpen, dlg->pgTags->chkColorInsertedTags,
                             dlg->pgPrinting->chkPrintInColor, dlg->pgPrinting->chkLandscape,
                             dlg->pgTags->chkCompletion, dlg->pgEditor->chkOfferFormat})
            click(c);
        // Left margin one quarter up, right margin one quarter down; the left label then reads
        // 0.75 and the right margin saves as 0.25.
        dlg->pgPrinting->spnMargin[0]->stepUp();
        dlg->pgPrinting->spnMargin[1]->stepDown();
        QCOMPARE(dlg->pgPrinting->lblMargin[0]->text(), QString("0.75"));
        click(dlg->pgPrinting->optQuality[0]);
        click(dlg->findChild<QCheckBox*>("chkCheckAfterSave"));
        click(dlg->findChild<QCheckBox*>("chkCheckShowWarnings"));
        dlg->findChild<QComboBox*>("cboCheckDoctype")->setCurrentText("HTML 4.01 Strict");
        click(dlg->btnOkay);
        const QMap<QString, QString> s = options();
        QCOMPARE(s["ExternalBrowser"], QString("True"));
        QCOMPARE(s["InternalBrowser"], QString("False"));
        QCOMPARE(s["BeforeViewSave"], QString("1"));
        QCOMPARE(s["IntBrowserViewing"], QString("TileHoriz"));
        QCOMPARE(s["DefaultDir"], QString("/srv/www"));
        QCOMPARE(s["StartupWith"], QString("2"));
        QCOMPARE(s["StartupFile"], QString("/srv/www/start.htm"));
        QCOMPARE(s["Default Template"], QString("/srv/www/t.htm"));
        QCOMPARE(s["DefaultEmailAddr"], QString("web@example.net"));
        QCOMPARE(s["HexColors"], QString("0"));
        QCOMPARE(s["TagsUpperCase"], QString("1"));
        QCOMPARE(s["UppTagWhileTyping"], QString("1"));
        QCOMPARE(s["ClosingParTag"], QString("0"));
        QCOMPARE(s["ColorTypedTags"], QString("0"));
        QCOMPARE(s["ColorTagsOnOpen"], QString("0"));
        QCOMPARE(s["ColorInsertedTags"], QString("0"));
        QCOMPARE(s["OfferFormatPage"], QString("0"));
        QCOMPARE(s["CompleteWhileTyping"], QString("0"));
        QCOMPARE(s["PrtPrintInColor"], QString("0"));
        QCOMPARE(s["PrtDefaultLandscape"], QString("1"));
        QCOMPARE(s["PrtLeftMargin"], QString("0.75"));
        QCOMPARE(s["PrtRightMargin"], QString("0.25"));
        QCOMPARE(s["PrtResolution"], QString("0"));
        QCOMPARE(s["CheckAfterSave"], QString("1"));
        QCOMPARE(s["CheckShowWarnings"], QString("0"));
        QCOMPARE(s["CheckDefaultDoctype"], QString("HTML 4.01 Strict"));
        // No colour or font was changed, so no pending "New" key is written.
        QVERIFY(!s.contains("NewTagLinkColor")); // no display option changed
    }

    // A colour change: one note, and the pending keys instead of the current ones.
    void colourChangesArePending() {
        WriteSetting("Options", "TagLinkColor", "16744576");
        frmOptions* dlg = open();
        colors.push_back(255);
        // The colour dialog starts from the swatch's colour with the RGBInit flag.
        click(dlg->pgTags->btnTagColor[0]);
        QCOMPARE(asked.last().Color, quint32(16744576)); // starts from the swatch
        QCOMPARE(asked.last().Flags, int(CdlFlags::RGBInit));
        QCOMPARE(fx->env.messages.size(), 1);
        QCOMPARE(fx->env.messages[0].title, QString("Note"));
        QCOMPARE(fx->env.messages[0].text,
                 QString("Changes made to editor preferences (fonts, tag colors, etc.) will go\r\n"
                         "into effect the next time you start Web_Tagforge."));
        QCOMPARE(fx->env.messages[0].icon(), int(Msg::Information));
        // After the note the focus goes back to Okay.
        QCOMPARE(QApplication::focusWidget(), dlg->btnOkay);
        // A second change says nothing more; a cancelled dialog changes nothing.
        colors.push_back(0xFFFFFF);
        click(dlg->pgEditor->btnBackColor);
        click(dlg->pgTags->btnTagColor[3]);
        QCOMPARE(fx->env.messages.size(), 1);
        // The font label's background shows the chosen editor background colour.
        QCOMPARE(dlg->pgEditor->lblFont->palette().color(QPalette::Window), QColor(255, 255, 255));
        click(dlg->btnOkay);
        // The current key keeps its value and the choice waits under "New" plus the key.
        QCOMPARE(ReadSetting("Options", "TagLinkColor"), QString("16744576"));
        QCOMPARE(ReadSetting("Options", "NewTagLinkColor"), QString("255"));
        QCOMPARE(ReadSetting("Options", "NewEditorBackColor"), QString("16777215"));
        // After any display change every pending key is written, not only the one changed.
        for (const QString& key : PendingDisplayKeys())
            QVERIFY2(SettingExists("Options", "New" + key), qPrintable(key));
    }

    // The font choice starts from the active editor's font and answers with a colour.
    void fontChoice() {
        QFont f("DejaVu Serif");
        f.setPointSize(14);
        f.setBold(true);
        // The request starts from the active editor's font: family, size, bold and italic.
        fx->ed->SetEditorFont(f);
        frmOptions* dlg = open();
        fonts.push_back({"DejaVu Sans Mono", 11, false, true, 255});
        click(dlg->pgEditor->btnFont);
        const CommonDialog& req = asked.last();
        QCOMPARE(req.FontName, QString("DejaVu Serif"));
        QCOMPARE(req.FontSize, 14.0);
        QVERIFY(req.FontBold && !req.FontItalic);
        QCOMPARE(req.Flags, int(CdlFlags::CFEffects | CdlFlags::CFPrinterFonts));
        // The chosen name and size show in the label, with colour 255 as red text.
        QCOMPARE(dlg->pgEditor->lblFont->text(), QString("DejaVu Sans Mono  11"));
        QCOMPARE(dlg->pgEditor->lblFont->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(fx->env.messages.size(), 1); // the note
        // Cancelled: nothing changes, and the editor's selection is gone.
        fx->setText("<p>abc</p>");
        fx->ed->Select(1, 3);
        click(dlg->pgEditor->btnFont);
        QCOMPARE(fx->ed->SelLength(), 0);
        QCOMPARE(dlg->pgEditor->lblFont->text(), QString("DejaVu Sans Mono  11"));
        click(dlg->btnOkay);
        // The font choice is saved only under the pending keys.
        QCOMPARE(ReadSetting("Options", "NewEditorFontName"), QString("DejaVu Sans Mono"));
        QCOMPARE(ReadSetting("Options", "NewEditorFontSize"), QString("11"));
        QCOMPARE(ReadSetting("Options", "NewEditorFontItalic"), QString("True"));
        QCOMPARE(ReadSetting("Options", "NewEditorFontBold"), QString("False"));
        QCOMPARE(ReadSetting("Options", "NewEditorFontColor"), QString("255"));
    }

    void fontChoiceDialog() {
        frmFontChoice choice;
        // An unknown family is kept as given; 16777215 matches the basic colour White among the 16
        // entries.
        choice.SetChoice("No Such Family", 10, true, false, 16777215);
        QCOMPARE(choice.Family(), QString("No Such Family"));
        QCOMPARE(choice.cboColor->currentText(), QString("White"));
        QCOMPARE(choice.cboColor->count(), 16);
        QVERIFY(choice.Bold() && !choice.Italic());
        QCOMPARE(choice.Size(), 10);
        // A colour that is not basic shows as Custom and Color() still returns it.
        choice.SetChoice("DejaVu Sans", 12, false, true, 986895); // not a basic colour
        QCOMPARE(choice.cboColor->currentText(), QString("Custom"));
        QCOMPARE(choice.Color(), quint32(986895));
        // Picking entry 9 gives 255.
        choice.cboColor->setCurrentIndex(9);
        QCOMPARE(choice.Color(), quint32(255)); // red
    }

    void extensionAddAndDelete() {
        frmOptions* dlg = open();
        dlg->pgFiles->cboExt->setCurrentIndex(dlg->pgFiles->cboExt->findText("scripts"));
        // setCurrentIndex does not emit activated, so the signal is sent by hand to load the
        // category's list.
        emit dlg->pgFiles->cboExt->activated(dlg->pgFiles->cboExt->currentIndex());
        QCOMPARE(listItems(dlg->pgFiles->ListExt), QStringList({".js", ".vbs", ".pl", ".cgi"}));
        // Invalid, OK asks again; then three letters get their period; written at once.
        fx->env.inputAnswers = {".toolong", "PHP"};
        fx->env.msgAnswers.push_back(Msg::OK);
        click(dlg->pgFiles->btnAddExt);
        QCOMPARE(fx->env.inputs.size(), 2);
        QCOMPARE(fx->env.inputs[0].title, QString("Enter New Extension"));
        QCOMPARE(fx->env.inputs[0].prompt,
                 QString("Enter the extension you want to add to the scripts filetype.  Example: "
                         ".YYY"));
        QCOMPARE(fx->env.messages[0].title, QString("Invalid Data"));
        QCOMPARE(fx->env.messages[0].text,
                 QString("Please enter an all-alpha extension between 3 and 6 characters "
                         "(including the period).  Example: .ABC"));
        // Added extensions are written at once, before Okay.
        QCOMPARE(ReadSetting("Options", "ExtScripts"), QString("*.js;*.vbs;*.pl;*.cgi;*.php"));
        // Invalid, Cancel ends; a duplicate is refused.
        fx->env.inputAnswers = {"a.b.c"};
        // After "a.b.c" is refused, Cancel ends without asking again; ".JS" then matches ".js" and
        // is refused, leaving 5 entries.
        fx->env.msgAnswers.push_back(Msg::Cancel);
        click(dlg->pgFiles->btnAddExt);
        fx->env.inputAnswers = {".JS"};
        click(dlg->pgFiles->btnAddExt);
        QCOMPARE(fx->env.lastMessage(), QString("This extension is already in the list."));
        QCOMPARE(dlg->pgFiles->ListExt->count(), 5);
        // Delete: none selected; No keeps it; Yes removes it.
        dlg->pgFiles->ListExt->clearSelection();
        dlg->pgFiles->ListExt->setCurrentRow(-1);
        click(dlg->pgFiles->btnDeleteExt);
        QCOMPARE(fx->env.lastMessage(), QString("First select an extension to delete."));
        QCOMPARE(fx->env.messages.last().title, QString("Missing Data"));
        dlg->pgFiles->ListExt->setCurrentRow(0);
        // The question's default button is 1, and No keeps the entry.
        fx->env.msgAnswers.push_back(Msg::No);
        click(dlg->pgFiles->btnDeleteExt);
        QCOMPARE(fx->env.lastMessage(), QString("Delete extension \".js\"?"));
        QCOMPARE(fx->env.messages.last().defaultButton(), 1);
        QCOMPARE(dlg->pgFiles->ListExt->count(), 5);
        // Yes removes ".js" and writes the shorter list at once.
        fx->env.msgAnswers.push_back(Msg::Yes);
        click(dlg->pgFiles->btnDeleteExt);
        QCOMPARE(ReadSetting("Options", "ExtScripts"), QString("*.vbs;*.pl;*.cgi;*.php"));
        // The last one stays.
        dlg->pgFiles->cboExt->setCurrentIndex(dlg->pgFiles->cboExt->findText("sounds"));
        // The setting is changed after the dialog loaded, so activating sounds shows this single
        // entry, which can't be deleted.
        WriteSetting("Options", "ExtSounds", "*.wav");
        emit dlg->pgFiles->cboExt->activated(dlg->pgFiles->cboExt->currentIndex());
        dlg->pgFiles->ListExt->setCurrentRow(0);
        click(dlg->pgFiles->btnDeleteExt);
        QCOMPARE(fx->env.lastMessage(),
                 QString("There must be at least one extension for each file type."));
        QCOMPARE(dlg->pgFiles->ListExt->count(), 1);
    }

    // Cancel puts the lists back as they were when the dialog opened; a repair that
    // Load made stays, and a list that was absent is absent again.
    void cancelRestoresExtensions() {
        // A missing web pages list and a sounds list cut to one entry make the load write the
        // defaults back.
        DeleteSetting("Options", "ExtWebPages");
        WriteSetting("Options", "ExtSounds", "*.wav");
        frmOptions* dlg = open();
        QCOMPARE(ReadSetting("Options", "ExtWebPages"), Defaults.webPagePatterns);
        QCOMPARE(ReadSetting("Options", "ExtSounds"), Defaults.soundPatterns); // all six repaired
        fx->env.inputAnswers = {"xyz"};
        click(dlg->pgFiles->btnAddExt);
        QVERIFY(ReadSetting("Options", "ExtWebPages").endsWith(";*.xyz"));
        // Cancel restores the list as loaded, so the repaired defaults stay and the added "*.xyz"
        // goes.
        click(dlg->btnCancel);
        QCOMPARE(ReadSetting("Options", "ExtWebPages"), Defaults.webPagePatterns);

        // Without a repair: an absent list stays absent.
        DeleteSetting("Options", "ExtVideos");
        dlg = open();
        dlg->pgFiles->cboExt->setCurrentIndex(dlg->pgFiles->cboExt->findText("videos"));
        emit dlg->pgFiles->cboExt->activated(dlg->pgFiles->cboExt->currentIndex());
        fx->env.inputAnswers = {"mkv"};
        click(dlg->pgFiles->btnAddExt);
        QVERIFY(SettingExists("Options", "ExtVideos"));
        QTest::keyClick(dlg, Qt::Key_Escape);
        QVERIFY(!SettingExists("Options", "ExtVideos"));
    }

    // "Use this file:" or "Custom directory:" without a choice saves the defaults.
    void emptyChoicesSaveDefaults() {
        frmOptions* dlg = open();
        // Choosing the file and folder options without picking either saves "Use default" and the
        // program folder.
        click(dlg->pgGeneral->optDefaultTemplateFile);
        click(dlg->pgFiles->optCustomDir);
        QVERIFY(dlg->pgGeneral->btnOpenTemplate->isEnabled());
        click(dlg->btnOkay);
        QCOMPARE(ReadSetting("Options", "Default Template"), QString("Use default"));
        QCOMPARE(ReadSetting("Options", "DefaultDir"), ProgramFolder);
    }

    void startupFileGoesUnlessOpened() {
        // With StartupWith 1, opening the dialog removes StartupFile at once and leaves the field
        // empty and its button disabled.
        WriteSetting("Options", "StartupWith", "1");
        WriteSetting("Options", "StartupFile", "/t/old.htm");
        frmOptions* dlg = open();
        QVERIFY(!SettingExists("Options", "StartupFile"));
        QVERIFY(dlg->pgGeneral->txtOpenStart->text().isEmpty());
        QVERIFY(!dlg->pgGeneral->btnOpenStart->isEnabled());
        // Choosing another option empties the field and its button rests.
        click(dlg->pgGeneral->optStartupWith[2]);
        fx->env.fileAnswers.push_back("/t/new.htm");
        click(dlg->pgGeneral->btnOpenStart);
        // Option 0 empties the chosen file and disables its button again.
        click(dlg->pgGeneral->optStartupWith[0]);
        QVERIFY(dlg->pgGeneral->txtOpenStart->text().isEmpty());
        QVERIFY(!dlg->pgGeneral->btnOpenStart->isEnabled());
    }

    // The dialog is modeless: a document edited meanwhile keeps its changes.
    void documentStateOnClosing() {
        frmTemplate* doc = ActiveDocumentWindow();
        doc->SetModified(false);
        frmOptions* dlg = open();
        // The dialog doesn't block typing, so the document becomes modified and Cancel leaves it
        // so.
        QTest::keyClicks(fx->ed, "typed");
        QVERIFY(doc->IsModified());
        click(dlg->btnCancel);
        QVERIFY(doc->IsModified());
        // Marked modified without a change of text: unmodified again on closing.
        doc->SetModified(false);
        dlg = open();
        // The flag is set with no text change, and closing through Okay clears it.
        doc->SetModified(true);
        click(dlg->btnOkay);
        QVERIFY(!doc->IsModified());
    }

    void linkHistoryButtons() {
        const QString path = LinkHistoryPath();
        // The file is removed so Edit has to create it.
        QFile::remove(path);
        frmOptions* dlg = open();
        // Edit creates the file with its two lines and opens it.
        click(dlg->pgGeneral->btnEditLinks);
        QVERIFY(QFile::exists(path));
        QCOMPARE(LastFilePath, path);
        frmTemplate* opened = ActiveDocumentWindow();
        QVERIFY(SamePath(opened->FullPath(), path));
        QVERIFY(opened->Text().startsWith("<!-- Leave this line here"));
        AddToLinkHistory("http://example.org/");
        // No keeps the one added link; Yes rewrites the file with only its header lines, separated
        // by CR LF.
        fx->env.msgAnswers.push_back(Msg::No);
        click(dlg->pgGeneral->btnClearLinks);
        QCOMPARE(fx->env.messages.last().title, QString("Confirm"));
        QCOMPARE(fx->env.messages.last().text,
                 QString("Delete all links in history file?  This action cannot be undone."));
        QCOMPARE(ReadLinkHistory().entries.size(), 1);
        fx->env.msgAnswers.push_back(Msg::Yes);
        click(dlg->pgGeneral->btnClearLinks);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts),
                 LinkHistoryHeaderLines(LinkHistoryHeader::Options));
    }

    void oneWindowAtATime() {
        frmOptions* first = open();
        QVERIFY(first);
        // A second command while one dialog is open makes no second window.
        RunCommand(cmd::mnuOptionsItem);
        QCOMPARE(fx->main->findChildren<frmOptions*>().size(), 1);
    }

    // The first start saves every control: the same keys and values as the defaults.
    void firstStartWritesEveryOption() {
        // The defaults and the saved controls must produce the same key and value map from an
        // empty store.
        ClearAllSettings();
        WriteDefaultOptions();
        const QMap<QString, QString> defaults = options();
        ClearAllSettings();
        frmOptions::WriteAllOptions();
        QCOMPARE(options(), defaults);
    }
};

QTEST_MAIN(TstFrmOptions)
#include "tst_frmoptions.moc"
