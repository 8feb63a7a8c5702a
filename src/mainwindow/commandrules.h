// The enabling rules of the main window's menus, toolbars and Tag Manager, in one
// place. Nothing outside them switches a frame item; they follow
//  - the documents: a window opened, activated, deactivated or closed, the limit of open
//    documents reached (DocumentTable), and each window's content, selection, line and
//    focus (frmTemplate's signals);
//  - the menus: the opening rules run as a menu opens (PrepareMenu); when it closes the
//    items with shortcuts return to what the active document allows;
//  - the keyboard: before a key's shortcut is looked up, the items with shortcuts (Save,
//    Copy, Cut, Print, Find) are set from the active document's state at that moment,
//    so a key works whatever a menu showed earlier;
//  - availability: a command nobody performs (no handler registered) stays disabled,
//    with the tool tip "Not available yet", whatever the other rules say.
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;

namespace tf {

class MDITagforge;
class frmTemplate;

class CommandRules : public QObject {
    Q_OBJECT
  public:
    explicit CommandRules(MDITagforge* frame);

    // Availability of every item and button (registered handlers), or of one menu's items.
    void RefreshAvailability();
    void ApplyAvailability(QMenu* m);
    // The opening rules of a top-level menu (as it opens), then availability.
    void PrepareMenu(const QString& name);
    // A top-level menu closed: the items with shortcuts follow the document again.
    void MenuClosed();
    // The items with shortcuts, from the active document's state now.
    void ApplyKeyboardState();
    // Copy or cut put text on the clipboard (fromMenu: also the two Paste items).
    void ClipboardFilled(bool fromMenu);
    // A file is opened from the file manager while no document is open: the menus and
    // items that work without a document come back (Tools, Insert, Tags, Window; Options,
    // Quick, Print Setup, Close All).
    void ShowDocumentMenus();
    // Before a toolbar's hint: the Paste button follows the clipboard (standard bar);
    // Copy follows a disabled Cut (main bar).
    void BeforeToolbarHint(const QString& toolbar);

    // Marks an item or button whose command nobody performs (or clears the mark).
    static void MarkUnavailable(QAction* a, bool unavailable);
    static bool IsMarkedUnavailable(const QAction* a);
    static constexpr const char* UnavailableText = "Not available yet";

  private:
    void documentOpened(frmTemplate* w);
    void documentActivated(frmTemplate* w);
    void documentDeactivated();
    void documentClosed(int remaining);
    void cutCopyRule(frmTemplate* w);
    void contentRule(frmTemplate* w);
    void pasteRule(bool alsoMenuItem);
    void noDocumentState();
    void setTagManagerEnabled(bool on);
    void prepareFileMenu(frmTemplate* doc);
    // The document in the frame's current child window (null for another kind of window).
    frmTemplate* currentDocument() const;

    MDITagforge* m_frame;
};

} // namespace tf
