// The file categories the options dialog edits and the rules of its extension list: the
// list shows each pattern of a category as an extension (".htm"), Add checks a typed
// extension, and the list is stored back as patterns ("*.htm;*.html").
#pragma once

#include "core/engine/settingkeys.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tf {

struct ExtensionCategory {
    QString name;   // as the list shows it: "images", "scripts", "sounds", "videos", "web pages"
    SettingKey key; // its settings key: ExtImages, ...
};
// The five categories in the list's (sorted) order.
QList<ExtensionCategory> ExtensionCategories();
// The six category keys the dialog restores on Cancel (the five and ExtStylesheets).
QList<SettingKey> ExtensionKeys();
// The one of the six keys of this name; a key without a name when there is none.
SettingKey ExtensionKeyNamed(const QString& name);

// Each ";"-separated pattern without its leading "*" (empty pieces left out).
QStringList ExtensionsFromPatterns(const QString& patterns);
// "*" before each extension, joined by ";".
QString PatternsFromExtensions(const QStringList& extensions);

enum class NewExtensionCheck {
    Empty,     // nothing typed: Add ends
    Invalid,   // not ".", then 2 to 5 letters: ask again
    Duplicate, // already in the list
    Accepted,
};
struct NewExtension {
    NewExtensionCheck check = NewExtensionCheck::Empty;
    QString extension; // trimmed, lower case, with its leading period
};
// A typed extension: trimmed and lower-cased; without a period one is put in front. It
// must then be a period followed by letters only, 3 to 6 characters in all, and not in
// the list already (letter case ignored).
NewExtension CheckNewExtension(const QString& typed, const QStringList& list);

QString AddExtensionPrompt(const QString& category);
inline constexpr const char* AddExtensionTitle = "Enter New Extension";
QString InvalidExtensionText();

} // namespace tf
