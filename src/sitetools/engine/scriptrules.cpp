/*
 * Implements the script database dialog's checks and texts. ValidateScriptEntry and
 * CheckScriptUnique return a ScriptCheck for the first rule broken, in a fixed order. The question
 * helpers turn edit flags and names into the prompt the dialog shows. Comparisons with stored
 * records go through ScriptIndexText, so typed text is judged as the index would keep it. The
 * remaining functions assemble the dialog's messages from CR LF joined pieces, and nothing here
 * touches files or keeps state.
 */
#include "sitetools/engine/scriptrules.h"

#include "core/engine/appglobals.h"
#include "core/engine/generic.h"

namespace tf {
namespace {

// Line break used inside every multi-line message, matching the CR LF line ends used elsewhere in
// the dialog's texts.
const QString CrLf = QStringLiteral("\r\n");
const QString Q = QStringLiteral("\"");

// Builds a Missing check; fieldName carries the box's spoken name for ShowMissingData.
ScriptCheck missing(ScriptField field, const QString& message, const QString& name) {
    return {ScriptCheckKind::Missing, field, message, name};
}

// A character passes only when it is not a control character and comes back unchanged from
// ScriptIndexText at width 1, so any character Windows-1252 cannot hold (stored as "?") makes the
// name unusable.
bool indexCanHold(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || ScriptIndexText(QString(c), 1) != QString(c)) return false;
    return true;
}

} // namespace

// Zero-pads to at least three digits but never cuts: 7 gives SCR_007.TGFS and 1234 gives
// SCR_1234.TGFS.
QString OfferedScriptFileName(int number) {
    return "SCR_" + QString("%1").arg(number, 3, 10, QChar('0')) + ".TGFS";
}

// The shortest name that passes is 7 characters, such as AB.TGFS; the single-dot rule turns away
// names like A.B.TGFS even though they end correctly.
bool IsValidScriptFileName(const QString& name) {
    const QString t = name.trimmed();
    return t.size() >= 7 && t.size() <= ScriptFileNameWidth && t.count('.') == 1 &&
           t.endsWith(".TGFS", Qt::CaseInsensitive) && !HasBadFileChars(t) && indexCanHold(t);
}

// Returns at the first failure, so the order of the checks below is the order in which the user is
// told about problems; an all-passed ScriptCheck is the default value.
ScriptCheck ValidateScriptEntry(const QString& fileName, const QString& title,
                                const QString& contents) {
    if (fileName.trimmed().isEmpty())
        return missing(ScriptField::FileName,
                       "The script filename specifies the name of the file that the script" + CrLf +
                           "contents will be saved to.",
                       "script filename");
    if (!IsValidScriptFileName(fileName))
        return {ScriptCheckKind::Invalid,
                ScriptField::FileName,
                "The script filename must be between 7 and 20 characters, including" + CrLf +
                    "the required extension " + Q + ".TGFS" + Q + "." +
                    "  The filename cannot include any of" + CrLf +
                    "the following special characters: " + "\\/<>*?|:;" + Q + CrLf + CrLf +
                    "Example of a valid script filename: ANIMATE.TGFS",
                {}};
    if (title.trimmed().isEmpty())
        return missing(ScriptField::Title, "The script title is a unique description for a script.",
                       "script title");
    // Length is counted on the untrimmed title, so spaces around it count toward 5 to 40, while
    // the blank check above trims.
    if (title.size() < 5 || title.size() > ScriptTitleWidth)
        return {ScriptCheckKind::Invalid,
                ScriptField::Title,
                "The script title must between 5 and 40 characters in length.",
                {}};
    if (contents.trimmed().isEmpty())
        return missing(ScriptField::Contents,
                       "The script contents field specifies the text of the script" + CrLf +
                           "that will be inserted into the editor.",
                       "script contents");
    return {};
}

// Both inputs go through ScriptIndexText first, so a 45-character title is compared by the 40
// characters the index would keep. The record at number is skipped so an edited script never
// clashes with itself; a new script's number lies past the list, so nothing is skipped.
ScriptCheck CheckScriptUnique(const QList<ScriptRecord>& records, int number,
                              const QString& fileName, const QString& title) {
    const QString t = ScriptIndexText(title.trimmed(), ScriptTitleWidth);
    const QString f = ScriptIndexText(fileName.trimmed(), ScriptFileNameWidth);
    for (int i = 0; i < records.size(); ++i)
        if (i + 1 != number && records[i].title.trimmed().compare(t, Qt::CaseInsensitive) == 0)
            return {ScriptCheckKind::Duplicate,
                    ScriptField::Title,
                    "This script title has already been used.  Choose another.",
                    {}};
    for (int i = 0; i < records.size(); ++i)
        if (i + 1 != number && records[i].fileName.trimmed().compare(f, Qt::CaseInsensitive) == 0)
            return {ScriptCheckKind::Duplicate,
                    ScriptField::FileName,
                    "This filename has already been used.  Choose another.",
                    {}};
    return {};
}

