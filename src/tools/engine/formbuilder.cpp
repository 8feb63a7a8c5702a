/*
 * Builds the HTML that the form tool inserts. Each element page gives one table cell, Add Next
 * puts a row break before the next cell, and BuildForm wraps the accumulated cells in form and
 * table tags with a last row of Submit and Reset buttons. Every builder takes the dialog's
 * FormTagTexts by reference and, when upper case is on, raises the tag texts it uses; nothing
 * lowers them again, so later calls keep the capitals. Attribute values are trimmed, and empty
 * ones write nothing.
 */
#include "tools/engine/formbuilder.h"

#include "editor/engine/editrules.h"

namespace tf {
namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Indent = QStringLiteral("   ");
const QString OptionIndent = QStringLiteral("      ");

// The tag name part (up to the first "=") in capitals, the value as it is.
QString upperTagPart(const QString& text) {
    // Only the part before the first "=" is raised, so ` name="Box1"` becomes ` NAME="Box1"` and
    // the value keeps its case.
    const int eq = text.indexOf('=');
    return eq < 0 ? text : text.left(eq).toUpper() + text.mid(eq);
}

// ` name="value"`, or nothing when the value is empty after trimming. upper writes
// the attribute name in capitals.
QString attr(const QString& name, const QString& value, bool upper) {
    const QString v = TrimSpaces(value);
    if (v.isEmpty()) return QString();
    const QString a = " " + name + "=\"" + v + "\"";
    return upper ? upperTagPart(a) : a;
}

QString cased(const QString& text, bool upper) {
    return upper ? text.toUpper() : text;
}

void raise(QString& tag, bool upper) {
    if (upper) tag = tag.toUpper();
}

// The select element of the combo and list boxes: the opening tag (head holds its
// attributes), one option line per item, the closing tag.
QString selectControl(const QString& head, const QStringList& items, bool upper) {
    // Items are written as given, one per line at the deeper option indent; the closing tag gets
    // the normal indent.
    QString s = cased("<select", upper) + head + ">" + CrLf;
    for (const QString& item : items)
        s += OptionIndent + cased("<option>", upper) + item + CrLf;
    return s + Indent + cased("</select>", upper);
}

// The control text of a single-control element.
QString control(const FormElement& e, bool up, const FormTagTexts& t) {
    // RadioGroup has no single control; BuildFormCell writes its buttons itself and calls control
    // only for the other kinds.
    switch (e.kind) {
    case FormElementKind::TextBox:
        return t.inputStart + attr("type", e.password ? "password" : "text", up) +
               attr("name", e.name, up) + attr("value", e.value, up) + attr("size", e.size, up) +
               attr("maxlength", e.maxLength, up) + ">";
    case FormElementKind::TextArea:
        return cased("<textarea", up) + attr("name", e.name, up) + attr("value", e.value, up) +
               attr("maxlength", e.maxLength, up) + attr("rows", e.rows, up) +
               attr("cols", e.cols, up) + attr("wrap", e.wrap, up) + ">" + cased("</textarea>", up);
    case FormElementKind::CheckBox:
        return t.inputStart + attr("type", "checkbox", up) + attr("name", e.name, up) +
               (e.checked ? cased(" checked", up) : QString()) + ">";
    case FormElementKind::Button:
        return t.inputStart + attr("type", "button", up) + attr("name", e.name, up) +
               attr("value", e.value, up) + ">";
    case FormElementKind::HiddenField:
        return t.inputStart + attr("type", "hidden", up) + attr("name", e.name, up) +
               attr("value", e.value, up) + ">";
    case FormElementKind::FileUpload:
        // Only the type follows the option here; name and size stay in lower case.
        return t.inputStart + attr("type", "file", up) + attr("name", e.name, false) +
               attr("size", e.size, false) + ">";
    case FormElementKind::ComboBox:
        return selectControl(attr("name", e.name, up), e.items, up);
    case FormElementKind::ListBox:
        return selectControl(attr("name", e.name, up) + attr("size", e.size, up) +
                                 (e.multiple ? cased(" multiple", up) : QString()),
                             e.items, up);
    case FormElementKind::RadioGroup:
        break;
    }
    return QString();
}

// The content line of a single-control element: description part and control.
QString contentLine(const FormElement& e, const QString& ctl, const QString& br) {
    // With Top, the control goes on the next line after the line break tag; with Left, description
    // and control share one line, separated by a space.
    const QString& d = e.description;
    const bool left = e.align == FormDescAlign::Left;
    switch (e.kind) {
    case FormElementKind::TextBox:
    case FormElementKind::TextArea:
        // An empty description leaves only the control, with no line break before it.
        if (d.isEmpty()) return ctl;
        return left ? d + " " + ctl : d + br + CrLf + Indent + ctl;
    case FormElementKind::ComboBox:
    case FormElementKind::ListBox:
    case FormElementKind::FileUpload:
        // Unlike text boxes, these kinds write the description part even when it is empty.
        return left ? d + " " + ctl : d + br + CrLf + Indent + ctl;
    case FormElementKind::CheckBox:
        if (d.isEmpty()) return ctl;
        // For check boxes, Top (shown as "right" on their page) puts the text after the box on the
        // same line.
        return left ? d + " " + ctl : ctl + " " + d;
    case FormElementKind::Button:
    case FormElementKind::HiddenField:
    case FormElementKind::RadioGroup:
        break;
    }
    return ctl;
}

// These kinds' markup starts with inputStart, so a cell of one of them must raise that text.
bool usesInput(FormElementKind k) {
    switch (k) {
    case FormElementKind::TextBox:
    case FormElementKind::CheckBox:
    case FormElementKind::Button:
    case FormElementKind::HiddenField:
    case FormElementKind::FileUpload:
    case FormElementKind::RadioGroup:
        return true;
    default:
        return false;
    }
}

// These kinds' markup can hold the line break tag: the Top description break or the end of each
// radio line.
bool usesLineBreak(FormElementKind k) {
    switch (k) {
    case FormElementKind::TextBox:
    case FormElementKind::TextArea:
    case FormElementKind::ComboBox:
    case FormElementKind::ListBox:
    case FormElementKind::FileUpload:
    case FormElementKind::RadioGroup:
        return true;
    default:
        return false;
    }
}

} // namespace

