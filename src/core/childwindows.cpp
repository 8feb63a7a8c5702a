/*
 * Forwards the frame's child-window operations to the one host registered with SetChildWindowHost.
 * The pointer is not owned. With no host each call does nothing and FullScreenEditOn answers
 * false.
 */
#include "core/childwindows.h"

namespace tf {
namespace {
ChildWindowHost* g_host = nullptr;
} // namespace

void SetChildWindowHost(ChildWindowHost* host) {
    g_host = host;
}

void AttachChildWindow(QMdiSubWindow* sub, const QList<QMenu*>& menus) {
    if (g_host) g_host->Attach(sub, menus);
}

bool FullScreenEditOn() {
    return g_host && g_host->FullScreenEditOn();
}

void ToggleFullScreenEdit() {
    if (g_host) g_host->ToggleFullScreenEdit();
}

void FitBackdrop() {
    if (g_host) g_host->FitBackdrop();
}

void ChildWindowClosed() {
    if (g_host) g_host->ChildWindowClosed();
}

} // namespace tf
