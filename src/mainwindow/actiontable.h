// The one table of the main window's commands: every menu, menu item, separator and
// toolbar button with its caption, keys, tool tip, hint and icon. The frame builds its
// menu bar, the two pop-up menus and the three toolbars from it.
#pragma once

#include <QString>
#include <QVector>

namespace tf {

struct ActionDef {
    enum Kind { Menu, Item, Separator, Button };
    enum Flag {
        Checkable = 0x1,
        Checked = 0x2,
        Hidden = 0x4,
        Disabled = 0x8,
    };
    Kind kind = Item;
    QString name;     // object name of a menu or item; key of a button
    QString parent;   // menu name (empty: the menu bar; "#": a hidden pop-up menu) or toolbar
    QString caption;  // with "&" access keys; a button's text
    QString shortcut; // the key that runs the item
    QString keyText;  // display-only key text, shown after a tab in the caption
    QString command;  // the command run (empty: the item's own name)
    QString toolTip;
    QString hint;         // status-bar hint (an enabled button)
    QString hintDisabled; // status-bar hint of a disabled button (empty: none)
    QString icon;         // icon id (see ToolbarIcon)
    int flags = 0;

    QString commandName() const { return command.isEmpty() ? name : command; }
    // The caption with the display key text after a tab.
    QString fullCaption() const { return keyText.isEmpty() ? caption : caption + '\t' + keyText; }
};

// Every entry in display order: a menu comes before its items, a toolbar's buttons stand
// in their default order.
const QVector<ActionDef>& ActionTable();
// The entry of a menu, item, named separator or button (buttons by "toolbar/key");
// null when the table does not define the name.
const ActionDef* FindActionDef(const QString& name);
// True when some menu item or toolbar button runs the command of this name (a menu
// item's name, or a button key that names a command of its own).
bool IsCommandName(const QString& name);
// Stops the program, naming the command, when a handler is registered under a name
// that no menu item or toolbar button runs (a programming error). The frame checks once
// when it starts.
void CheckRegisteredCommands(const QStringList& registered);
// The toolbars, top to bottom.
QStringList ToolbarNames();
// Default button keys of a toolbar ("|" for a separator).
QStringList DefaultToolbarKeys(const QString& toolbar);

} // namespace tf
