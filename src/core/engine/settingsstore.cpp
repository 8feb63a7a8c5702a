/*
 * Holds the whole INI-style settings file in memory as ordered sections of key/value entries, in
 * one function-local Store. Every reader and writer runs load() first, and load rereads the file
 * only on first use or when its size or modification time differs from the last read or write.
 * This lets changes made by another running copy be picked up. Each write or delete rewrites the
 * whole file through QSaveFile and records its new stamp. Section and key names match
 * case-insensitively, and values are escaped so each entry stays on one line.
 */
#include "core/engine/settingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tf {
namespace {

struct Entry {
    QString key;
    QString value;
};
struct Section {
    QString name;
    QList<Entry> entries;
};

struct Store {
    QString path;
    bool loaded = false;
    QList<Section> sections;
    // The file as last read or written: another running copy of the program may
    // change it, and its changes must be neither missed nor overwritten.
    QDateTime fileTime;
    // -1 means no file existed at the last read or write.
    qint64 fileSize = -1;

    QString filePath() {
        if (path.isEmpty()) {
            path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                   "/Web_Tagforge/tagforge.conf";
        }
        return path;
    }

    // Backslashes are doubled so that unescape can tell them apart from line breaks: the value
    // "C:\new" is stored as "C:\\new" and reads back as "C:\new", not "C:" followed by a newline.
    static QString escape(const QString& v) {
        QString out;
        out.reserve(v.size());
        for (QChar c : v) {
            if (c == '\\')
                out += "\\\\";
            else if (c == '\n')
                out += "\\n";
            else if (c == '\r')
                out += "\\r";
            else
                out += c;
        }
        return out;
    }
    static QString unescape(const QString& v) {
        QString out;
        out.reserve(v.size());
        for (int i = 0; i < v.size(); ++i) {
            // A backslash before any character other than n or r yields that character; a lone
            // trailing backslash is kept.
            if (v[i] == '\\' && i + 1 < v.size()) {
                const QChar n = v[++i];
                out += n == 'n' ? QChar('\n') : n == 'r' ? QChar('\r') : n;
            } else {
                out += v[i];
            }
        }
        return out;
    }

    void remember() {
        const QFileInfo info(filePath());
        fileTime = info.exists() ? info.lastModified() : QDateTime();
        fileSize = info.exists() ? info.size() : -1;
    }

    bool changedOnDisk() {
        const QFileInfo info(filePath());
        // A missing file counts as changed only if a file existed at the last remember().
        if (!info.exists()) return fileSize != -1;
        return info.size() != fileSize || info.lastModified() != fileTime;
    }

    void load() {
        if (loaded && !changedOnDisk()) return;
        loaded = true;
        sections.clear();
        // The stamp is taken before reading, so it describes the file being parsed. A file that
        // cannot be opened leaves an empty store.
        remember();
        QFile f(filePath());
        if (!f.open(QIODevice::ReadOnly)) return;
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
        Section* current = nullptr;
        for (QString line : lines) {
            if (line.endsWith('\r')) line.chop(1);
            if (line.startsWith('[') && line.endsWith(']')) {
                // A repeated header, in any letter case, adds to the first section of that name.
                current = &section(line.mid(1, line.size() - 2), true);
                continue;
            }
            const int eq = line.indexOf('=');
            // Lines before any header, blank lines, lines without '=' and lines starting with '='
            // are skipped. Only the value is unescaped, and repeated keys are all kept, but find
            // answers only the first.
            if (!current || eq <= 0) continue;
            current->entries.append({line.left(eq), unescape(line.mid(eq + 1))});
        }
    }

    void save() {
        const QString p = filePath();
        QDir().mkpath(QFileInfo(p).absolutePath());
        QSaveFile f(p);
        // When the file cannot be opened, nothing is written and the stamp is left as it was.
        if (!f.open(QIODevice::WriteOnly)) return;
        QString text;
        for (const Section& s : sections) {
            // Empty sections are dropped, so a section emptied by DeleteSetting disappears from
            // the file.
            if (s.entries.isEmpty()) continue;
            text += '[' + s.name + "]\n";
            for (const Entry& e : s.entries)
                text += e.key + '=' + escape(e.value) + '\n';
            text += '\n';
        }
        f.write(text.toUtf8());
        f.commit();
        // Stamping after the commit keeps the next load from rereading this store's own write.
        remember();
    }

    Section& section(const QString& name, bool create) {
        for (Section& s : sections)
            if (s.name.compare(name, Qt::CaseInsensitive) == 0) return s;
        // An empty placeholder that is not part of sections, cleared on every miss so lookups in
        // an absent section find nothing.
        static Section none;
        if (!create) {
            none = Section{};
            return none;
        }
        sections.append({name, {}});
        // The reference stays valid only until sections is changed again.
        return sections.last();
    }

    Entry* find(const QString& sec, const QString& key) {
        load();
        Section& s = section(sec, false);
        for (Entry& e : s.entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) return &e;
        return nullptr;
    }
};

Store& store() {
    static Store s;
    return s;
}

} // namespace

void SetSettingsFile(const QString& path) {
    // Forces the next access to load from the new path; an empty path falls back to the default
    // location.
    store().path = path;
    store().loaded = false;
}

QString SettingsFile() {
    return store().filePath();
}

QString ReadSetting(const QString& section, const QString& key, const QString& def) {
    const Entry* e = store().find(section, key);
    return e ? e->value : def;
}

void WriteSetting(const QString& section, const QString& key, const QString& value) {
    Store& s = store();
    s.load();
    // An existing key is updated in place; a new key is appended to its section, and a new section
    // to the end of the file.
    if (Entry* e = s.find(section, key)) {
        e->value = value;
    } else {
        s.section(section, true).entries.append({key, value});
    }
    s.save();
}

void DeleteSetting(const QString& section, const QString& key) {
    Store& s = store();
    s.load();
    Section& sec = s.section(section, false);
    for (int i = 0; i < sec.entries.size(); ++i) {
        // Only the first match is removed, and nothing is saved when the key is absent.
        if (sec.entries[i].key.compare(key, Qt::CaseInsensitive) == 0) {
            sec.entries.removeAt(i);
            s.save();
            return;
        }
    }
}

QList<QPair<QString, QString>> ListSettings(const QString& section) {
    Store& s = store();
    s.load();
    QList<QPair<QString, QString>> out;
    for (const Entry& e : s.section(section, false).entries)
        out.append({e.key, e.value});
    return out;
}

bool SettingExists(const QString& section, const QString& key) {
    return store().find(section, key) != nullptr;
}

bool SettingsStoreEmpty() {
    Store& s = store();
    s.load();
    for (const Section& sec : s.sections)
        if (!sec.entries.isEmpty()) return false;
    return true;
}

void ClearAllSettings() {
    Store& s = store();
    // Marking the store loaded keeps save from reloading the old file first, so an empty file is
    // written and stamped.
    s.loaded = true;
    s.sections.clear();
    s.save();
}

} // namespace tf
