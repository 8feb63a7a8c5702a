// The form tool on real widgets: a form built page by page with keys and clicks, the
// checks and their messages, the protected action prefix, the preview page in the
// browser view, Okay inserting into the document, the preview file gone afterwards.
#include "core/commandregistry.h"
#include "core/digitbox.h"
#include "core/engine/appglobals.h"
#include "core/engine/settingsstore.h"
#include "core/toolwindow.h"
#include "core/webview.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/txtfile.h"
#include "mainwindow/mditagforge.h"
#include "support/testenv.h"
#include "tools/frmform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <memory>

using namespace tf;

namespace {

// Line break used both in the editor text this file builds and in the dialog's message texts, so
// every expected string joins its lines with this pair.
const QString NL = "\r\n";

// Appends NL after each entry, the last one included. For example, {"a","b"} gives "a\r\nb\r\n".
// That is why the expected form below adds "</form>" after the list with no break of its own.
QString lines(const QStringList& l) {
    QString s;
    for (const QString& x : l)
        s += x + NL;
    return s;
}

// A control of the dialog by its name (each page owns its controls).
template <class T> T* child(QObject* dialog, const char* name) {
    // findChild searches the whole dialog tree by objectName and returns the first match of type
    // T.
    T* w = dialog->findChild<T*>(name);
    // qFatal ends the whole test process rather than failing one check, so a renamed control stops
    // every later test too.
    if (!w) qFatal("no control %s", name);
    return w;
}

// Group boxes are checked through their Window colour and other controls through their Base
// colour. A control counts as marked only when that colour is exactly QColor(192, 0, 0).
bool isMarked(QWidget* w) {
    return w->palette().color(qobject_cast<QGroupBox*>(w) ? QPalette::Window : QPalette::Base) ==
           QColor(192, 0, 0);
}

} // namespace

