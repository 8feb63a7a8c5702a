/*
 * Builds the frameset markup for the frames dialog, plus the checks and labels around it. Layout
 * letters a–d (any case; anything else reads as a) pick two columns, two rows, a row over two
 * columns, or a column beside two rows. BuildFrames writes CRLF line ends and three-space indents,
 * and the upper-case option sets the case of tags and attribute names, with per-layout
 * differences. The slider helpers convert between pixels and percent, and FramesIssues lists
 * missing or doubtful sources and names for each frame.
 */
#include "sitetools/engine/framesbuilder.h"

#include "core/engine/generic.h"

#include <cmath>

namespace tf {
namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Q = QStringLiteral("\"");
const QString NoFramesIndent = QStringLiteral("      ");

QString cased(const QString& s, bool upper) {
    return upper ? s.toUpper() : s;
}

// The part before the first "=" upper-cased; the rest unchanged.
QString upperBeforeEquals(const QString& text) {
    // Example: ' name="x"' becomes ' NAME="x"'; text without "=" is returned unchanged.
    const qsizetype eq = text.indexOf('=');
    return eq < 0 ? text : text.left(eq).toUpper() + text.mid(eq);
}

QString attr(const QString& name, const QString& value, bool upper) {
    return " " + cased(name, upper) + "=" + Q + value + Q;
}

// How the attribute names of one frame are written.
enum class AttrCase {
    Lower,
    Upper,
    UpperButSpacing, // upper case, " framespacing=" kept lower case
    PerAttribute,    // each attribute built lower case, then its name upper-cased
};

// Attributes come in a fixed order, and any whose value is empty is left out. Only the first five
// values are trimmed; frameborder and scrolling are used as given.
QString frameAttributes(const FrameSettings& f, AttrCase mode) {
    const bool upper = mode == AttrCase::Upper || mode == AttrCase::UpperButSpacing;
    QStringList parts;
    const auto add = [&](const QString& name, const QString& value, bool upperName) {
        if (value.isEmpty()) return;
        parts << attr(name, value, upperName);
    };
    add("src", f.source.trimmed(), upper);
    add("name", f.name.trimmed(), upper);
    add("marginwidth", f.marginWidth.trimmed(), upper);
    add("marginheight", f.marginHeight.trimmed(), upper);
    // Example: in UpperButSpacing mode with spacing "0", this writes ' framespacing="0"' while the
    // other names are upper case.
    add("framespacing", f.frameSpacing.trimmed(), upper && mode != AttrCase::UpperButSpacing);
    add("frameborder", f.frameBorder, upper);
    add("scrolling", f.scrolling, upper);
    if (f.noResize) parts << cased(" noresize", upper);
    // PerAttribute ends with the same text as Upper. Names are built lower case, then upper-cased
    // up to the "=". A bare word like " noresize" is upper-cased whole, and values are never
    // touched.
    if (mode == AttrCase::PerAttribute) {
        for (QString& p : parts)
            p = p.contains('=') ? upperBeforeEquals(p) : p.toUpper();
    }
    return parts.join(QString());
}

QString sizeAttr(const char* name, int value, bool percent, bool upper) {
    // Percent sizes give both parts: 30 gives "30%,70%". Pixel sizes give the first part and a
    // star for the rest: 200 gives "200,*".
    const QString v = percent ? QString::number(value) + "%," + QString::number(100 - value) + "%"
                              : QString::number(value) + ",*";
    return attr(name, v, upper);
}

char normalLayout(char layout) {
    // Setting bit 0x20 lower-cases an ASCII capital, so 'C' reads as 'c'; any character outside
    // a–d after that falls back to 'a'.
    const char l = char(layout | 0x20);
    return FramesIsLayout(l) ? l : 'a';
}

} // namespace

bool FramesIsLayout(char layout) {
    return layout >= 'a' && layout <= 'd';
}

bool FramesHasFrame3(char layout) {
    const char l = normalLayout(layout);
    return l == 'c' || l == 'd';
}

bool FramesUsesHorizontal(char layout) {
    return normalLayout(layout) != 'b';
}

bool FramesUsesVertical(char layout) {
    return normalLayout(layout) != 'a';
}

