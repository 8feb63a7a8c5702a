#include "editor/editorfont.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace tf {

QString SystemFixedFontFamily() {
    static const QString family = [] {
        // The family the system's fixed font really resolves to, not its alias
        // ("monospace").
        const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        const QString resolved = QFontInfo(fixed).family();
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