// QTEST_MAIN runs each private slot as a test. init builds a fresh environment, frame and document
// before each one, and cleanup tears them down after it.
class TstFrmForm : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnv> env;
    // Owned here and reset in cleanup before the document table is reset, so the frame is gone
    // before its documents are dropped.
    std::unique_ptr<MDITagforge> frame;
    // Editor of the document created in init. It is not owned here, and tests that close every
    // document stop using it.
    TxtFile* ed = nullptr;

    // Runs the menu command, then fetches the single tool window. Activating it and processing
    // events lets the dialog's focus handling run before a test reads focusWidget. Returns null if
    // the command opened nothing.
    frmForm* open() {
        RunCommand("mnuFormItem");
        frmForm* f = ToolWindow<frmForm>::Current();
        if (!f) return nullptr;
        QApplication::setActiveWindow(f);
        QCoreApplication::processEvents();
        return f;
    }
    // Form pages are numbered one above the tab index, so the page value minus one selects the
    // tab. Processing events lets the page-switch handlers move the focus and the shared frames.
    void page(frmForm* f, FormPage p) {
        f->SSTabForm->setCurrentIndex(int(p) - 1);
        QCoreApplication::processEvents();
    }
    // Focus is given first and events are processed, so focus handlers run before the keys arrive.
    // Those handlers can preselect text or change the status hint.
    void type(QWidget* w, const QString& text) {
        w->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClicks(w, text);
    }

  private Q_SLOTS:
    // The default e-mail setting is written before any dialog opens. The action box then starts as
    // the mailto prefix followed by that address, as opensOnFormProperties checks.
    void init() {
        env = std::make_unique<test::TestEnv>();
        frame = std::make_unique<MDITagforge>();
        frame->show();
        ed = NewDocument()->txtFile;
        WriteSetting("Options", "DefaultEmailAddr", "me@example.com");
    }
    // Order matters. The dialog goes first, then every slot's modified flag is cleared, then the
    // frame is torn down, then the document table is reset, and the environment goes last.
    void cleanup() {
        if (frmForm* f = ToolWindow<frmForm>::Current()) delete f;
        for (int s = 1; s <= SlotCount(); ++s)
            if (DocumentSlot* r = SlotRecord(s)) r->modified = false;
        frame.reset();
        ResetDocumentTable();
        env.reset();
    }

    // Initial state of the dialog: first page, hidden shared frames, defaults for action, method,
    // padding and list size, and the address part of the action selected with the focus on it.
    void opensOnFormProperties() {
        frmForm* f = open();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("Form Tool"));
        QCOMPARE(f->CurrentPage(), FormPage::FormProperties);
        QVERIFY(!f->fraDescText->isVisible());
        QVERIFY(!f->fraAddElement->isVisible());
        QCOMPARE(child<QLineEdit>(f, "txtFormAction")->text(), QString("mailto:me@example.com"));
        // QTRY retries because the focus arrives only after queued events have run.
        QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>(f, "txtFormAction"));
        QCOMPARE(child<QComboBox>(f, "cboFormMethod")->currentText(), QString("post"));
        QTRY_COMPARE(child<QLineEdit>(f, "txtFormAction")->selectedText(),
                     QString("me@example.com"));
        QVERIFY(child<QRadioButton>(f, "optFormEmailAction")->isChecked());
        QCOMPARE(child<DigitBox>(f, "txtCellPadding")->Text(), QString("4"));
        QCOMPARE(child<QLineEdit>(f, "txtListboxSize")->text(), QString("3"));
        QVERIFY(!child<LazyWebView>(f, "Web1")
                     ->HasView()); // no browser engine before the preview shows

        // Hints: focus and typing; a picked colour is named with its value.
        child<QLineEdit>(f, "txtFormName")->setFocus();
        // Panel 1 of the main frame shows the hint of the control that just took the focus.
        QCOMPARE(frame->PanelText(1), QString("Name used to identify the form in code."));
        page(f, FormPage::TableProperties);
        QCOMPARE(frame->PanelText(1), QString("Table alignment."));
        child<QComboBox>(f, "cboBgColor")->setFocus();
        // One Down key from the initial state selects AliceBlue. The hint then names the colour
        // together with its value instead of the control's description.
        QTest::keyClick(child<QComboBox>(f, "cboBgColor"), Qt::Key_Down);
        QCOMPARE(child<QComboBox>(f, "cboBgColor")->currentText(), QString("AliceBlue"));
        QCOMPARE(frame->PanelText(1), QString("AliceBlue (#F0F8FF)"));
        // After "12" the hint is the border description again. Then "3" is refused, because the
        // digit box keeps at most two digits.
        QTest::keyClicks(child<DigitBox>(f, "txtBorder"), "12");
        QCOMPARE(frame->PanelText(1), QString("Size of the table border, in pixels."));
        QTest::keyClicks(child<DigitBox>(f, "txtBorder"), "3");
        QCOMPARE(child<DigitBox>(f, "txtBorder")->Text(), QString("12")); // two digits at most
        // The command raises the open window instead of opening a second one.
        RunCommand("mnuFormItem");
        QCOMPARE(ToolWindow<frmForm>::Current(), f);
    }

    // Tab walks a page's controls, then the shared frames (the option buttons are one
    // stop), then the dialog's buttons.
    void focusOrderOfTheTextBoxPage() {
        // Switching to the text-box page puts the focus on its name box. From there each Tab must
        // land on the next widget in the list.
        frmForm* f = open();
        page(f, FormPage::TextBoxes);
        QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>(f, "txtTextName"));
        // Only optLeftAlign appears for the alignment options, because the option buttons are one
        // Tab stop.
        const QList<QWidget*> order{child<QLineEdit>(f, "txtTextSize"),
                                    child<QLineEdit>(f, "txtTextValue"),
                                    child<QLineEdit>(f, "txtTextMaxLen"),
                                    child<QCheckBox>(f, "chkTextPass"),
                                    f->txtDescText,
                                    f->optLeftAlign,
                                    f->cboColSpan,
                                    f->btnAdd,
                                    f->btnAddNext,
                                    f->btnOkay,
                                    f->btnCancel,
                                    f->btnHelp,
                                    f->chkAutoPreview};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // A small form built page by page as a user would, inserted with Okay.
    void buildsAndInsertsAForm() {
        // Body tags with an empty line between them. Position 8 is just after "<body>\r\n" (6 + 2
        // characters), so the form goes onto the empty line.
        ed->SetText("<body>" + NL + NL + "</body>");
        ed->SetSelStart(8);
        frmForm* f = open();
        // With auto preview off, Add stays on the current page instead of switching to the preview
        // page, as it does in previewWithoutDocument.
        f->chkAutoPreview->setChecked(false);

        // Text box: the name suggests the descriptive text; Enter in the name box adds.
        page(f, FormPage::TextBoxes);
        QCOMPARE(f->btnAdd->toolTip(), QString("add textbox"));
        QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>(f, "txtTextName"));
        QTest::keyClicks(child<QLineEdit>(f, "txtTextName"), "email");
        QTest::keyClick(child<QLineEdit>(f, "txtTextName"), Qt::Key_Tab);
        // Leaving the name "email" suggests "Email:", the name capitalised with a colon.
        QCOMPARE(f->DescSuggestion(), QString("Email:"));
        type(child<QLineEdit>(f, "txtTextSize"), "20");
        // Focusing the max-length box preselects "20", the size just typed. Delete empties it, so
        // the expected input tag has no maxlength.
        child<QLineEdit>(f, "txtTextMaxLen")->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(child<QLineEdit>(f, "txtTextMaxLen")->selectedText(), QString("20"));
        QTest::keyClick(child<QLineEdit>(f, "txtTextMaxLen"), Qt::Key_Delete);
        f->txtDescText->setFocus(Qt::TabFocusReason);
        // The suggestion is preselected, so the typed text replaces it and the element is
        // described as "E-mail:".
        QTRY_COMPARE(f->txtDescText->selectedText(), QString("Email:"));
        QTest::keyClicks(f->txtDescText, "E-mail:");
        child<QLineEdit>(f, "txtTextValue")->setFocus(Qt::TabFocusReason);
        // Add is the default button, so Return in the value box adds the text box. The name, size
        // and description boxes are then cleared.
        QVERIFY(f->btnAdd->isDefault());
        QTest::keyClick(child<QLineEdit>(f, "txtTextValue"), Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(f, "txtTextName")->text(), QString());
        QCOMPARE(child<QLineEdit>(f, "txtTextSize")->text(), QString());
        QCOMPARE(f->txtDescText->text(), QString());

        // Check box with a column span, on the next line.
        page(f, FormPage::CheckBoxes);
        // On the check-box page the top-alignment option reads "right".
        QCOMPARE(f->optTopAlign->text(), QString("right"));
        type(child<QLineEdit>(f, "txtCheckboxName"), "news");
        click(child<QCheckBox>(f, "chkCheckboxChecked"));
        // Column span index 1 shows up as colspan="2" in the expected form.
        f->cboColSpan->setCurrentIndex(1);
        f->txtDescText->setFocus(Qt::TabFocusReason);
        // For a check box the suggestion is the capitalised name without a colon. The typed text
        // is appended after it, not put in its place.
        QTRY_COMPARE(f->txtDescText->text(), QString("News"));
        QTest::keyClicks(f->txtDescText, "Send me news");
        // Add Next starts a new table row, which is the second <tr> in the expected form. It also
        // resets the checked box and the column span, the span to no selection (-1).
        QTest::mouseClick(f->btnAddNext, Qt::LeftButton);
        QVERIFY(!child<QCheckBox>(f, "chkCheckboxChecked")->isChecked());
        QCOMPARE(f->cboColSpan->currentIndex(), -1);

        // Radio group: items first, then the name.
        page(f, FormPage::RadioButtons);
        // The radio page hides the descriptive-text frame, so the group gets no description in the
        // output.
        QVERIFY(!f->fraDescText->isVisible());
        // Adding with an empty group is refused. The contents frame is marked and the focus goes
        // to the button that adds an item.
        QTest::mouseClick(f->btnAdd, Qt::LeftButton);
        QCOMPARE(env->lastMessage(),
                 QString("You must first add at least one radio button to the group.\r\n\r\n"
                         "Enter required data in the RADIO GROUP CONTENTS field."));
        QVERIFY(isMarked(child<QGroupBox>(f, "fraRadioContents")));
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(f, "btnAddToRadio"));
        // Each click consumes one answer. " yes " is trimmed to "yes", and the blank third answer
        // adds nothing, so the list ends with two items.
        env->inputAnswers = {" yes ", "no", "  "};
        QTest::mouseClick(child<QPushButton>(f, "btnAddToRadio"), Qt::LeftButton);
        // The mark is cleared as soon as the first item is added.
        QVERIFY(!isMarked(child<QGroupBox>(f, "fraRadioContents")));
        QTest::mouseClick(child<QPushButton>(f, "btnAddToRadio"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(f, "btnAddToRadio"), Qt::LeftButton);
        QCOMPARE(child<QListWidget>(f, "lstRadio")->count(), 2);
        QCOMPARE(env->inputs.last().title, QString("Add item to radio button group"));
        type(child<QLineEdit>(f, "txtRadioName"), "q");
        // Plain Add keeps the radio group in the same row as the check box. Adding also empties
        // the item list for the next group.
        QTest::mouseClick(f->btnAdd, Qt::LeftButton);
        QCOMPARE(child<QListWidget>(f, "lstRadio")->count(), 0);

        // List box: size 1 is refused by value, 2 passes.
        page(f, FormPage::ListBoxes);
        env->inputAnswers = {"a", "b"};
        QTest::mouseClick(child<QPushButton>(f, "btnAddListItem"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(f, "btnAddListItem"), Qt::LeftButton);
        type(child<QLineEdit>(f, "txtListboxName"), "l");
        child<QLineEdit>(f, "txtListboxSize")->setFocus(Qt::TabFocusReason);
        // The list size box preselects its default 3, so typing "1" replaces it.
        QTRY_COMPARE(child<QLineEdit>(f, "txtListboxSize")->selectedText(), QString("3"));
        QTest::keyClicks(child<QLineEdit>(f, "txtListboxSize"), "1");
        // Size 1 is refused with the list items present. The size box is marked and gets the
        // focus.
        QTest::mouseClick(f->btnAddNext, Qt::LeftButton);
        QCOMPARE(env->messages.last().title, QString("Invalid Data"));
        QCOMPARE(env->lastMessage(), QString("Listbox size must be at least 2."));
        QVERIFY(isMarked(child<QLineEdit>(f, "txtListboxSize")));
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(f, "txtListboxSize"));
        child<QLineEdit>(f, "txtListboxSize")->selectAll();
        QTest::keyClicks(child<QLineEdit>(f, "txtListboxSize"), "2");
        // Typing a valid size clears the mark at once, before any Add.
        QVERIFY(!isMarked(child<QLineEdit>(f, "txtListboxSize")));
        optLeft(f);
        QTest::mouseClick(f->btnAddNext, Qt::LeftButton);
        // After a successful add the size goes back to its default 3.
        QCOMPARE(child<QLineEdit>(f, "txtListboxSize")->text(), QString("3"));

        // Table: border 1, width 90 %.
        page(f, FormPage::TableProperties);
        // Border 1 with width 90 and the percent box checked gives border="1" and width="90%" in
        // the table tag.
        type(child<DigitBox>(f, "txtBorder"), "1");
        type(child<QLineEdit>(f, "txtWidth"), "90");
        click(child<QCheckBox>(f, "chkWidthPercent"));

        // The dialog closes asynchronously after Okay, hence QTRY.
        QTest::mouseClick(f->btnOkay, Qt::LeftButton);
        QTRY_VERIFY(!ToolWindow<frmForm>::Current());
        // Expected insertion: the action and method from the defaults, padding and spacing 4, one
        // row per Add Next, and a final submit/reset row the tool adds itself. The form ends at
        // "</form>" with no line break of its own.
        const QString form =
            lines({"<form action=\"mailto:me@example.com\" method=\"post\">",
                   "<table border=\"1\" cellpadding=\"4\" cellspacing=\"4\" width=\"90%\">",
                   "<tr>",
                   "   <td>",
                   "   E-mail:<br>",
                   "   <input type=\"text\" name=\"email\" size=\"20\">",
                   "   </td>",
                   "</tr>",
                   "<tr>",
                   "   <td colspan=\"2\">",
                   "   <input type=\"checkbox\" name=\"news\" checked> Send me news",
                   "   </td>",
                   "   <td>",
                   "   <input type=\"radio\" name=\"q\" value=\"yes\">yes<br>",
                   "   <input type=\"radio\" name=\"q\" value=\"no\">no<br>",
                   "   </td>",
                   "</tr>",
                   "<tr>",
                   "   <td>",
                   "    <select name=\"l\" size=\"2\">",
                   "      <option>a",
                   "      <option>b",
                   "   </select>",
                   "   </td>",
                   "</tr>",
                   "<tr>",
                   "   <td>",
                   "   <input type=\"submit\" value=\"Submit\"> <input type=\"reset\" "
                   "value=\"Reset\">",
                   "   </td>",
                   "</tr>",
                   "</table>"}) +
            "</form>";
        // The existing empty line's break stays after the form, so the body closes on its own
        // line.
        QCOMPARE(ed->Text(), "<body>" + NL + form + NL + "</body>");
        // The caret ends just after the inserted text, that is 8 plus the form's length.
        QCOMPARE(ed->SelStart(), 8 + int(form.size()));
        // The inserted tags are coloured by category up to "</form>"; the page around
        // keeps its colour.
        const quint32 formColor = 16776960, tableColor = 255, plain = ed->CharColor(0);
        const QString text = ed->Text();
        QCOMPARE(ed->CharColor(text.indexOf("<form")), formColor);
        QCOMPARE(ed->CharColor(text.indexOf("<table")), tableColor);
        QCOMPARE(ed->CharColor(text.indexOf("<select")), formColor);
        // "</form>" is 7 characters, so +6 is its closing ">". The colouring must reach that last
        // character.
        QCOMPARE(ed->CharColor(text.indexOf("</form>") + 6), formColor);
        QCOMPARE(ed->CharColor(text.indexOf("</body>")), plain);
    }

    // Each check that Okay and Add make, with its title, message, mark and focus target.
    void okayChecks() {
        frmForm* f = open();
        // Okay with nothing added is refused, and the dialog stays open.
        QTest::mouseClick(f->btnOkay, Qt::LeftButton);
        QCOMPARE(env->lastMessage(), QString("You must add at least one form element first."));
        QCOMPARE(env->messages.last().title, QString("Missing Data"));

        page(f, FormPage::HiddenFields);
        // On the hidden-field page, Add Next and column span are disabled.
        QVERIFY(!f->btnAddNext->isEnabled());
        QVERIFY(!f->cboColSpan->isEnabled());
        type(child<QLineEdit>(f, "txtHiddenName"), "id");
        QTest::mouseClick(f->btnAdd, Qt::LeftButton);
        // A hidden field without a value is refused, and the focus goes to the value box.
        QCOMPARE(env->lastMessage(),
                 QString("The value attribute specifies a hidden field's value.\r\n\r\n"
                         "Enter required data in the VALUE field."));
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(f, "txtHiddenValue"));
        QTest::keyClicks(child<QLineEdit>(f, "txtHiddenValue"), "7");
        QTest::mouseClick(f->btnAdd, Qt::LeftButton);
        // Auto preview is on here, yet adding a hidden field stays on its page and creates no
        // browser view.
        QCOMPARE(f->CurrentPage(), FormPage::HiddenFields); // no preview after a hidden field
        QVERIFY(!child<LazyWebView>(f, "Web1")->HasView());

        // An action of only "http://www." counts as missing.
        page(f, FormPage::FormProperties);
        click(child<QRadioButton>(f, "optFormUrlAction"));
        QCOMPARE(child<QLineEdit>(f, "txtFormAction")->text(), QString("http://www."));
        QTest::mouseClick(f->btnOkay, Qt::LeftButton);
        QCOMPARE(env->lastMessage(),
                 QString("The form action attribute is required in order to receive the "
                         "contents of a form.\r\n\r\nEnter required data in the ACTION ADDRESS "
                         "field."));
        QVERIFY(isMarked(child<QLineEdit>(f, "txtFormAction")));
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(f, "txtFormAction"));

        // A doubtful e-mail address is asked about; No keeps the dialog.
        click(child<QRadioButton>(f, "optFormEmailAction"));
        QVERIFY(!isMarked(child<QLineEdit>(f, "txtFormAction")));
        child<QLineEdit>(f, "txtFormAction")->setFocus();
        child<QLineEdit>(f, "txtFormAction")->end(false);
        QTest::keyClicks(child<QLineEdit>(f, "txtFormAction"), "me@example.de");
        // The queued answer No is returned to the warning. The dialog stays and the document,
        // empty since init, gets nothing.
        env->msgAnswers = {Msg::No};
        QTest::mouseClick(f->btnOkay, Qt::LeftButton);
        const MsgRequest& q = env->messages.last();
        QCOMPARE(q.title, QString("HTML Syntax Warning"));
        QCOMPARE(q.buttons(), int(Msg::YesNo));
        QCOMPARE(q.defaultButton(), 1);
        QVERIFY(q.text.endsWith("Use address \"me@example.de\"?"));
        QVERIFY(ToolWindow<frmForm>::Current());
        QCOMPARE(ed->Text(), QString());

        // Yes inserts the form anyway.
        env->msgAnswers = {Msg::Yes};
        QTest::mouseClick(f->btnOkay, Qt::LeftButton);
        QTRY_VERIFY(!ToolWindow<frmForm>::Current());
        QVERIFY(ed->Text().startsWith("<form action=\"mailto:me@example.de\" method=\"post\">"));
        QVERIFY(ed->Text().contains("   <input type=\"hidden\" name=\"id\" value=\"7\">"));
    }

    // "mailto:" is 7 characters and acts as a protected prefix. Backspace or Left at position 7
    // beeps and changes nothing, and Home stops at 7 instead of 0.
    void actionPrefixKeys() {
        frmForm* f = open();
        QLineEdit* a = child<QLineEdit>(f, "txtFormAction");
        a->setFocus();
        a->setText("mailto:");
        a->setCursorPosition(7);
        const int beeps = env->beeps;
        QTest::keyClick(a, Qt::Key_Backspace);
        QCOMPARE(a->text(), QString("mailto:"));
        QTest::keyClick(a, Qt::Key_Left);
        QCOMPARE(a->cursorPosition(), 7);
        // One beep for the refused Backspace and one for the refused Left.
        QCOMPARE(env->beeps, beeps + 2);
        QTest::keyClicks(a, "x@y.com");
        QTest::keyClick(a, Qt::Key_Home);
        QCOMPARE(a->cursorPosition(), 7);
        QTest::keyClick(a, Qt::Key_End);
        // Beyond the prefix, Backspace edits normally and removes the last character.
        QTest::keyClick(a, Qt::Key_Backspace);
        QCOMPARE(a->text(), QString("mailto:x@y.co"));

        // URL mode shows "http://www." but protects only "http://".
        click(child<QRadioButton>(f, "optFormUrlAction"));
        a->setFocus();
        a->setCursorPosition(11);
        QTest::keyClick(a, Qt::Key_Backspace);
        QCOMPARE(a->text(), QString("http://www"));
        QTest::keyClick(a, Qt::Key_Home);
        QCOMPARE(a->cursorPosition(), 7);
        QTest::keyClick(a, Qt::Key_Left);
        QCOMPARE(a->cursorPosition(), 7);
    }

    // An access key on a label or a frame moves the focus to its group's first control
    // (the text box, or the checked option) and changes nothing.
    void accessKeysOfLabelsAndFramesOnlyMoveTheFocus() {
        // Each Alt key is sent to whatever holds the focus, and events are processed so the
        // access-key handler has run before the checks.
        frmForm* f = open();
        QLineEdit* action = child<QLineEdit>(f, "txtFormAction");
        auto* url = child<QRadioButton>(f, "optFormUrlAction");
        auto* email = child<QRadioButton>(f, "optFormEmailAction");
        auto alt = [](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
            QCoreApplication::processEvents();
        };
        QTRY_COMPARE(QApplication::focusWidget(), action);
        // The action label's key points at the box that already has the focus, so nothing moves.
        alt(Qt::Key_S); // "Action addre&ss:"
        QCOMPARE(QApplication::focusWidget(), action);
        action->setText("mailto:");
        action->end(false);
        QTest::keyClicks(action, "someone@example.org");
        // The Action frame's key focuses the checked option, which is e-mail. It neither switches
        // the option nor resets the typed action text.
        alt(Qt::Key_A); // "&Action:"
        QCOMPARE(QApplication::focusWidget(), email);
        QVERIFY(email->isChecked());
        QVERIFY(!url->isChecked());
        QCOMPARE(action->text(), QString("mailto:someone@example.org"));

        page(f, FormPage::TextBoxes);
        auto* left = child<QRadioButton>(f, "optLeftAlign");
        auto* top = child<QRadioButton>(f, "optTopAlign");
        QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>(f, "txtTextName"));
        // On the text-box page the top option is checked by default, so the Alignment key lands on
        // it and leaves left unchecked.
        alt(Qt::Key_G); // "Ali&gnment:"
        QCOMPARE(QApplication::focusWidget(), top);
        QVERIFY(top->isChecked());
        QVERIFY(!left->isChecked());
        // Moving to the description does not disturb the alignment choice.
        alt(Qt::Key_D); // "&Descriptive text"
        QCOMPARE(QApplication::focusWidget(), f->txtDescText);
        QVERIFY(top->isChecked());

        page(f, FormPage::ListBoxes);
        // On the list-box page the contents label leads to the list widget itself.
        alt(Qt::Key_L); // "&Listbox contents"
        QCOMPARE(QApplication::focusWidget(), child<QListWidget>(f, "lstActualList"));
    }

    void itemListsAndEnclosureType() {
        frmForm* f = open();
        f->chkAutoPreview->setChecked(false);
        page(f, FormPage::ComboBoxes);
        // Clearing an empty combo box only shows a Note and asks nothing.
        QTest::mouseClick(child<QPushButton>(f, "btnClearCombo"), Qt::LeftButton);
        QCOMPARE(env->lastMessage(),
                 QString("The combobox is already empty.  Click Add to add an item to the "
                         "combobox."));
        QCOMPARE(env->messages.last().title, QString("Note"));
        env->inputAnswers = {"one", "two"};
        QTest::mouseClick(child<QPushButton>(f, "btnAddToCombo"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(f, "btnAddToCombo"), Qt::LeftButton);
        // The first item added becomes the combo box's current text.
        QCOMPARE(child<QComboBox>(f, "cboActualCombo")->currentText(), QString("one"));
        // Clearing a non-empty list asks first. No keeps both items.
        env->msgAnswers = {Msg::No};
        QTest::mouseClick(child<QPushButton>(f, "btnClearCombo"), Qt::LeftButton);
        QCOMPARE(env->lastMessage(), QString("Remove all combobox items?"));
        QCOMPARE(env->messages.last().defaultButton(), 1);
        QCOMPARE(child<QComboBox>(f, "cboActualCombo")->count(), 2);
        env->msgAnswers = {Msg::Yes};
        QTest::mouseClick(child<QPushButton>(f, "btnClearCombo"), Qt::LeftButton);
        QCOMPARE(child<QComboBox>(f, "cboActualCombo")->count(), 0);
        // After the list is cleared, the focus goes to the Add button of the combo box.
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(f, "btnAddToCombo"));

        // A file upload sets and locks the enclosure type.
        page(f, FormPage::FileUpload);
        type(child<QLineEdit>(f, "txtFileUpName"), "up");
        // Adding a file upload field sets the enclosure type to multipart/form-data and locks it.
        QTest::mouseClick(f->btnAdd, Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(f, "txtFormEnctype")->text(), QString("multipart/form-data"));
        QVERIFY(f->EnctypeLocked());
        page(f, FormPage::FormProperties);
        // Counting messages shows that focusing the locked box raises exactly one Note. Typing
        // into it afterwards is ignored.
        const int shown = env->messages.size();
        child<QLineEdit>(f, "txtFormEnctype")->setFocus(Qt::TabFocusReason);
        QCOMPARE(env->messages.size(), shown + 1);
        QCOMPARE(env->messages.last().title, QString("Note"));
        QVERIFY(env->lastMessage().startsWith("You cannot change this field now."));
        QTest::keyClicks(child<QLineEdit>(f, "txtFormEnctype"), "x");
        QCOMPARE(child<QLineEdit>(f, "txtFormEnctype")->text(), QString("multipart/form-data"));
    }

    // The preview page loads the temporary file into the browser view; the file is
    // gone once the dialog closes. Works with no document open.
    void previewWithoutDocument() {
        // Each open document window is closed after its modified flag is cleared, and the test
        // waits until none is left.
        for (int s = 1; s <= SlotCount(); ++s)
            if (frmTemplate* w = DocumentWindow(s)) {
                SlotRecord(s)->modified = false;
                w->close();
            }
        QTRY_VERIFY(!AnyDocumentOpen());
        // Removing the old preview file and the whole temp folder makes the preview create both
        // anew.
        QFile::remove(TempFolder + "/TempForm.htm");
        QDir(TempFolder).removeRecursively(); // the preview makes it again

        frmForm* f = open();
        page(f, FormPage::TextBoxes);
        type(child<QLineEdit>(f, "txtTextName"), "name");
        f->txtDescText->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(f->txtDescText->text(), QString("Name:"));
        // The spy is attached before the click, so a load that finishes during the click's event
        // processing is still counted.
        QSignalSpy loaded(child<LazyWebView>(f, "Web1"), &LazyWebView::loadFinished);
        QTest::mouseClick(f->btnAdd, Qt::LeftButton);
        // With auto preview on (its default here), adding a text box switches to the preview page.
        QCOMPARE(f->CurrentPage(), FormPage::Preview);
        const QString path = frmForm::PreviewPath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file starts with fixed leading bytes and then the form, and it contains the new text
        // box line.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF<form action="));
        QVERIFY(bytes.contains("   <input type=\"text\" name=\"name\">"));
        // The long timeout allows for the browser engine being created on the first preview.
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 60000);
        // loadFinished carries a success flag as its first argument, and it must be true.
        QCOMPARE(loaded.first().first().toBool(), true);
        QCOMPARE(child<LazyWebView>(f, "Web1")->Url(), QUrl::fromLocalFile(path));
        QString html;
        // The script runs asynchronously. The callback fills html, and the test waits until it is
        // non-empty.
        child<LazyWebView>(f, "Web1")->RunJavaScript(
            "document.documentElement.outerHTML",
            [&html](const QVariant& h) { html = h.toString(); });
        QTRY_VERIFY_WITH_TIMEOUT(!html.isEmpty(), 20000);
        QVERIFY(html.contains("name=\"name\""));
        QCOMPARE(child<QGroupBox>(f, "fraPreview")->title(), QString());

        // Okay closes the dialog and removes the preview file. With no document open, a new one
        // becomes the active editor and takes the form.
        QTest::mouseClick(f->btnOkay, Qt::LeftButton);
        QTRY_VERIFY(!ToolWindow<frmForm>::Current());
        QVERIFY(!QFile::exists(path));
        QVERIFY(ActiveEditor()); // a new document took the form
        QVERIFY(ActiveEditor()->Text().startsWith("<form "));
    }

    // Switching to the preview page writes the file. Escape closes the dialog without inserting,
    // and the file is removed.
    void cancelRemovesPreviewFile() {
        frmForm* f = open();
        page(f, FormPage::Preview);
        QVERIFY(QFile::exists(frmForm::PreviewPath()));
        QCOMPARE(child<QGroupBox>(f, "fraPreview")->title(), QString());
        QTest::keyClick(f, Qt::Key_Escape);
        QTRY_VERIFY(!ToolWindow<frmForm>::Current());
        QVERIFY(!QFile::exists(frmForm::PreviewPath()));
        QCOMPARE(ed->Text(), QString());
    }

  private:
    // Selects left alignment through the same indicator click as the other options.
    void optLeft(frmForm* f) { click(f->optLeftAlign); }
    // A click on a check box or option button lands on its indicator.
    static void click(QWidget* w) {
        // The click is 6 pixels in from the left edge at half the widget's height, where the
        // indicator is, rather than at the widget's centre.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    }
};

QTEST_MAIN(TstFrmForm)
#include "tst_frmform.moc"
