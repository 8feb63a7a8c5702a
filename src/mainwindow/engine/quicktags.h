// Quick tags: the exact text each one-step insertion writes and where it leaves the
// caret. Pure text in, text out; the commands apply the result to the editor.
#pragma once

#include <QDateTime>
#include <QString>

namespace tf {

enum class QuickTag {
    Bold,
    Italics,
    Underline,
    Center,
    Break,
    Paragraph,
    Header,
    Comment,
    WebLink,
    EmailLink,
    Image,
    List,
    Table,
};

struct QuickTagOptions {
    QuickTag command = QuickTag::Bold;
    bool upperCase = false;
    QString selected;          // the selection's text (empty: nothing selected)
    int level = 1;             // header level 1..6
    bool closingParTag = true; // paragraph: also write "</p>"
    QString emailAddress;      // e-mail link
    int items = 0;             // list: number of items
    int rows = 0;              // table
    int columns = 0;           // table
};

struct QuickTagResult {
    QString text;
    // Positions relative to the caret position before the insertion.
    int caret = 0;
    int selStart = 0; // selection afterwards (selLength 0: just the caret)
    int selLength = 0;
    QString lastTag; // for the inserted-tag colouring ("none": the first tag only)
    bool byString = true;
    bool replace = false;     // set the selection's text directly (keeps the format at the caret)
    bool alwaysColor = false; // colour even when inserted tags are not to be coloured
};

QuickTagResult BuildQuickTag(const QuickTagOptions& o);

// "m/d/yy h:mm AM/PM", such as "7/4/99 3:05 PM".
QString QuickDateTimeText(const QDateTime& when);

// The number an input box answer stands for, rounded to a whole number; ok is false
// when it does not fit a 16-bit signed number. Non-numeric or empty text gives 0.
int QuickCountFromAnswer(const QString& answer, bool* ok);

} // namespace tf
