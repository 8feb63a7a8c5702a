// The names of the main window's menus, menu items, toolbars and toolbar buttons.
// Every command is named here once; the action table (actiontable.cpp) defines each
// name, and a test resolves every name the program uses against it.
//
// A module that performs a command registers its handler under the command's name:
//     CommandRegistrar reg(cmd::mnuTableItem, [] { ShowTableTool(); });
// A toolbar button whose command has no menu item runs the command named by the
// button's key (btn::Copy, btn::View, btn::HTMLHelp, btn::QuickColor, btn::Comment).
#pragma once

namespace tf {

// Menus and menu items (and the two named separators).
namespace cmd {
// File
inline constexpr const char* mnuFile = "mnuFile";
// File submenu holding Blank Document (Ctrl+N) and Default Template (Shift+F1).
inline constexpr const char* mnuNew = "mnuNew";
inline constexpr const char* mnuNewBlankItem = "mnuNewBlankItem";
inline constexpr const char* mnuDefaultTemplateItem = "mnuDefaultTemplateItem";
inline constexpr const char* mnuOpen = "mnuOpen";
inline constexpr const char* mnuOpenInEditorItem = "mnuOpenInEditorItem";
inline constexpr const char* mnuOpenInBrowserItem = "mnuOpenInBrowserItem";
inline constexpr const char* mnuTemplatesItem = "mnuTemplatesItem";
// Named separator before the five recent-file items; the separator and the items all start hidden.
inline constexpr const char* sepRecentFile = "sepRecentFile";
inline constexpr const char* mnuCloseItem = "mnuCloseItem";
inline constexpr const char* mnuCloseAllItem = "mnuCloseAllItem";
inline constexpr const char* mnuSaveItem = "mnuSaveItem";
inline constexpr const char* mnuSaveAsItem = "mnuSaveAsItem";
// Starts hidden and disabled in the action table.
inline constexpr const char* mnuSaveAllItem = "mnuSaveAllItem";
inline constexpr const char* mnuPrintItem = "mnuPrintItem";
inline constexpr const char* mnuPrintSetupItem = "mnuPrintSetupItem";
inline constexpr const char* mnuPrintPreviewItem = "mnuPrintPreviewItem";
inline constexpr const char* mnuPropItem = "mnuPropItem";
// Submenu whose items are the submnuAppItem names, captioned "App &1" to "App &5".
inline constexpr const char* mnuLaunchApp = "mnuLaunchApp";
inline constexpr const char* mnuExitItem = "mnuExitItem";
// Exactly five names; the action table loops over indices 0 to 4, and index i is captioned with i
// + 1, so the array size and the loop must agree.
inline constexpr const char* mnuRecentFile[5] = {
    "mnuRecentFile0", "mnuRecentFile1", "mnuRecentFile2", "mnuRecentFile3", "mnuRecentFile4"};
// Five names, also read by a 0 to 4 loop in the action table.
inline constexpr const char* submnuAppItem[5] = {
    "submnuAppItem0", "submnuAppItem1", "submnuAppItem2", "submnuAppItem3", "submnuAppItem4"};

// Edit
inline constexpr const char* mnuEdit = "mnuEdit";
// The Edit menu's Undo; the context menu's Undo is mnuUndoItem and runs this command.
inline constexpr const char* mnuUndo2Item = "mnuUndo2Item";
// Bound to Ctrl+C. The context menu's Copy runs this command, but the Copy button runs "Copy"
// instead.
inline constexpr const char* mnuCopyItem = "mnuCopyItem";
inline constexpr const char* mnuCutItem = "mnuCutItem";
inline constexpr const char* mnuDeleteItem = "mnuDeleteItem";
// Ctrl+V is only display text on this item; the Paste button and the context menu's Paste run this
// command.
inline constexpr const char* mnuPasteItem = "mnuPasteItem";
inline constexpr const char* mnuSelectAllItem = "mnuSelectAllItem";
inline constexpr const char* mnuFindItem = "mnuFindItem";
inline constexpr const char* mnuMatchingTagItem = "mnuMatchingTagItem";
inline constexpr const char* mnuSelectMatchingTagItem = "mnuSelectMatchingTagItem";

// View
inline constexpr const char* mnuView = "mnuView";
// Despite the suffix, this is a submenu holding the internal (F3) and external (F4) browser items.
inline constexpr const char* mnuWebPageItem = "mnuWebPageItem";
inline constexpr const char* mnuInternalBrowserItem = "mnuInternalBrowserItem";
inline constexpr const char* mnuExternalBrowserItem = "mnuExternalBrowserItem";
inline constexpr const char* mnuFileListBoxItem = "mnuFileListBoxItem";
inline constexpr const char* mnuStatusBarItem = "mnuStatusBarItem";
inline constexpr const char* mnuToolbars = "mnuToolbars";
// Captioned "&Main" under Toolbars, bound to Ctrl+Shift+F3, and starts checked.
inline constexpr const char* mnuSecondaryToolbarItem = "mnuSecondaryToolbarItem";
inline constexpr const char* mnuStandardToolbarItem = "mnuStandardToolbarItem";
inline constexpr const char* mnuTagToolbarItem = "mnuTagToolbarItem";
inline constexpr const char* mnuFullScreenItem = "mnuFullScreenItem";
// Checkable; Ctrl+Shift+F6 is only display text.
inline constexpr const char* mnuProblemsItem = "mnuProblemsItem";
inline constexpr const char* mnuLivePreviewItem = "mnuLivePreviewItem";

// Tags
inline constexpr const char* mnuTags = "mnuTags";
inline constexpr const char* mnuColorTags = "mnuColorTags";
inline constexpr const char* mnuUpperCaseItem = "mnuUpperCaseItem";
inline constexpr const char* mnuLowerCaseItem = "mnuLowerCaseItem";
// Captioned "&Turn Off All Tag Coloring".
inline constexpr const char* mnuTagColoringOnItem = "mnuTagColoringOnItem";
inline constexpr const char* mnuBreakItem = "mnuBreakItem";
inline constexpr const char* mnuParagraphItem = "mnuParagraphItem";
inline constexpr const char* mnuCenterItem = "mnuCenterItem";
inline constexpr const char* mnuBoldItem = "mnuBoldItem";
inline constexpr const char* mnuItalicsItem = "mnuItalicsItem";
inline constexpr const char* mnuUnderlineItem = "mnuUnderlineItem";
inline constexpr const char* mnuHeaders = "mnuHeaders";
inline constexpr const char* mnuHeader1Item = "mnuHeader1Item";
inline constexpr const char* mnuHeader2Item = "mnuHeader2Item";
inline constexpr const char* mnuHeader3Item = "mnuHeader3Item";
// Headers 4 to 6 are named "Head", not "Header"; the action table lists all six in order for both
// the menu items and the buttons.
inline constexpr const char* mnuHead4Item = "mnuHead4Item";
inline constexpr const char* mnuHead5Item = "mnuHead5Item";
inline constexpr const char* mnuHead6Item = "mnuHead6Item";
inline constexpr const char* mnuQuick = "mnuQuick";
inline constexpr const char* submnuQuickWebLinkItem = "submnuQuickWebLinkItem";
inline constexpr const char* submnuQuickEmailLinkItem = "submnuQuickEmailLinkItem";
inline constexpr const char* submnuQuickImageItem = "submnuQuickImageItem";
// Captioned "L&ist..." with F8.
inline constexpr const char* submnuQuickList = "submnuQuickList";
// Captioned "&Table..." with F9; the tag toolbar's quick-table button runs this command.
inline constexpr const char* submnuQuickListItem = "submnuQuickListItem";

// Tools
inline constexpr const char* mnuTools = "mnuTools";
inline constexpr const char* mnuFontItem = "mnuFontItem";
inline constexpr const char* mnuFormItem = "mnuFormItem";
inline constexpr const char* mnuFramesItem = "mnuFramesItem";
inline constexpr const char* mnuImageItem = "mnuImageItem";
inline constexpr const char* mnuLinkItem = "mnuLinkItem";
inline constexpr const char* mnuListItem = "mnuListItem";
inline constexpr const char* mnuMultimediaItem = "mnuMultimediaItem";
inline constexpr const char* mnuTableItem = "mnuTableItem";
inline constexpr const char* mnuLinkGeneratorItem = "mnuLinkGeneratorItem";
inline constexpr const char* mnuFormatPageItem = "mnuFormatPageItem";
inline constexpr const char* mnuOptionsItem = "mnuOptionsItem";
inline constexpr const char* mnuCheckPageItem = "mnuCheckPageItem";

// Insert
inline constexpr const char* mnuInsert = "mnuInsert";
inline constexpr const char* mnuFileItem = "mnuFileItem";
inline constexpr const char* mnuSpecialCharItem = "mnuSpecialCharItem";
inline constexpr const char* mnuTimeDateItem = "mnuTimeDateItem";
// Starts hidden.
inline constexpr const char* mnuTagsItem = "mnuTagsItem";

// Window (the open windows are listed after sepWindowList)
inline constexpr const char* mnuWindow = "mnuWindow";
inline constexpr const char* mnuCascadeItem = "mnuCascadeItem";
inline constexpr const char* mnuTileHorizontalItem = "mnuTileHorizontalItem";
inline constexpr const char* mnuTileVerticalItem = "mnuTileVerticalItem";
inline constexpr const char* mnuArrangeIconsItem = "mnuArrangeIconsItem";
inline constexpr const char* mnuMinimizeAllItem = "mnuMinimizeAllItem";
inline constexpr const char* mnuMaximizeAllItem = "mnuMaximizeAllItem";
// Hidden separator; the open windows are listed after it.
inline constexpr const char* sepWindowList = "sepWindowList";

// Help
inline constexpr const char* mnuHelp = "mnuHelp";
inline constexpr const char* mnuAboutItem = "mnuAboutItem";
inline constexpr const char* mnuContentsItem = "mnuContentsItem";
inline constexpr const char* mnuContextSensitiveItem = "mnuContextSensitiveItem";
inline constexpr const char* mnuHTMLHelpItem = "mnuHTMLHelpItem";
// A submenu of Help holding the three online items.
inline constexpr const char* mnuOnlineItem = "mnuOnlineItem";
inline constexpr const char* mnuXKRHome = "mnuXKRHome";
inline constexpr const char* mnuContactItem = "mnuContactItem";
inline constexpr const char* mnuHTMLTutorialItem = "mnuHTMLTutorialItem";

// The editor's context menu
inline constexpr const char* mnuInvisibleText = "mnuInvisibleText";
// Runs the internal-browser command.
inline constexpr const char* mnuViewPage2Item = "mnuViewPage2Item";
inline constexpr const char* mnuNew2Item = "mnuNew2Item";
inline constexpr const char* mnuOpen2Item = "mnuOpen2Item";
inline constexpr const char* mnuSave2Item = "mnuSave2Item";
inline constexpr const char* mnuCut2Item = "mnuCut2Item";
inline constexpr const char* mnuCopy2Item = "mnuCopy2Item";
inline constexpr const char* mnuPaste2Item = "mnuPaste2Item";
// Has no command of its own to redirect to, so a handler must be registered under this very name.
inline constexpr const char* mnuSelectAll2Item = "mnuSelectAll2Item";
// The context menu's Undo; it runs mnuUndo2Item's command.
inline constexpr const char* mnuUndoItem = "mnuUndoItem";
inline constexpr const char* mnuFormatPage2Item = "mnuFormatPage2Item";
// Tools submenu inside the context menu; each of its items runs the matching Tools menu command.
inline constexpr const char* mnuRightClickTools = "mnuRightClickTools";
inline constexpr const char* submnuFontItem = "submnuFontItem";
inline constexpr const char* submnuFormItem = "submnuFormItem";
inline constexpr const char* submnuFramesItem = "submnuFramesItem";
inline constexpr const char* submnuImageItem = "submnuImageItem";
inline constexpr const char* submnuLinkItem = "submnuLinkItem";
inline constexpr const char* submnuListItem = "submnuListItem";
inline constexpr const char* submnuMultimediaItem = "submnuMultimediaItem";
inline constexpr const char* submnuTableItem = "submnuTableItem";

// The toolbar pop-up menu
inline constexpr const char* mnuInvisibleBar = "mnuInvisibleBar";
// Item of the toolbar pop-up, whose captions are set for the toolbar it opens on.
inline constexpr const char* mnuHideItem = "mnuHideItem";
inline constexpr const char* mnuChangeItem = "mnuChangeItem";
inline constexpr const char* mnuHelpToolbarItem = "mnuHelpToolbarItem";

} // namespace cmd

// The toolbars, top to bottom (picSlim is the thin strip between the main and tag bars).
namespace bar {
// Toolbar names are also the parents of buttons in the action table and the prefix of their lookup
// keys, e.g. "ToolbarStandard/New".
inline constexpr const char* ToolbarStandard = "ToolbarStandard";
inline constexpr const char* ToolbarMain = "ToolbarMain";
// Not a toolbar of the action table: ToolbarNames leaves it out and no button names it as parent.
inline constexpr const char* picSlim = "picSlim";
inline constexpr const char* ToolbarTags = "ToolbarTags";
} // namespace bar

// Toolbar button keys. "Table" stands on the main toolbar (the table tool) and on the
// tag toolbar (the quick table).
namespace btn {
inline constexpr const char* New = "New";
inline constexpr const char* Open = "Open";
inline constexpr const char* Save = "Save";
inline constexpr const char* Print = "Print";
// Runs the command named by this key, not mnuCutItem's.
inline constexpr const char* Cut = "Cut";
// Also a command name of its own, like Cut.
inline constexpr const char* Copy = "Copy";
inline constexpr const char* Paste = "Paste";
inline constexpr const char* Find = "Find";
inline constexpr const char* View = "View";
inline constexpr const char* Link = "Link";
inline constexpr const char* Image = "Image";
// On two toolbars, looked up as "ToolbarMain/Table" and "ToolbarTags/Table".
inline constexpr const char* Table = "Table";
inline constexpr const char* Form = "Form";
inline constexpr const char* Frames = "Frames";
inline constexpr const char* Font = "Font";
inline constexpr const char* List = "List";
inline constexpr const char* Media = "Media";
// Contains a space; it is both the button key and its command name, looked up as "ToolbarMain/HTML
// Help".
inline constexpr const char* HTMLHelp = "HTML Help";
// Runs the command named by its own key.
inline constexpr const char* QuickColor = "QuickColor";
inline constexpr const char* Bold = "Bold";
inline constexpr const char* Italics = "Italics";
inline constexpr const char* Underline = "Underline";
inline constexpr const char* Center = "Center";
inline constexpr const char* Br = "Br";
inline constexpr const char* Par = "Par";
// H1 to H6 buttons run the header menu items' commands.
inline constexpr const char* H1 = "H1";
inline constexpr const char* H2 = "H2";
inline constexpr const char* H3 = "H3";
inline constexpr const char* H4 = "H4";
inline constexpr const char* H5 = "H5";
inline constexpr const char* H6 = "H6";
// Runs the command named by its own key.
inline constexpr const char* Comment = "Comment";
// Runs the Quick web link command (F5).
inline constexpr const char* WWW = "WWW";
} // namespace btn

} // namespace tf
