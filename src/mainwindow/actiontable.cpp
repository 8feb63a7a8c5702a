/*
 * Builds the single static table of menus, menu items, separators and toolbar buttons in display
 * order. The table is built once on first use, and name lookups and command checks are built from
 * it. Small builders (M, I, S, B) fill an ActionDef of one kind, leaving the fields they do not
 * take empty or zero. FindActionDef indexes buttons by "toolbar/key" and everything else by bare
 * name. IsCommandName collects every name a handler may be registered under, and
 * CheckRegisteredCommands stops the program on any other name. DefaultToolbarKeys reads a
 * toolbar's default layout back out of the same table.
 */
#include "mainwindow/actiontable.h"

#include "core/commandnames.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace tf {
namespace {

// A menu entry: no shortcut, key text or command, so commandName() is just the menu's name, which
// IsCommandName never collects.
ActionDef M(const char* name, const char* parent, const char* caption, int flags = 0) {
    ActionDef d;
    d.kind = ActionDef::Menu;
    d.name = name;
    d.parent = parent;
    d.caption = caption;
    d.flags = flags;
    return d;
}

// A menu item; an empty command makes the item run the command of its own name, and keyText is
// only shown in the caption, never bound as a key.
ActionDef I(const char* name, const char* parent, const char* caption, const char* shortcut = "",
            const char* keyText = "", const char* command = "", int flags = 0) {
    ActionDef d;
    d.kind = ActionDef::Item;
    d.name = name;
    d.parent = parent;
    d.caption = caption;
    d.shortcut = shortcut;
    d.keyText = keyText;
    d.command = command;
    d.flags = flags;
    return d;
}

// A separator, unnamed by default; S takes no flags, so a hidden separator gets its flags set on
// t.last() right after it is appended.
ActionDef S(const char* parent, const char* name = "") {
    ActionDef d;
    d.kind = ActionDef::Separator;
    d.name = name;
    d.parent = parent;
    return d;
}

// A toolbar button: its key serves as name and caption, the toolbar is its parent, and it has no
// shortcut; hintDisabled stays empty unless given.
ActionDef B(const char* toolbar, const char* key, const char* command, const char* toolTip,
            const char* hint, const char* icon, const char* hintDisabled = "") {
    ActionDef d;
    d.kind = ActionDef::Button;
    d.name = key;
    d.parent = toolbar;
    d.caption = key;
    d.command = command;
    d.toolTip = toolTip;
    d.hint = hint;
    d.hintDisabled = hintDisabled;
    d.icon = icon;
    return d;
}

// Checkable | Checked (0x1 | 0x2 = 0x3): an item that can be toggled and starts ticked.
constexpr int Chk = ActionDef::Checkable | ActionDef::Checked;

// Order matters: each menu is appended before its items, and buttons and separators stand in their
// default toolbar order, which DefaultToolbarKeys reads back.
QVector<ActionDef> buildTable() {
    QVector<ActionDef> t;
    // File
    t << M(cmd::mnuFile, "", "&File");
    t << M(cmd::mnuNew, cmd::mnuFile, "&New");
    t << I(cmd::mnuNewBlankItem, cmd::mnuNew, "&Blank Document", "Ctrl+N");
    t << I(cmd::mnuDefaultTemplateItem, cmd::mnuNew, "&Default Template", "Shift+F1");
    t << M(cmd::mnuOpen, cmd::mnuFile, "&Open");
    t << I(cmd::mnuOpenInEditorItem, cmd::mnuOpen, "File In &Editor", "Ctrl+O");
    t << I(cmd::mnuOpenInBrowserItem, cmd::mnuOpen, "File In &Browser");
    t << I(cmd::mnuTemplatesItem, cmd::mnuOpen, "&Samples/Templates...");
    t << S(cmd::mnuFile, cmd::sepRecentFile);
    // Only the separator just appended gets Hidden here; the recent-file items below get Hidden
    // through I's flags argument.
    t.last().flags = ActionDef::Hidden; // the separator and the five items start hidden
    for (int i = 0; i < 5; ++i) {
        // The name is set from the array after construction; the caption carries only the numbered
        // access key, e.g. i = 2 gives "&3.  ".
        ActionDef d = I("", cmd::mnuFile, "", "", "", "", ActionDef::Hidden);
        d.name = cmd::mnuRecentFile[i];
        d.caption = QString("&%1.  ").arg(i + 1);
        t << d;
    }
    t << I(cmd::mnuCloseItem, cmd::mnuFile, "&Close");
    // Close All starts disabled and Save All starts hidden and disabled, so their initial state
    // comes from these flags.
    t << I(cmd::mnuCloseAllItem, cmd::mnuFile, "Close A&ll", "", "", "", ActionDef::Disabled);
    t << I(cmd::mnuSaveItem, cmd::mnuFile, "&Save", "Ctrl+S");
    t << I(cmd::mnuSaveAsItem, cmd::mnuFile, "Save &As...");
    t << I(cmd::mnuSaveAllItem, cmd::mnuFile, "Sa&ve All", "", "", "",
           ActionDef::Hidden | ActionDef::Disabled);
    t << S(cmd::mnuFile);
    t << I(cmd::mnuPrintItem, cmd::mnuFile, "&Print...", "Ctrl+P");
    t << I(cmd::mnuPrintSetupItem, cmd::mnuFile, "Print Setup...");
    t << I(cmd::mnuPrintPreviewItem, cmd::mnuFile, "Print Pre&view...");
    t << S(cmd::mnuFile);
    t << I(cmd::mnuPropItem, cmd::mnuFile, "Propert&ies");
    t << S(cmd::mnuFile);
    t << M(cmd::mnuLaunchApp, cmd::mnuFile, "Launc&h App.");
    for (int i = 0; i < 5; ++i) {
        // Launch-app items have no key; index i gets the caption "App &<i+1>", e.g. i = 0 gives
        // "App &1".
        ActionDef d = I("", cmd::mnuLaunchApp, "");
        d.name = cmd::submnuAppItem[i];
        d.caption = QString("App &%1").arg(i + 1);
        t << d;
    }
    t << S(cmd::mnuFile);
    // Alt+F4 is key text only: the item binds no shortcut and just shows the key after a tab.
    t << I(cmd::mnuExitItem, cmd::mnuFile, "E&xit", "", "Alt+F4");

    // Edit
    t << M(cmd::mnuEdit, "", "&Edit");
    // Undo and Paste show their keys as display text only, so the item itself binds neither Ctrl+Z
    // nor Ctrl+V; the typing aids handle Ctrl+V in the editor.
    t << I(cmd::mnuUndo2Item, cmd::mnuEdit, "&Undo", "", "Ctrl+Z");
    t << S(cmd::mnuEdit);
    t << I(cmd::mnuCopyItem, cmd::mnuEdit, "&Copy", "Ctrl+C");
    t << I(cmd::mnuCutItem, cmd::mnuEdit, "C&ut", "Ctrl+X");
    t << I(cmd::mnuDeleteItem, cmd::mnuEdit, "&Delete");
    t << I(cmd::mnuPasteItem, cmd::mnuEdit, "&Paste", "", "Ctrl+V");
    t << I(cmd::mnuSelectAllItem, cmd::mnuEdit, "Select &All", "Ctrl+A");
    t << S(cmd::mnuEdit);
    // Find uses Ctrl+D because Ctrl+F is taken by the Font tool below.
    t << I(cmd::mnuFindItem, cmd::mnuEdit, "&Find/Replace", "Ctrl+D");
    t << S(cmd::mnuEdit);
    t << I(cmd::mnuMatchingTagItem, cmd::mnuEdit, "&Go to Matching Tag", "Ctrl+]");
    t << I(cmd::mnuSelectMatchingTagItem, cmd::mnuEdit, "Select to &Matching Tag", "Ctrl+Shift+]");

    // View
    t << M(cmd::mnuView, "", "&View");
    t << M(cmd::mnuWebPageItem, cmd::mnuView, "&Web Page");
    t << I(cmd::mnuInternalBrowserItem, cmd::mnuWebPageItem, "In &Internal Browser", "F3");
    t << I(cmd::mnuExternalBrowserItem, cmd::mnuWebPageItem, "In Default &External Browser", "F4");
    t << I(cmd::mnuLivePreviewItem, cmd::mnuView, "&Live Preview", "", "", "",
           ActionDef::Checkable);
    t << I(cmd::mnuFileListBoxItem, cmd::mnuView, "Tag/File Mana&ger", "Ctrl+Shift+F1", "", "",
           Chk);
    t << I(cmd::mnuStatusBarItem, cmd::mnuView, "Stat&us Bar", "Ctrl+Shift+F2", "", "", Chk);
    t << M(cmd::mnuToolbars, cmd::mnuView, "&Toolbars");
    t << I(cmd::mnuSecondaryToolbarItem, cmd::mnuToolbars, "&Main", "Ctrl+Shift+F3", "", "", Chk);
    t << I(cmd::mnuStandardToolbarItem, cmd::mnuToolbars, "Stan&dard", "Ctrl+Shift+F4", "", "",
           Chk);
    t << I(cmd::mnuTagToolbarItem, cmd::mnuToolbars, "Ta&g", "Ctrl+Shift+F5", "", "", Chk);
    t << I(cmd::mnuFullScreenItem, cmd::mnuView, "&Full Screen Edit", "Ctrl+F12", "", "",
           ActionDef::Checkable);
    // The problems of the last page check; its key also takes the keyboard to the list.
    t << I(cmd::mnuProblemsItem, cmd::mnuView, "&Problems", "", "Ctrl+Shift+F6", "",
           ActionDef::Checkable);

    // Tags
    t << M(cmd::mnuTags, "", "&Tags");
    t << I(cmd::mnuColorTags, cmd::mnuTags, "Colorize Tags &Now");
    t << I(cmd::mnuUpperCaseItem, cmd::mnuTags, "Upper&case Tags Now");
    t << I(cmd::mnuLowerCaseItem, cmd::mnuTags, "Lo&wercase Tags Now");
    t << I(cmd::mnuTagColoringOnItem, cmd::mnuTags, "&Turn Off All Tag Coloring");
    t << S(cmd::mnuTags);
    t << I(cmd::mnuBreakItem, cmd::mnuTags, "<&br>  (Line Break)");
    t << I(cmd::mnuParagraphItem, cmd::mnuTags, "<&p>  (Paragraph)");
    t << S(cmd::mnuTags);
    t << I(cmd::mnuCenterItem, cmd::mnuTags, "<cen&ter>");
    t << S(cmd::mnuTags);
    t << I(cmd::mnuBoldItem, cmd::mnuTags, "<b>  (B&old)", "Ctrl+B");
    t << I(cmd::mnuItalicsItem, cmd::mnuTags, "<i>  (Ita&lics)", "Ctrl+I");
    t << I(cmd::mnuUnderlineItem, cmd::mnuTags, "<&u>  (Underline)", "Ctrl+U");
    t << S(cmd::mnuTags);
    t << M(cmd::mnuHeaders, cmd::mnuTags, "&Headers");
    // Header item names in order 1..6; this array is reused for the header buttons' commands, so
    // its order must match n.
    const char* headers[] = {cmd::mnuHeader1Item, cmd::mnuHeader2Item, cmd::mnuHeader3Item,
                             cmd::mnuHead4Item,   cmd::mnuHead5Item,   cmd::mnuHead6Item};
    for (int n = 1; n <= 6; ++n) {
        ActionDef d = I(headers[n - 1], cmd::mnuHeaders, "");
        // For n = 3 the caption is "<h&3>  (Header 3)" and the shortcut is "Ctrl+F3"; "%1" appears
        // twice and both take n.
        d.caption = QString("<h&%1>  (Header %1)").arg(n);
        d.shortcut = QString("Ctrl+F%1").arg(n);
        t << d;
    }
    t << S(cmd::mnuTags);
    t << M(cmd::mnuQuick, cmd::mnuTags, "&Quick");
    t << I(cmd::submnuQuickWebLinkItem, cmd::mnuQuick, "&Web Link", "F5");
    t << I(cmd::submnuQuickEmailLinkItem, cmd::mnuQuick, "&E-mail Link", "F6");
    t << I(cmd::submnuQuickImageItem, cmd::mnuQuick, "&Image", "F7");
    t << I(cmd::submnuQuickList, cmd::mnuQuick, "L&ist...", "F8");
    // The "Table..." quick item is named submnuQuickListItem, while "List..." is submnuQuickList;
    // the tag bar's quick-table button runs this one.
    t << I(cmd::submnuQuickListItem, cmd::mnuQuick, "&Table...", "F9");

    // Tools
    t << M(cmd::mnuTools, "", "T&ools");
    t << I(cmd::mnuFontItem, cmd::mnuTools, "&Font...", "Ctrl+F");
    t << I(cmd::mnuFormItem, cmd::mnuTools, "F&orm...", "Ctrl+M");
    t << I(cmd::mnuFramesItem, cmd::mnuTools, "F&rames...", "Ctrl+R");
    t << I(cmd::mnuImageItem, cmd::mnuTools, "I&mage...", "Ctrl+G");
    t << I(cmd::mnuLinkItem, cmd::mnuTools, "Lin&k...", "Ctrl+K");
    t << I(cmd::mnuListItem, cmd::mnuTools, "Li&st...", "Ctrl+L");
    t << I(cmd::mnuMultimediaItem, cmd::mnuTools, "M&ultimedia...", "Ctrl+E");
    t << I(cmd::mnuTableItem, cmd::mnuTools, "T&able...", "Ctrl+T");
    t << S(cmd::mnuTools);
    t << I(cmd::mnuLinkGeneratorItem, cmd::mnuTools, "Link Generator Wi&zard...");
    t << I(cmd::mnuFormatPageItem, cmd::mnuTools, "Format Pa&ge");
    t << I(cmd::mnuCheckPageItem, cmd::mnuTools, "&Check Page", "Ctrl+Shift+C");
    t << S(cmd::mnuTools);
    t << I(cmd::mnuOptionsItem, cmd::mnuTools, "Opt&ions...");

    // Insert
    t << M(cmd::mnuInsert, "", "&Insert");
    t << I(cmd::mnuFileItem, cmd::mnuInsert, "&File...", "Shift+F2");
    t << I(cmd::mnuSpecialCharItem, cmd::mnuInsert, "&Special Characters...", "Shift+F3");
    t << I(cmd::mnuTimeDateItem, cmd::mnuInsert, "Date/&Time", "Shift+F4");
    // Hidden, with "F6 or F7" as display text only; those keys are bound as shortcuts to the Quick
    // e-mail link and image items.
    t << I(cmd::mnuTagsItem, cmd::mnuInsert, "T&ags...", "", "F6 or F7", "", ActionDef::Hidden);

    // Window
    t << M(cmd::mnuWindow, "", "&Window");
    t << I(cmd::mnuCascadeItem, cmd::mnuWindow, "&Cascade", "Shift+F5");
    t << I(cmd::mnuTileHorizontalItem, cmd::mnuWindow, "Tile &Horizontally", "Shift+F6");
    t << I(cmd::mnuTileVerticalItem, cmd::mnuWindow, "Tile &Vertically", "Shift+F7");
    t << I(cmd::mnuArrangeIconsItem, cmd::mnuWindow, "&Arrange Icons");
    t << S(cmd::mnuWindow);
    t << I(cmd::mnuMinimizeAllItem, cmd::mnuWindow, "Minimize A&ll");
    t << I(cmd::mnuMaximizeAllItem, cmd::mnuWindow, "Ma&ximize All");
    // The open windows are listed after this separator, shown while there are any.
    t << S(cmd::mnuWindow, cmd::sepWindowList);
    // Hidden from the start; the comment above says it is shown while any window is open.
    t.last().flags = ActionDef::Hidden;

    // Help
    t << M(cmd::mnuHelp, "", "&Help");
    t << I(cmd::mnuAboutItem, cmd::mnuHelp, "&About...");
    t << I(cmd::mnuContentsItem, cmd::mnuHelp, "&Contents...");
    t << I(cmd::mnuContextSensitiveItem, cmd::mnuHelp, "Context-sensitive help", "F1");
    t << I(cmd::mnuHTMLHelpItem, cmd::mnuHelp, "&HTML Help", "F2");
    t << M(cmd::mnuOnlineItem, cmd::mnuHelp, "&Online");
    t << I(cmd::mnuXKRHome, cmd::mnuOnlineItem, "XKR &Homepage");
    t << I(cmd::mnuContactItem, cmd::mnuOnlineItem, "&Contact XKR");
    t << I(cmd::mnuHTMLTutorialItem, cmd::mnuOnlineItem, "HTML &Tutorial");

    // The editor's context menu. Its keys are display text only.
    t << M(cmd::mnuInvisibleText, "#", "InvisibleText");
    t << I(cmd::mnuViewPage2Item, cmd::mnuInvisibleText, "&View Page in Browser", "", "",
           cmd::mnuInternalBrowserItem);
    t << S(cmd::mnuInvisibleText);
    t << I(cmd::mnuNew2Item, cmd::mnuInvisibleText, "&New", "", "", cmd::mnuNewBlankItem);
    t << I(cmd::mnuOpen2Item, cmd::mnuInvisibleText, "&Open", "", "", cmd::mnuOpenInEditorItem);
    t << I(cmd::mnuSave2Item, cmd::mnuInvisibleText, "&Save", "", "", cmd::mnuSaveItem);
    t << S(cmd::mnuInvisibleText);
    t << I(cmd::mnuCut2Item, cmd::mnuInvisibleText, "C&ut", "", "Ctrl+X", cmd::mnuCutItem);
    t << I(cmd::mnuCopy2Item, cmd::mnuInvisibleText, "&Copy", "", "Ctrl+C", cmd::mnuCopyItem);
    t << I(cmd::mnuPaste2Item, cmd::mnuInvisibleText, "&Paste", "", "Ctrl+V", cmd::mnuPasteItem);
    // Select All here has no command, so it runs the command of its own name, not
    // mnuSelectAllItem's.
    t << I(cmd::mnuSelectAll2Item, cmd::mnuInvisibleText, "Select &All", "", "Ctrl+A");
    t << I(cmd::mnuUndoItem, cmd::mnuInvisibleText, "&Undo", "", "Ctrl+Z", cmd::mnuUndo2Item);
    t << I(cmd::mnuFormatPage2Item, cmd::mnuInvisibleText, "Format Pa&ge", "", "",
           cmd::mnuFormatPageItem);
    t << S(cmd::mnuInvisibleText);
    t << M(cmd::mnuRightClickTools, cmd::mnuInvisibleText, "&Tools");
    t << I(cmd::submnuFontItem, cmd::mnuRightClickTools, "&Font", "", "Ctrl+F", cmd::mnuFontItem);
    t << I(cmd::submnuFormItem, cmd::mnuRightClickTools, "F&orm", "", "Ctrl+M", cmd::mnuFormItem);
    t << I(cmd::submnuFramesItem, cmd::mnuRightClickTools, "F&rames", "", "Ctrl+R",
           cmd::mnuFramesItem);
    t << I(cmd::submnuImageItem, cmd::mnuRightClickTools, "I&mage", "", "Ctrl+G",
           cmd::mnuImageItem);
    t << I(cmd::submnuLinkItem, cmd::mnuRightClickTools, "Lin&k", "", "Ctrl+K", cmd::mnuLinkItem);
    t << I(cmd::submnuListItem, cmd::mnuRightClickTools, "Li&st", "", "Ctrl+L", cmd::mnuListItem);
    t << I(cmd::submnuMultimediaItem, cmd::mnuRightClickTools, "M&ultimedia", "", "Ctrl+E",
           cmd::mnuMultimediaItem);
    t << I(cmd::submnuTableItem, cmd::mnuRightClickTools, "T&able", "", "Ctrl+T",
           cmd::mnuTableItem);

    // The toolbar pop-up menu; its captions are set for the toolbar it opens on.
    t << M(cmd::mnuInvisibleBar, "#", "InvisibleBar");
    t << I(cmd::mnuHideItem, cmd::mnuInvisibleBar, "&Hide this toolbar");
    t << I(cmd::mnuChangeItem, cmd::mnuInvisibleBar, "&Change this toolbar...");
    t << S(cmd::mnuInvisibleBar);
    t << I(cmd::mnuHelpToolbarItem, cmd::mnuInvisibleBar, "Hel&p");

    // Toolbars.
    const char* std = bar::ToolbarStandard;
    // Shared status-bar hint for the Cut and Copy buttons while they are disabled.
    const char* noSel = "Command not available because no text is selected.";
    t << B(std, btn::New, cmd::mnuNewBlankItem, "Create a new web document",
           "Create a new web document.", "new");
    t << B(std, btn::Open, cmd::mnuOpenInEditorItem, "Open an existing web document",
           "Open an existing web document.", "open");
    t << B(std, btn::Save, cmd::mnuSaveItem, "Save", "Save current web document to disk.", "save");
    t << S(std);
    t << B(std, btn::Print, cmd::mnuPrintItem, "Print", "Print the current document.", "print");
    t << S(std);
    // Cut and Copy buttons run the commands named by their own keys ("Cut", "Copy"), not the menu
    // items' commands, so they need handlers of their own.
    t << B(std, btn::Cut, btn::Cut, "Cut", "Cut selected text to the clipboard.", "cut", noSel);
    t << B(std, btn::Copy, btn::Copy, "Copy", "Copy selected text to the clipboard.", "copy",
           noSel);
    // The Paste button runs the same command as the Edit menu's Paste item.
    t << B(std, btn::Paste, cmd::mnuPasteItem, "Paste",
           "Paste text from the clipboard into the current web document.", "paste",
           "Command not available because there is no text on the clipboard.");
    t << S(std);
    t << B(std, btn::Find, cmd::mnuFindItem, "Find/Replace text",
           "Find or replace text in the current document.", "find",
           "Command currently unavailable.");

    const char* mn = bar::ToolbarMain;
    // View runs its own key as a command, like HTML Help, Quick color and Comment below.
    t << B(mn, btn::View, btn::View, "View web page in browser", "View page in browser.", "view");
    t << S(mn);
    t << B(mn, btn::Link, cmd::mnuLinkItem, "Link Tool", "Insert a hypertext link.", "link");
    t << B(mn, btn::Image, cmd::mnuImageItem, "Image Tool", "Insert an image.", "image");
    t << B(mn, btn::Table, cmd::mnuTableItem, "Table Tool", "Insert a table.", "table");
    t << B(mn, btn::Form, cmd::mnuFormItem, "Form Tool", "Insert a form.", "form");
    t << B(mn, btn::Frames, cmd::mnuFramesItem, "Frames Tool", "Insert frames.", "frames");
    t << B(mn, btn::Font, cmd::mnuFontItem, "Font Tool", "Insert a font style.", "font");
    t << B(mn, btn::List, cmd::mnuListItem, "List Tool", "Insert a list.", "list");
    t << B(mn, btn::Media, cmd::mnuMultimediaItem, "Multimedia Tool",
           "Insert sounds, videos, scripts, and more.", "media");
    t << S(mn);
    t << B(mn, btn::HTMLHelp, btn::HTMLHelp, "HTML Help", "Open HTML help.", "help");

    const char* tg = bar::ToolbarTags;
    t << B(tg, btn::QuickColor, btn::QuickColor, "Quick color",
           "Insert a color from the drop-down list.", "color");
    t << S(tg);
    t << B(tg, btn::Bold, cmd::mnuBoldItem, "Bold", "Boldface text.", "bold");
    t << B(tg, btn::Italics, cmd::mnuItalicsItem, "Italics", "Italicize text.", "italics");
    t << B(tg, btn::Underline, cmd::mnuUnderlineItem, "Underline", "Underline text.", "underline");
    t << B(tg, btn::Center, cmd::mnuCenterItem, "Center", "Center text on the web page.", "center");
    t << S(tg);
    t << B(tg, btn::Br, cmd::mnuBreakItem, "Line break", "Insert a line break.", "br");
    t << B(tg, btn::Par, cmd::mnuParagraphItem, "Paragraph", "Start a new paragraph.", "par");
    t << S(tg);
    const char* sizes[] = {"largest", "large", "normal", "small", "smaller", "smallest"};
    const char* headerKeys[] = {btn::H1, btn::H2, btn::H3, btn::H4, btn::H5, btn::H6};
    for (int n = 1; n <= 6; ++n) {
        // Header buttons are built empty and then filled per n. For n = 1 the tool tip is "Header
        // 1", the hint is "Insert a header.  Size: largest." and the icon is "h1"; the command is
        // the matching header menu item.
        ActionDef d = B(tg, headerKeys[n - 1], headers[n - 1], "", "", "");
        d.toolTip = QString("Header %1").arg(n);
        d.hint = QString("Insert a header.  Size: %1.").arg(sizes[n - 1]);
        d.icon = QString("h%1").arg(n);
        t << d;
    }
    t << S(tg);
    t << B(tg, btn::Comment, btn::Comment, "Comment", "Insert a comment.", "comment");
    t << B(tg, btn::WWW, cmd::submnuQuickWebLinkItem, "Quick web link", "Quick web link (F5).",
           "www");
    // A second button keyed "Table", on the tag toolbar; FindActionDef tells it from the main
    // toolbar's by the "toolbar/key" prefix.
    t << B(tg, btn::Table, cmd::submnuQuickListItem, "Quick table", "Quick table (F9).", "qtable");
    return t;
}

} // namespace

