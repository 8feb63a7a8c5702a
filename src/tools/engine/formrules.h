// The form tool's rules apart from its HTML: the pages and what each shows, the checks
// of Add, Add Next and Okay with their messages, the protected prefix of the action
// address, the descriptive-text suggestion. Plain data in, plain data out.
#pragma once

#include "tools/engine/formbuilder.h"

#include <QString>

namespace tf {

// The twelve pages in tab order (1-based numbers as the captions show them).
enum class FormPage {
    None = 0,
    FormProperties = 1,
    TextBoxes,
    TextAreas,
    CheckBoxes,
    Buttons,
    HiddenFields,
    ComboBoxes,
    TableProperties,
    FileUpload,
    RadioButtons,
    ListBoxes,
    Preview,
};

inline constexpr int FormPageCount = 12;

// The tab captions with their access keys, in order.
QString FormPageCaption(FormPage page);
// A page is recognised by its caption without "&", in lower case; None when unknown.
FormPage FormPageFromCaption(const QString& caption);
// Help topic of a page: 350 for the first, then steps of 10.
int FormPageHelpTopic(FormPage page);
// The element a page adds (pages 2-7 and 9-11); false for the other pages.
bool FormPageElement(FormPage page, FormElementKind* kind);

// What a page shows of the two shared frames, and the tooltips of Add and Add Next.
struct FormPageLayout {
    bool addFrame = false;
    bool descFrame = false;
    bool addNextEnabled = true;     // Add Next and the column span (with its label)
    bool secondOptionRight = false; // the second alignment option reads "right"
    bool setsTooltips = false;
    QString addTip;
    QString addNextTip;
};
FormPageLayout FormPageLayoutOf(FormPage page);

// --- Checks -------------------------------------------------------------------

// The field a failed check marks dark red and focuses. Contents: the item frame is
// marked and its Add button gets the focus.
enum class FormField { None, Name, Value, Size, Contents, Action };

enum class FormIcon { Information, Question };

struct FormCheck {
    bool passed = true;
    FormField field = FormField::None;
    // Shown through the missing-data message when fieldName is not empty;
    // otherwise a plain message box with title and icon.
    QString message;
    QString fieldName;
    QString title;
    FormIcon icon = FormIcon::Information;
};

// What the checks of Add and Add Next read from a page.
struct FormElementInput {
    FormElementKind kind = FormElementKind::TextBox;
    QString name;
    QString value;
    QString size;
    int itemCount = 0;
};

// The checks of one page in their order; the first failure is answered.
FormCheck CheckFormElement(const FormElementInput& input, bool addNext);

enum class FormOkayStep {
    Passed,
    EmptyForm,     // plain message, nothing marked
    MissingAction, // missing-data message, action box marked and focused
    AskEmail,      // Yes/No question (No the default); Yes passes
};

struct FormOkayCheck {
    FormOkayStep step = FormOkayStep::Passed;
    FormCheck check;
};

// The checks before Okay, on the accumulation and the action box's text.
FormOkayCheck CheckFormBeforeOkay(const QString& accumulation, const QString& actionText);

// --- Action address -----------------------------------------------------------

// "mailto:" in e-mail mode, "http://" in URL mode.
QString FormActionPrefix(bool urlMode);
// What choosing a mode puts into the box: "mailto:" or "http://www.".
QString FormActionModeText(bool urlMode);

enum class FormActionKey { Home, Left, Backspace, Other };

struct FormActionKeyResult {
    bool handled = false; // true: the box does not act on the key itself
    bool beep = false;
    int caret = -1; // new caret position, -1 when unchanged
};

// The protected prefix: Home puts the caret after the prefix; Left is refused while
// the caret is at or before its end; Backspace is refused while the text is no longer
// than the prefix. Every other key is the box's own.
FormActionKeyResult FormActionKeyRule(const QString& text, int caret, FormActionKey key,
                                      bool urlMode);

// What focusing the action box selects: the text after the prefix. false: nothing.
bool FormActionFocusSelection(const QString& text, bool urlMode, int* start, int* length);

// --- Smaller rules ------------------------------------------------------------

// The suggestion set when a name box is left: the name with its first character in
// capitals and ":" (none on the check box page); empty for an empty name.
QString FormDescSuggestion(const QString& name, FormElementKind kind);

// What entering the max-length box offers: the size when it is a number above 0,
// else an empty text (the box keeps its text).
QString FormMaxLengthOffer(const QString& sizeText);

// The line of the e-mail question that shows a valid address.
inline constexpr const char* FormEmailExampleLine = "A valid address looks like name@example.com.";

} // namespace tf
