// Small text, path and file-name operations shared by every module. No state.
// Positions are 1-based. Paths split at the native separator and at "/".
#pragma once

#include <QString>
#include <QStringList>

namespace tf {

// The part after the last separator; the whole text when there is none.
QString FileNameOf(const QString& path);
// The part before the last separator; the whole text when there is none.
QString FolderOf(const QString& path);
// The folder that holds a file, as messages name it: "/" for a file in the root, empty
// when the path has no separator.
QString ContainingFolder(const QString& path);
// The part after the last "/"; the whole text when there is none.
QString UrlFileNameOf(const QString& address);
// The part before the last "."; the whole text when there is none.
QString StripExtension(const QString& name);
// ProgramFolder + separator (never doubled) + name.
QString InAppFolder(const QString& name);
// The same in WritableFolder (the program folder unless it takes no files).
QString InWritableFolder(const QString& name);
// True for an existing file (not a folder). A path that cannot be examined (such as
// one holding a NUL character) answers false.
bool FileExists(const QString& path);

QString RemoveChar(const QString& text, QChar c);
// Replaces every c by r when both are at most one character (r empty removes c);
// otherwise (or with c empty) answers text unchanged.
QString ReplaceChar(const QString& text, const QString& c, const QString& r);
// Occurrences of find, case-insensitive, overlapping. lastPosition (when given and
// when there is a hit) receives the 1-based position of the last one.
int CountOccurrences(const QString& text, const QString& find, int* lastPosition = nullptr);
// True when text equals an element of list from index from (0-based) on.
bool IsInList(const QStringList& list, const QString& text, int from = 0, bool ignoreCase = false);
// True when text holds one of \ / < > * ? | : ; or a double quote.
bool HasBadFileChars(const QString& text);
// One "." that is neither first nor last, no bad characters, shorter than 256.
// extension (when given) receives the text from the "." to the end when valid.
bool IsValidFileName(const QString& name, QString* extension = nullptr);
// Every character a letter A-Z or a-z (true for empty text).
bool IsAllLetters(const QString& text);
// Splits at CR LF; each line followed by CR LF, each non-empty line preceded by prefix.
// A CR LF at the very end ends the last line and adds no empty line after it; empty
// lines within the text stay, without the prefix.
QString IndentLines(const QString& text, const QString& prefix);
bool IsValidEmail(const QString& address);
// Exactly two "." and three parts of one to three digits.
bool IsDottedNumber(const QString& text);

inline constexpr int KeyBackspace = 8;
// Key filter of number fields: the key code when it is a digit or Backspace or when
// allowAll is set; otherwise 0 (the key is swallowed; the caller beeps).
int DigitsOnlyKey(int keyCode, bool allowAll = false);

// Numbers typed into boxes or read from files, read leniently and never failing:
// leading blanks are skipped, then an optional sign (when allowSign), then the leading
// digits; anything else ends the number. Empty text or text without leading digits
// answers 0 ("12px" -> 12, "07" -> 7, "abc" -> 0, " -3" -> -3). Values beyond the
// int range are held at its limits.
int LenientInt(const QString& text, bool allowSign = true);
// As LenientInt, with a decimal part after "." whatever the locale (",", "e" and the
// like end the number): "0.25" -> 0.25, ".5" -> 0.5, "1,5" -> 1, "" -> 0.
double LenientNumber(const QString& text, bool allowSign = true);

} // namespace tf
