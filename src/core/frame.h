// The main window as the rest of the program sees it: a parent for dialogs, the
// status-bar panels, the document area, the editor's pop-up menu, the left pane and
// the recent-file list. The frame registers itself at start-up; before that (and in
// tests without a frame) Frame() answers null and callers go on without it.
//
// Only mainwindow/, startup/ and main.cpp know the frame's own class; everything else
// (editor, core, Tag Manager, tool dialogs) talks to it through this interface:
//     auto* dlg = new frmTable(DialogParent());     // parent of a dialog
//     ShowHint("Insert a table.");                  // status-bar hint
//     if (FrameInterface* f = Frame()) f->SetPanelText(4, "Line: 3");
// Menus and toolbar buttons are never switched from outside: the frame's enabling rules
// follow the documents' signals (mainwindow/commandrules.h).
#pragma once

#include <QRect>
#include <QString>

class QMdiArea;
class QPoint;
class QWidget;

namespace tf {

class FrameInterface {
  public:
    virtual ~FrameInterface() = default;

    // Parent of dialogs and message boxes.
    virtual QWidget* DialogParent() = 0;
    // Status-bar panels 1..4 (1 hints, 2 CAPS, 3 INS, 4 line).
    virtual void SetPanelText(int panel, const QString& text) = 0;
    virtual QString PanelText(int panel) const = 0;
    // The area that holds the document windows (and the internal browser).
    virtual QMdiArea* DocumentArea() = 0;
    // The editor's pop-up menu at a screen position.
    virtual void ShowEditorContextMenu(const QPoint& globalPos) = 0;
    // Lays out the left pane after the frame's height or bars changed.
    virtual void LayOutLeftPane() = 0;
    // A document file was opened or written: it heads the recent-file list.
    virtual void AddRecentFile(const QString& path) = 0;
    // Screen rectangle of a shown toolbar button (bar::..., btn::... of
    // core/commandnames.h); empty when the button is not on screen.
    virtual QRect ToolbarButtonRect(const char* toolbar, const char* key) const = 0;
    // Ticks or clears a check item of the frame's menus (cmd::... of core/commandnames.h).
    virtual void SetItemChecked(const char* item, bool checked) = 0;
};

// The frame of this run; null before it exists and after it is gone.
FrameInterface* Frame();
void SetFrame(FrameInterface* frame);

// The parent for a dialog: the frame's window, or null without a frame.
QWidget* DialogParent();

// Shows text in the hint panel of the status bar (nothing without a frame).
void ShowHint(const QString& text);

} // namespace tf
