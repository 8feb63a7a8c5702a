/*
 * Implements the key helpers: resolving a key's default, making the run-time keys, and forwarding
 * each read, write, existence check and delete to the settings store with the key's section and
 * name.
 */
#include "core/engine/settingkeys.h"

#include "core/engine/settingsstore.h"

namespace tf {

QString SettingKey::Default() const {
    // A default maker takes precedence over fixed text; a key with neither gives an empty string.
    if (makeDefault) return makeDefault();
    return defaultText ? QString(defaultText) : QString();
}

namespace key {

MadeKey Pending(const SettingKey& display) {
    // Same section as the display key, e.g. EditorFontSize becomes "NewEditorFontSize". The empty
    // default makes an absent pending key read as empty text.
    return {display.section, QStringLiteral("New") + display.name, QString()};
}
MadeKey RecentFile(int n) {
    // RecentFile(3) gives "RecentFile3"; n is used as given, without a range check.
    return {RecentFilesSection, QStringLiteral("RecentFile%1").arg(n), QString()};
}
MadeKey LauncherName(int n) {
    // LauncherName(2) gives "App 2 Name", with default caption "App &2".
    return {MiscSection, QStringLiteral("App %1 Name").arg(n), QStringLiteral("App &%1").arg(n)};
}
MadeKey LauncherProgram(int n) {
    return {MiscSection, QStringLiteral("App %1 EXE").arg(n), QString()};
}
MadeKey ToolbarButtons(const QString& toolbar) {
    return {MiscSection, toolbar + QStringLiteral(" Buttons"), QString()};
}

} // namespace key

QList<SettingKey> AllSettingKeys() {
// Each table entry expands to "key::constant,", so the list follows table order; the trailing
// comma is allowed in a braced list.
#define TF_SETTING_KEY_ITEM(constant, ...) key::constant,
    return {TF_SETTING_KEYS(TF_SETTING_KEY_ITEM)};
#undef TF_SETTING_KEY_ITEM
}

QString ReadKey(const SettingKey& k) {
    // Uses the key's own default, so an absent DefaultDir reads as the text its maker produces at
    // that moment.
    return ReadSetting(k.section, k.name, k.Default());
}
QString ReadKey(const SettingKey& k, const QString& def) {
    return ReadSetting(k.section, k.name, def);
}
void WriteKey(const SettingKey& k, const QString& value) {
    WriteSetting(k.section, k.name, value);
}
bool KeyExists(const SettingKey& k) {
    return SettingExists(k.section, k.name);
}
void DeleteKey(const SettingKey& k) {
    DeleteSetting(k.section, k.name);
}

QString ReadKey(const MadeKey& k) {
    return ReadSetting(k.section, k.name, k.defaultText);
}
void WriteKey(const MadeKey& k, const QString& value) {
    WriteSetting(k.section, k.name, value);
}
bool KeyExists(const MadeKey& k) {
    return SettingExists(k.section, k.name);
}
void DeleteKey(const MadeKey& k) {
    DeleteSetting(k.section, k.name);
}

} // namespace tf
