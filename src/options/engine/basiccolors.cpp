/*
 * Lists the sixteen named basic colours and finds a colour number among them.
 */
#include "options/engine/basiccolors.h"

namespace tf {
namespace {
// Red goes in the low byte, then green, then blue, giving 0x00BBGGRR; e.g. rgb(128, 0, 0) is
// 0x000080.
constexpr quint32 rgb(quint32 r, quint32 g, quint32 b) {
    return r | (g << 8) | (b << 16);
}
} // namespace

QList<BasicColor> BasicColors() {
    return {
        {"Black", rgb(0, 0, 0)},      {"Maroon", rgb(128, 0, 0)},    {"Green", rgb(0, 128, 0)},
        {"Olive", rgb(128, 128, 0)},  {"Navy", rgb(0, 0, 128)},      {"Purple", rgb(128, 0, 128)},
        {"Teal", rgb(0, 128, 128)},   {"Gray", rgb(128, 128, 128)},  {"Silver", rgb(192, 192, 192)},
        {"Red", rgb(255, 0, 0)},      {"Lime", rgb(0, 255, 0)},      {"Yellow", rgb(255, 255, 0)},
        {"Blue", rgb(0, 0, 255)},     {"Fuchsia", rgb(255, 0, 255)}, {"Aqua", rgb(0, 255, 255)},
        {"White", rgb(255, 255, 255)}};
}

int BasicColorIndex(quint32 color) {
    const QList<BasicColor> colors = BasicColors();
    for (int i = 0; i < colors.size(); ++i)
        if (colors[i].color == (color & 0xFFFFFF)) return i;
    return -1;
}

} // namespace tf
