/*
 * Holds the form tool's page table and input checks. Pages map to captions, help topics, element
 * kinds and frame layouts. Add, Add Next and Okay get their first failing check from
 * CheckFormElement or CheckFormBeforeOkay; the answer names the field to mark, the message and the
 * title. The action-address helpers keep the mode prefix from being deleted or stepped over and
 * decide what focusing the box selects. FormPage values start at 1, so every lookup into Captions
 * subtracts one and rejects values out of range.
 */
#include "tools/engine/formrules.h"

#include "core/engine/generic.h"
#include "editor/engine/editrules.h"

namespace tf {
namespace {

// This table is indexed by FormPage value minus one. Its order must match the enum, because
// FormPageFromCaption returns FormPage(i) from the position.
const char* const Captions[FormPageCount] = {
    "&1. Form properties", "&2. Textboxes",      "&3. Textareas",  "&4. Checkboxes",
    "&5. Buttons",         "&6. Hidden fields",  "&7. Comboboxes", "&8. Table properties",
    "&9. File upload",     "1&0. Radio buttons", "11. Listbo&xes", "12. Previe&w",
};

const QString NameMessage =
    QStringLiteral("The name attribute specifies a unique indenification for a form object.");

// Sets fieldName, so the failure is shown through the missing-data message; the title here is
// always "Missing Data".
FormCheck missing(FormField field, const QString& message, const QString& fieldName) {
    FormCheck c;
    c.passed = false;
    c.field = field;
    c.message = message;
    c.fieldName = fieldName;
    c.title = QStringLiteral("Missing Data");
    return c;
}

bool blank(const QString& text) {
    return TrimSpaces(text).isEmpty();
}

} // namespace

QString FormPageCaption(FormPage page) {
    const int i = int(page);
    // None (0) and numbers above 12 give an empty caption instead of reading outside the table.
    return i >= 1 && i <= FormPageCount ? QString::fromLatin1(Captions[i - 1]) : QString();
}

FormPage FormPageFromCaption(const QString& caption) {
    // Access-key markers and case are ignored on both sides, so "2. Textboxes" and "&2. textboxes"
    // both give TextBoxes.
    const QString key = RemoveChar(caption, '&').toLower();
    for (int i = 1; i <= FormPageCount; ++i)
        if (RemoveChar(QString::fromLatin1(Captions[i - 1]), '&').toLower() == key)
            return FormPage(i);
    return FormPage::None;
}

int FormPageHelpTopic(FormPage page) {
    const int i = int(page);
    // Page 1 gives 350, page 4 gives 380 and page 12 gives 460; an unknown page falls back to 350.
    return i >= 1 && i <= FormPageCount ? 350 + 10 * (i - 1) : 350;
}

bool FormPageElement(FormPage page, FormElementKind* kind) {
    FormElementKind k;
    switch (page) {
    case FormPage::TextBoxes:
        k = FormElementKind::TextBox;
        break;
    case FormPage::TextAreas:
        k = FormElementKind::TextArea;
        break;
    case FormPage::CheckBoxes:
        k = FormElementKind::CheckBox;
        break;
    case FormPage::Buttons:
        k = FormElementKind::Button;
        break;
    case FormPage::HiddenFields:
        k = FormElementKind::HiddenField;
        break;
    case FormPage::ComboBoxes:
        k = FormElementKind::ComboBox;
        break;
    case FormPage::FileUpload:
        k = FormElementKind::FileUpload;
        break;
    case FormPage::RadioButtons:
        k = FormElementKind::RadioGroup;
        break;
    case FormPage::ListBoxes:
        k = FormElementKind::ListBox;
        break;
    default:
        return false;
    }
    // kind may be null when only the yes/no answer is wanted; it is written only for element
    // pages.
    if (kind) *kind = k;
    return true;
}

FormPageLayout FormPageLayoutOf(FormPage page) {
    FormPageLayout l;
    // Every element page shows the Add frame and sets tooltips; desc decides whether the
    // description frame shows too.
    auto element = [&l](bool desc, const QString& what) {
        l.addFrame = true;
        l.descFrame = desc;
        l.setsTooltips = true;
        l.addTip = "add " + what;
        l.addNextTip = "add " + what + " to next line";
    };
    switch (page) {
    case FormPage::TextBoxes:
        element(true, "textbox");
        break;
    case FormPage::TextAreas:
        element(true, "textarea");
        break;
    case FormPage::CheckBoxes:
        element(true, "checkbox");
        l.secondOptionRight = true;
        break;
    case FormPage::Buttons:
        element(false, "button");
        break;
    case FormPage::HiddenFields:
        element(false, "hidden field");
        // Hidden fields get no Add Next: the button is disabled and the tooltip that element()
        // just set is cleared.
        l.addNextEnabled = false;
        l.addNextTip.clear();
        break;
    case FormPage::ComboBoxes:
        element(true, "combobox");
        break;
    case FormPage::FileUpload:
        element(true, "file upload");
        break;
    case FormPage::RadioButtons:
        element(false, "radio buttons");
        break;
    case FormPage::ListBoxes:
        element(true, "listbox");
        break;
    // Form properties, table properties and preview keep the default layout, with both frames
    // hidden and no tooltips set.
    default:
        break;
    }
    return l;
}

FormCheck CheckFormElement(const FormElementInput& in, bool addNext) {
    // Built up front because most kinds answer with this same name failure.
    const FormCheck nameMissing = missing(FormField::Name, NameMessage, "name");
    switch (in.kind) {
    case FormElementKind::TextBox:
    case FormElementKind::TextArea:
    case FormElementKind::CheckBox:
    case FormElementKind::FileUpload:
        if (blank(in.name)) return nameMissing;
        break;
    case FormElementKind::Button:
        if (blank(in.name)) return nameMissing;
        if (blank(in.value))
            return missing(FormField::Value,
                           addNext ? "The value attribute specifies the button's caption."
                                   : "The value attribute specifies a button's caption.",
                           "value");
        break;
    case FormElementKind::HiddenField:
        if (blank(in.name)) return nameMissing;
        if (blank(in.value))
            return missing(FormField::Value,
                           "The value attribute specifies a hidden field's value.", "value");
        break;
    case FormElementKind::ComboBox:
        if (blank(in.name)) return nameMissing;
        if (in.itemCount < 1)
            return missing(FormField::Contents,
                           "You must first add at least one item to the combobox.",
                           "combobox contents");
        break;
    // Radio groups and list boxes check their items before the name, so an empty group is reported
    // first even when its name is blank too.
    case FormElementKind::RadioGroup:
        if (in.itemCount < 1)
            return missing(FormField::Contents,
                           addNext ? "You must first add at least on radio button to the group."
                                   : "You must first add at least one radio button to the group.",
                           "radio group contents");
        if (blank(in.name)) return nameMissing;
        break;
    case FormElementKind::ListBox:
        if (in.itemCount < 1)
            return missing(FormField::Contents,
                           "You must first add at least one item to the listbox.",
                           "listbox contents");
        if (blank(in.name)) return nameMissing;
        if (blank(in.size))
            return missing(FormField::Size,
                           "The size attribute specifies how many list items will be visible "
                           "in the listbox.",
                           "size");
        // A list box must show at least two rows, so a size read as 1 or 0 fails here.
        if (LenientInt(in.size, false) < 2) {
            // Built without missing(), so fieldName stays empty and the failure shows as a plain
            // message box with the "Invalid Data" title.
            FormCheck c;
            c.passed = false;
            c.field = FormField::Size;
            c.message = "Listbox size must be at least 2.";
            c.title = "Invalid Data";
            return c;
        }
        break;
    }
    // A default FormCheck counts as passed.
    return FormCheck();
}

FormOkayCheck CheckFormBeforeOkay(const QString& accumulation, const QString& actionText) {
    FormOkayCheck r;
    // An accumulation of only white space counts as no element added.
    if (accumulation.trimmed().isEmpty()) {
        r.step = FormOkayStep::EmptyForm;
        r.check.passed = false;
        r.check.message = "You must add at least one form element first.";
        r.check.title = "Missing Data";
        return r;
    }
    const QString action = TrimSpaces(actionText);
    if (action.isEmpty() || action == "mailto:" || action == "http://" || action == "http://www.") {
        r.step = FormOkayStep::MissingAction;
        r.check = missing(FormField::Action,
                          QString("The form action attribute is required in order to") +
                              " receive the contents of a form.",
                          "action address");
        return r;
    }
    // Only mailto addresses are tested further; any other non-empty action passes. The test is
    // case-sensitive, so "MAILTO:x" passes without the e-mail check.
    if (!actionText.startsWith("mailto:", Qt::CaseSensitive)) return r;
    // mid(7) skips the seven characters of "mailto:".
    if (IsValidEmail(actionText.mid(7))) return r;
    // A doubtful address is a question rather than a failure, so Yes lets Okay go on.
    r.step = FormOkayStep::AskEmail;
    r.check.passed = false;
    r.check.field = FormField::Action;
    r.check.title = "HTML Syntax Warning";
    r.check.icon = FormIcon::Question;
    r.check.message = "The e-mail address you specified does not appear to be correct.\r\n" +
                      QString(FormEmailExampleLine) + "\r\n\r\nUse address \"" + action.mid(7) +
                      "\"?";
    return r;
}

QString FormActionPrefix(bool urlMode) {
    return urlMode ? QStringLiteral("http://") : QStringLiteral("mailto:");
}

QString FormActionModeText(bool urlMode) {
    return urlMode ? QStringLiteral("http://www.") : QStringLiteral("mailto:");
}

FormActionKeyResult FormActionKeyRule(const QString& text, int caret, FormActionKey key,
                                      bool urlMode) {
    const int prefix = int(FormActionPrefix(urlMode).size());
    FormActionKeyResult r;
    switch (key) {
    case FormActionKey::Home:
        r.handled = true;
        // qMin keeps the caret inside a text shorter than the prefix.
        r.caret = qMin(prefix, int(text.size()));
        break;
    case FormActionKey::Left:
        // In "mailto:x", Left with the caret at 7 is refused with a beep; at 8 the box moves the
        // caret itself.
        if (caret <= prefix) r.handled = r.beep = true;
        break;
    case FormActionKey::Backspace:
        // Backspace is judged by the text's length, not the caret: "mailto:" (7 characters) beeps,
        // while "mailto:a" is left to the box.
        if (text.size() <= prefix) r.handled = r.beep = true;
        break;
    case FormActionKey::Other:
        break;
    }
    return r;
}

bool FormActionFocusSelection(const QString& text, bool urlMode, int* start, int* length) {
    const int prefix = int(FormActionPrefix(urlMode).size());
    const bool select = urlMode ? text.size() >= prefix : text.size() > prefix;
    if (!select) return false;
    if (start) *start = prefix;
    if (length) *length = int(text.size()) - prefix;
    return true;
}

QString FormDescSuggestion(const QString& name, FormElementKind kind) {
    const QString n = TrimSpaces(name);
    if (n.isEmpty()) return QString();
    // Only the first character is raised: the name "email" suggests "Email:", or "Email" on the
    // check box page.
    const QString s = n.left(1).toUpper() + n.mid(1);
    return kind == FormElementKind::CheckBox ? s : s + ":";
}

QString FormMaxLengthOffer(const QString& sizeText) {
    // The trimmed size is offered only when it reads as a number above 0; for example, "20" offers
    // "20" and "0" offers nothing.
    return LenientInt(sizeText, false) > 0 ? TrimSpaces(sizeText) : QString();
}

} // namespace tf
