// Long markup for the tests of the bounded scans: plain paragraphs with a few inline
// tags, every element closed, no comment, script or "div".
#pragma once

#include <QString>

namespace tf::test {

// At least `characters` characters of such markup.
inline QString RepeatedMarkup(int characters) {
    QString out;
    out.reserve(characters + 64);
    while (out.size() < characters)
        out += "<p>Some text <b>bold</b> and <i>more</i>.</p>\r\n";
    return out;
}

} // namespace tf::test
