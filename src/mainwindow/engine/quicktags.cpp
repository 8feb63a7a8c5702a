/*
 * Builds the text of each quick tag from the options. Bold, italics, underline and center share
 * one wrapping helper; the other tags are assembled case by case, each with a caret offset counted
 * from the point of insertion. Only tag names follow the upper-case option, while attribute values
 * and comment marks stay as written. Since changing case never changes a length, the fixed caret
 * offsets hold in both cases. The file also formats the quick date and reads a whole count from an
 * input box answer.
 */
#include "mainwindow/engine/quicktags.h"

#include <cmath>

namespace tf {
namespace {

const QString CrLf = QStringLiteral("\r\n");

// Only upper casing is applied; with upperCase off the text stays exactly as written here, which
// is lower case.
QString cased(const QString& s, bool upper) {
    return upper ? s.toUpper() : s;
}

// The caret and the selection start land right after the opening tag, for example 3 for "<b>"
// around any selection. lastTag keeps the lower-case name whatever the case option is.
QuickTagResult wrap(const QString& name, const QuickTagOptions& o) {
    QuickTagResult r;
    const QString open = "<" + cased(name, o.upperCase) + ">";
    const QString close = "</" + cased(name, o.upperCase) + ">";
    r.text = open + o.selected + close;
    r.caret = int(open.size());
    r.selStart = r.caret;
    r.lastTag = "</" + name + ">";
    r.replace = true;
    return r;
}

} // namespace

QuickTagResult BuildQuickTag(const QuickTagOptions& o) {
    const bool up = o.upperCase;
    const QString& sel = o.selected;
    QuickTagResult r;
    switch (o.command) {
    case QuickTag::Bold:
        return wrap("b", o);
    case QuickTag::Italics:
        return wrap("i", o);
    case QuickTag::Underline:
        return wrap("u", o);
    case QuickTag::Center:
        return wrap("center", o);
    case QuickTag::Break:
        r.text = cased("<br>", up);
        r.caret = int(r.text.size());
        r.lastTag = "<br>";
        r.replace = true;
        break;
    case QuickTag::Paragraph:
        r.replace = true;
        if (o.closingParTag) {
            r.text = cased("<p>", up) + sel + cased("</p>", up);
            r.lastTag = "</p>";
            // With nothing selected the caret sits between "<p>" and "</p>", at offset 3;
            // otherwise it goes after the whole text.
            r.caret = sel.isEmpty() ? 3 : int(r.text.size());
        } else {
            r.text = cased("<p>", up) + sel;
            r.lastTag = "<p>";
            r.caret = int(r.text.size());
        }
        break;
    case QuickTag::Header: {
        const QString n = QString::number(o.level);
        const QString close = cased("</h", up) + n + ">";
        r.text = cased("<h", up) + n + ">" + sel + close;
        r.lastTag = close;
        // With an empty selection the caret goes after "<h", the level and ">", for example 2 + 1
        // + 1 = 4 for level 1, so typing lands inside the header.
        r.caret = sel.isEmpty() ? int(cased("<h", up).size() + n.size() + 1) : int(r.text.size());
        break;
    }
    case QuickTag::Comment:
        r.text = "<!-- " + sel + " -->";
        r.lastTag = "none";
        // Offset 5 is just past "<!-- ", where the selected text begins.
        r.caret = 5;
        break;
    case QuickTag::WebLink:
        r.text = cased("<a href=", up) + "\"http://www.\">" + sel + cased("</a>", up);
        r.lastTag = "</a>";
        r.caret = 20;
        break;
    case QuickTag::EmailLink: {
        const QString& a = o.emailAddress;
        const QString head = cased("<a href=", up) + "\"mailto:";
        r.text =
            head + a + "\">" + (sel.isEmpty() ? QStringLiteral("e-mail") : sel) + cased("</a>", up);
        r.lastTag = "</a>";
        r.byString = !sel.isEmpty();
        r.alwaysColor = true;
        r.caret = int(r.text.size());
        // The address is left selected: it starts after "<a href="mailto:" and runs its own
        // length. With no address the selection is empty.
        r.selStart = int(head.size());
        r.selLength = int(a.size());
        break;
    }
    case QuickTag::Image:
        r.text = cased("<img src=", up) + "\"\"" + cased(" width=", up) + "\"\"" +
                 cased(" height=", up) + "\"\"" + cased(" alt=", up) + "\"\">";
        r.lastTag = "none";
        // The finished tag is 38 characters long, so 38 - 28 = 10 puts the caret between the
        // quotes of src.
        r.caret = int(r.text.size()) - 28;
        break;
    case QuickTag::List: {
        r.text = cased("<ul>", up) + CrLf;
        for (int i = 0; i < o.items; ++i)
            r.text += "   " + cased("<li>", up) + CrLf;
        r.text += cased("</ul>", up);
        r.lastTag = "</ul>";
        // Offset 13 is "<ul>", CR LF, three spaces and "<li>", so the caret follows the first
        // item's tag.
        r.caret = o.items > 0 ? 13 : int(r.text.size());
        break;
    }
    case QuickTag::Table: {
        // The offset 22 below counts "<table>", CR LF, "<tr>", CR LF, three spaces and "<td>".
        r.text = cased("<table>", up) + CrLf;
        for (int row = 0; row < o.rows; ++row) {
            r.text += cased("<tr>", up) + CrLf;
            for (int col = 0; col < o.columns; ++col)
                r.text += "   " + cased("<td></td>", up) + CrLf;
            r.text += cased("</tr>", up) + CrLf;
        }
        r.text += cased("</table>", up);
        r.lastTag = "</table>";
        r.byString = false;
        // Inside the first cell; a table without cells leaves the caret after it.
        r.caret = (o.rows > 0 && o.columns > 0) ? 22 : int(r.text.size());
        break;
    }
    }
    // Every command except the e-mail link leaves nothing selected: the selection start simply
    // follows the caret.
    if (o.command != QuickTag::EmailLink) r.selStart = r.caret;
    return r;
}

QString QuickDateTimeText(const QDateTime& when) {
    const QDate d = when.date();
    const QTime t = when.time();
    const int h24 = t.hour();
    // Hours 0 and 12 both show as 12; for example 0:07 gives "12:07 AM" and 13:07 gives "1:07 PM".
    const int h12 = h24 % 12 == 0 ? 12 : h24 % 12;
    return QString("%1/%2/%3 %4:%5 %6")
        .arg(d.month())
        .arg(d.day())
        .arg(d.year() % 100, 2, 10, QChar('0'))
        .arg(h12)
        .arg(t.minute(), 2, 10, QChar('0'))
        .arg(h24 < 12 ? "AM" : "PM");
}

int QuickCountFromAnswer(const QString& answer, bool* ok) {
    // The leading number of the text, as a number box reads it: spaces, a sign,
    // digits and a decimal part; anything else ends it.
    QString num;
    int i = 0;
    const QString s = answer;
    // Leading spaces and tabs are skipped. Spaces between the digits are skipped as well, so "1 2"
    // reads as 12.
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) num += s[i++];
    bool dot = false;
    for (; i < s.size(); ++i) {
        // Only ASCII digits count. A second period ends the number, so "3.5.1" reads as 3.5.
        if (s[i].isDigit() && s[i].unicode() < 128)
            num += s[i];
        else if (s[i] == '.' && !dot) {
            dot = true;
            num += s[i];
        } else if (s[i] != ' ')
            break;
    }
    bool parsed = false;
    const double v = num.toDouble(&parsed);
    // Text that yields no number, such as "" or "-", gives 0 with ok true. nearbyint follows the
    // current rounding mode; the default sends halves to the even number, so 2.5 gives 2.
    const double rounded = parsed ? std::nearbyint(v) : 0.0;
    // A value outside the 16-bit range, such as "40000", gives 0 with ok false.
    if (rounded > 32767.0 || rounded < -32768.0) {
        if (ok) *ok = false;
        return 0;
    }
    if (ok) *ok = true;
    return int(rounded);
}

} // namespace tf
