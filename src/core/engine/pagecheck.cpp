#include "core/engine/pagecheck.h"

#include "core/engine/registry.h"

#include <tidy.h>

#include <algorithm>

// How the parser counts, found by trying it (library 5.6) and relied on below:
//  - lines end at CR LF, LF or CR (but see lineFeeds below);
//  - a column is one per code point of the UTF-8 input, except the control characters
//    below 0x20 other than tab, which it skips without counting, and a byte order mark
//    at the very start; a tab moves to the next tab stop, so the tab size is set to 1
//    and a tab counts one like any character;
//  - a message refers to the first character of the tag or attribute it is about, and
//    a message with line 0 is a summary, not about a place.
// The parser's option "doctype" overrides the page's own declaration, so it is set only
// after parsing, when the parsed page turned out to have none; the version checks that
// read it (obsolete elements and attributes) run in the clean-up pass that follows.
// That pass is run for its messages only: its repaired document is thrown away.
// The diagnostics pass is not run: it adds nothing but the summaries left out anyway.

namespace tf {
namespace {

struct DoctypeInfo {
    PageDoctype doctype;
    const char* name;
    const char* option; // the parser's "doctype" value
    const char* declaration;
};

const DoctypeInfo kDoctypes[] = {
    {PageDoctype::Html5, "HTML5", "html5", "<!DOCTYPE html>"},
    {PageDoctype::Html4Transitional, "HTML 4.01 Transitional", "transitional",
     "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
     "\"http://www.w3.org/TR/html4/loose.dtd\">"},
    {PageDoctype::Html4Strict, "HTML 4.01 Strict", "strict",
     "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
     "\"http://www.w3.org/TR/html4/strict.dtd\">"},
    {PageDoctype::Html4Frameset, "HTML 4.01 Frameset", "-//W3C//DTD HTML 4.01 Frameset//EN",
     "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\" "
     "\"http://www.w3.org/TR/html4/frameset.dtd\">"},
};

const DoctypeInfo& info(PageDoctype doctype) {
    for (const DoctypeInfo& d : kDoctypes)
        if (d.doctype == doctype) return d;
    return kDoctypes[0];
}

// A message as the parser gives it: its line and its own column.
struct RawMessage {
    ProblemSeverity severity;
    int line;
    int column;
    QString text;
};

// The parser miscounts lines and columns after a CR that is not followed by LF (it
// reads the next character again without its line bookkeeping), so it is given every
// line end as LF: the same lines, and line ends are not in any column.
QByteArray lineFeeds(QByteArray utf8) {
    char* out = utf8.data();
    const char* in = out;
    const char* end = in + utf8.size();
    for (; in < end; ++in) {
        if (*in != '\r')
            *out++ = *in;
        else if (in + 1 == end || in[1] != '\n')
            *out++ = '\n';
    }
    utf8.truncate(out - utf8.data());
    return utf8;
}

// Bytes read between two questions to the cancel hook.
constexpr qsizetype PollBytes = 4096;

// One check: the input the parser reads and the messages it reports. The parser's
// callbacks reach it through the document's application data.
struct Run {
    Run(const PageCheckOptions& o, const PageCheckHooks& h, const QString& text)
        : options(o), hooks(h), input(lineFeeds(text.toUtf8())) {}
    const PageCheckOptions& options;
    const PageCheckHooks& hooks;
    QByteArray input;
    qsizetype next = 0;
    qsizetype nextPoll = 0;
    qsizetype progressStep = 0;
    qsizetype nextProgress = 0;
    bool stopped = false;
    QList<RawMessage> messages;

