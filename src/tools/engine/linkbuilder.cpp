/*
 * Turns the link dialog's fields into link text and vets the address typed for it. The fixed
 * protocol array feeds both the list of known prefixes and the text of the prefix question, so a
 * row added there shows up in both. An address is normalised by NormaliseLinkAddress before
 * CheckLinkAddress sees it. The check runs its tests in order (empty, dotted number, Internet
 * address, file name) and stops at the first that decides. BuildLink assembles the tag and, when
 * asked, upper-cases the attribute names only.
 */
#include "tools/engine/linkbuilder.h"

#include "core/engine/generic.h"

namespace tf {
namespace {

// CR LF line end joining the lines of the question messages.
const QString CrLf = QStringLiteral("\r\n");
const QString Q = QStringLiteral("\"");

struct Protocol {
    const char* prefix;
    const char* description;
};
// Prefixes and descriptions in the order the question lists them; LinkProtocolTable and
// LinkProtocolPrefixes both walk this array, so their entries line up one to one.
constexpr Protocol Protocols[] = {
    {"http://", "(World Wide Web)"},       {"ftp://", "(File Transfer Protocol)"},
    {"gopher://", "(Gopher server)"},      {"mailto:", "(Email)"},
    {"news:", "(Usenet newsgroup)"},       {"newsrc:", "(Specific newsrc file)"},
    {"nntp://", "(Specific news server)"}, {"telnet://", "(Telnet session)"},
    {"wais://", "(WAIS index server)"},
};

// The part before the first "=" upper-cased; the rest unchanged.
QString upperBeforeEquals(const QString& text) {
    // Example: <a href="x" becomes <A HREF="x". Text without "=" comes back unchanged, and the
    // part after the "=" never changes case.
    const qsizetype eq = text.indexOf('=');
    return eq < 0 ? text : text.left(eq).toUpper() + text.mid(eq);
}

bool looksLikeInternetAddress(const QString& a) {
    // The last four characters must match a suffix exactly, so ".COM" does not count. Otherwise a
    // slash plus at least two dots qualifies, as in host.example.org/page.
    static const QStringList suffixes = {".net", ".com", ".gov", ".mil"};
    const QString last4 = a.right(4);
    for (const QString& s : suffixes)
        if (last4 == s) return true;
    return a.contains('/') && a.count('.') > 1;
}

} // namespace

QStringList LinkProtocolTable() {
    QStringList table;
    for (const Protocol& p : Protocols)
        table << QString::fromLatin1(p.prefix) + "\t\t" + QString::fromLatin1(p.description);
    return table;
}

QStringList LinkProtocolPrefixes() {
    QStringList prefixes;
    for (const Protocol& p : Protocols)
        prefixes << QString::fromLatin1(p.prefix);
    return prefixes;
}

QString NormaliseLinkAddress(const QString& address) {
    const QString a = address.trimmed();
    if (a.startsWith("www.", Qt::CaseInsensitive)) return "http://" + a;
    if (a.startsWith("ftp.", Qt::CaseInsensitive)) return "ftp://" + a;
    return a;
}

LinkAddressCheck CheckLinkAddress(const QString& address) {
    // Trimmed again here, so a caller may pass untrimmed text.
    const QString a = address.trimmed();
    LinkAddressCheck r;
    // Empty after trimming is the only case that sets field, naming the box to mark.
    if (a.isEmpty()) {
        r.kind = LinkAddressCheck::Missing;
        r.message = "The address specifies the location of the document being linked to.";
        r.field = "address";
        r.markBeforeQuestion = true;
        return r;
    }
    // A dotted number passes with the default Accepted result and no message.
    if (IsDottedNumber(a)) return r;
    if (looksLikeInternetAddress(a)) {
        for (const QString& p : LinkProtocolPrefixes())
            if (a.startsWith(p, Qt::CaseSensitive)) return r;
        r.kind = LinkAddressCheck::PrefixQuestion;
        r.markBeforeQuestion = true;
        // The message lists every protocol row, so the user sees the accepted prefixes before
        // answering.
        r.message = "This does not appear to be a valid address." + CrLf +
                    "An address must start with one of the following prefixes:" + CrLf + CrLf;
        for (const QString& entry : LinkProtocolTable())
            r.message += entry + CrLf;
        r.message += CrLf + CrLf + "Proceed anyway?";
        return r;
    }
    // Anything not taken for an Internet address is judged by the file name UrlFileNameOf takes
    // from it; markBeforeQuestion stays false on this path.
    if (IsValidFileName(UrlFileNameOf(a))) return r;
    r.kind = LinkAddressCheck::FileNameQuestion;
    r.message = Q + a + Q + " does not appear" + " to be a valid filename." + CrLf + CrLf +
                "Proceed anyway?";
    return r;
}

LinkResult BuildLink(const LinkOptions& o) {
    const bool up = o.upperCase;
    // casedPart applies upperBeforeEquals only to the opening-tag pieces, so the address, target
    // and description keep their case.
    const auto casedPart = [up](const QString& s) { return up ? upperBeforeEquals(s) : s; };
    const QString description = o.description.trimmed();
    LinkResult r;
    r.text = casedPart("<a href=" + Q + o.address.trimmed() + Q);
    const QString target = o.target.trimmed();
    if (!target.isEmpty()) r.text += casedPart(" target=" + Q + target + Q);
    // The closing tag follows the same case choice as the attribute names.
    r.text += ">" + description + (up ? "</A>" : "</a>");
    // Four is the length of "</a>", so the caret lands between the tags, ready for the description
    // to be typed.
    r.caretBack = description.isEmpty() ? 4 : 0;
    return r;
}

} // namespace tf
