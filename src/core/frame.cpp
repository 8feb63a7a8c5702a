/*
 * Holds the registered frame as a plain pointer that it does not own, so SetFrame(nullptr) is the
 * way to clear it.
 */
#include "core/frame.h"

namespace tf {
namespace {
FrameInterface* g_frame = nullptr;
} // namespace

FrameInterface* Frame() {
    return g_frame;
}

void SetFrame(FrameInterface* frame) {
    g_frame = frame;
}

QWidget* DialogParent() {
    return g_frame ? g_frame->DialogParent() : nullptr;
}

// Panel 1 is the status bar's hint panel.
void ShowHint(const QString& text) {
    if (g_frame) g_frame->SetPanelText(1, text);
}

} // namespace tf
