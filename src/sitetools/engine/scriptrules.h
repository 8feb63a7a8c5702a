// The rules of the script database dialog: the file name and title rules, the order
// in which Save checks the boxes, the questions asked before a record is left or a
// file is written, and every text the dialog shows. Pure functions, no files.
#pragma once

#include "sitetools/engine/scriptindex.h"

#include <QList>
#include <QString>

namespace tf {

// "SCR_" + the number padded to three digits + ".TGFS" (SCR_007.TGFS, SCR_1234.TGFS).
QString OfferedScriptFileName(int number);
// After trimming: 7 to 20 characters, exactly one ".", ending in ".TGFS" (any case),
// none of \ / < > * ? | : ; or the double quote, and only characters the index can hold.
bool IsValidScriptFileName(const QString& name);

enum class ScriptField { None, FileName, Title, Contents };
enum class ScriptCheckKind {
    Passed,
    Missing,   // ShowMissingData(message, fieldName)
    Invalid,   // message titled "Invalid Data", warning icon
    Duplicate, // note titled "Note"
};
struct ScriptCheck {
    ScriptCheckKind kind = ScriptCheckKind::Passed;
    ScriptField field = ScriptField::None;
    QString message;
    QString fieldName; // for Missing
    bool passed() const { return kind == ScriptCheckKind::Passed; }
};

// The checks of Save in their order: file name blank, file name rule, title blank,
// title length (untrimmed, 5 to 40), contents blank.
ScriptCheck ValidateScriptEntry(const QString& fileName, const QString& title,
                                const QString& contents);
// Title, then file name, against every record except number (1-based; a new script's
// number is past the last record), both trimmed and without regard to case.
ScriptCheck CheckScriptUnique(const QList<ScriptRecord>& records, int number,
                              const QString& fileName, const QString& title);

// Which boxes changed since the record was shown, and whether a script is being added.
struct ScriptEditFlags {
    bool adding = false;
    bool fileName = false;
    bool title = false;
    bool contents = false;
    bool changed() const { return fileName || title || contents; }
};

enum class ScriptQuestion { None, CancelAddition, ConfirmCancel };
// The question asked before the shown record is left (Next, Previous, Go to, Done).
ScriptQuestion QuestionBeforeLeaving(const ScriptEditFlags& flags);

// The question Save asks about the target file.
enum class ScriptFileQuestion { None, Overwrite, Create, Rename };
// newName and storedName trimmed; a name that differs only in case is the same file.
ScriptFileQuestion FileQuestionOnSave(bool adding, const QString& newName,
                                      const QString& storedName, bool targetExists);

// The answer of the Go to box: nothing (0, empty, cancelled or not a number), a
// number outside 1 to count, or the record to show.
struct GoToDecision {
    enum Action { Nothing, OutOfRange, Show } action = Nothing;
    int number = 0;
};
GoToDecision GoToAnswer(const QString& answer, int count);

// The record shown after a deletion: the same number, or the last one when it was the
// last; 0 when the index is empty (the Go to box follows).
int NumberAfterDelete(int current, int newCount);

// Texts.
inline constexpr const char* ScriptDbaseCaption = "Modify Script Database";
inline constexpr const char* NoteTitle = "Note";
inline constexpr const char* InvalidDataTitle = "Invalid Data";
inline constexpr const char* CancelAdditionTitle = "Cancel Script Addition";
inline constexpr const char* ConfirmCancelTitle = "Confirm Cancel";
inline constexpr const char* OverwriteTitle = "Confirm File Overwrite";
inline constexpr const char* CreateTitle = "Confirm New File";
inline constexpr const char* RenameTitle = "Confirm File Rename";
inline constexpr const char* DeleteTitle = "Confirm Script Deletion";
inline constexpr const char* NotAllowedTitle = "Not Allowed";
inline constexpr const char* GoToTitle = "Go To Script Number...";
inline constexpr const char* ScriptFileNotFoundTitle = "Script File Not Found";
inline constexpr const char* CannotAccessDirTitle = "Cannot access script directory";
inline constexpr const char* LastScriptText = "The last script is currently displayed.";
inline constexpr const char* FirstScriptText = "The first script is currently displayed.";
inline constexpr const char* AddedText = "New script successfully added.";
inline constexpr const char* SavedText = "Change(s) to script saved successfully.";
inline constexpr const char* NotAllowedText = "You must first either save or cancel this script.";

QString RecordCountText(int count);
QString NothingToSaveText();
QString GoToPrompt(int count);
QString ScriptNumberRangeText(int count);
QString CancelAdditionText();
QString ConfirmCancelText(const ScriptEditFlags& flags);
QString OverwriteText(const QString& name);
QString CreateText(const QString& name);
QString RenameText(const QString& oldName, const QString& newName);
QString DeleteQuestionText();

// Where a folder-not-reachable message is shown: it ends differently for each
// (inserting a script from the Multimedia tool ends as GoingTo).
enum class ScriptDirContext { Opening, Moving, GoingTo };
QString ScriptFileNotFoundText(const QString& fileName, const QString& folder);
QString CannotAccessDirText(const QString& folder, ScriptDirContext where);

} // namespace tf