QString DefaultNoFramesText() {
    return QStringLiteral("You need a frames-capable browser to view this page.\r\n"
                          "Try <a href=\"http://www.microsoft.com/ie/\">Internet Explorer</a>\r\n"
                          "or <a href=\"http://home.netscape.com/\">Netscape Navigator</a>.\r\n");
}

bool FramesNoFramesBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

QString FramesNoFramesIndented(const QString& text) {
    if (FramesNoFramesBlank(text)) return text;
    QString crlf = text;
    // Line ends are first reduced to a bare LF, with a lone CR counting as one, then all written
    // as CRLF: "a\rb\nc" becomes "a\r\nb\r\nc".
    crlf.replace(CrLf, "\n");
    crlf.replace('\r', '\n');
    crlf.replace("\n", CrLf);
    return IndentLines(crlf, NoFramesIndent);
}

QString BuildFrames(const FramesOptions& o) {
    const char layout = normalLayout(o.layout);
    const bool up = o.upperCase;
    const bool blank = FramesNoFramesBlank(o.noFramesText);
    const QString text = blank ? QString() : FramesNoFramesIndented(o.noFramesText);
    const QString frameset = cased("<frameset", up);
    const QString framesetEnd = cased("</frameset>", up);
    const QString frame = cased("<frame", up);
    // Only layout a with upper case writes the noframes tags in upper case; layouts b, c and d
    // always write them lower case.
    const auto noFrames = [&](bool upperTags) {
        return "   " + cased("<noframes>", upperTags) + CrLf + text + "   " +
               cased("</noframes>", upperTags);
    };
    const AttrCase normal = up ? AttrCase::Upper : AttrCase::Lower;
    const auto f = [&](int k, AttrCase mode) { return frameAttributes(o.frames[k - 1], mode); };
    const QString cols = sizeAttr("cols", o.horizontal, o.percent, up);
    const QString rows = sizeAttr("rows", o.vertical, o.percent, up);

    QString out;
    switch (layout) {
    case 'a':
    case 'b': {
        const bool a = layout == 'a';
        out += frameset + (a ? cols : rows) + ">" + CrLf;
        out += "   " + frame + f(1, normal) +
               (a ? "> <!-- Left frame -->" : "> <!-- Row 1 frame -->") + CrLf;
        out += "   " + frame + f(2, normal) +
               (a ? "> <!-- Right frame -->" : "> <!-- Row 2 frame -->") + CrLf;
        // When the text is blank, the block is omitted and the CRLF before the closing tag leaves
        // an empty line; otherwise that CRLF ends the </noframes> line.
        if (!blank) out += noFrames(a && up);
        out += CrLf + framesetEnd;
        break;
    }
    case 'c':
        out += frameset + rows + ">" + CrLf;
        out += "   " + frame + f(1, normal) + "> <!-- Row 1 frame -->" + CrLf;
        out += "   " + frameset + cols + ">" + CrLf;
        out += "      " + frame + f(2, normal) + "> <!-- Row 2, left frame -->" + CrLf;
        // Frame 3 keeps framespacing lower case even when the rest is upper case.
        out += "      " + frame + f(3, up ? AttrCase::UpperButSpacing : AttrCase::Lower) +
               "> <!-- Row 2, right frame -->" + CrLf;
        out += "   " + framesetEnd + CrLf;
        if (!blank) out += noFrames(false);
        out += CrLf + framesetEnd;
        break;
    case 'd': {
        // Layout d lists frame 2 first and frame 1 second, so frame 1 is the top of the second
        // column. Its cols and rows names stay lower case, and the noframes block is written even
        // when its text is blank.
        const AttrCase each = up ? AttrCase::PerAttribute : AttrCase::Lower;
        out += frameset + sizeAttr("cols", o.horizontal, o.percent, false) + ">" + CrLf;
        out += "   " + frame + f(2, each) + "> <!-- Column 1 frame -->" + CrLf;
        out += "   " + frameset + sizeAttr("rows", o.vertical, o.percent, false) + ">" + CrLf;
        out += "      " + frame + f(1, each) + "> <!-- Column 2, top frame -->" + CrLf;
        out += "      " + frame + f(3, each) + "> <!-- Column 2, bottom frame -->" + CrLf;
        out += "   " + framesetEnd + CrLf;
        out += noFrames(false) + CrLf + framesetEnd;
        break;
    }
    }
    return out;
}