QString BuildFormCell(const FormElement& e, bool up, FormTagTexts& t) {
    // Only tags this cell can contain are raised; a combo box added with upper case on leaves
    // inputStart as it was.
    raise(t.cellStart, up);
    raise(t.cellEnd, up);
    if (usesInput(e.kind)) raise(t.inputStart, up);
    if (usesLineBreak(e.kind)) raise(t.lineBreak, up);

    // colSpan 0 writes nothing; 2 writes ` colspan="2"` before the ">" that closes the cell start.
    const QString span = e.colSpan > 0 ? attr("colspan", QString::number(e.colSpan), up) : "";
    QString cell = Indent + t.cellStart + span + ">" + CrLf;
    if (e.kind == FormElementKind::RadioGroup) {
        // Each item becomes one button whose value and label are both the item text; item "Red"
        // with name "c" gives <input type="radio" name="c" value="Red">Red<br>.
        const QString head = t.inputStart + attr("type", "radio", up) + attr("name", e.name, up) +
                             cased(" value=", up) + "\"";
        for (const QString& item : e.items)
            cell += Indent + head + item + "\">" + item + t.lineBreak + CrLf;
    } else {
        cell += Indent + contentLine(e, control(e, up, t), t.lineBreak) + CrLf;
    }
    return cell + Indent + t.cellEnd + CrLf;
}

QString BuildFormRowBreak(bool up, FormTagTexts& t) {
    raise(t.rowStart, up);
    raise(t.rowEnd, up);
    // The row end comes first and closes the row the earlier cells are in; then a new row opens.
    return t.rowEnd + CrLf + t.rowStart + CrLf;
}

QString BuildForm(const FormOptions& o, bool up, FormTagTexts& t) {
    raise(t.rowStart, up);
    raise(t.rowEnd, up);
    raise(t.cellStart, up);
    raise(t.cellEnd, up);
    // lineBreak is not raised because the form's own markup never contains it.
    raise(t.inputStart, up);

    const QString formAttrs = attr("name", o.name, up) + attr("action", o.action, up) +
                              attr("method", o.method, up) + attr("enctype", o.enctype, up);
    const QString width = TrimSpaces(o.width);
    const QString tableAttrs =
        attr("align", o.align, up) + attr("background", o.background, up) +
        attr("bgcolor", o.bgColor, up) + attr("border", o.border, up) +
        attr("cellpadding", o.cellPadding, up) + attr("cellspacing", o.cellSpacing, up) +
        attr("valign", o.vAlign, up) +
        attr("width", width.isEmpty() || !o.widthPercent ? width : QString(width + "%"), up);

    // Type and value are written by hand, so only the attribute names follow the case option;
    // "submit", "Submit" and the others stay as written.
    const QString input = t.inputStart + cased(" type=", up);
    const QString submit =
        o.submitButton ? input + "\"submit\"" + cased(" value=", up) + "\"Submit\">" : QString();
    const QString reset =
        o.resetButton ? input + "\"reset\"" + cased(" value=", up) + "\"Reset\">" : QString();

    QString rows = o.accumulation;
    // BuildForm opens the first row before the accumulation. An accumulation ending in a closed
    // cell ("</td>" with CR LF, any case) gets the row end it still lacks.
    if (rows.endsWith("</td>" + CrLf, Qt::CaseInsensitive)) rows += t.rowEnd + CrLf;

    // Submit and Reset share one cell in a last row, separated by a space even when one of them is
    // off.
    return cased("<form", up) + formAttrs + ">" + CrLf + cased("<table", up) + tableAttrs + ">" +
           CrLf + t.rowStart + CrLf + rows + t.rowStart + CrLf + Indent + t.cellStart + ">" + CrLf +
           Indent + submit + " " + reset + CrLf + Indent + t.cellEnd + CrLf + t.rowEnd + CrLf +
           cased("</table>", up) + CrLf + cased("</form>", up);
}

QByteArray FormPreviewBytes(const QString& html) {
    // The three leading bytes are the byte order mark that the header describes, placed before the
    // UTF-8 text.
    return QByteArray("\xEF\xBB\xBF") + html.toUtf8();
}

} // namespace tf
