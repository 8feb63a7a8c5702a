/*
 * Holds the extension categories with their setting keys and the rules for converting and checking
 * extension lists. Pattern strings such as "*.htm;*.html" convert to ".htm", ".html" and back, and
 * CheckNewExtension normalises a typed extension before judging it.
 */
#include "options/engine/extensionrules.h"

#include "core/engine/settingkeys.h"

namespace tf {

QList<ExtensionCategory> ExtensionCategories() {
    // Five categories are listed here; ExtStylesheets appears only in ExtensionKeys.
    return {{"images", key::ExtImages},
            {"scripts", key::ExtScripts},
            {"sounds", key::ExtSounds},
            {"videos", key::ExtVideos},
            {"web pages", key::ExtWebPages}};
}

QList<SettingKey> ExtensionKeys() {
    return {key::ExtWebPages,    key::ExtScripts, key::ExtImages,
            key::ExtStylesheets, key::ExtVideos,  key::ExtSounds};
}

SettingKey ExtensionKeyNamed(const QString& name) {
    for (const SettingKey& k : ExtensionKeys())
        if (name == QLatin1String(k.name)) return k;
    // An unknown name gives a default-constructed SettingKey.
    return {};
}

QStringList ExtensionsFromPatterns(const QString& patterns) {
    QStringList out;
    // Each part is trimmed and loses one leading '*', and empty parts are dropped; e.g. " *.gif;
    // ;*.png" gives .gif and .png.
    for (QString p : patterns.split(';')) {
        p = p.trimmed();
        if (p.startsWith('*')) p.remove(0, 1);
        if (!p.isEmpty()) out << p;
    }
    return out;
}

QString PatternsFromExtensions(const QStringList& extensions) {
    QStringList out;
    for (const QString& e : extensions)
        out << "*" + e;
    return out.join(';');
}

NewExtension CheckNewExtension(const QString& typed, const QStringList& list) {
    NewExtension r;
    QString e = typed.trimmed().toLower();
    if (e.isEmpty()) return r;
    // A period is added only when none appears anywhere, so "gif" becomes ".gif" while "a.b" stays
    // as typed and then fails the letters test.
    if (!e.contains('.')) e.prepend('.');
    r.extension = e;
    // Valid means a leading period followed by 2 to 5 lowercase letters; e.g. ".jpeg" passes and
    // ".mp3" fails on the digit.
    bool letters = e.size() >= 3 && e.size() <= 6 && e.startsWith('.');
    for (int i = 1; letters && i < e.size(); ++i)
        letters = e[i] >= QLatin1Char('a') && e[i] <= QLatin1Char('z');
    if (!letters) {
        r.check = NewExtensionCheck::Invalid;
        return r;
    }
    // An accepted extension must not already be in the list, compared without regard to case.
    for (const QString& have : list)
        if (have.compare(e, Qt::CaseInsensitive) == 0) {
            r.check = NewExtensionCheck::Duplicate;
            return r;
        }
    r.check = NewExtensionCheck::Accepted;
    return r;
}

QString AddExtensionPrompt(const QString& category) {
    return "Enter the extension you want to add to the " + category + " filetype.  Example: .YYY";
}

QString InvalidExtensionText() {
    return QStringLiteral(
               "Please enter an all-alpha extension between 3 and 6 characters (including the "
               "period).") +
           "  Example: .ABC";
}

} // namespace tf
