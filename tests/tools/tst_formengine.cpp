// The form tool's text and rules: element cells, the assembled form, the checks of
// Add, Add Next and Okay, the protected prefix of the action address.
#include "tools/engine/formbuilder.h"
#include "tools/engine/formrules.h"

#include <QtTest>

using namespace tf;

// Declared so these engine types can be columns in QTest data tables and read back with QFETCH.
Q_DECLARE_METATYPE(tf::FormElement)
Q_DECLARE_METATYPE(tf::FormOptions)
Q_DECLARE_METATYPE(tf::FormElementKind)
Q_DECLARE_METATYPE(tf::FormField)
Q_DECLARE_METATYPE(tf::FormOkayStep)
Q_DECLARE_METATYPE(tf::FormActionKey)
Q_DECLARE_METATYPE(tf::FormPage)

namespace {

// Lines joined with CR LF, each one ended by it.
QString lines(const QStringList& l) {
    // Every line, the last included, ends with CR LF. Expected forms are written as lines(...) +
    // "</form>" because the whole form has no final line end.
    QString s;
    for (const QString& x : l)
        s += x + "\r\n";
    return s;
}

// Sets only kind and name; every other field keeps FormElement's defaults.
FormElement element(FormElementKind kind, const QString& name) {
    FormElement e;
    e.kind = kind;
    e.name = name;
    return e;
}

// Gives a mailto action, method post, and cell padding and spacing of 4. The accumulation is the
// text of the cells built so far, which BuildForm wraps in the form and table.
FormOptions defaults(const QString& accumulation) {
    FormOptions o;
    o.action = "mailto:you@example.com";
    o.method = "post";
    o.cellPadding = "4";
    o.cellSpacing = "4";
    o.accumulation = accumulation;
    return o;
}

// The cell of a text box named "name" with "Name:" on top, used as a ready-made accumulation.
const QString OneTextBoxCell =
    lines({"   <td>", "   Name:<br>", "   <input type=\"text\" name=\"name\">", "   </td>"});

} // namespace

