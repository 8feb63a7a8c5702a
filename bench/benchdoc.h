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

inline double ms(const QElapsedTimer& t) {
    return t.nsecsElapsed() / 1e6;
}

inline double median(QVector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline QString GeneratedPage(int targetChars = 2000000) {
    quint32 seed = 12345;
    auto next = [&seed](quint32 n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    static const char* words[] = {"lorem", "ipsum", "dolor",  "sit",    "amet",
                                  "web",   "page",  "editor", "colour", "tag"};
    auto text = [&](int n) {
        QString s;
        for (int i = 0; i < n; ++i) {
            if (i) s += ' ';
            s += words[next(10)];
        }
        return s;
    };
    QString out;
    out.reserve(targetChars + 4096);
    out += "<!-- Built by Web_Tagforge 1.0 -->\r\n<html>\r\n<head>\r\n   "
           "<title>Benchmark</title>\r\n</head>\r\n"
           "<body bgcolor=\"#FFFFFF\" text=\"#000000\">\r\n";
    int n = 0;
    while (out.size() < targetChars) {
        const QString k = QString::number(n++);
        out += text(int(14 + next(12))) + "\r\n";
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

// The page named by the first argument, or the generated one.
inline QString BenchPage(int argc, char** argv) {
    if (argc > 1) {
        QFile f(QString::fromLocal8Bit(argv[1]));
        if (f.open(QIODevice::ReadOnly)) return QString::fromUtf8(f.readAll());
        std::fprintf(stderr, "cannot read %s, using the generated page\n", argv[1]);
    }
    return GeneratedPage();
}

} // namespace tf::bench
