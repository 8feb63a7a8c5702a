// Checking a page: the document's text in, its problems out, each with the line and
// column a person counts and the character position the editor uses. The parser is HTML
// Tidy's library; only its diagnostics are used, its repaired document is thrown away
// and the text is never changed.
//
// What is checked:
//  - parsing, with every error and warning the parser reports;
//  - the HTML version of the page: under HTML5, elements and attributes that HTML5
//    dropped (font, center, frameset, align, bgcolor, ...) are warnings, never errors;
//  - a page with no <!DOCTYPE> is checked as the assumed doctype of the options (its
//    missing declaration is still a warning); a page with one is checked as what it
//    declares;
//  - accessibility only when the options ask for it (rows of their own kind).
// The parser's summaries ("Document content looks like ...", "Tidy found ...") are not
// problems and never listed.
//
// Positions: lines end at CR LF, LF or CR, as the parser counts them; a column counts
// characters from 1 (a tab, an accented letter or a character beyond the basic plane is
// one); `position` is the index into the checked text (UTF-16 units, CR LF two), the
// editor's position of the problem.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>

namespace tf {

enum class ProblemSeverity { Error, Warning, Access, Info };

struct PageProblem {
    ProblemSeverity severity = ProblemSeverity::Error;
    int line = 1;     // from 1
    int column = 1;   // from 1, in characters
    int position = 0; // index into the checked text
    QString message;  // the parser's English text, one line
};

// The doctypes a page without one can be checked as. Names are the stored option
// values and the texts a list shows.
enum class PageDoctype { Html5, Html4Transitional, Html4Strict, Html4Frameset };
QStringList PageDoctypeNames(); // "HTML5", "HTML 4.01 Transitional", ...
QString PageDoctypeName(PageDoctype doctype);
// The doctype of a stored name; anything else is HTML5.
PageDoctype PageDoctypeFromName(const QString& name);
// The declaration a page of that doctype starts with, such as "<!DOCTYPE html>".
QString PageDoctypeDeclaration(PageDoctype doctype);

struct PageCheckOptions {
    bool showWarnings = true; // false: errors (and access rows) only
    PageDoctype assumedDoctype = PageDoctype::Html5;
    int accessLevel = 0; // accessibility checks: 0 off, 1 to 3 the priorities checked
};
// The options as the settings hold them now (CheckShowWarnings, CheckDefaultDoctype).
PageCheckOptions PageCheckOptionsFromSettings();

// Called from the checking thread. `cancelled` is asked every few thousand bytes read;
// once it answers true the check stops as soon as it can. `progress` gets the fraction
// of the text read, from 0 to 1, at most about a hundred times.
struct PageCheckHooks {
    std::function<bool()> cancelled;
    std::function<void(double)> progress;
};

struct PageCheckResult {
    QList<PageProblem> problems; // by position; empty when cancelled
    bool cancelled = false;
    int Count(ProblemSeverity severity) const;
};

// Checks the text. Pure: touches nothing but its arguments, so it runs on any thread.
PageCheckResult CheckPage(const QString& text, const PageCheckOptions& options,
                          const PageCheckHooks& hooks = {});

// One line for the list of problems: "No problems found." or the errors and warnings
// ("3 errors, 5 warnings", "0 errors, 1 warning"), followed by the info rows
// (", 2 notes") and the access rows (", 1 accessibility note") when there are any.
QString PageCheckSummary(const PageCheckResult& result);

} // namespace tf

Q_DECLARE_METATYPE(tf::PageCheckResult)
