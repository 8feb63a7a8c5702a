/*
 * Keeps the left pane's stored width between LeftPaneMinimumWidth and 4000 pixels.
 */
#include "mainwindow/leftpanewidth.h"

#include "core/engine/settingkeys.h"

namespace tf {

namespace {
constexpr int MaximumWidth = 4000;
} // namespace

int LeftPaneWidthValue() {
    bool ok = false;
    const int width = ReadKey(key::LeftPaneWidth).trimmed().toInt(&ok);
    // Text such as "abc", "90" or "5000" reads as the default of 210.
    if (!ok || width < LeftPaneMinimumWidth || width > MaximumWidth) return LeftPaneDefaultWidth;
    return width;
}

void SaveLeftPaneWidth(int width) {
    if (width < LeftPaneMinimumWidth || width > MaximumWidth) return;
    WriteKey(key::LeftPaneWidth, QString::number(width));
}

} // namespace tf
