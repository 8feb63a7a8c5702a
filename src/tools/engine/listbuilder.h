// The list tool's text: the item lines, the list kind and its bullet type in, the
// whole list out. Pure text; the dialog gathers the values and inserts the result.
#pragma once

#include <QString>
#include <QStringList>

namespace tf {

enum class ListKind { Definition, Directory, Menu, Ordered, Unordered };

// "Definition", "Directory", "Menu", "Ordered", "Unordered", in the order the list shows.
const QStringList& ListKindNames();
// The kind a name of ListKindNames stands for (Unordered for any other text).
ListKind ListKindFromName(const QString& name);
// The bullet types a kind offers; empty for Directory and Menu (the type list is then
// disabled).
QStringList ListTypeChoices(ListKind kind);

struct ListOptions {
    ListKind kind = ListKind::Unordered;
    QString type;  // one of ListTypeChoices(kind), or empty
    QString items; // the item lines as typed (LF or CR LF line ends)
    bool upperCase = false;
};

struct ListResult {
    QString text;
    QString lastTag; // the closing tag in lower case, for colouring
};

// True when the items hold more than white space.
bool ListHasItems(const QString& items);

ListResult BuildList(const ListOptions& o);

} // namespace tf