FramesSliderRange FramesRange(bool percent) {
    return percent ? FramesSliderRange{100, 10, 1, 10} : FramesSliderRange{600, 40, 10, 10};
}

int FramesPixelsToPercent(int pixels) {
    // Pixels are read against 600 as the whole: 200 gives 200/6 = 33.3, rounded to 33; 250 gives
    // 41.67, rounded to 42.
    return int(std::lround(pixels / 6.0));
}

int FramesPercentToPixels(int percent) {
    // Not an exact inverse: 33 percent gives 198 pixels, not the 200 it came from.
    return percent * 6;
}

QString FramesSizeLabel(char layout, bool horizontal, int value, bool percent) {
    const char l = normalLayout(layout);
    // Empty when the slider does not apply: layout a has no vertical split and layout b no
    // horizontal one.
    if (horizontal ? !FramesUsesHorizontal(l) : !FramesUsesVertical(l)) return QString();
    QString first = "Frame 1", second = "Frame 2";
    // For layouts c and d the horizontal split lies between frames 2 and 3. Vertically, c's second
    // part holds frames 2 and 3 together, and d's second part is frame 3.
    if (horizontal && (l == 'c' || l == 'd')) {
        first = "Frame 2";
        second = "Frame 3";
    } else if (!horizontal && l == 'c') {
        second = "Frame 2 & 3";
    } else if (!horizontal && l == 'd') {
        second = "Frame 3";
    }
    const QString n = QString::number(value);
    if (percent)
        return first + ": " + n + "%   " + second + ": " + QString::number(100 - value) + "%";
    // Example: 200 pixels reads "Frame 1: 200 pixels   Frame 2: *"; 30 percent reads "Frame 1: 30%
    // Frame 2: 70%".
    return first + ": " + n + " pixels   " + second + ": *";
}

QList<FramesIssue> FramesIssues(const FramesOptions& o) {
    const QString sourceWhy =
        "The source attribute specifies the location and filename of the framed document.";
    const QString nameWhy = "The name attribute specifies a unique identification for a frame.";
    QList<FramesIssue> issues;
    const auto missingSource = [&](int k) {
        if (o.frames[k - 1].source.trimmed().isEmpty())
            issues << FramesIssue{FramesIssue::MissingSource, k, sourceWhy, "source"};
    };
    const auto missingName = [&](int k) {
        if (o.frames[k - 1].name.trimmed().isEmpty())
            issues << FramesIssue{FramesIssue::MissingName, k, nameWhy, "name"};
    };
    const auto doubtful = [&](int k) {
        const QString src = o.frames[k - 1].source.trimmed();
        if (!src.isEmpty() && !IsValidFileName(src))
            issues << FramesIssue{FramesIssue::DoubtfulSource, k,
                                  "The Frame " + QString::number(k) +
                                      " source field does not appear to contain a valid "
                                      "filename." +
                                      CrLf + CrLf + "Proceed anyway?",
                                  QString()};
    };
    // Frames 1 and 2 are each checked for a source, a name and a plausible file name, in that
    // order. Frame 3 is checked only where the layout has it, with its name before its source.
    for (int k : {1, 2}) {
        missingSource(k);
        missingName(k);
        doubtful(k);
    }
    if (FramesHasFrame3(o.layout)) {
        missingName(3);
        missingSource(3);
        doubtful(3);
    }
    return issues;
}

QString FramesSuggestedName(const QString& name, const QString& source) {
    // A name is suggested only when the name field is empty and a source is given: the trimmed
    // source with StripExtension applied. A name of only spaces counts as given, so nothing is
    // suggested.
    if (!name.isEmpty() || source.trimmed().isEmpty()) return QString();
    return StripExtension(source.trimmed());
}

bool FramesNeedsBodyWarning(const QString& documentText) {
    // Only the all-lower and all-upper spellings are found; "<Body" is not.
    return documentText.contains(QLatin1String("<body"), Qt::CaseSensitive) ||
           documentText.contains(QLatin1String("<BODY"), Qt::CaseSensitive);
}

QString FramesBodyWarningText() {
    return QStringLiteral("Body tags (<BODY...>...</BODY>) should not appear in HTML"
                          " documents containing frameset (<FRAMESET...>...</FRAMESET>) tags."
                          " You will need to delete the body tags for the frames to display "
                          "correctly.");
}

} // namespace tf
