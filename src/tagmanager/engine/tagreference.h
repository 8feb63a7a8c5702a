// The HTML tag reference of the help pages, generated from the Tag Manager's
// catalogue: every tag the Tag Manager writes, how it is written, where it sits in
// the tree, what it is for, and each attribute with how it is written and the values
// offered. The shipped page data/help/tags.html is this text (a test keeps them equal).
#pragma once

#include <QString>

namespace tf {

// The whole page (LF line ends).
QString BuildTagReference();
// One line on what a tag is for, by the name it writes ("a", "tbody"); empty when the
// reference has none.
QString TagDescription(const QString& tagName);

// The page's name in the help folder and the anchor of its top.
inline constexpr const char* TagReferencePage = "tags.html";

} // namespace tf
