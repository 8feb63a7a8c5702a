#include "editor/editorfont.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace tf {

QString SystemFixedFontFamily() {
    static const QString family = [] {
        // The family the system's fixed font really resolves to, not its alias
        // ("monospace"); where that one does not say it is fixed-pitch, the common
        // complete monospace families.
        const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        const QString resolved = QFontInfo(fixed).family();
        const QStringList installed = QFontDatabase::families();
        for (const QString& f : {resolved, QString("DejaVu Sans Mono"), QString("Liberation Mono"),
                                 QString("Noto Mono")})
            if (!f.isEmpty() && installed.contains(f) && QFontDatabase::isFixedPitch(f)) return f;
        return resolved.isEmpty() ? fixed.family() : resolved;
    }();
    return family;
}

QString EditorFontFamily(const QString& family) {
    const QString name = family.trimmed();
    if (!name.isEmpty() && QFontDatabase::families().contains(name, Qt::CaseInsensitive))
        return name;
    return SystemFixedFontFamily();
}

} // namespace tf