    bool askCancelled() {
        if (!stopped && hooks.cancelled && hooks.cancelled()) stopped = true;
        return stopped;
    }
};

void poll(Run& run) {
    run.nextPoll = run.next + PollBytes;
    run.askCancelled();
    if (run.hooks.progress && run.next >= run.nextProgress && !run.input.isEmpty()) {
        run.nextProgress = run.next + run.progressStep;
        run.hooks.progress(double(run.next) / double(run.input.size()));
    }
}

// Input source: the bytes of the text until cancelled, then the end of the input, so
// that the parser winds up at once.
int TIDY_CALL getByte(void* data) {
    Run& run = *static_cast<Run*>(data);
    if (run.next >= run.nextPoll) poll(run);
    if (run.stopped || run.next >= run.input.size()) return int(EndOfStream);
    return uchar(run.input[run.next++]);
}

void TIDY_CALL ungetByte(void* data, byte) {
    Run& run = *static_cast<Run*>(data);
    if (run.next > 0) --run.next;
}

Bool TIDY_CALL atEnd(void* data) {
    const Run& run = *static_cast<const Run*>(data);
    return run.stopped || run.next >= run.input.size() ? yes : no;
}

Bool TIDY_CALL onMessage(TidyMessage message) {
    Run& run = *static_cast<Run*>(tidyGetAppData(tidyGetMessageDoc(message)));
    const int line = tidyGetMessageLine(message);
    ProblemSeverity severity;
    switch (tidyGetMessageLevel(message)) {
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        severity = ProblemSeverity::Error;
        break;
    case TidyWarning:
        severity = ProblemSeverity::Warning;
        break;
    case TidyInfo:
        severity = ProblemSeverity::Info;
        break;
    case TidyAccess:
        severity = ProblemSeverity::Access;
        break;
    default: // configuration, summaries and footnotes
        return no;
    }
    const bool hidden =
        (severity == ProblemSeverity::Warning || severity == ProblemSeverity::Info) &&
        !run.options.showWarnings;
    // Line 0 is a summary; only an error without a place is still worth a row.
    if (hidden || run.stopped || (line <= 0 && severity != ProblemSeverity::Error)) return no;
    const char* text = tidyGetMessageDefault(message);
    run.messages.append({severity, qMax(line, 1),
                         line > 0 ? qMax(tidyGetMessageColumn(message), 1) : 1,
                         QString::fromUtf8(text ? text : "").simplified()});
    return no; // the parser writes nothing itself
}

bool hasDoctype(TidyDoc doc) {
    for (TidyNode node = tidyGetChild(tidyGetRoot(doc)); node; node = tidyGetNext(node))
        if (tidyNodeGetType(node) == TidyNode_DocType) return true;
    return false;
}

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Turns the parser's lines and columns into positions and character columns, in one
// pass over the text: the messages are taken in order of their place.
QList<PageProblem> placeMessages(const QString& text, QList<RawMessage> messages) {
    std::stable_sort(messages.begin(), messages.end(),
                     [](const RawMessage& a, const RawMessage& b) {
                         return a.line != b.line ? a.line < b.line : a.column < b.column;
                     });
    const qsizetype n = text.size();
    const QChar* s = text.constData();
    // The cursor: the line it is on, the parser's columns and the characters passed on it.
    int line = 1;
    qsizetype at = 0;
    int counted = 0;
    int chars = 0;
    const auto counts = [&](qsizetype i) {
        return (s[i].unicode() >= 0x20 || s[i] == u'\t') && !(i == 0 && s[i] == QChar(0xFEFF));
    };
    const auto advance = [&] {
        at += s[at].isHighSurrogate() && at + 1 < n && s[at + 1].isLowSurrogate() ? 2 : 1;
        ++chars;
    };
    QList<PageProblem> out;
    out.reserve(messages.size());
    for (const RawMessage& m : messages) {
        while (line < m.line) {
            while (at < n && !isLineEnd(s[at]))
                ++at;
            if (at >= n) break; // beyond the last line: its end
            at += s[at] == u'\r' && at + 1 < n && s[at + 1] == u'\n' ? 2 : 1;
            ++line;
            counted = 0;
            chars = 0;
        }
        for (; counted < m.column - 1 && at < n && !isLineEnd(s[at]); advance())
            if (counts(at)) ++counted;
        // Characters the parser does not count stand before the one it means.
        while (at < n && !isLineEnd(s[at]) && !counts(at))
            advance();
        out.append({m.severity, line, chars + 1, int(at), m.text});
    }
    return out;
}

QString counted(int n, const char* one, const char* many) {
    return QString::number(n) + ' ' + (n == 1 ? one : many);
}

} // namespace

QStringList PageDoctypeNames() {
    QStringList names;
    for (const DoctypeInfo& d : kDoctypes)
        names << d.name;
    return names;
}

QString PageDoctypeName(PageDoctype doctype) {
    return info(doctype).name;
}

PageDoctype PageDoctypeFromName(const QString& name) {
    for (const DoctypeInfo& d : kDoctypes)
        if (name.trimmed().compare(d.name, Qt::CaseInsensitive) == 0) return d.doctype;
    return PageDoctype::Html5;
}

QString PageDoctypeDeclaration(PageDoctype doctype) {
    return info(doctype).declaration;
}

PageCheckOptions PageCheckOptionsFromSettings() {
    PageCheckOptions o;
    o.showWarnings = CheckShowWarningsOn();
    o.assumedDoctype = PageDoctypeFromName(CheckDefaultDoctypeValue());
    return o;
}

int PageCheckResult::Count(ProblemSeverity severity) const {
    return int(std::count_if(problems.begin(), problems.end(),
                             [severity](const PageProblem& p) { return p.severity == severity; }));
}

PageCheckResult CheckPage(const QString& text, const PageCheckOptions& options,
                          const PageCheckHooks& hooks) {
    Run run(options, hooks, text);
    run.progressStep = qMax<qsizetype>(run.input.size() / 100, 64 * 1024);

    TidyDoc doc = tidyCreate();
    tidySetAppData(doc, &run);
    tidySetMessageCallback(doc, onMessage);
    tidyOptSetValue(doc, TidyInCharEncoding, "utf8");
    tidyOptSetInt(doc, TidyTabSize, 1);
    tidyOptSetInt(doc, TidyAccessibilityCheckLevel, ulong(std::clamp(options.accessLevel, 0, 3)));
    TidyInputSource source;
    tidyInitSource(&source, &run, getByte, ungetByte, atEnd);
    tidyParseSource(doc, &source);
    if (hooks.progress && !run.stopped) hooks.progress(1.0);
    // The version checks cannot be stopped once they run: the last chance is here.
    if (!run.askCancelled()) {
        if (!hasDoctype(doc))
            tidyOptSetValue(doc, TidyDoctype, info(options.assumedDoctype).option);
        tidyCleanAndRepair(doc);
    }
    tidyRelease(doc);

    PageCheckResult result;
    if (run.askCancelled()) {
        result.cancelled = true;
        return result;
    }
    result.problems = placeMessages(text, std::move(run.messages));
    return result;
}

QString PageCheckSummary(const PageCheckResult& result) {
    if (result.problems.isEmpty()) return "No problems found.";
    QString s = counted(result.Count(ProblemSeverity::Error), "error", "errors") + ", " +
                counted(result.Count(ProblemSeverity::Warning), "warning", "warnings");
    if (const int notes = result.Count(ProblemSeverity::Info))
        s += ", " + counted(notes, "note", "notes");
    if (const int access = result.Count(ProblemSeverity::Access))
        s += ", " + counted(access, "accessibility note", "accessibility notes");
    return s;
}

} // namespace tf
