#include "mainwindow/actiontable.h"

#include <QHash>
#include <QStringList>

namespace tf {
namespace {

ActionDef M(const char* name, const char* parent, const char* caption, int flags = 0) {
    ActionDef d;
    d.kind = ActionDef::Menu;
    d.name = name;
    d.parent = parent;
    d.caption = caption;
    d.flags = flags;
    return d;
}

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

ActionDef S(const char* parent, const char* name = "") {
    ActionDef d;
    d.kind = ActionDef::Separator;
    d.name = name;
    d.parent = parent;
    return d;
}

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

constexpr int Chk = ActionDef::Checkable | ActionDef::Checked;

QVector<ActionDef> buildTable() {
    QVector<ActionDef> t;
    // File
    t << M("mnuFile", "", "&File");
    t << M("mnuNew", "mnuFile", "&New");
    t << I("mnuNewBlankItem", "mnuNew", "&Blank Document", "Ctrl+N");
    t << I("mnuDefaultTemplateItem", "mnuNew", "&Default Template", "Shift+F1");
    t << M("mnuOpen", "mnuFile", "&Open");
    t << I("mnuOpenInEditorItem", "mnuOpen", "File In &Editor", "Ctrl+O");
    t << I("mnuOpenInBrowserItem", "mnuOpen", "File In &Browser");
    t << I("mnuTemplatesItem", "mnuOpen", "&Samples/Templates...");
    t << S("mnuFile", "sepRecentFile");
    t.last().flags = ActionDef::Hidden; // the separator and the five items start hidden
    for (int i = 0; i < 5; ++i) {
        ActionDef d = I("", "mnuFile", "", "", "", "", ActionDef::Hidden);
        d.name = QString("mnuRecentFile%1").arg(i);
        d.caption = QString("&%1.  ").arg(i + 1);
        t << d;
    }
    t << I("mnuCloseItem", "mnuFile", "&Close");
    t << I("mnuCloseAllItem", "mnuFile", "Close A&ll", "", "", "", ActionDef::Disabled);
    t << I("mnuSaveItem", "mnuFile", "&Save", "Ctrl+S");
    t << I("mnuSaveAsItem", "mnuFile", "Save &As...");
    t << I("mnuSaveAllItem", "mnuFile", "Sa&ve All", "", "", "",
           ActionDef::Hidden | ActionDef::Disabled);
    t << S("mnuFile");
    t << I("mnuPrintItem", "mnuFile", "&Print...", "Ctrl+P");
    t << I("mnuPrintSetupItem", "mnuFile", "Print Setup...");
    t << S("mnuFile");
    t << I("mnuPropItem", "mnuFile", "Propert&ies");
    t << S("mnuFile");
    t << M("mnuLaunchApp", "mnuFile", "Launc&h App.");
    for (int i = 0; i < 5; ++i) {
        ActionDef d = I("", "mnuLaunchApp", "");
        d.name = QString("submnuAppItem%1").arg(i);
        d.caption = QString("App &%1").arg(i + 1);
        t << d;
    }
    t << S("mnuFile");
    t << I("mnuExitItem", "mnuFile", "E&xit", "", "Alt+F4");

    // Edit
    t << M("mnuEdit", "", "&Edit");
    t << I("mnuUndo2Item", "mnuEdit", "&Undo", "", "Ctrl+Z");
    t << S("mnuEdit");
    t << I("mnuCopyItem", "mnuEdit", "&Copy", "Ctrl+C");
    t << I("mnuCutItem", "mnuEdit", "C&ut", "Ctrl+X");
    t << I("mnuDeleteItem", "mnuEdit", "&Delete");
    t << I("mnuPasteItem", "mnuEdit", "&Paste", "", "Ctrl+V");
    t << I("mnuSelectAllItem", "mnuEdit", "Select &All", "Ctrl+A");
    t << S("mnuEdit");
    t << I("mnuFindItem", "mnuEdit", "&Find/Replace", "Ctrl+D");

    // View
    t << M("mnuView", "", "&View");
    t << M("mnuWebPageItem", "mnuView", "&Web Page");
    t << I("mnuInternalBrowserItem", "mnuWebPageItem", "In &Internal Browser", "F3");
    t << I("mnuExternalBrowserItem", "mnuWebPageItem", "In Default &External Browser", "F4");
    t << I("mnuFileListBoxItem", "mnuView", "Tag/File Mana&ger", "Ctrl+Shift+F1", "", "", Chk);
    t << I("mnuStatusBarItem", "mnuView", "Stat&us Bar", "Ctrl+Shift+F2", "", "", Chk);
    t << M("mnuToolbars", "mnuView", "&Toolbars");
    t << I("mnuSecondaryToolbarItem", "mnuToolbars", "&Main", "Ctrl+Shift+F3", "", "", Chk);
    t << I("mnuStandardToolbarItem", "mnuToolbars", "Stan&dard", "Ctrl+Shift+F4", "", "", Chk);
    t << I("mnuTagToolbarItem", "mnuToolbars", "Ta&g", "Ctrl+Shift+F5", "", "", Chk);
    t << I("mnuFullScreenItem", "mnuView", "&Full Screen Edit", "Ctrl+F12", "", "",
           ActionDef::Checkable);

    // Tags
    t << M("mnuTags", "", "&Tags");
    t << I("mnuColorTags", "mnuTags", "Colorize Tags &Now");
    t << I("mnuUpperCaseItem", "mnuTags", "Upper&case Tags Now");
    t << I("mnuLowerCaseItem", "mnuTags", "Lo&wercase Tags Now");
    t << I("mnuTagColoringOnItem", "mnuTags", "&Turn Off All Tag Coloring");
    t << S("mnuTags");
    t << I("mnuBreakItem", "mnuTags", "<&br>  (Line Break)");
    t << I("mnuParagraphItem", "mnuTags", "<&p>  (Paragraph)");
    t << S("mnuTags");
    t << I("mnuCenterItem", "mnuTags", "<cen&ter>");
    t << S("mnuTags");
    t << I("mnuBoldItem", "mnuTags", "<b>  (B&old)", "Ctrl+B");
    t << I("mnuItalicsItem", "mnuTags", "<i>  (Ita&lics)", "Ctrl+I");
    t << I("mnuUnderlineItem", "mnuTags", "<&u>  (Underline)", "Ctrl+U");
    t << S("mnuTags");
    t << M("mnuHeaders", "mnuTags", "&Headers");
    const char* headers[] = {"mnuHeader1Item", "mnuHeader2Item", "mnuHeader3Item",
                             "mnuHead4Item",   "mnuHead5Item",   "mnuHead6Item"};
    for (int n = 1; n <= 6; ++n) {
        ActionDef d = I(headers[n - 1], "mnuHeaders", "");
        d.caption = QString("<h&%1>  (Header %1)").arg(n);
        d.shortcut = QString("Ctrl+F%1").arg(n);
        t << d;
    }
    t << S("mnuTags");
    t << M("mnuQuick", "mnuTags", "&Quick");
    t << I("submnuQuickWebLinkItem", "mnuQuick", "&Web Link", "F5");
    t << I("submnuQuickEmailLinkItem", "mnuQuick", "&E-mail Link", "F6");
    t << I("submnuQuickImageItem", "mnuQuick", "&Image", "F7");
    t << I("submnuQuickList", "mnuQuick", "L&ist...", "F8");
    t << I("submnuQuickListItem", "mnuQuick", "&Table...", "F9");

    // Tools
    t << M("mnuTools", "", "T&ools");
    t << I("mnuFontItem", "mnuTools", "&Font...", "Ctrl+F");
    t << I("mnuFormItem", "mnuTools", "F&orm...", "Ctrl+M");
    t << I("mnuFramesItem", "mnuTools", "F&rames...", "Ctrl+R");
    t << I("mnuImageItem", "mnuTools", "I&mage...", "Ctrl+G");
    t << I("mnuLinkItem", "mnuTools", "Lin&k...", "Ctrl+K");
    t << I("mnuListItem", "mnuTools", "Li&st...", "Ctrl+L");
    t << I("mnuMultimediaItem", "mnuTools", "M&ultimedia...", "Ctrl+E");
    t << I("mnuTableItem", "mnuTools", "T&able...", "Ctrl+T");
    t << S("mnuTools");
    t << I("mnuLinkGeneratorItem", "mnuTools", "Link Generator Wi&zard...");
    t << S("mnuTools");
    t << I("mnuOptionsItem", "mnuTools", "Opt&ions...");

    // Insert
    t << M("mnuInsert", "", "&Insert");
    t << I("mnuFileItem", "mnuInsert", "&File...", "Shift+F2");
    t << I("mnuSpecialCharItem", "mnuInsert", "&Special Characters...", "Shift+F3");
    t << I("mnuTimeDateItem", "mnuInsert", "Date/&Time", "Shift+F4");
    t << I("mnuTagsItem", "mnuInsert", "T&ags...", "", "F6 or F7", "", ActionDef::Hidden);

    // Window
    t << M("mnuWindow", "", "&Window");
    t << I("mnuCascadeItem", "mnuWindow", "&Cascade", "Shift+F5");
    t << I("mnuTileHorizontalItem", "mnuWindow", "Tile &Horizontally", "Shift+F6");
    t << I("mnuTileVerticalItem", "mnuWindow", "Tile &Vertically", "Shift+F7");
    t << I("mnuArrangeIconsItem", "mnuWindow", "&Arrange Icons");
    t << S("mnuWindow");
    t << I("mnuMinimizeAllItem", "mnuWindow", "Minimize A&ll");
    ActionDef maxAll = I("mnuMaximizeAllItem", "mnuWindow", "Ma&ximize All");
    maxAll.flags = ActionDef::WindowList;
    t << maxAll;

    // Help
    t << M("mnuHelp", "", "&Help");
    t << I("mnuAboutItem", "mnuHelp", "&About...");
    t << I("mnuContentsItem", "mnuHelp", "&Contents...");
    t << I("mnuContextSensitiveItem", "mnuHelp", "Context-sensitive help", "F1");
    t << I("mnuHTMLHelpItem", "mnuHelp", "&HTML Help", "F2");
    t << M("mnuOnlineItem", "mnuHelp", "&Online");
    t << I("mnuXKRHome", "mnuOnlineItem", "XKR &Homepage");
    t << I("mnuContactItem", "mnuOnlineItem", "&Contact XKR");
    t << I("mnuHTMLTutorialItem", "mnuOnlineItem", "HTML &Tutorial");

    // The editor's context menu. Its keys are display text only.
    t << M("mnuInvisibleText", "#", "InvisibleText");
    t << I("mnuViewPage2Item", "mnuInvisibleText", "&View Page in Browser", "", "",
           "mnuInternalBrowserItem");
    t << S("mnuInvisibleText");
    t << I("mnuNew2Item", "mnuInvisibleText", "&New", "", "", "mnuNewBlankItem");
    t << I("mnuOpen2Item", "mnuInvisibleText", "&Open", "", "", "mnuOpenInEditorItem");
    t << I("mnuSave2Item", "mnuInvisibleText", "&Save", "", "", "mnuSaveItem");
    t << S("mnuInvisibleText");
    t << I("mnuCut2Item", "mnuInvisibleText", "C&ut", "", "Ctrl+X", "mnuCutItem");
    t << I("mnuCopy2Item", "mnuInvisibleText", "&Copy", "", "Ctrl+C", "mnuCopyItem");
    t << I("mnuPaste2Item", "mnuInvisibleText", "&Paste", "", "Ctrl+V", "mnuPasteItem");
    t << I("mnuSelectAll2Item", "mnuInvisibleText", "Select &All", "", "Ctrl+A");
    t << I("mnuUndoItem", "mnuInvisibleText", "&Undo", "", "Ctrl+Z", "mnuUndo2Item");
    t << S("mnuInvisibleText");
    t << M("mnuRightClickTools", "mnuInvisibleText", "&Tools");
    t << I("submnuFontItem", "mnuRightClickTools", "&Font", "", "Ctrl+F", "mnuFontItem");
    t << I("submnuFormItem", "mnuRightClickTools", "F&orm", "", "Ctrl+M", "mnuFormItem");
    t << I("submnuFramesItem", "mnuRightClickTools", "F&rames", "", "Ctrl+R", "mnuFramesItem");
    t << I("submnuImageItem", "mnuRightClickTools", "I&mage", "", "Ctrl+G", "mnuImageItem");
    t << I("submnuLinkItem", "mnuRightClickTools", "Lin&k", "", "Ctrl+K", "mnuLinkItem");
    t << I("submnuListItem", "mnuRightClickTools", "Li&st", "", "Ctrl+L", "mnuListItem");
    t << I("submnuMultimediaItem", "mnuRightClickTools", "M&ultimedia", "", "Ctrl+E",
           "mnuMultimediaItem");
    t << I("submnuTableItem", "mnuRightClickTools", "T&able", "", "Ctrl+T", "mnuTableItem");

    // The toolbar pop-up menu; its captions are set for the toolbar it opens on.
    t << M("mnuInvisibleBar", "#", "InvisibleBar");
    t << I("mnuHideItem", "mnuInvisibleBar", "&Hide this toolbar");
    t << I("mnuChangeItem", "mnuInvisibleBar", "&Change this toolbar...");
    t << S("mnuInvisibleBar");
    t << I("mnuHelpToolbarItem", "mnuInvisibleBar", "Hel&p");

    // Toolbars.
    const char* std = "ToolbarStandard";
    const char* noSel = "Command not available because no text is selected.";
    t << B(std, "New", "mnuNewBlankItem", "Create a new web document", "Create a new web document.",
           "new");
    t << B(std, "Open", "mnuOpenInEditorItem", "Open an existing web document",
           "Open an existing web document.", "open");
    t << B(std, "Save", "mnuSaveItem", "Save", "Save current web document to disk.", "save");
    t << S(std);
    t << B(std, "Print", "mnuPrintItem", "Print", "Print the current document.", "print");
    t << S(std);
    t << B(std, "Cut", "Cut", "Cut", "Cut selected text to the clipboard.", "cut", noSel);
    t << B(std, "Copy", "Copy", "Copy", "Copy selected text to the clipboard.", "copy", noSel);
    t << B(std, "Paste", "mnuPasteItem", "Paste",
           "Paste text from the clipboard into the current web document.", "paste",
           "Command not available because there is no text on the clipboard.");
    t << S(std);
    t << B(std, "Find", "mnuFindItem", "Find/Replace text",
           "Find or replace text in the current document.", "find",
           "Command currently unavailable.");

    const char* mn = "ToolbarMain";
    t << B(mn, "View", "View", "View web page in browser", "View page in browser.", "view");
    t << S(mn);
    t << B(mn, "Link", "mnuLinkItem", "Link Tool", "Insert a hypertext link.", "link");
    t << B(mn, "Image", "mnuImageItem", "Image Tool", "Insert an image.", "image");
    t << B(mn, "Table", "mnuTableItem", "Table Tool", "Insert a table.", "table");
    t << B(mn, "Form", "mnuFormItem", "Form Tool", "Insert a form.", "form");
    t << B(mn, "Frames", "mnuFramesItem", "Frames Tool", "Insert frames.", "frames");
    t << B(mn, "Font", "mnuFontItem", "Font Tool", "Insert a font style.", "font");
    t << B(mn, "List", "mnuListItem", "List Tool", "Insert a list.", "list");
    t << B(mn, "Media", "mnuMultimediaItem", "Multimedia Tool",
           "Insert sounds, videos, scripts, and more.", "media");
    t << S(mn);
    t << B(mn, "HTML Help", "HTML Help", "HTML Help", "Open HTML help.", "help");

    const char* tg = "ToolbarTags";
    t << B(tg, "QuickColor", "QuickColor", "Quick color", "Insert a color from the drop-down list.",
           "color");
    t << S(tg);
    t << B(tg, "Bold", "mnuBoldItem", "Bold", "Boldface text.", "bold");
    t << B(tg, "Italics", "mnuItalicsItem", "Italics", "Italicize text.", "italics");
    t << B(tg, "Underline", "mnuUnderlineItem", "Underline", "Underline text.", "underline");
    t << B(tg, "Center", "mnuCenterItem", "Center", "Center text on the web page.", "center");
    t << S(tg);
    t << B(tg, "Br", "mnuBreakItem", "Line break", "Insert a line break.", "br");
    t << B(tg, "Par", "mnuParagraphItem", "Paragraph", "Start a new paragraph.", "par");
    t << S(tg);
    const char* sizes[] = {"largest", "large", "normal", "small", "smaller", "smallest"};
    for (int n = 1; n <= 6; ++n) {
        ActionDef d = B(tg, "", headers[n - 1], "", "", "");
        d.name = d.caption = QString("H%1").arg(n);
        d.toolTip = QString("Header %1").arg(n);
        d.hint = QString("Insert a header.  Size: %1.").arg(sizes[n - 1]);
        d.icon = QString("h%1").arg(n);
        t << d;
    }
    t << S(tg);
    t << B(tg, "Comment", "Comment", "Comment", "Insert a comment.", "comment");
    t << B(tg, "WWW", "submnuQuickWebLinkItem", "Quick web link", "Quick web link (F5).", "www");
    t << B(tg, "Table", "submnuQuickListItem", "Quick table", "Quick table (F9).", "qtable");
    return t;
}

} // namespace

const QVector<ActionDef>& ActionTable() {
    static const QVector<ActionDef> table = buildTable();
    return table;
}

const ActionDef* FindActionDef(const QString& name) {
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
    return index.value(name);
}

QStringList ToolbarNames() {
    return {"ToolbarStandard", "ToolbarMain", "ToolbarTags"};
}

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
