// The per-user settings store: section -> key -> text value. Section and key names
// match without regard to letter case; ListSettings gives keys in creation order.
// The store is a small text file written atomically on every change.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace tf {

// Where the store lives. Default: <user config folder>/Web_Tagforge/tagforge.conf.
// Tests point it at a temporary file before the first read.
void SetSettingsFile(const QString& path);
QString SettingsFile();

QString ReadSetting(const QString& section, const QString& key, const QString& def = QString());
void WriteSetting(const QString& section, const QString& key, const QString& value);
void DeleteSetting(const QString& section, const QString& key);
QList<QPair<QString, QString>> ListSettings(const QString& section);
bool SettingExists(const QString& section, const QString& key);
// True when the store holds no settings for the program yet (first start).
bool SettingsStoreEmpty();
// Forget everything (tests).
void ClearAllSettings();

} // namespace tf