class TstFormEngine : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Cells indent each line three spaces, with the opening and closing cell tags on lines of
    // their own.
    void cell_data() {
        QTest::addColumn<FormElement>("element");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("cell");

        FormElement e = element(FormElementKind::TextBox, "email");
        e.description = "E-mail:";
        QTest::newRow("text box, description on top")
            << e << false
            << lines({"   <td>", "   E-mail:<br>", "   <input type=\"text\" name=\"email\">",
                      "   </td>"});
        // Upper case capitalises tag and attribute names only. Values and the description keep
        // their case, so "text", "email" and "E-mail:" stay as they were.
        QTest::newRow("text box, upper case")
            << e << true
            << lines({"   <TD>", "   E-mail:<BR>", "   <INPUT TYPE=\"text\" NAME=\"email\">",
                      "   </TD>"});
        e.description.clear();
        // With no description on top, the break line is left out entirely.
        QTest::newRow("text box, no description on top")
            << e << false
            << lines({"   <td>", "   <input type=\"text\" name=\"email\">", "   </td>"});

        // Name "  pw " and value " a B " are trimmed to "pw" and "a B". Attributes come in the
        // order type, name, value, size, maxlength, and a left description is followed by one
        // space on the input's line.
        e = element(FormElementKind::TextBox, "  pw ");
        e.password = true;
        e.value = " a B ";
        e.size = "20";
        e.maxLength = "30";
        e.description = "Password:";
        e.align = FormDescAlign::Left;
        QTest::newRow("password box, every attribute, description left")
            << e << false
            << lines({"   <td>",
                      "   Password: <input type=\"password\" name=\"pw\" value=\"a B\" size=\"20\" "
                      "maxlength=\"30\">",
                      "   </td>"});
        e.description.clear();
        // A value of spaces trims to empty, so the attribute is dropped. An empty left description
        // adds no space, so the line keeps its three-space indent.
        e.value = "   ";
        QTest::newRow("blank value left out, no description left")
            << e << false
            << lines({"   <td>",
                      "   <input type=\"password\" name=\"pw\" size=\"20\" maxlength=\"30\">",
                      "   </td>"});

        // The text area writes its value as an attribute and leaves the element empty. Attributes
        // follow the order name, value, maxlength, rows, cols, wrap.
        e = element(FormElementKind::TextArea, "c");
        e.value = "hi";
        e.maxLength = "200";
        e.rows = "5";
        e.cols = "40";
        e.wrap = "virtual";
        e.description = "Comments:";
        QTest::newRow("text area, every attribute")
            << e << false
            << lines(
                   {"   <td>", "   Comments:<br>",
                    "   <textarea name=\"c\" value=\"hi\" maxlength=\"200\" rows=\"5\" cols=\"40\" "
                    "wrap=\"virtual\"></textarea>",
                    "   </td>"});
        e.align = FormDescAlign::Left;
        // In upper case "virtual" stays lower case, being a value.
        QTest::newRow("text area, upper case, description left")
            << e << true
            << lines({"   <TD>",
                      "   Comments: <TEXTAREA NAME=\"c\" VALUE=\"hi\" MAXLENGTH=\"200\" ROWS=\"5\" "
                      "COLS=\"40\" WRAP=\"virtual\"></TEXTAREA>",
                      "   </TD>"});

        // A check box puts its description after the input, past one space. checked is a bare
        // attribute, and a colSpan of 2 adds colspan to the cell tag.
        e = element(FormElementKind::CheckBox, "news");
        e.checked = true;
        e.description = "Send me news";
        e.colSpan = 2;
        QTest::newRow("check box, description right, span")
            << e << false
            << lines({"   <td colspan=\"2\">",
                      "   <input type=\"checkbox\" name=\"news\" checked> Send me news",
                      "   </td>"});
        QTest::newRow("check box, upper case")
            << e << true
            << lines({"   <TD COLSPAN=\"2\">",
                      "   <INPUT TYPE=\"checkbox\" NAME=\"news\" CHECKED> Send me news",
                      "   </TD>"});
        // Left puts the description first; colSpan 0 writes no colspan, and unchecked writes no
        // checked.
        e.align = FormDescAlign::Left;
        e.checked = false;
        e.colSpan = 0;
        QTest::newRow("check box, description left")
            << e << false
            << lines({"   <td>", "   Send me news <input type=\"checkbox\" name=\"news\">",
                      "   </td>"});

        e = element(FormElementKind::Button, "go");
        e.value = "Go!";
        e.description = "ignored";
        // A button writes no description in any alignment, so "ignored" never appears.
        QTest::newRow("button never writes a description")
            << e << false
            << lines(
                   {"   <td>", "   <input type=\"button\" name=\"go\" value=\"Go!\">", "   </td>"});

        e = element(FormElementKind::HiddenField, "id");
        e.value = "42";
        QTest::newRow("hidden field, upper case")
            << e << true
            << lines(
                   {"   <TD>", "   <INPUT TYPE=\"hidden\" NAME=\"id\" VALUE=\"42\">", "   </TD>"});

        e = element(FormElementKind::ComboBox, "c");
        e.items = QStringList{"a", "b c"};
        // Options are indented six spaces with no closing tag. Unlike the text box, an empty
        // description on top still writes a break line.
        QTest::newRow("combo box, empty description on top still breaks")
            << e << false
            << lines({"   <td>", "   <br>", "   <select name=\"c\">", "      <option>a",
                      "      <option>b c", "   </select>", "   </td>"});

        e = element(FormElementKind::ListBox, "l");
        e.size = "2";
        e.multiple = true;
        e.items = QStringList{"x", "y"};
        e.align = FormDescAlign::Left;
        // With an empty description on the left, a list box line starts with four spaces: the
        // three-space indent plus the separator. A text box at the same point keeps three.
        QTest::newRow("list box of size 2, empty description left: four spaces")
            << e << false
            << lines({"   <td>", "    <select name=\"l\" size=\"2\" multiple>", "      <option>x",
                      "      <option>y", "   </select>", "   </td>"});
        e.description = "Pick:";
        e.align = FormDescAlign::Top;
        QTest::newRow("list box, upper case")
            << e << true
            << lines({"   <TD>", "   Pick:<BR>", "   <SELECT NAME=\"l\" SIZE=\"2\" MULTIPLE>",
                      "      <OPTION>x", "      <OPTION>y", "   </SELECT>", "   </TD>"});

        e = element(FormElementKind::FileUpload, "up");
        e.size = "30";
        e.description = "File:";
        QTest::newRow("file upload")
            << e << false
            << lines({"   <td>", "   File:<br>", "   <input type=\"file\" name=\"up\" size=\"30\">",
                      "   </td>"});
        e.colSpan = 3;
        // In upper case the file input capitalises its tag and TYPE, while name and size stay
        // lower case.
        QTest::newRow("file upload, upper case keeps name and size")
            << e << true
            << lines({"   <TD COLSPAN=\"3\">", "   File:<BR>",
                      "   <INPUT TYPE=\"file\" name=\"up\" size=\"30\">", "   </TD>"});

        e = element(FormElementKind::RadioGroup, "q");
        e.items = QStringList{"yes", "no"};
        e.description = "ignored";
        // A radio group writes one input per item, with the item as both value and trailing text,
        // each ended by a break. Its description is not written.
        QTest::newRow("radio group")
            << e << false
            << lines({"   <td>", "   <input type=\"radio\" name=\"q\" value=\"yes\">yes<br>",
                      "   <input type=\"radio\" name=\"q\" value=\"no\">no<br>", "   </td>"});
        // Any colSpan above 0 is written as given, here 9.
        e.colSpan = 9;
        QTest::newRow("radio group, upper case")
            << e << true
            << lines({"   <TD COLSPAN=\"9\">",
                      "   <INPUT TYPE=\"radio\" NAME=\"q\" VALUE=\"yes\">yes<BR>",
                      "   <INPUT TYPE=\"radio\" NAME=\"q\" VALUE=\"no\">no<BR>", "   </TD>"});
    }
    void cell() {
        QFETCH(FormElement, element);
        QFETCH(bool, upper);
        QFETCH(QString, cell);
        // A fresh FormTagTexts for each row, since capitals written into it by one call stay for
        // later calls.
        FormTagTexts tags;
        QCOMPARE(BuildFormCell(element, upper, tags), cell);
    }

    void rowBreak() {
        FormTagTexts tags;
        // A row break closes the current row and opens the next, each tag on its own CR LF line.
        QCOMPARE(BuildFormRowBreak(false, tags), QString("</tr>\r\n<tr>\r\n"));
        QCOMPARE(BuildFormRowBreak(true, tags), QString("</TR>\r\n<TR>\r\n"));
    }

    // Capitals given to the shared tag texts stay for the dialog's life, while the
    // element's own tags follow the option of each operation.
    void sharedTagsStayCapitals() {
        FormTagTexts tags;
        // One upper-case button cell capitalises the cell and input start tags in the shared
        // texts. The break and row tags stay lower case because a button writes neither.
        BuildFormCell(element(FormElementKind::Button, "b"), true, tags);
        QCOMPARE(tags.cellStart, QString("<TD"));
        QCOMPARE(tags.inputStart, QString("<INPUT"));
        QCOMPARE(tags.lineBreak, QString("<br>")); // a button writes no line break
        QCOMPARE(tags.rowStart, QString("<tr>"));

        FormElement area = element(FormElementKind::TextArea, "a");
        area.description = "A:";
        // A lower-case text area cell then gets "<TD>" from the shared texts, while its own
        // textarea tag and break follow false.
        QCOMPARE(
            BuildFormCell(area, false, tags),
            lines({"   <TD>", "   A:<br>", "   <textarea name=\"a\"></textarea>", "   </TD>"}));
        QCOMPARE(BuildFormRowBreak(false, tags), QString("</tr>\r\n<tr>\r\n"));

        // A lower-case check box cell reuses "<INPUT" from the shared texts with a lower-case
        // type. The form's submit input picks up the same capital tag, while form, table and row
        // tags stay lower case. With reset off, submit is followed by one space.
        FormOptions o =
            defaults(BuildFormCell(element(FormElementKind::CheckBox, "c"), false, tags));
        o.resetButton = false;
        QCOMPARE(BuildForm(o, false, tags),
                 lines({"<form action=\"mailto:you@example.com\" method=\"post\">",
                        "<table cellpadding=\"4\" cellspacing=\"4\">", "<tr>", "   <TD>",
                        "   <INPUT type=\"checkbox\" name=\"c\">", "   </TD>", "</tr>", "<tr>",
                        "   <TD>", "   <INPUT type=\"submit\" value=\"Submit\"> ", "   </TD>",
                        "</tr>", "</table>"}) +
                     "</form>");
    }

    // A form is the form line, the table line, a row of the accumulated cells and a row with the
    // button cell. Then come the table and form closing tags, the last with no line end.
    void form_data() {
        QTest::addColumn<FormOptions>("options");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("form");

        // Both buttons share one line: submit, a space, then reset.
        QTest::newRow("one text box")
            << defaults(OneTextBoxCell) << false
            << lines({"<form action=\"mailto:you@example.com\" method=\"post\">",
                      "<table cellpadding=\"4\" cellspacing=\"4\">", "<tr>", "   <td>",
                      "   Name:<br>", "   <input type=\"text\" name=\"name\">", "   </td>", "</tr>",
                      "<tr>", "   <td>",
                      "   <input type=\"submit\" value=\"Submit\"> <input type=\"reset\" "
                      "value=\"Reset\">",
                      "   </td>", "</tr>", "</table>"}) +
                   "</form>";

        // Empty method, padding and spacing drop their attributes, leaving a bare table tag. With
        // neither button, the button cell still appears, holding a line of four spaces.
        FormOptions o = defaults(OneTextBoxCell);
        o.submitButton = o.resetButton = false;
        o.cellPadding.clear();
        o.cellSpacing.clear();
        o.method.clear();
        QTest::newRow("no buttons: a line of four spaces")
            << o << false
            << lines({"<form action=\"mailto:you@example.com\">", "<table>", "<tr>"}) +
                   OneTextBoxCell +
                   lines({"</tr>", "<tr>", "   <td>", "    ", "   </td>", "</tr>", "</table>"}) +
                   "</form>";

        // Table attributes are written in the order align, border, cellpadding, cellspacing,
        // width. widthPercent appends a percent sign, so "90" becomes "90%".
        o = defaults(OneTextBoxCell);
        o.border = "1";
        o.width = "90";
        o.widthPercent = true;
        o.align = "left";
        o.resetButton = false;
        QTest::newRow("border, width in percent, alignment")
            << o << false
            << lines({"<form action=\"mailto:you@example.com\" method=\"post\">",
                      "<table align=\"left\" border=\"1\" cellpadding=\"4\" cellspacing=\"4\" "
                      "width=\"90%\">",
                      "<tr>"}) +
                   OneTextBoxCell +
                   lines({"</tr>", "<tr>", "   <td>",
                          "   <input type=\"submit\" value=\"Submit\"> ", "   </td>", "</tr>",
                          "</table>"}) +
                   "</form>";

        // Form name " f1 " and colour " Red " are trimmed. The name comes before action, and
        // enctype after method. With submit off, the reset line starts with four spaces, the
        // indent plus the separator.
        o = defaults(OneTextBoxCell);
        o.name = " f1 ";
        o.action = "http://www.example.com/cgi-bin/x.pl";
        o.method = "get";
        o.enctype = "multipart/form-data";
        o.align = "right";
        o.background = "bg.gif";
        o.bgColor = " Red ";
        o.border = "0";
        o.vAlign = "top";
        o.width = "300";
        o.submitButton = false;
        QTest::newRow("every attribute in order, colour by name")
            << o << false
            << lines({"<form name=\"f1\" action=\"http://www.example.com/cgi-bin/x.pl\" "
                      "method=\"get\" enctype=\"multipart/form-data\">",
                      "<table align=\"right\" background=\"bg.gif\" bgcolor=\"Red\" border=\"0\" "
                      "cellpadding=\"4\" cellspacing=\"4\" valign=\"top\" width=\"300\">",
                      "<tr>"}) +
                   OneTextBoxCell +
                   lines({"</tr>", "<tr>", "   <td>", "    <input type=\"reset\" value=\"Reset\">",
                          "   </td>", "</tr>", "</table>"}) +
                   "</form>";

        o = defaults(lines({"   <TD>", "   <INPUT TYPE=\"text\" NAME=\"a\">", "   </TD>"}));
        // widthPercent with no width writes nothing. In upper case, tag and attribute names are
        // capitals while values such as "#00ff00" and "post" are kept.
        o.widthPercent = true; // without a width: no attribute
        o.bgColor = "#00ff00";
        QTest::newRow("upper case")
            << o << true
            << lines({"<FORM ACTION=\"mailto:you@example.com\" METHOD=\"post\">",
                      "<TABLE BGCOLOR=\"#00ff00\" CELLPADDING=\"4\" CELLSPACING=\"4\">", "<TR>",
                      "   <TD>", "   <INPUT TYPE=\"text\" NAME=\"a\">", "   </TD>", "</TR>", "<TR>",
                      "   <TD>",
                      "   <INPUT TYPE=\"submit\" VALUE=\"Submit\"> <INPUT TYPE=\"reset\" "
                      "VALUE=\"Reset\">",
                      "   </TD>", "</TR>", "</TABLE>"}) +
                   "</FORM>";

        // With an empty accumulation the first row is opened but never closed, so the table line
        // is followed by two row starts.
        o = defaults(QString());
        o.submitButton = false;
        QTest::newRow("preview of nothing yet")
            << o << false
            << lines({"<form action=\"mailto:you@example.com\" method=\"post\">",
                      "<table cellpadding=\"4\" cellspacing=\"4\">", "<tr>", "<tr>", "   <td>",
                      "    <input type=\"reset\" value=\"Reset\">", "   </td>", "</tr>",
                      "</table>"}) +
                   "</form>";
    }
    void form() {
        QFETCH(FormOptions, options);
        QFETCH(bool, upper);
        QFETCH(QString, form);
        FormTagTexts tags;
        QCOMPARE(BuildForm(options, upper, tags), form);
    }

    // A small form built the way the pages build it: two elements in the first row,
    // a radio group on the next line.
    void formPageByPage() {
        // Cells are appended to one string. The row break between the hidden field and the radio
        // group starts the second row, and BuildForm adds the first row start and the last row
        // end.
        FormTagTexts tags;
        FormElement name = element(FormElementKind::TextBox, "name");
        name.description = "Name:";
        QString acc = BuildFormCell(name, false, tags);
        FormElement hidden = element(FormElementKind::HiddenField, "id");
        hidden.value = "7";
        acc += BuildFormCell(hidden, false, tags);
        FormElement radio = element(FormElementKind::RadioGroup, "q");
        radio.items = QStringList{"yes", "no"};
        acc += BuildFormRowBreak(false, tags) + BuildFormCell(radio, false, tags);
        QCOMPARE(BuildForm(defaults(acc), false, tags),
                 lines({"<form action=\"mailto:you@example.com\" method=\"post\">",
                        "<table cellpadding=\"4\" cellspacing=\"4\">",
                        "<tr>",
                        "   <td>",
                        "   Name:<br>",
                        "   <input type=\"text\" name=\"name\">",
                        "   </td>",
                        "   <td>",
                        "   <input type=\"hidden\" name=\"id\" value=\"7\">",
                        "   </td>",
                        "</tr>",
                        "<tr>",
                        "   <td>",
                        "   <input type=\"radio\" name=\"q\" value=\"yes\">yes<br>",
                        "   <input type=\"radio\" name=\"q\" value=\"no\">no<br>",
                        "   </td>",
                        "</tr>",
                        "<tr>",
                        "   <td>",
                        "   <input type=\"submit\" value=\"Submit\"> <input type=\"reset\" "
                        "value=\"Reset\">",
                        "   </td>",
                        "</tr>",
                        "</table>"}) +
                     "</form>");
    }

    void previewBytes() {
        // The preview bytes are UTF-8 with the UTF-8 byte order mark in front, so ü and ß each
        // take two bytes. The literal is split after \x9F because a following "e" would otherwise
        // be read as part of that hex escape.
        const QByteArray b = FormPreviewBytes(QString::fromUtf8("<p>Grüße</p>"));
        QCOMPARE(b, QByteArray("\xEF\xBB\xBF<p>Gr\xC3\xBC\xC3\x9F"
                               "e</p>"));
    }

    void elementChecks_data() {
        QTest::addColumn<FormElementKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("addNext");
        QTest::addColumn<FormField>("field");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("title");

        // Every kind that lacks a name expects this same message, with field name "name" and the
        // title Missing Data.
        const QString nameMsg =
            "The name attribute specifies a unique indenification for a form object.";
        const QString md = "Missing Data";
        using K = FormElementKind;
        using F = FormField;
        // A name of only spaces counts as missing.
        QTest::newRow("text box without name")
            << K::TextBox << "  "
            << ""
            << "" << 0 << false << F::Name << nameMsg << "name" << md;
        QTest::newRow("text box") << K::TextBox << "a"
                                  << ""
                                  << "" << 0 << false << F::None << ""
                                  << ""
                                  << "";
        QTest::newRow("text area without name")
            << K::TextArea << ""
            << ""
            << "" << 0 << true << F::Name << nameMsg << "name" << md;
        QTest::newRow("check box without name")
            << K::CheckBox << ""
            << ""
            << "" << 0 << false << F::Name << nameMsg << "name" << md;
        QTest::newRow("file upload without name")
            << K::FileUpload << ""
            << ""
            << "30" << 0 << false << F::Name << nameMsg << "name" << md;
        // A button with neither a name nor a value reports the name first.
        QTest::newRow("button: name before value")
            << K::Button << ""
            << ""
            << "" << 0 << false << F::Name << nameMsg << "name" << md;
        // A value of one space counts as missing. Add and Add Next expect different wording, so
        // the addNext flag picks the message text.
        QTest::newRow("button value, Add")
            << K::Button << "b"
            << " "
            << "" << 0 << false << F::Value << "The value attribute specifies a button's caption."
            << "value" << md;
        QTest::newRow("button value, Add Next")
            << K::Button << "b"
            << ""
            << "" << 0 << true << F::Value << "The value attribute specifies the button's caption."
            << "value" << md;
        QTest::newRow("hidden field value")
            << K::HiddenField << "h"
            << ""
            << "" << 0 << false << F::Value
            << "The value attribute specifies a hidden field's value."
            << "value" << md;
        QTest::newRow("hidden field without name")
            << K::HiddenField << ""
            << ""
            << "" << 0 << false << F::Name << nameMsg << "name" << md;
        // A combo box checks its name before its items. Radio groups and list boxes below check
        // items first, so with both missing they report contents.
        QTest::newRow("combo box: name before items")
            << K::ComboBox << ""
            << ""
            << "" << 0 << false << F::Name << nameMsg << "name" << md;
        QTest::newRow("combo box without items")
            << K::ComboBox << "c"
            << ""
            << "" << 0 << false << F::Contents
            << "You must first add at least one item to the combobox."
            << "combobox contents" << md;
        QTest::newRow("radio group: items before name, Add")
            << K::RadioGroup << ""
            << ""
            << "" << 0 << false << F::Contents
            << "You must first add at least one radio button to the group."
            << "radio group contents" << md;
        QTest::newRow("radio group: items before name, Add Next")
            << K::RadioGroup << ""
            << ""
            << "" << 0 << true << F::Contents
            << "You must first add at least on radio button to the group."
            << "radio group contents" << md;
        // With one item present, the radio group's missing name is reported.
        QTest::newRow("radio group without name")
            << K::RadioGroup << ""
            << ""
            << "" << 1 << false << F::Name << nameMsg << "name" << md;
        QTest::newRow("list box: items before name")
            << K::ListBox << ""
            << ""
            << "" << 0 << false << F::Contents
            << "You must first add at least one item to the listbox."
            << "listbox contents" << md;
        QTest::newRow("list box without name")
            << K::ListBox << ""
            << ""
            << "" << 2 << false << F::Name << nameMsg << "name" << md;
        // A size of spaces is missing data, with the explanation message and field name "size".
        QTest::newRow("list box without size")
            << K::ListBox << "l"
            << ""
            << " " << 2 << false << F::Size
            << "The size attribute specifies how many list items will be visible in the listbox."
            << "size" << md;
        // Size 1 fails as Invalid Data with no field name. "01" fails the same way, so the size is
        // compared as a number, not as text.
        QTest::newRow("list box of size 1")
            << K::ListBox << "l"
            << ""
            << "1" << 2 << false << F::Size << "Listbox size must be at least 2."
            << ""
            << "Invalid Data";
        QTest::newRow("list box of size 01 by value")
            << K::ListBox << "l"
            << ""
            << "01" << 2 << false << F::Size << "Listbox size must be at least 2."
            << ""
            << "Invalid Data";
        // A named list box of size 2 with a single item passes under Add Next.
        QTest::newRow("list box of size 2") << K::ListBox << "l"
                                            << ""
                                            << "2" << 1 << true << F::None << ""
                                            << ""
                                            << "";
    }
    void elementChecks() {
        QFETCH(FormElementKind, kind);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, size);
        QFETCH(int, items);
        QFETCH(bool, addNext);
        QFETCH(FormField, field);
        QFETCH(QString, message);
        QFETCH(QString, fieldName);
        QFETCH(QString, title);
        // The element is given as a braced list of kind, name, value, size and item count. passed
        // must hold exactly when no field is reported.
        const FormCheck c = CheckFormElement({kind, name, value, size, items}, addNext);
        QCOMPARE(c.passed, field == FormField::None);
        QCOMPARE(c.field, field);
        QCOMPARE(c.message, message);
        QCOMPARE(c.fieldName, fieldName);
        QCOMPARE(c.title, title);
    }

    void okayChecks_data() {
        QTest::addColumn<QString>("accumulation");
        QTest::addColumn<QString>("action");
        QTest::addColumn<FormOkayStep>("step");
        QTest::addColumn<QString>("message");

        // Any non-blank accumulation counts as holding an element.
        const QString acc = OneTextBoxCell;
        const QString missing =
            "The form action attribute is required in order to receive the contents of a form.";
        const QString ask = "The e-mail address you specified does not appear to be correct.\r\n"
                            "A valid address looks like name@example.com.\r\n\r\nUse address ";
        // An accumulation of only white space is an empty form and fails first, even though the
        // action is good.
        QTest::newRow("no element") << "  \r\n"
                                    << "mailto:a@b.com" << FormOkayStep::EmptyForm
                                    << "You must add at least one form element first.";
        QTest::newRow("empty action") << acc << "  " << FormOkayStep::MissingAction << missing;
        QTest::newRow("mailto: alone")
            << acc << "mailto: " << FormOkayStep::MissingAction << missing;
        QTest::newRow("http:// alone")
            << acc << "http://" << FormOkayStep::MissingAction << missing;
        QTest::newRow("http://www. alone")
            << acc << " http://www." << FormOkayStep::MissingAction << missing;
        QTest::newRow("good address")
            << acc << "mailto:jo@example.com" << FormOkayStep::Passed << "";
        // A mailto address whose ending is outside the accepted ones, or that has a period before
        // the @, is not refused outright. The user is asked instead, with the ask text followed by
        // the quoted address and a question mark.
        QTest::newRow("unlisted ending") << acc << "mailto:jo@example.de" << FormOkayStep::AskEmail
                                         << ask + "\"jo@example.de\"?";
        QTest::newRow("period before @") << acc << "mailto:j.o@example.com"
                                         << FormOkayStep::AskEmail << ask + "\"j.o@example.com\"?";
        // Only a lower-case mailto prefix triggers the address check; capitals and http script
        // addresses pass unchecked.
        QTest::newRow("Mailto: is not checked")
            << acc << "MAILTO:whatever" << FormOkayStep::Passed << "";
        QTest::newRow("script address is not checked")
            << acc << "http://www.example.com/cgi-bin/mail.pl" << FormOkayStep::Passed << "";
    }
    void okayChecks() {
        QFETCH(QString, accumulation);
        QFETCH(QString, action);
        QFETCH(FormOkayStep, step);
        QFETCH(QString, message);
        const FormOkayCheck r = CheckFormBeforeOkay(accumulation, action);
        QCOMPARE(r.step, step);
        QCOMPARE(r.check.passed, step == FormOkayStep::Passed);
        QCOMPARE(r.check.message, message);
        // Each failing step also fixes its title, field or icon, checked below; an empty form
        // points at no field.
        switch (step) {
        case FormOkayStep::EmptyForm:
            QCOMPARE(r.check.title, QString("Missing Data"));
            QCOMPARE(r.check.field, FormField::None);
            break;
        case FormOkayStep::MissingAction:
            QCOMPARE(r.check.fieldName, QString("action address"));
            QCOMPARE(r.check.field, FormField::Action);
            break;
        case FormOkayStep::AskEmail:
            QCOMPARE(r.check.title, QString("HTML Syntax Warning"));
            QCOMPARE(r.check.icon, FormIcon::Question);
            QCOMPARE(r.check.field, FormField::Action);
            break;
        case FormOkayStep::Passed:
            break;
        }
    }

    void actionKeys_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<FormActionKey>("key");
        QTest::addColumn<bool>("url");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<bool>("beep");
        QTest::addColumn<int>("newCaret");
        using A = FormActionKey;
        QTest::newRow("Home after mailto:")
            << "mailto:a@b.com" << 12 << A::Home << false << true << false << 7;
        QTest::newRow("Home after http:// in URL mode")
            << "http://www.x.com" << 16 << A::Home << true << true << false << 7;
        // With text shorter than the prefix, Home stops at the text end, 4.
        QTest::newRow("Home in a cut prefix")
            << "mail" << 4 << A::Home << false << true << false << 4;
        // Left at the prefix end or inside it is swallowed with a beep; at 8 it is left to the
        // box.
        QTest::newRow("Left at the prefix end")
            << "mailto:a" << 7 << A::Left << false << true << true << -1;
        QTest::newRow("Left inside the prefix")
            << "mailto:a" << 3 << A::Left << false << true << true << -1;
        QTest::newRow("Left after the prefix")
            << "mailto:a" << 8 << A::Left << false << false << false << -1;
        QTest::newRow("Left into www. is allowed")
            << "http://www." << 11 << A::Left << true << false << false << -1;
        QTest::newRow("Left at http://")
            << "http://www." << 7 << A::Left << true << true << true << -1;
        QTest::newRow("Backspace on the bare prefix")
            << "mailto:" << 7 << A::Backspace << false << true << true << -1;
        QTest::newRow("Backspace with more text")
            << "mailto:a" << 8 << A::Backspace << false << false << false << -1;
        QTest::newRow("Backspace over www.")
            << "http://www." << 11 << A::Backspace << true << false << false << -1;
        QTest::newRow("Backspace on http://")
            << "http://" << 7 << A::Backspace << true << true << true << -1;
        // Other keys are never handled.
        QTest::newRow("other keys") << "mailto:" << 0 << A::Other << false << false << false << -1;
    }
    void actionKeys() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(FormActionKey, key);
        QFETCH(bool, url);
        QFETCH(bool, handled);
        QFETCH(bool, beep);
        QFETCH(int, newCaret);
        const FormActionKeyResult r = FormActionKeyRule(text, caret, key, url);
        QCOMPARE(r.handled, handled);
        QCOMPARE(r.beep, beep);
        QCOMPARE(r.caret, newCaret);
    }

    void actionFocus_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("url");
        QTest::addColumn<int>("start"); // -1: nothing selected
        QTest::addColumn<int>("length");
        // On focus, the text after the prefix is selected: 14 - 7 = 7 characters starting at 7.
        QTest::newRow("address after mailto:") << "mailto:a@b.com" << false << 7 << 7;
        QTest::newRow("bare mailto:") << "mailto:" << false << -1 << 0;
        QTest::newRow("www. after http://") << "http://www." << true << 7 << 4;
        QTest::newRow("bare http://") << "http://" << true << 7 << 0;
        // Text shorter than the prefix selects nothing.
        QTest::newRow("short URL text") << "http:" << true << -1 << 0;
    }
    void actionFocus() {
        QFETCH(QString, text);
        QFETCH(bool, url);
        QFETCH(int, start);
        QFETCH(int, length);
        // Preset so that rows expecting no selection also require the outputs to end as -1 and 0.
        int s = -1, l = 0;
        QCOMPARE(FormActionFocusSelection(text, url, &s, &l), start >= 0);
        QCOMPARE(s, start);
        QCOMPARE(l, length);
    }

    void suggestion_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FormElementKind>("kind");
        QTest::addColumn<QString>("suggestion");
        // The suggestion is the trimmed name with its first letter capitalised and a colon after
        // it, so "email" gives "Email:". Check boxes get no colon, and an empty name gives an
        // empty suggestion.
        QTest::newRow("text box") << "email" << FormElementKind::TextBox << "Email:";
        QTest::newRow("list box") << " size " << FormElementKind::ListBox << "Size:";
        QTest::newRow("check box without colon") << "news" << FormElementKind::CheckBox << "News";
        QTest::newRow("empty name clears") << "" << FormElementKind::ComboBox << "";
    }
    void suggestion() {
        QFETCH(QString, name);
        QFETCH(FormElementKind, kind);
        QFETCH(QString, suggestion);
        QCOMPARE(FormDescSuggestion(name, kind), suggestion);
    }

    void maxLengthOffer_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("offer");
        // A nonzero size is offered as the max length; 0 and empty offer nothing.
        QTest::newRow("20") << "20"
                            << "20";
        QTest::newRow("0") << "0"
                           << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void maxLengthOffer() {
        QFETCH(QString, size);
        QFETCH(QString, offer);
        QCOMPARE(FormMaxLengthOffer(size), offer);
    }

    void pages_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<FormPage>("page");
        QTest::addColumn<int>("help");
        // Captions match without '&' and in any case, so "1&0. Radio buttons" is the radio page.
        // Help topics are 350 for the first page, 400 for hidden fields, 440 for radio buttons and
        // 460 for the preview.
        QTest::newRow("first") << "&1. Form properties" << FormPage::FormProperties << 350;
        QTest::newRow("without &, any case") << "6. HIDDEN FIELDS" << FormPage::HiddenFields << 400;
        QTest::newRow("tenth") << "1&0. Radio buttons" << FormPage::RadioButtons << 440;
        QTest::newRow("last") << "12. previe&w" << FormPage::Preview << 460;
        // An unknown caption gives None, whose help topic is the first page's 350.
        QTest::newRow("unknown") << "13. Nothing" << FormPage::None << 350;
    }
    void pages() {
        QFETCH(QString, caption);
        QFETCH(FormPage, page);
        QFETCH(int, help);
        QCOMPARE(FormPageFromCaption(caption), page);
        QCOMPARE(FormPageHelpTopic(page), help);
        // For a known page, its own caption leads back to the same page.
        if (page != FormPage::None) QCOMPARE(FormPageFromCaption(FormPageCaption(page)), page);
    }

    void pageLayouts() {
        const FormPageLayout hidden = FormPageLayoutOf(FormPage::HiddenFields);
        // Hidden fields get an Add frame without a description frame, and Add Next is off with no
        // tip.
        QVERIFY(hidden.addFrame && !hidden.descFrame && !hidden.addNextEnabled);
        QCOMPARE(hidden.addTip, QString("add hidden field"));
        QCOMPARE(hidden.addNextTip, QString());
        const FormPageLayout check = FormPageLayoutOf(FormPage::CheckBoxes);
        QVERIFY(check.addFrame && check.descFrame && check.secondOptionRight);
        QCOMPARE(check.addNextTip, QString("add checkbox to next line"));
        const FormPageLayout radio = FormPageLayoutOf(FormPage::RadioButtons);
        QVERIFY(radio.addFrame && !radio.descFrame && radio.addNextEnabled);
        QCOMPARE(radio.addTip, QString("add radio buttons"));
        // Form, table and preview pages have no Add or description frame and set no tooltips.
        for (FormPage p :
             {FormPage::FormProperties, FormPage::TableProperties, FormPage::Preview}) {
            const FormPageLayout l = FormPageLayoutOf(p);
            QVERIFY(!l.addFrame && !l.descFrame && !l.setsTooltips);
        }
    }
};

// QTEST_GUILESS_MAIN runs these tests with only a QCoreApplication, as the engine builds and
// checks text without widgets.
QTEST_GUILESS_MAIN(TstFormEngine)
#include "tst_formengine.moc"
