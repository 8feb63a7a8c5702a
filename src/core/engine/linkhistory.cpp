/*
 * Reads, appends to and rewrites the link history through two helpers: readFile decodes a file's
 * bytes together with their format, and writeFile encodes text in a format and commits it through
 * QSaveFile. ParseLinkHistory turns text into entries for both reading and appending. Appending
 * writes back in the file's own format, while a new file from ReadLinkHistory and every
 * WriteLinkHistory use the default FileFormat. Each public function sets LastFilePath before
 * touching the file.
 */
#include "core/engine/linkhistory.h"

#include "core/engine/appglobals.h"
#include "core/engine/generic.h"
#include "core/engine/textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tf {
namespace {

const QString CrLf = QStringLiteral("\r\n");

bool isCommentLine(const QString& line) {
    // The trimmed line must both begin and end with the markers; a comment followed by an address
    // on the same line counts as an address.
    return line.startsWith(QLatin1String("<!--")) && line.endsWith(QLatin1String("-->"));
}

// The file's text and format; a missing file reads as empty UTF-8 text with CR LF.
bool readFile(const QString& path, DecodedText& out, QString& error) {
    out = DecodedText{};
    // A missing file is success, leaving out at its default.
    if (!QFileInfo::exists(path)) return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    out = DecodeFileBytes(file.readAll());
    return true;
}

bool writeFile(const QString& path, const QString& text, const FileFormat& format, QString& error) {
    QSaveFile file(path);
    // Where no temporary file can be made beside it, the file is written in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    file.write(EncodeFileText(text, format));
    // A failed write shows up here: commit then fails and discards the temporary file.
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

QString headerText(LinkHistoryHeader variant) {
    // The text ends with CR LF, so entries can be appended directly.
    return LinkHistoryHeaderLines(variant).join(CrLf) + CrLf;
}

bool containsIgnoringCase(const QStringList& entries, const QString& address) {
    // A linear scan, with letter case ignored in the comparison.
    for (const QString& e : entries)
        if (e.compare(address, Qt::CaseInsensitive) == 0) return true;
    return false;
}

} // namespace

QStringList LinkHistoryHeaderLines(LinkHistoryHeader variant) {
    const QString first =
        variant == LinkHistoryHeader::LinkTool
            ? QStringLiteral("<!-- Leave these lines here - enter each url on a seperate line -->")
            : QStringLiteral("<!-- Leave this line here - enter each url on a seperate line -->");
    return {first, QStringLiteral("<!-- This file must be named 'links.tagf' and placed in this "
                                  "application's directory -->")};
}

QString LinkHistoryPath() {
    return InWritableFolder(LinkHistoryFileName);
}

QStringList ParseLinkHistory(const QString& text) {
    QStringList entries;
    // Normalising to LF splits CR LF, CR and LF alike. The empty piece after a final break is
    // skipped as blank.
    for (const QString& raw : ConvertLineEnds(text, LineEndStyle::Lf).split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || isCommentLine(line)) continue;
        entries << line;
    }
    return entries;
}

LinkHistoryResult ReadLinkHistory(const QString& path, LinkHistoryHeader headerIfNew) {
    LinkHistoryResult r;
    LastFilePath = path;
    DecodedText content;
    if (!readFile(path, content, r.error)) {
        r.ok = false;
        return r;
    }
    if (content.text.trimmed().isEmpty()) {
        // A blank file is rewritten as the header only, and entries stay empty.
        r.ok = writeFile(path, headerText(headerIfNew), FileFormat{}, r.error);
        return r;
    }
    r.entries = ParseLinkHistory(content.text);
    return r;
}

LinkHistoryResult AddToLinkHistory(const QString& address, const QString& path) {
    LinkHistoryResult r;
    LastFilePath = path;
    DecodedText content;
    if (!readFile(path, content, r.error)) {
        r.ok = false;
        return r;
    }
    QString text = content.text;
    r.entries = ParseLinkHistory(text);
    const QString entry = address.trimmed();
    // An empty or duplicate address answers ok with added false and writes nothing.
    if (entry.isEmpty() || containsIgnoringCase(r.entries, entry)) return r;

    if (text.trimmed().isEmpty())
        text = headerText(LinkHistoryHeader::LinkTool);
    else if (!text.endsWith('\n') && !text.endsWith('\r'))
        text += CrLf;
    text += entry + CrLf;
    // content.format keeps the file's own encoding and line ends.
    if (!writeFile(path, text, content.format, r.error)) {
        r.ok = false;
        return r;
    }
    r.entries << entry;
    r.added = true;
    return r;
}

LinkHistoryResult WriteLinkHistory(const QStringList& entries, LinkHistoryHeader header,
                                   const QString& path) {
    LinkHistoryResult r;
    LastFilePath = path;
    QString text = headerText(header);
    for (const QString& e : entries) {
        const QString entry = e.trimmed();
        if (entry.isEmpty()) continue;
        text += entry + CrLf;
        r.entries << entry;
    }
    if (!writeFile(path, text, FileFormat{}, r.error)) {
        r.ok = false;
        // On failure no entries are reported as written.
        r.entries.clear();
    }
    return r;
}

} // namespace tf
