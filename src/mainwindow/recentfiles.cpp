/*
 * Keeps up to five recent files in the settings and mirrors them into the File menu's numbered
 * items. AddRecentFile shifts the stored keys down and writes the new path first, then
 * RefreshRecentMenu rebuilds the captions from the stored section; without a main window the menu
 * is left alone.
 */
#include "mainwindow/recentfiles.h"

#include "core/commandnames.h"
#include "core/engine/generic.h"
#include "core/engine/settingkeys.h"
#include "core/engine/settingsstore.h"
#include "editor/documents.h"
#include "mainwindow/mditagforge.h"

#include <QAction>

namespace tf {
namespace {
// AddRecentFile compares against this caption, so the menu items and the comparison must build it
// the same way.
QString recentCaption(int n, const QString& path) {
    return "&" + QString::number(n) + ".  " + FileNameOf(path);
}
} // namespace

void AddRecentFile(const QString& path) {
    MDITagforge* m = MDITagforge::instance();
    bool shown = false;
    if (m) {
        for (int n = 1; n <= 5 && !shown; ++n) {
            QAction* item = m->action(cmd::mnuRecentFile[n - 1]);
            // A visible item with the same caption counts as shown, so a different path with the
            // same file name also counts.
            shown = item->isVisible() && item->text() == recentCaption(n, path);
        }
    }
    if (!shown) {
        // Shifting from key 4 down to 1 moves each value one key later; the value in key 5 is
        // overwritten, and an empty key is not copied.
        for (int n = 4; n >= 1; --n) {
            const QString value = ReadKey(key::RecentFile(n));
            if (!value.isEmpty()) WriteKey(key::RecentFile(n + 1), value);
        }
        WriteKey(key::RecentFile(1), path);
    }
    RefreshRecentMenu();
}

void RefreshRecentMenu() {
    MDITagforge* m = MDITagforge::instance();
    if (!m) return;
    if (ReadKey(key::RecentFile(1)).isEmpty()) {
        m->action(cmd::sepRecentFile)->setVisible(false);
        return;
    }
    const auto entries = ListSettings(RecentFilesSection);
    m->action(cmd::sepRecentFile)->setVisible(true);
    for (int i = 0; i < entries.size() && i < 5; ++i) {
        QAction* item = m->action(cmd::mnuRecentFile[i]);
        item->setText(recentCaption(i + 1, entries[i].second));
        item->setVisible(true);
    }
}

} // namespace tf
