// The link history "links.tagf" in the program folder: the addresses the link tool has
// inserted, offered again in its address box; the options dialog clears and edits it.
//
// Format: plain text, CR LF line ends, two comment lines at the top, then one address a
// line. Two header variants exist (the link tool writes "Leave these lines here", the
// options dialog "Leave this line here"); any line that is an HTML comment
// ("<!-- ... -->") and any blank line is never an address, so both variants, a header
// the user edited and a file without header read right. A final line break makes no
// empty entry.
//
// Nothing here throws: each operation answers ok false and a reason (for a message
// naming the file) when the file cannot be read or written, and the caller goes on.
// Each operation records the file as LastFilePath.
#pragma once

#include <QString>
#include <QStringList>

namespace tf {

inline constexpr const char* LinkHistoryFileName = "links.tagf";

enum class LinkHistoryHeader {
    LinkTool, // "<!-- Leave these lines here - ..."
    Options,  // "<!-- Leave this line here - ..."
};

// The two header lines of a variant (without line ends).
QStringList LinkHistoryHeaderLines(LinkHistoryHeader variant);
// InAppFolder("links.tagf").
QString LinkHistoryPath();

struct LinkHistoryResult {
    bool ok = true;
    QString error;       // the reason when ok is false
    QStringList entries; // the addresses in file order (trimmed)
    bool added = false;  // AddToLinkHistory: the address was new and has been written
};

// The addresses of the file. A missing or empty (blank) file is written with the header
// lines of the given variant (no entries); when that fails, ok is false.
LinkHistoryResult ReadLinkHistory(const QString& path = LinkHistoryPath(),
                                  LinkHistoryHeader headerIfNew = LinkHistoryHeader::LinkTool);

// Appends the trimmed address as a new line unless an entry equals it (both trimmed,
// letter case ignored) or it is empty. A missing or blank file gets the link tool's
// header lines first; a file that does not end with a line break gets one before the
// address. entries answers the list after the call.
LinkHistoryResult AddToLinkHistory(const QString& address, const QString& path = LinkHistoryPath());

// Rewrites the whole file: the header lines of the variant, then each non-blank entry
// (trimmed) on its own line. Clearing the history is WriteLinkHistory({}, Options).
LinkHistoryResult WriteLinkHistory(const QStringList& entries, LinkHistoryHeader header,
                                   const QString& path = LinkHistoryPath());

// Splits file text into addresses by the rules above (for tests and callers holding
// the text already).
QStringList ParseLinkHistory(const QString& text);

} // namespace tf
