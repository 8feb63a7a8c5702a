// A large HTML page for the benchmarks: generated deterministically (about 2 MB and
// 50,000 tags), or read from the file named on the command line.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>
#include <algorithm>
#include <cstdio>

namespace tf::bench {

// Converts the timer's elapsed nanoseconds to milliseconds as a double and keeps the fraction, so
// 1,500,000 ns gives 1.5.
inline double ms(const QElapsedTimer& t) {
    return t.nsecsElapsed() / 1e6;
}

// Sorts its own copy and takes the element at size/2. For an even count this is the upper of the
// two middle values: of four times it is the third smallest. The vector must hold at least one
// value.
inline double median(QVector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Writes a fixed header, then repeats a run of plain words followed by one of eight markup blocks
// until the length reaches targetChars, then closes body and html. The seed starts at the same
// value on every call, so equal targets always give the same page.
inline QString GeneratedPage(int targetChars = 2000000) {
    quint32 seed = 12345;
    // A linear congruential step. The high 16 bits of the new seed, taken modulo n, give a value
    // from 0 to n-1. Every draw shares seed, so each call changes all the draws after it.
    auto next = [&seed](quint32 n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    static const char* words[] = {"lorem", "ipsum", "dolor",  "sit",    "amet",
                                  "web",   "page",  "editor", "colour", "tag"};
    // Gives n words joined by single spaces, or an empty string when n is zero.
    auto text = [&](int n) {
        QString s;
        for (int i = 0; i < n; ++i) {
            if (i) s += ' ';
            s += words[next(10)];
        }
        return s;
    };
    QString out;
    // The extra room covers the last block, which is appended after the length check has passed.
    out.reserve(targetChars + 4096);
    out += "<!-- Built by Web_Tagforge 1.0 -->\r\n<html>\r\n<head>\r\n   "
           "<title>Benchmark</title>\r\n</head>\r\n"
           "<body bgcolor=\"#FFFFFF\" text=\"#000000\">\r\n";
    int n = 0;
    // The length is checked only before each block, so the page overshoots the target by at most
    // one block plus the closing tags.
    while (out.size() < targetChars) {
        // k counts the blocks and gives each block's file names, links and field names their own
        // number.
        const QString k = QString::number(n++);
        // Between 14 and 25 words of plain text come before every block.
        out += text(int(14 + next(12))) + "\r\n";
        // The eight block kinds are equally likely. The default branch takes the draw 7.
        switch (next(8)) {
        case 0:
            out += "<table border=\"1\" cellpadding=\"2\">\r\n<tr><td align=\"left\">" + text(2) +
                   "</td><td>" + k + "</td></tr>\r\n<tr><th>" + text(1) +
                   "</th></tr>\r\n</table>\r\n";
            break;
        case 1:
            out += "<p>" + text(3) + " <b>" + text(1) + "</b> <a href=\"page" + k + ".html\">" +
                   text(2) + "</a>.</p>\r\n";
            break;
        case 2:
            out += "<img src=\"pic" + k + ".gif\" width=\"10\" height=\"20\" alt=\"" + text(1) +
                   "\"><br>\r\n";
            break;
        case 3:
            out += "<!-- note " + k + " --><font size=\"2\" color=\"#FF0000\">" + text(2) +
                   "</font><br>\r\n";
            break;
        case 4:
            out += "<form action=\"x" + k + ".cgi\"><input type=\"text\" name=\"n" + k +
                   "\"><select name=\"s\"><option value=\"1\">" + text(1) +
                   "</option></select></form>\r\n";
            break;
        case 5:
            // The script body holds a bare "<" inside a comparison, between an opening and a
            // closing script tag.
            out += "<script language=\"JavaScript\">if (a < b) { x = " + k + "; }</script>\r\n";
            break;
        case 6:
            out += "<ul>\r\n   <li>" + text(2) + "\r\n   <li><i>" + text(1) + "</i>\r\n</ul>\r\n";
            break;
        default:
            out +=
                "<h2 align=\"center\">" + text(2) + "</h2>\r\n<center>" + text(3) + "</center>\r\n";
            break;
        }
    }
    out += "</body>\r\n</html>";
    return out;
}

// A page as sites serve them (LF line ends, two-space indentation): nested divs,
// navigation lists, articles with links and inline formatting, tables, forms, images,
// inline scripts and styles. Every line break stands between two tags, so Minified()
// gives the same page as one line.
inline QString RealisticPage(int targetChars = 1900000) {
    // This seed differs from GeneratedPage's, but it is fixed in the same way, so each target size
    // always gives the same page.
    quint32 seed = 4242;
    auto next = [&seed](quint32 n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    static const char* words[] = {"market", "update", "city",   "council", "weather", "report",
                                  "season", "team",   "music",  "health",  "review",  "open",
                                  "local",  "school", "travel", "garden",  "price",   "story"};
    auto text = [&](int n) {
        QString s;
        for (int i = 0; i < n; ++i) {
            if (i) s += ' ';
            s += words[next(18)];
        }
        return s;
    };
    QString out;
    out.reserve(targetChars + 8192);
    // The head holds meta tags, a stylesheet link, and inline style and script. A header with a
    // 12-item navigation list and the opening of main follow it. Every line ends in LF and indents
    // in steps of two spaces.
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n  <meta charset=\"utf-8\">\n"
           "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "  <title>Local news and stories</title>\n"
           "  <link rel=\"stylesheet\" href=\"/css/site.css?v=12\">\n"
           "  <style>body{margin:0;font:16px/1.5 sans-serif}.nav a{color:#333}"
           ".card>h2{margin:0 0 .5em}td,th{padding:2px 6px}</style>\n"
           "  <script>window.dataLayer=window.dataLayer||[];function gtag(){dataLayer.push("
           "arguments);}gtag('js',new Date());</script>\n</head>\n"
           "<body class=\"home\">\n  <header class=\"site-header\">\n"
           "    <div class=\"container\">\n      <a class=\"logo\" href=\"/\">Local</a>\n"
           "      <nav class=\"nav\">\n        <ul>\n";
    for (int i = 0; i < 12; ++i)
        out += "          <li><a href=\"/section/" + QString::number(i) + "\">" + text(1) +
               "</a></li>\n";
    out += "        </ul>\n      </nav>\n    </div>\n  </header>\n  <main id=\"content\">\n";
    int n = 0;
    // Each pass adds one section card: a linked title, a byline, a paragraph with inline tags, one
    // of four extras, a share row and an inline script. The card is closed before the length is
    // checked again.
    while (out.size() < targetChars) {
        const QString k = QString::number(n++);
        out += "    <section class=\"card\" id=\"s" + k +
               "\">\n      <div class=\"card-body\">\n"
               "        <h2 class=\"card-title\"><a href=\"/post/" +
               k + "\">" + text(5) + "</a></h2>\n        <p class=\"meta\">By <a href=\"/u/" +
               QString::number(next(90)) + "\">" + text(2) +
               "</a> &middot; <time datetime=\"2024-03-0" + QString::number(1 + next(9)) +
               "\">March</time></p>\n        <p>" + text(12) + " <strong>" + text(2) +
               "</strong> " + text(9) + " <a href=\"/post/" + QString::number(next(9000)) +
               "#c\">" + text(3) + "</a> " + text(14) + " <em>" + text(1) + "</em>.</p>\n";
        // A table, a tag list, a comment form or a figure, each equally likely. The default branch
        // takes the draw 3.
        switch (next(4)) {
        case 0:
            out += "        <table class=\"data\">\n          <thead>\n            <tr><th>" +
                   text(1) + "</th><th>" + text(1) +
                   "</th><th>%</th></tr>\n          </thead>\n"
                   "          <tbody>\n";
            for (int r = 0; r < 4; ++r)
                out += "            <tr><td>" + text(2) + "</td><td>" +
                       QString::number(next(1000)) + "</td><td>" + QString::number(next(100)) +
                       "</td></tr>\n";
            out += "          </tbody>\n        </table>\n";
            break;
        case 1:
            out += "        <ul class=\"tags\">\n";
            for (int t = 0; t < 5; ++t)
                out += "          <li><a href=\"/tag/" + text(1) + "\">" + text(1) + "</a></li>\n";
            out += "        </ul>\n";
            break;
        case 2:
            out += "        <form action=\"/comment\" method=\"post\">\n"
                   "          <input type=\"hidden\" name=\"id\" value=\"" +
                   k +
                   "\">\n"
                   "          <label for=\"c" +
                   k +
                   "\">Comment</label>\n"
                   "          <textarea id=\"c" +
                   k +
                   "\" name=\"c\" rows=\"3\"></textarea>\n"
                   "          <button type=\"submit\">Send</button>\n        </form>\n";
            break;
        default:
            out += "        <figure>\n          <img src=\"/img/" + k + ".jpg\" alt=\"" + text(3) +
                   "\" width=\"640\" height=\"360\" loading=\"lazy\">\n          <figcaption>" +
                   text(6) + "</figcaption>\n        </figure>\n";
            break;
        }
        // The inline script compares with "<". The link's query string writes its ampersand as
        // &amp;.
        out += "        <div class=\"share\"><button type=\"button\" onclick=\"share(" + k +
               ")\">Share</button> <a href=\"https://example.com/s?u=/post/" + k +
               "&amp;t=x\">Post</a></div>\n        <script>track(\"s" + k +
               "\", {shown: Date.now() > 0 && " + k +
               " < 1e9});</script>\n"
               "      </div>\n    </section>\n";
    }
    // Unlike GeneratedPage, this page ends with a newline after the closing html tag.
    out += "  </main>\n  <footer class=\"site-footer\">\n    <p>&copy; 2024 Local. " + text(8) +
           "</p>\n  </footer>\n  <script src=\"/js/app.js\" defer></script>\n</body>\n</html>\n";
    return out;
}

// The page as one line, as minifiers and "save page" give it: every line break and the
// indentation after it removed.
inline QString Minified(const QString& page) {
    QString out;
    // The output can only be shorter than the input, because characters are dropped and never
    // added.
    out.reserve(page.size());
    // On a CR or an LF, the loop drops the break and then skips every following space and LF. For
    // example, "a>\r\n   <b" becomes "a><b". Tabs and text characters are copied unchanged.
    for (qsizetype i = 0; i < page.size(); ++i) {
        if (page[i] == u'\n' || page[i] == u'\r') {
            while (i + 1 < page.size() && (page[i + 1] == u' ' || page[i + 1] == u'\n'))
                ++i;
            continue;
        }
        out += page[i];
    }
    return out;
}

// The page named by the first argument, or the generated one.
inline QString BenchPage(int argc, char** argv) {
    // Only the first argument is read. Any further arguments are ignored.
    if (argc > 1) {
        QFile f(QString::fromLocal8Bit(argv[1]));
        // The file name is decoded with the local 8-bit encoding. The file's contents are always
        // decoded as UTF-8.
        if (f.open(QIODevice::ReadOnly)) return QString::fromUtf8(f.readAll());
        // A file that cannot be opened does not end the program. It prints a warning to stderr and
        // falls back to the generated page of the default size.
        std::fprintf(stderr, "cannot read %s, using the generated page\n", argv[1]);
    }
    return GeneratedPage();
}

} // namespace tf::bench
