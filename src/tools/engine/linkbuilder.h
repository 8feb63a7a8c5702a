// Link tool: the protocol table, the address normalisation and checks, and the link
// text. Pure text in, text out; the dialog asks the questions and inserts the result.
#pragma once

#include <QString>
#include <QStringList>

namespace tf {

// The nine protocol entries: prefix, two tabs, description in parentheses.
QStringList LinkProtocolTable();
// The nine prefixes alone ("http://", "ftp://", ... "wais://").
QStringList LinkProtocolPrefixes();

// Trimmed; "http://" put before a leading "www." and "ftp://" before a leading
// "ftp." (either ignoring case).
QString NormaliseLinkAddress(const QString& address);

// The outcome of checking an address at Okay.
struct LinkAddressCheck {
    enum Kind {
        Accepted,
        Missing,          // nothing typed: mark the box, missing-data message
        PrefixQuestion,   // looks like an Internet address without a known prefix
        FileNameQuestion, // neither an Internet address nor a valid file name
    };
    Kind kind = Accepted;
    QString message; // the explanation (missing) or the question
    QString field;   // "address" for a missing address
    // When the box turns dark red: before the question is asked (prefix question),
    // or only after the user answers No (file-name question).
    bool markBeforeQuestion = false;
};
// Checks an address as normalised by NormaliseLinkAddress.
LinkAddressCheck CheckLinkAddress(const QString& address);
inline constexpr const char* LinkQuestionTitle = "Warning";

struct LinkOptions {
    QString address;
    QString target;
    QString description;
    bool upperCase = false;
};

struct LinkResult {
    QString text;
    QString lastTag = QStringLiteral("</a>"); // for the inserted-tag colouring
    int caretBack = 0;                        // characters the caret moves back after the insertion
};
// <a href="address" target="target">description</a>, every part trimmed; the target
// only when given. With an empty description the caret goes back between the tags.
LinkResult BuildLink(const LinkOptions& o);

} // namespace tf
