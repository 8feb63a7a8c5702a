// The form tool's HTML: the cell each element page appends to the accumulation, the
// row break of "Add Next", and the whole form around the accumulation. Plain options
// in, text out (CR LF line ends, three-space indents).
#pragma once

#include <QString>
#include <QStringList>

namespace tf {

// The six tag texts the form tool keeps for the life of its dialog. Every operation
// that runs with upper-case tags turns the ones it uses into capitals, and they stay
// so until the dialog closes.
struct FormTagTexts {
    QString rowStart = "<tr>";
    QString rowEnd = "</tr>";
    QString cellStart = "<td";
    QString cellEnd = "</td>";
    QString inputStart = "<input";
    QString lineBreak = "<br>";
};

enum class FormElementKind {
    TextBox,
    TextArea,
    CheckBox,
    Button,
    HiddenField,
    ComboBox,
    FileUpload,
    RadioGroup,
    ListBox,
};

// Where the descriptive text stands: "top" (on the check box page "right") or "left".
enum class FormDescAlign { Top, Left };

// One element as its page describes it. Texts are the boxes' texts; the builder trims
// attribute values. The description is used as given (the dialog trims it).
struct FormElement {
    FormElementKind kind = FormElementKind::TextBox;
    QString name;
    QString value;     // text box, text area, button, hidden field
    QString size;      // text box, file upload, list box
    QString maxLength; // text box, text area
    QString rows;      // text area
    QString cols;      // text area
    QString wrap;      // text area: the chosen entry, empty for none
    bool password = false;
    bool checked = false;
    bool multiple = false;
    QStringList items; // combo box, radio group, list box (in list order)
    QString description;
    FormDescAlign align = FormDescAlign::Top;
    int colSpan = 0; // 0: no column span chosen
};

// The cell an element appends: "   <td" [colspan] ">" CR LF, its content lines,
// "   </td>" CR LF. upperCase is the TagsUpperCase option read for this Add.
QString BuildFormCell(const FormElement& element, bool upperCase, FormTagTexts& tags);

// What "Add Next" appends before the cell: row end, CR LF, row start, CR LF.
QString BuildFormRowBreak(bool upperCase, FormTagTexts& tags);

// The form-level and table-level settings and the accumulation.
struct FormOptions {
    QString name;
    QString action;
    QString method;
    QString enctype;
    QString align;
    QString background;
    QString bgColor; // written as typed or picked, never converted to "#RRGGBB"
    QString border;
    QString cellPadding;
    QString cellSpacing;
    QString vAlign;
    QString width;
    bool widthPercent = false;
    bool submitButton = true;
    bool resetButton = true;
    QString accumulation;
};

// The whole form: "<form" ... "</form>" with no line break after it. The same text
// is inserted (Okay) and written to the preview page.
QString BuildForm(const FormOptions& options, bool upperCase, FormTagTexts& tags);

// The last tag the inserted form is coloured up to, and the by-string flag.
inline constexpr const char* FormLastTag = "</form>";
inline constexpr bool FormColorByString = false;

// Name of the preview page in the temporary folder.
inline constexpr const char* FormPreviewFileName = "TempForm.htm";

// The bytes of the preview page: UTF-8 with a byte order mark, so the browser view
// reads every character the way the editor shows it.
QByteArray FormPreviewBytes(const QString& html);

} // namespace tf