const QVector<ActionDef>& ActionTable() {
    // A function-local static, built on the first call and never changed afterwards, so the
    // pointers that FindActionDef hands out into it stay valid.
    static const QVector<ActionDef> table = buildTable();
    return table;
}

const ActionDef* FindActionDef(const QString& name) {
    // Built once on first lookup. Buttons are keyed "toolbar/key" because a key such as "Table"
    // stands on two toolbars, and unnamed separators are skipped. A repeated name would be
    // replaced by the later entry.
    static const QHash<QString, const ActionDef*> index = [] {
        QHash<QString, const ActionDef*> h;
        for (const ActionDef& d : ActionTable()) {
            if (d.name.isEmpty()) continue;
            if (d.kind == ActionDef::Button)
                h.insert(d.parent + '/' + d.name, &d);
            else
                h.insert(d.name, &d);
        }
        return h;
    }();
    // value() yields a null pointer for a name the index lacks.
    return index.value(name);
}

bool IsCommandName(const QString& name) {
    // Holds the command every item and button runs, plus each item's own name. Context-menu items
    // that redirect (e.g. mnuCut2Item to mnuCutItem) therefore count under both names, while menus
    // and separators never count.
    static const QSet<QString> commands = [] {
        QSet<QString> c;
        for (const ActionDef& d : ActionTable())
            if (d.kind == ActionDef::Item || d.kind == ActionDef::Button) c.insert(d.commandName());
        for (const ActionDef& d : ActionTable())
            if (d.kind == ActionDef::Item) c.insert(d.name);
        return c;
    }();
    return commands.contains(name);
}

void CheckRegisteredCommands(const QStringList& registered) {
    // qFatal aborts at the first unknown name, so later names in the list are not checked.
    for (const QString& id : registered)
        if (!IsCommandName(id))
            qFatal("No menu item or toolbar button runs a command named \"%s\"", qPrintable(id));
}

QStringList ToolbarNames() {
    // The same top-to-bottom order as the bar constants.
    return {bar::ToolbarStandard, bar::ToolbarMain, bar::ToolbarTags};
}

// Only buttons and separators carry a toolbar as parent. For the standard toolbar this gives New,
// Open, Save, |, Print, |, Cut, Copy, Paste, |, Find.
QStringList DefaultToolbarKeys(const QString& toolbar) {
    QStringList keys;
    for (const ActionDef& d : ActionTable()) {
        if (d.parent != toolbar) continue;
        if (d.kind == ActionDef::Button)
            keys << d.name;
        else if (d.kind == ActionDef::Separator)
            keys << "|";
    }
    return keys;
}

} // namespace tf