// Adding wins over the change flags: a script being added always asks whether to cancel the
// addition, even with no box changed.
ScriptQuestion QuestionBeforeLeaving(const ScriptEditFlags& flags) {
    if (flags.adding) return ScriptQuestion::CancelAddition;
    if (flags.changed()) return ScriptQuestion::ConfirmCancel;
    return ScriptQuestion::None;
}

// A case-only change such as anim.tgfs to ANIM.TGFS counts as the same file and asks nothing. An
// existing target always asks to overwrite, before Create or Rename are considered.
ScriptFileQuestion FileQuestionOnSave(bool adding, const QString& newName,
                                      const QString& storedName, bool targetExists) {
    const bool changed = adding || newName.compare(storedName, Qt::CaseInsensitive) != 0;
    if (!changed) return ScriptFileQuestion::None;
    if (targetExists) return ScriptFileQuestion::Overwrite;
    return adding ? ScriptFileQuestion::Create : ScriptFileQuestion::Rename;
}

GoToDecision GoToAnswer(const QString& answer, int count) {
    // The leading number of the answer; anything else reads as 0.
    const QString s = answer.trimmed();
    int i = 0;
    bool negative = false;
    // An optional sign is consumed first; a sign with no digits after it leaves value 0 and so
    // means Nothing.
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    qint64 value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        value = qMin<qint64>(value * 10 + (s[i].unicode() - '0'), qint64(INT_MAX) + 1);
    if (value == 0) return {};
    // "-0" has already returned Nothing above; "-3" lands here. With count 10, "+5" shows record 5
    // and "11" is OutOfRange.
    if (negative || value > count) return {GoToDecision::OutOfRange, 0};
    return {GoToDecision::Show, int(value)};
}

// With current 5: newCount 4 gives 4 (the last record), newCount 9 keeps 5, and newCount 0 gives
// 0.
int NumberAfterDelete(int current, int newCount) {
    return qMax(0, qMin(current, newCount));
}

QString RecordCountText(int count) {
    return QString::number(count) + " scripts currently in database.";
}

QString NothingToSaveText() {
    return "There is nothing to save.  You must first either add a script to the" + CrLf +
           "database or revise an existing script.";
}

QString GoToPrompt(int count) {
    return "Enter the number of the script to display (1 - " + QString::number(count) + ")";
}

QString ScriptNumberRangeText(int count) {
    return "You must enter a script number between 1 and " + QString::number(count);
}

QString CancelAdditionText() {
    return "You have not finished the process of adding this script to the database." + CrLf +
           "To do so, you must specify the contents and title of this script, and then" + CrLf +
           "click the Save button." + CrLf + CrLf + "Do you wish to cancel adding this script?";
}

// Only one box is named: contents before title, and filename when neither of those flags is set.
QString ConfirmCancelText(const ScriptEditFlags& flags) {
    QString what = "filename";
    if (flags.contents)
        what = "contents";
    else if (flags.title)
        what = "title";
    return "You have made changes to this script's " + what + ".  To save these changes," + CrLf +
           " you must click the Save button." + CrLf + CrLf + "Continue WITHOUT saving changes?";
}

QString OverwriteText(const QString& name) {
    return "The file " + Q + name + Q + " already exists." + CrLf + CrLf +
           "Would you like to overwrite it?";
}

QString CreateText(const QString& name) {
    return "The file " + Q + name + Q + " does not exist." + CrLf + CrLf +
           "Would you like to create it?";
}

QString RenameText(const QString& oldName, const QString& newName) {
    return "Rename this script file from " + Q + oldName + Q + " to " + Q + newName + Q + "?";
}

QString DeleteQuestionText() {
    return QString("Note: Deleting this script does not actually delete the script file") +
           " from your computer--it just removes " + AppTitle + "'s" +
           " reference to this script.  After" +
           " deleting this script, you will no longer see it in the list of" +
           " available scripts on the Multimedia Tool." + CrLf + CrLf +
           "Are you sure you wish to 'delete' this script?";
}

QString ScriptFileNotFoundText(const QString& fileName, const QString& folder) {
    return AppTitle + QString(" could not find the file ") + Q + fileName + Q + CrLf +
           "in directory " + Q + folder + Q + "." + CrLf + CrLf +
           "This file is needed in order to insert the script you selected.";
}

// The opening sentence is shared; only the closing advice depends on where the folder was needed.
QString CannotAccessDirText(const QString& folder, ScriptDirContext where) {
    QString ending;
    switch (where) {
    case ScriptDirContext::Opening:
        ending = "Ensure that this directory exists and try again.";
        break;
    case ScriptDirContext::Moving:
        ending = QString("The script you selected should reside in this directory.  Make sure the "
                         "directory") +
                 " exists and try again.";
        break;
    case ScriptDirContext::GoingTo:
        ending = QString("The script you selected resides in this directory.  Make sure the "
                         "directory") +
                 " exists and is in the correct location.";
        break;
    }
    return AppTitle + QString(" could not find or access the following directory: ") + CrLf +
           folder + CrLf + CrLf + ending;
}

} // namespace tf
