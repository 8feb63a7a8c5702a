#include "mainwindow/leftpanewidth.h"

#include "core/engine/registry.h"
#include "core/engine/settingsstore.h"

namespace tf {

namespace {
constexpr const char* Key = "LeftPaneWidth";
constexpr int MaximumWidth = 4000;
} // namespace

int LeftPaneWidthValue() {
    bool ok = false;
    const int width = ReadSetting(MiscSection, Key).trimmed().toInt(&ok);
    if (!ok || width < LeftPaneMinimumWidth || width > MaximumWidth) return LeftPaneDefaultWidth;
    return width;
}

void SaveLeftPaneWidth(int width) {
    if (width < LeftPaneMinimumWidth || width > MaximumWidth) return;
    WriteSetting(MiscSection, Key, QString::number(width));
}

} // namespace tf
