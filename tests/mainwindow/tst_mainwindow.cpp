/*
 * Qt Test suite that drives the main MDI frame through its command registry, menus, toolbars,
 * status-bar panels and document windows. It checks enable rules, key bindings, settings written,
 * messages shown and window arrangement. Each test gets a fresh TestEnv, an emptied document table
 * and a new frame from init, and cleanup takes them down in the reverse order. Tests push scripted
 * answers into the environment before the command that asks, then read its recorded messages,
 * dialogs and inputs afterwards. Commands are reached three ways: RunCommand by name, triggering a
 * QAction, or synthetic key clicks into the focused editor.
 */
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/appglobals.h"
#include "core/engine/settingsstore.h"
#include "editor/documents.h"
#include "editor/frmtemplate.h"
#include "editor/registration.h"
#include "editor/txtfile.h"
#include "mainwindow/actiontable.h"
#include "mainwindow/frmwallpaper.h"
#include "mainwindow/helpviewer.h"
#include "mainwindow/launcher.h"
#include "mainwindow/leftpanewidth.h"
#include "mainwindow/mditagforge.h"
#include "mainwindow/netcheck.h"
#include "mainwindow/registration.h"
#include "mainwindow/toolbarcustomize.h"
#include "support/testenv.h"
#include "tools/registration.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <Qsci/qscicommandset.h>
#include <memory>

using namespace tf;

// Test object owning the environment and the frame; env is created before the frame and released
// after it, so the frame never outlives the recorder of its messages and settings.
class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    // Rebuilt by init for every test; leftPaneKeepsItsWidth replaces it inside the test to reopen
    // the frame from the stored settings.
    std::unique_ptr<MDITagforge> frame;

    // Finds a status-bar label by object name, "StatusBar1Panel" plus n; findChild gives nullptr
    // when no such label exists. Callers dereference it directly, and the tests use panel 2 (its
    // caps text) and panel 3 (insert state).
    QLabel* panel(int n) { return frame->findChild<QLabel*>(QString("StatusBar1Panel%1").arg(n)); }

    // The frame shown and active, one document whose editor has the focus.
    void activeFrameWithEditor(const QString& text) {
        frame->show();
        frame->activateWindow();
        // Key clicks only reach window-level shortcuts when the frame is the active window, so the
        // helper waits for activation before creating the document.
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        NewDocument();
        TxtFile* ed = ActiveEditor();
        ed->SetText(text);
        // Puts the caret at offset 0, so later Shift+Right clicks select from the first character.
        ed->SetSelStart(0);
        ed->setFocus();
        // Focus changes arrive through the event loop, so QTRY_COMPARE polls until the editor is
        // the focus widget instead of checking once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ed));
    }

    // Opens a top-level menu as the user does (its opening rules run) and closes it.
    void openAndCloseMenu(const char* name) {
        QMenu* m = frame->menu(name);
        // Pops up at a point 10 pixels inside the frame's top-left corner, mapped to screen
        // coordinates, the same way a click on the menu bar would show it.
        m->popup(frame->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(m->isVisible());
        m->hide();
        QTRY_VERIFY(!m->isVisible());
        // Waits until no popup is active, so the key clicks that follow go to the editor and not
        // to a menu still grabbing the keyboard.
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

  private slots:
    void init() {
        // Each test starts from a fresh environment and an empty document table before the frame
        // is built, so no document or setting carries over from the previous test.
        env = std::make_unique<test::TestEnv>();
        ResetDocumentTable();
        frame = std::make_unique<MDITagforge>();
    }
    void cleanup() {
        ClosingAfterError = true; // no save questions while the frame goes away
        // Order matters: the frame and its documents go first, while the flag still suppresses
        // prompts, then the table is cleared, and the environment is released last.
        frame.reset();
        ResetDocumentTable();
        // Restored so that the next test's close and Close All calls ask their questions again.
        ClosingAfterError = false;
        env.reset();
    }

    // Every command is performed, except those of the tools built elsewhere (tables,
    // lists, fonts, forms, links, frames, images, multimedia, the link generator, the
    // browser views, printing and the options).
    void onlyToolsBuiltElsewhereAreUnavailable() {
        // Compared against each definition's commandName(); btn::View is a button name listed
        // beside the menu-item names because the View button shares the browser tools' fate.
        const QSet<QString> elsewhere = {cmd::mnuTableItem,
                                         cmd::mnuListItem,
                                         cmd::mnuFontItem,
                                         cmd::mnuFormItem,
                                         cmd::mnuLinkItem,
                                         cmd::mnuFramesItem,
                                         cmd::mnuImageItem,
                                         cmd::mnuMultimediaItem,
                                         cmd::mnuLinkGeneratorItem,
                                         cmd::mnuInternalBrowserItem,
                                         cmd::mnuExternalBrowserItem,
                                         btn::View,
                                         cmd::mnuOpenInBrowserItem,
                                         cmd::mnuPrintItem,
                                         cmd::mnuPrintSetupItem,
                                         cmd::mnuOptionsItem};
        QStringList missing;
        // Only Item and Button definitions carry commands; every other kind in the table is
        // skipped.
        for (const ActionDef& d : ActionTable()) {
            if (d.kind != ActionDef::Item && d.kind != ActionDef::Button) continue;
            // A definition counts as performed when a handler is registered under either its own
            // name or its command name.
            if (HasCommand(d.name) || HasCommand(d.commandName())) continue;
            // Unregistered names outside the set are collected rather than failing at once, so the
            // failure message lists all of them joined by commas.
            if (!elsewhere.contains(d.commandName())) missing << d.name;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    // Walks the whole action table. Items must have their object name, a caption and a shortcut
    // used by no other item. Buttons must have an icon, a tool tip and a hint, and their tool tip
    // depends on whether a command exists.
    void tableGivesEveryItemItsCaption() {
        // Buttons whose commands are not built yet: disabled, and their tool tip says so.
        QSet<QString> keys;
        for (const ActionDef& d : ActionTable()) {
            if (d.kind == ActionDef::Item) {
                QAction* a = frame->action(d.name);
                QCOMPARE(a->objectName(), d.name);
                QVERIFY2(!a->text().isEmpty(), qPrintable(d.name));
                if (!a->shortcut().isEmpty()) {
                    // Shortcuts are compared as their text form, so two items bound to the same
                    // sequence give the same key in the set and the second one fails.
                    const QString k = a->shortcut().toString();
                    QVERIFY2(!keys.contains(k), qPrintable("shortcut used twice: " + k));
                    keys.insert(k);
                }
            } else if (d.kind == ActionDef::Button) {
                // Buttons are addressed as bar plus slash plus name; for example, a parent
                // "ToolbarTags" and a name "H3" give "ToolbarTags/H3", the same form used further
                // down.
                QAction* b = frame->button(d.parent + '/' + d.name);
                const bool performed = HasCommand(d.commandName());
                if (!performed) QVERIFY(!b->isEnabled());
                // The expected tip depends on whether a command exists: the table's own tip when
                // one is registered, else the fixed "Not available yet" text.
                QCOMPARE(b->toolTip(), performed ? d.toolTip : QString("Not available yet"));
                QVERIFY2(!d.toolTip.isEmpty(), qPrintable(d.name));
                QVERIFY2(!b->icon().isNull(), qPrintable(d.name));
                QVERIFY2(!d.hint.isEmpty(), qPrintable(d.name));
            }
        }
        QStringList titles;
        // The menu bar's actions come in display order, so their texts, including & mnemonic
        // markers, give the top-level titles in order.
        for (QAction* a : frame->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&View", "&Tags", "T&ools", "&Insert",
                                      "&Window", "&Help"}));
        // Display-only key texts after a tab; these items bind no key.
        QCOMPARE(frame->action("mnuUndo2Item")->text(), QString("&Undo\tCtrl+Z"));
        QCOMPARE(frame->action("mnuExitItem")->text(), QString("E&xit\tAlt+F4"));
        QCOMPARE(frame->action("mnuTagsItem")->text(), QString("T&ags...\tF6 or F7"));
        QCOMPARE(frame->action("submnuTableItem")->text(), QString("T&able\tCtrl+T"));
        // Copy2 and Paste must stay keyless; the uniqueness loop above only catches a doubled key,
        // not one that should be absent.
        QVERIFY(frame->action("mnuCopy2Item")->shortcut().isEmpty());
        QVERIFY(frame->action("mnuPasteItem")->shortcut().isEmpty());
        // Toolbar buttons in order.
        QStringList tags;
        // Separators are skipped here, so only button captions are compared;
        // toolbarsShowTheirButtonsInOrder checks the same bar with its separators.
        for (QAction* a : frame->toolbar("ToolbarTags")->actions())
            if (!a->isSeparator()) tags << a->text();
        QCOMPARE(tags,
                 QStringList({"QuickColor", "Bold", "Italics", "Underline", "Center", "Br", "Par",
                              "H1", "H2", "H3", "H4", "H5", "H6", "Comment", "WWW", "Table"}));
        QCOMPARE(frame->button("ToolbarTags/H3")->toolTip(), QString("Header 3"));
        QCOMPARE(frame->button("ToolbarMain/HTML Help")->toolTip(), QString("HTML Help"));
        // A bare name without a bar prefix must resolve to the main toolbar's Table button,
        // although the tag toolbar also has one named Table.
        QCOMPARE(frame->button("Table"), frame->button("ToolbarMain/Table"));
        // A submenu's name looked up as an action gives the menu's own menuAction, so items and
        // submenus are reached through one lookup by name.
        QCOMPARE(frame->action("mnuQuick"), frame->menu("mnuQuick")->menuAction());
        // Recent-file items exist, hidden until filled.
        QVERIFY(!frame->action("sepRecentFile")->isVisible());
        // Indices 0 through 4: five recent-file items are expected, all hidden while no recent
        // file is known.
        for (int i = 0; i < 5; ++i)
            QVERIFY(!frame->action(QString("mnuRecentFile%1").arg(i))->isVisible());
    }

    void shortcutsAreBound_data() {
        // One row per item: its object name and the key in Qt's portable text form, which
        // QKeySequence parses for the comparison.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        const char* rows[][2] = {
            {"mnuNewBlankItem", "Ctrl+N"},
            {"mnuDefaultTemplateItem", "Shift+F1"},
            {"mnuOpenInEditorItem", "Ctrl+O"},
            {"mnuSaveItem", "Ctrl+S"},
            {"mnuPrintItem", "Ctrl+P"},
            {"mnuCopyItem", "Ctrl+C"},
            {"mnuCutItem", "Ctrl+X"},
            {"mnuSelectAllItem", "Ctrl+A"},
            {"mnuFindItem", "Ctrl+D"},
            {"mnuInternalBrowserItem", "F3"},
            {"mnuExternalBrowserItem", "F4"},
            {"mnuFileListBoxItem", "Ctrl+Shift+F1"},
            {"mnuStatusBarItem", "Ctrl+Shift+F2"},
            {"mnuSecondaryToolbarItem", "Ctrl+Shift+F3"},
            {"mnuStandardToolbarItem", "Ctrl+Shift+F4"},
            {"mnuTagToolbarItem", "Ctrl+Shift+F5"},
            {"mnuFullScreenItem", "Ctrl+F12"},
            {"mnuBoldItem", "Ctrl+B"},
            {"mnuItalicsItem", "Ctrl+I"},
            {"mnuUnderlineItem", "Ctrl+U"},
            {"mnuHeader1Item", "Ctrl+F1"},
            {"mnuHeader2Item", "Ctrl+F2"},
            {"mnuHeader3Item", "Ctrl+F3"},
            {"mnuHead4Item", "Ctrl+F4"},
            {"mnuHead5Item", "Ctrl+F5"},
            {"mnuHead6Item", "Ctrl+F6"},
            {"submnuQuickWebLinkItem", "F5"},
            {"submnuQuickEmailLinkItem", "F6"},
            {"submnuQuickImageItem", "F7"},
            {"submnuQuickList", "F8"},
            {"submnuQuickListItem", "F9"},
            {"mnuFontItem", "Ctrl+F"},
            {"mnuFormItem", "Ctrl+M"},
            {"mnuFramesItem", "Ctrl+R"},
            {"mnuImageItem", "Ctrl+G"},
            {"mnuLinkItem", "Ctrl+K"},
            {"mnuListItem", "Ctrl+L"},
            {"mnuMultimediaItem", "Ctrl+E"},
            {"mnuTableItem", "Ctrl+T"},
            {"mnuFileItem", "Shift+F2"},
            {"mnuSpecialCharItem", "Shift+F3"},
            {"mnuTimeDateItem", "Shift+F4"},
            {"mnuCascadeItem", "Shift+F5"},
            {"mnuTileHorizontalItem", "Shift+F6"},
            {"mnuTileVerticalItem", "Shift+F7"},
            {"mnuContextSensitiveItem", "F1"},
            {"mnuHTMLHelpItem", "F2"},
        };
        for (const auto& r : rows)
            QTest::newRow(r[0]) << QString(r[0]) << QString(r[1]);
    }
    void shortcutsAreBound() {
        QFETCH(QString, item);
        QFETCH(QString, key);
        // Compares the whole sequence; an item with no key gives an empty sequence and fails the
        // row.
        QCOMPARE(frame->action(item)->shortcut(), QKeySequence(key));
    }

    void menuOpeningRules() {
        NewDocument();
        TxtFile* ed = ActiveEditor();
        QVERIFY(ed);
        // Untitled: no Save or Properties in the File menu; the context menu offers Save As.
        frame->PrepareMenu("mnuFile");
        QVERIFY(!frame->action("mnuSaveItem")->isEnabled());
        QVERIFY(!frame->action("mnuPropItem")->isEnabled());
        QVERIFY(frame->action("mnuSaveAsItem")->isEnabled());
        QVERIFY(!frame->action("mnuCloseAllItem")->isEnabled());
        // Unlike PrepareMenu, this really pops the context menu, which is why the test hides it
        // again afterwards.
        frame->ShowEditorContextMenu(QPoint(40, 40)); // runs its opening rules
        QVERIFY(frame->menu("mnuInvisibleText")->isVisible());
        QCOMPARE(frame->action("mnuSave2Item")->text(), QString("Sav&e As..."));
        frame->menu("mnuInvisibleText")->hide();
        // Empty clipboard: both Paste items off; text on it: on.
        QGuiApplication::clipboard()->clear();
        frame->PrepareMenu("mnuEdit");
        QVERIFY(!frame->action("mnuPasteItem")->isEnabled());
        QVERIFY(!frame->button("Paste")->isEnabled());
        QVERIFY(!frame->action("mnuCopyItem")->isEnabled());
        QGuiApplication::clipboard()->setText("x");
        ed->SetText("ab <b> cd");
        // In "ab <b> cd", three characters from offset 3 are the "<b>" tag, so the selection is
        // non-empty and Cut and Delete come on alongside Paste.
        ed->Select(3, 3);
        frame->PrepareMenu("mnuEdit");
        QVERIFY(frame->action("mnuPasteItem")->isEnabled());
        QVERIFY(frame->button("Paste")->isEnabled());
        QVERIFY(frame->action("mnuCutItem")->isEnabled());
        QVERIFY(frame->action("mnuDeleteItem")->isEnabled());
        // Tags: "<" without ">" disables the three passes.
        if (!HasCommand("mnuColorTags")) RegisterCommand("mnuColorTags", [] {});
        frame->PrepareMenu("mnuTags");
        QVERIFY(frame->action("mnuColorTags")->isEnabled());
        // "a < b" holds a "<" with no matching ">", which is the case that turns the passes off.
        ed->SetText("a < b");
        frame->PrepareMenu("mnuTags");
        QVERIFY(!frame->action("mnuColorTags")->isEnabled());
        // A command nobody performs yet is disabled and says so; once a command is there,
        // the menu enables its item.
        frame->PrepareMenu("mnuTools");
        // These three are registered by the tools area, so they must come on and must not carry
        // the placeholder tip.
        const QStringList built = {"mnuFontItem", "mnuListItem", "mnuTableItem"};
        QStringList tools;
        for (QAction* a : frame->menu("mnuTools")->actions()) {
            if (a->isSeparator()) continue;
            const QString name = a->objectName();
            tools << name;
            if (built.contains(name)) {
                QVERIFY2(a->isEnabled(), qPrintable(name));
                QVERIFY(a->toolTip() != "Not available yet");
            } else if (!HasCommand(name)) {
                QVERIFY2(!a->isEnabled(), qPrintable(name));
                QCOMPARE(a->toolTip(), QString("Not available yet"));
            }
        }
        // The full Tools menu in display order, with separators skipped.
        QCOMPARE(tools, QStringList({"mnuFontItem", "mnuFormItem", "mnuFramesItem", "mnuImageItem",
                                     "mnuLinkItem", "mnuListItem", "mnuMultimediaItem",
                                     "mnuTableItem", "mnuLinkGeneratorItem", "mnuFormatPageItem",
                                     "mnuCheckPageItem", "mnuOptionsItem"}));
        // Shows that availability is read from the registry each time the menu opens: registering
        // a no-op and reopening is enough to enable the item.
        if (!HasCommand("mnuLinkGeneratorItem")) {
            QVERIFY(!frame->action("mnuLinkGeneratorItem")->isEnabled());
            RegisterCommand("mnuLinkGeneratorItem", [] {});
            frame->PrepareMenu("mnuTools");
            QVERIFY(frame->action("mnuLinkGeneratorItem")->isEnabled());
        }
        QVERIFY(frame->action("mnuOptionsItem")->isEnabled());
        // Print follows whether the page holds text.
        ed->SetText("");
        QVERIFY(!frame->button("Print")->isEnabled());
        ed->SetText("<p>text</p>");
        QVERIFY(frame->button("Print")->isEnabled());
        QVERIFY(frame->action("mnuPrintPreviewItem")->isEnabled());
        // Two documents with a saved name: everything on.
        frmTemplate* w = ActiveDocumentWindow();
        // A caption that is not an "Untitled" name makes the document count as saved; a second
        // document then makes Close All available, and reactivating the first makes the File rules
        // see the named one.
        w->SetCaption("page.html");
        NewDocument();
        ActivateDocument(w);
        frame->PrepareMenu("mnuFile");
        QVERIFY(frame->action("mnuSaveItem")->isEnabled());
        QVERIFY(frame->action("mnuPropItem")->isEnabled());
        QVERIFY(frame->action("mnuCloseAllItem")->isEnabled());
        frame->PrepareMenu("mnuInvisibleText");
        // For a named document, the context menu's save item reads Save instead of Save As.
        QCOMPARE(frame->action("mnuSave2Item")->text(), QString("&Save"));
    }

    void cutCopyAndSelectAll() {
        NewDocument();
        TxtFile* ed = ActiveEditor();
        ed->SetText("hello world");
        ed->Select(0, 6);
        // Disabling Paste first proves that the cut itself turns it on, rather than it having been
        // on already.
        frame->button("Paste")->setEnabled(false);
        QVERIFY(RunCommand("mnuCutItem"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("hello "));
        // Cutting the first six characters, "hello ", out of "hello world" leaves "world".
        QCOMPARE(ed->Text(), QString("world"));
        QVERIFY(frame->button("Paste")->isEnabled());
        QVERIFY(frame->action("mnuPaste2Item")->isEnabled());
        // Same pattern as with Paste: Cut is forced off so that Select All has to turn it back on.
        frame->button("Cut")->setEnabled(false);
        QVERIFY(RunCommand("mnuSelectAllItem"));
        QCOMPARE(ed->SelText(), QString("world"));
        QVERIFY(frame->button("Cut")->isEnabled());
        QVERIFY(RunCommand("mnuCopyItem"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("world"));
        // With the whole text selected, Delete empties the document.
        QVERIFY(RunCommand("mnuDeleteItem"));
        QCOMPARE(ed->Text(), QString());
    }

    void coloringSwitchPressedTwice() {
        QAction* item = frame->action("mnuTagColoringOnItem");
        QCOMPARE(item->text(), QString("&Turn Off All Tag Coloring"));
        // One trigger flips three Options settings together, the item's own caption and status
        // panel 1; the settings are stored as the strings "0" and "1".
        item->trigger();
        for (const char* key : {"ColorInsertedTags", "ColorTypedTags", "ColorTagsOnOpen"})
            QCOMPARE(ReadSetting("Options", key), QString("0"));
        QCOMPARE(item->text(), QString("&Turn On All Tag Coloring"));
        QCOMPARE(frame->panelText(1), QString("Tag coloring off."));
        item->trigger();
        for (const char* key : {"ColorInsertedTags", "ColorTypedTags", "ColorTagsOnOpen"})
            QCOMPARE(ReadSetting("Options", key), QString("1"));
        QCOMPARE(item->text(), QString("&Turn Off All Tag Coloring"));
        QCOMPARE(frame->panelText(1), QString("Tag coloring on."));
    }

    void recentFileThatWasDeleted() {
        const QString sep = QDir::separator();
        const QString folder = QDir::toNativeSeparators(env->dir());
        const QString path = folder + sep + "gone.html";
        // The setting RecentFile1 is read by the menu item mnuRecentFile0, one index apart. The
        // file named in it does not exist yet.
        WriteSetting("RecentFiles", "RecentFile1", path);
        const int open = OpenDocumentCount;
        QVERIFY(RunCommand("mnuRecentFile0"));
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->messages[0].title, QString("File Not Found"));
        QCOMPARE(env->messages[0].icon(), int(Msg::Exclamation));
        // The message splits the stored path into the file name and its folder, and uses CR LF
        // line breaks.
        QCOMPARE(env->messages[0].text,
                 "Could not find the file 'gone.html' in directory '" + folder +
                     "'.\r\n\r\nMake sure that the file exists, is in the correct location, "
                     "and is not in use.");
        QCOMPARE(OpenDocumentCount, open);
        // An empty entry does nothing; an existing file opens.
        QVERIFY(RunCommand("mnuRecentFile1"));
        QCOMPARE(env->messages.size(), 1);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<p>x</p>");
        f.close();
        // The same item, now that the file exists, opens it as one more document holding the
        // file's text.
        QVERIFY(RunCommand("mnuRecentFile0"));
        QCOMPARE(OpenDocumentCount, open + 1);
        QCOMPARE(ActiveEditor()->Text(), QString("<p>x</p>"));
        // Its properties: where it is and how big.
        QVERIFY(RunCommand("mnuPropItem"));
        auto* props = frame->findChild<QDialog*>("frmFileProperties");
        QVERIFY(props);
        QStringList texts;
        for (QLabel* l : props->findChildren<QLabel*>())
            texts << l->text();
        QVERIFY(texts.contains(folder));
        // "<p>x</p>" is 8 characters, written as 8 bytes, hence "(8 bytes)" among the dialog's
        // labels.
        QVERIFY(texts.join(' ').contains("(8 bytes)"));
        props->close();
    }

    void fullScreenKeepsDocumentUnmodified() {
        frame->show();
        NewDocument();
        frmTemplate* w = ActiveDocumentWindow();
        QVERIFY(!SlotRecord(w->Slot())->modified);
        // The status bar is hidden before entering full screen, so the test can check that leaving
        // full screen does not bring it back.
        RunCommand("mnuStatusBarItem"); // status bar off before entering
        QVERIFY(frame->statusBar()->isHidden());
        RunCommand("mnuFullScreenItem");
        QVERIFY(frame->FullScreenEdit());
        QVERIFY(frame->action("mnuFullScreenItem")->isChecked());
        for (const char* bar : {"ToolbarStandard", "ToolbarMain", "ToolbarTags"})
            QVERIFY(frame->toolbar(bar)->isHidden());
        QVERIFY(frame->LeftPane()->isHidden());
        // While full screen is on, the status-bar and file-list items are disabled, so those panes
        // cannot be toggled back in.
        QVERIFY(!frame->action("mnuStatusBarItem")->isEnabled());
        QVERIFY(!frame->action("mnuFileListBoxItem")->isEnabled());
        QVERIFY(!SlotRecord(w->Slot())->modified);
        RunCommand("mnuFullScreenItem");
        QVERIFY(!frame->FullScreenEdit());
        for (const char* bar : {"ToolbarStandard", "ToolbarMain", "ToolbarTags"})
            QVERIFY(!frame->toolbar(bar)->isHidden());
        QVERIFY(!frame->LeftPane()->isHidden());
        // Leaving full screen restores the bars and pane, but the status bar follows its item's
        // checked state rather than being reshown.
        QVERIFY(frame->statusBar()->isHidden()); // its item is still unchecked
        QVERIFY(frame->action("mnuStatusBarItem")->isEnabled());
        QVERIFY(!SlotRecord(w->Slot())->modified);
    }

    void toolbarsKeepTheirOrder() {
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        auto top = [this](const char* name) { return frame->toolbar(name)->geometry().top(); };
        // Hides the standard bar, then the secondary one, then reshows them in that same order;
        // showing again must not reorder the rows.
        RunCommand("mnuStandardToolbarItem");
        QVERIFY(!frame->action("mnuStandardToolbarItem")->isChecked());
        QVERIFY(frame->toolbar("ToolbarStandard")->isHidden());
        RunCommand("mnuSecondaryToolbarItem");
        RunCommand("mnuStandardToolbarItem");
        RunCommand("mnuSecondaryToolbarItem");
        // Gives the layout a moment to settle before the bars' geometry is compared; a smaller top
        // means the row is higher up.
        QTest::qWait(20);
        QVERIFY(frame->action("mnuStandardToolbarItem")->isChecked());
        QVERIFY(top("ToolbarStandard") < top("ToolbarMain"));
        QVERIFY(top("ToolbarMain") < top("ToolbarTags"));
        // The pop-up's hide item hides the bar it was opened on and unchecks its item.
        frame->ShowToolbarMenu(frame->toolbar("ToolbarTags"), QPoint(10, 10));
        // The toolbar popup's captions name the bar it was opened on.
        QCOMPARE(frame->action("mnuHideItem")->text(), QString("Hide tag toolbar"));
        QCOMPARE(frame->action("mnuChangeItem")->text(), QString("Customize tag toolbar..."));
        frame->menu("mnuInvisibleBar")->hide();
        RunCommand("mnuHideItem");
        QVERIFY(frame->toolbar("ToolbarTags")->isHidden());
        QVERIFY(!frame->action("mnuTagToolbarItem")->isChecked());
    }

    void customisedToolbarOrderIsKept() {
        ToolbarCustomize dlg("ToolbarStandard", "Customize standard toolbar...", frame.get());
        // The dialog starts from the bar's current layout, with "|" standing for a separator.
        QCOMPARE(dlg.keys(), QStringList({"New", "Open", "Save", "|", "Print", "|", "Cut", "Copy",
                                          "Paste", "|", "Find"}));
        dlg.current()->setCurrentRow(dlg.keys().indexOf("Find"));
        // Find at index 10 moves up one place, swapping with the separator before it, which gives
        // "...Paste", "Find", "|".
        dlg.moveSelected(-1);
        dlg.current()->setCurrentRow(0);
        // Row 0, New, is removed, leaving Open, Save, |, Print, |, Cut, Copy, Paste, Find, |.
        dlg.removeSelected(); // New
        StoreToolbarKeys("ToolbarStandard", dlg.keys());
        frame->RebuildToolbar("ToolbarStandard");
        QStringList shown;
        for (QAction* a : frame->toolbar("ToolbarStandard")->actions())
            if (!a->isSeparator()) shown << a->text();
        // The rebuilt bar shows only the buttons, in stored order; the trailing separator stays in
        // the stored keys below.
        QCOMPARE(shown, QStringList({"Open", "Save", "Print", "Cut", "Copy", "Paste", "Find"}));
        QCOMPARE(
            ToolbarKeys("ToolbarStandard"),
            QStringList({"Open", "Save", "|", "Print", "|", "Cut", "Copy", "Paste", "Find", "|"}));
    }

    void launcher() {
        const QString t = "/bin/true";
        // /bin/true starts and exits at once, so launching it has no lasting effect; the test is
        // skipped where it is absent.
        if (!QFile::exists(t)) QSKIP("no /bin/true here");
        // Cancelled dialog: nothing stored.
        QVERIFY(!LaunchApp(0));
        QVERIFY(!SettingExists("Misc", "App 1 Name"));
        QCOMPARE(env->dialogs.size(), 1);
        // Program and name chosen: stored, started, shown next time the File menu opens.
        env->fileAnswers.push_back(t);
        env->inputAnswers.push_back("Truth");
        QVERIFY(LaunchApp(0));
        QCOMPARE(env->inputs.last().prompt, QString("Enter a name for this application"));
        QCOMPARE(env->inputs.last().title, QString("Choose a name for this app."));
        // The name input is pre-filled with the chosen program's base name, "true".
        QCOMPARE(env->inputs.last().defaultText, QString("true"));
        // Launcher slot 0 is stored under "App 1" keys, one index higher than the slot number.
        QCOMPARE(ReadSetting("Misc", "App 1 Name"), QString("Truth"));
        QCOMPARE(ReadSetting("Misc", "App 1 EXE"), t);
        frame->PrepareMenu("mnuFile");
        QCOMPARE(frame->action("submnuAppItem0")->text(), QString("Truth"));
        // Slot 1 has nothing stored, so its item shows the default caption with a mnemonic on the
        // number.
        QCOMPARE(frame->action("submnuAppItem1")->text(), QString("App &2"));
        // Now it starts without asking.
        const int asked = env->dialogs.size();
        QVERIFY(LaunchApp(0));
        QCOMPARE(env->dialogs.size(), asked);
        // A name beginning with "App" asks again on every click.
        env->fileAnswers.push_back(t);
        env->inputAnswers.push_back("Apple");
        // A stored name starting with "App" is treated like the default caption, so slot 1 asks
        // again on its next click; with no answers left, that second attempt is cancelled.
        QVERIFY(LaunchApp(1));
        frame->PrepareMenu("mnuFile");
        QVERIFY(!LaunchApp(1)); // asks again; cancelled
        // Two more dialogs than before: one for setting up slot 1 and one for the re-asking.
        QCOMPARE(env->dialogs.size(), asked + 2);
    }

    // The left pane opens at the width the user left it at, else at the default,
    // however large the frame is.
    void leftPaneKeepsItsWidth() {
        frame->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QDockWidget* pane = frame->LeftPane();
        // Polled because the dock reaches its size only after the maximised layout has been
        // applied.
        QTRY_COMPARE(pane->width(), LeftPaneDefaultWidth);
        // The user widens the pane by 90 pixels.
        frame->resizeDocks({pane}, {LeftPaneDefaultWidth + 90}, Qt::Horizontal);
        QTRY_COMPARE(pane->width(), LeftPaneDefaultWidth + 90);
        // Closing succeeds because no modified document is open, and the close is what writes the
        // width setting.
        QVERIFY(frame->close());
        QCOMPARE(ReadSetting("Misc", "LeftPaneWidth"), QString::number(LeftPaneDefaultWidth + 90));

        for (const QSize size : {QSize(700, 500), QSize(1600, 1000)}) {
            // The new frame is built before the assignment destroys the old one; each new frame
            // reads the width stored by the first close.
            frame = std::make_unique<MDITagforge>();
            frame->resize(size);
            frame->show();
            QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
            QCOMPARE(frame->LeftPane()->width(), LeftPaneDefaultWidth + 90);
            frame->showMaximized();
            // Checked again after maximising to prove that a larger frame does not stretch the
            // pane away from the stored width.
            QTRY_VERIFY(frame->isMaximized());
            QCoreApplication::processEvents();
            QCOMPARE(frame->LeftPane()->width(), LeftPaneDefaultWidth + 90);
        }
        // A stored width that makes no sense gives the default.
        WriteSetting("Misc", "LeftPaneWidth", "12");
        // A stored 12 is rejected by LeftPaneWidthValue, which then gives the default width.
        QCOMPARE(LeftPaneWidthValue(), LeftPaneDefaultWidth);
    }

    void shutDownRefusedByADocument() {
        frame->show();
        NewDocument();
        frmTemplate* w = ActiveDocumentWindow();
        // Marks the document modified directly in its slot record, so closing has to ask about it.
        SlotRecord(w->Slot())->modified = true;
        env->msgAnswers.push_back(Msg::Cancel);
        QVERIFY(!frame->close());
        QVERIFY(frame->isVisible());
        QVERIFY(AnyDocumentOpen());
        QCOMPARE(env->lastMessage(), "Save changes to " + w->Caption() + "?");
        // After the refusal the frame must not be left in its unloading state, so a later close
        // starts over.
        QVERIFY(!frame->Unloading());
    }

    void frameShortcutsReachTheEditorWindow() {
        frame->show();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        NewDocument();
        TxtFile* ed = ActiveEditor();
        ed->SetText("one two");
        ed->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ed));
        // Ctrl+A is the Edit menu's Select All (which also enables Cut and Copy).
        frame->button("Cut")->setEnabled(false);
        // Ctrl+A pressed in the editor runs the frame's Select All, which is why the Cut button
        // comes back on.
        QTest::keyClick(ed, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(ed->SelText(), QString("one two"));
        QVERIFY(frame->button("Cut")->isEnabled());
        // Keys the editor would take for itself (Ctrl+T transposes lines, Ctrl+U lower-cases,
        // Ctrl+D duplicates, Ctrl+L cuts a line) are left to the menus.
        for (const char* key : {"Ctrl+T", "Ctrl+U", "Ctrl+D", "Ctrl+L"})
            QVERIFY2(!ed->standardCommands()->boundTo(QKeySequence(key)[0].toCombined()), key);
        // Hints: a disabled Cut button explains why.
        frame->button("Cut")->setEnabled(false);
        // ShowButtonHint writes to status panel 1; a disabled button gives the reason it is off,
        // while an enabled one gives its normal hint.
        frame->ShowButtonHint(frame->button("Cut"));
        QCOMPARE(frame->panelText(1),
                 QString("Command not available because no text is selected."));
        frame->ShowButtonHint(frame->button("Save"));
        QCOMPARE(frame->panelText(1), QString("Save current web document to disk."));
    }

    void helpCommandsOpenTheViewer() {
        // The help pages beside the program.
        QDir(env->dir()).mkpath("help");
        // Each page carries an h1 holding its own file name, so the viewer's plain text shows
        // which page was loaded.
        for (const char* name : {"index.html", "html.html"}) {
            QFile f(HelpFolder + QDir::separator() + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("<html><body><h1>") + name +
                    "</h1><a name=\"editor\">e</a></body></html>");
        }
        SetCommonDialogHandler(nullptr); // the real ShowHelp, which hands over to the viewer
        QVERIFY(RunCommand("mnuHTMLHelpItem"));
        HelpViewer* v = TheHelpViewer(false);
        QVERIFY(v);
        QVERIFY(v->isVisible());
        // HTML Help opens html.html; Contents then switches the same viewer to index.html.
        QCOMPARE(v->browser()->source().fileName(), QString("html.html"));
        QVERIFY(v->browser()->toPlainText().contains("html.html"));
        QVERIFY(RunCommand("mnuContentsItem"));
        QCOMPARE(v->browser()->source().fileName(), QString("index.html"));
        v->close();
    }

    void windowMenuAndArrangement() {
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        NewDocument();
        NewDocument();
        frame->PrepareMenu("mnuWindow");
        QStringList listed;
        for (QAction* a : frame->menu("mnuWindow")->actions())
            if (a->text().startsWith("&1") || a->text().startsWith("&2")) listed << a->text();
        // The Window menu numbers documents from &1 in the order they were opened.
        QCOMPARE(listed, QStringList({"&1 Untitled1", "&2 Untitled2"}));
        QVERIFY(frame->action("sepWindowList")->isVisible());
        RunCommand("mnuTileVerticalItem");
        const auto subs = frame->mdiArea()->subWindowList();
        QCOMPARE(subs.size(), 2);
        // Tiled vertically, the two windows sit side by side, with the same top and different
        // lefts; tiled horizontally they stack, with the same left and different tops.
        QCOMPARE(subs[0]->geometry().top(), subs[1]->geometry().top());
        QVERIFY(subs[0]->geometry().left() != subs[1]->geometry().left());
        RunCommand("mnuTileHorizontalItem");
        QCOMPARE(subs[0]->geometry().left(), subs[1]->geometry().left());
        QVERIFY(subs[0]->geometry().top() != subs[1]->geometry().top());
        // Cascaded windows are staggered and big enough to work in.
        RunCommand("mnuCascadeItem");
        const QSize area = frame->mdiArea()->viewport()->size();
        for (QMdiSubWindow* s : subs)
            QVERIFY(s->width() >= area.width() / 2 && s->height() >= area.height() / 2);
        QVERIFY(subs[0]->geometry().topLeft() != subs[1]->geometry().topLeft());
        QVERIFY(frame->mdiArea()->viewport()->rect().contains(subs[0]->geometry()));
        RunCommand("mnuMinimizeAllItem");
        QVERIFY(subs[0]->isMinimized() && subs[1]->isMinimized());
        QVERIFY(frame->Wallpaper()->isVisible());
        // Every minimised window stays in sight above the backdrop.
        QCoreApplication::processEvents();
        const QObjectList stack = frame->mdiArea()->viewport()->children();
        for (QMdiSubWindow* s : subs)
            QVERIFY(stack.indexOf(s) > stack.indexOf(frame->Wallpaper()));
        RunCommand("mnuMaximizeAllItem");
        // The area shows one maximised window at a time (switching keeps the state).
        QVERIFY(!subs[0]->isMinimized() && !subs[1]->isMinimized());
        QVERIFY(subs[0]->isMaximized() || subs[1]->isMaximized());
        // Close All asks each modified document; a refusal keeps that one open.
        SlotRecord(1)->modified = true;
        env->msgAnswers.push_back(Msg::Cancel);
        RunCommand("mnuCloseAllItem");
        // Polled because closing sub-windows completes through the event loop.
        QTRY_COMPARE(frame->mdiArea()->subWindowList().size(), 1);
        QCOMPARE(ActiveDocumentWindow()->Caption(), QString("Untitled1"));
    }

    void onlineItemsAskWhenOffline() {
        bool online = false;
        QStringList opened;
        // Both hooks capture this test's local variables by reference, so they are cleared again
        // at the end.
        SetReachabilityCheck([&online] { return online; });
        SetUrlOpener([&opened](const QString& url) {
            opened << url;
            return true;
        });
        // The answer No to the connect prompt means nothing is opened.
        env->msgAnswers.push_back(Msg::No);
        QVERIFY(RunCommand("mnuHTMLTutorialItem"));
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->messages[0].title, QString("Connect to Internet?"));
        QCOMPARE(env->messages[0].text, QString("You are not currently connected to the Internet."
                                                "\r\nWould you like to connect now?"));
        QCOMPARE(env->messages[0].buttons(), int(Msg::YesNo));
        QVERIFY(opened.isEmpty());
        online = true;
        // Once online, no prompt is shown and the URL goes straight to the opener.
        QVERIFY(RunCommand("mnuXKRHome"));
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened[0].startsWith("http"));
        // Nothing to open it with: the message names what to install.
        SetUrlOpener([](const QString&) { return false; });
        QVERIFY(RunCommand("mnuContactItem"));
        QCOMPARE(env->messages.size(), 2);
        QCOMPARE(env->messages[1].title, QString("No Web Browser"));
        QVERIFY2(env->messages[1].text.startsWith("No web browser could be started to show the "
                                                  "address http") &&
                     env->messages[1].text.contains("Install the package \"xdg-utils\""),
                 qPrintable(env->messages[1].text));
        QCOMPARE(env->messages[1].buttons(), int(Msg::OKOnly));
        SetReachabilityCheck(nullptr);
        SetUrlOpener(nullptr);
    }

    void insertKeyTogglesInsPanel() {
        frame->show();
        NewDocument();
        TxtFile* ed = ActiveEditor();
        ed->setFocus();
        // Panel 3 is enabled in insert mode and disabled in overwrite mode; each Insert key press
        // flips the editor's mode and the panel with it.
        QVERIFY(panel(3)->isEnabled());
        QTest::keyClick(ed, Qt::Key_Insert);
        QVERIFY(ed->overwriteMode());
        QVERIFY(!panel(3)->isEnabled());
        QTest::keyClick(ed, Qt::Key_Insert);
        QVERIFY(panel(3)->isEnabled());
        // Panel 2 reads "CAPS"; only its text is checked, not its enabled state.
        QCOMPARE(panel(2)->text(), QString("CAPS"));
    }

    // The keys whose items an opening rule may disable act on the document as it is when
    // the key is pressed, whatever the menu showed when it was last open.
    void keysFollowTheDocumentNotTheLastMenu() {
        activeFrameWithEditor("hello world");
        TxtFile* ed = ActiveEditor();
        // The Edit menu opens (and closes) while nothing is selected: Copy, Cut and Delete
        // are shown disabled.
        openAndCloseMenu(cmd::mnuEdit);
        QVERIFY(!ed->SelLength());
        // Then the user selects with the keyboard and copies.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(ed, Qt::Key_Right, Qt::ShiftModifier);
        // The clipboard is set to "before" first so that the copy visibly replaces it.
        QGuiApplication::clipboard()->setText("before");
        QTest::keyClick(ed, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("hello"));
        // Cut, again after the menu showed no selection.
        ed->SetSelStart(0);
        openAndCloseMenu(cmd::mnuEdit);
        // Shift+End from offset 0 selects the whole line, all 11 characters of "hello world".
        QTest::keyClick(ed, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(ed, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(ed->Text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("hello world"));
        // Ctrl+V (Paste), Ctrl+Z (Undo) and Delete after the menu showed an empty clipboard.
        QGuiApplication::clipboard()->clear();
        openAndCloseMenu(cmd::mnuEdit);
        QGuiApplication::clipboard()->setText("<b>x</b>");
        QTest::keyClick(ed, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ed->Text(), QString("<b>x</b>"));
        // Ctrl+Z undoes the paste and leaves the document empty again.
        QTest::keyClick(ed, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ed->Text(), QString());
        QTest::keyClicks(ed, "abc");
        QTest::keyClick(ed, Qt::Key_Home);
        // "abc" typed, Home moves to offset 0 and Delete removes the "a", leaving "bc".
        QTest::keyClick(ed, Qt::Key_Delete);
        QCOMPARE(ed->Text(), QString("bc"));
        // With nothing selected when the key is pressed, Ctrl+C leaves the clipboard alone,
        // even though the menu last showed Copy enabled.
        ed->Select(0, 1);
        openAndCloseMenu(cmd::mnuEdit);
        // Moving the caret to offset 2 drops the one-character selection made before the menu
        // opened.
        ed->SetSelStart(2);
        QTest::keyClick(ed, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("<b>x</b>"));
    }

    void printAndFindKeysFollowTheText() {
        int printed = 0;
        // The counter shows whether Ctrl+P reached the command. RefreshAvailability makes the
        // frame pick up the newly registered handler.
        RegisterCommand(cmd::mnuPrintItem, [&printed] { ++printed; });
        frame->RefreshAvailability();
        activeFrameWithEditor(QString());
        TxtFile* ed = ActiveEditor();
        openAndCloseMenu(cmd::mnuFile);
        // With no text, Ctrl+P must not reach the command even though a handler exists.
        QTest::keyClick(ed, Qt::Key_P, Qt::ControlModifier); // an empty page prints nothing
        QCOMPARE(printed, 0);
        QTest::keyClicks(ed, "<p>");
        openAndCloseMenu(cmd::mnuFile);
        QTest::keyClick(ed, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(printed, 1);
        // Ctrl+D opens Find/Replace on a page with text.
        QString shown;
        // A zero-delay timer queued now fires inside the modal dialog's own event loop, where it
        // records the dialog's name and closes it; without it the key click would block on the
        // dialog.
        QTimer::singleShot(0, this, [&shown] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                shown = w->objectName();
                w->close();
            }
        });
        openAndCloseMenu(cmd::mnuEdit);
        QTest::keyClick(ed, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(shown, QString("frmFind"));
    }

    // Exit and Close All ask about each modified document with that document in front.
    void closeAllAndExitAskWithTheDocumentInFront() {
        frame->show();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        for (int i = 0; i < 3; ++i) {
            NewDocument();
            // Documents 1 and 3 get typed text and become modified; document 2 stays unmodified
            // and closes without a question.
            if (i != 1) QTest::keyClicks(ActiveEditor(), "changed");
        }
        frmTemplate* second = DocumentWindow(2);
        ActivateDocument(second);
        // Document 3 is minimised while document 2 is in front, so the prompts have to bring each
        // document forward themselves.
        DocumentWindow(3)->SubWindow()->showMinimized();
        ActivateDocument(second);
        QStringList inFront;
        std::deque<int> answers = {Msg::No, Msg::Cancel};
        // Records each prompt with the caption of the document in front, or "?" when the active
        // window is minimised or not the active document, and answers from the queue.
        SetMsgHandler([&inFront, &answers, this](const MsgRequest& r) {
            QMdiSubWindow* sub = frame->mdiArea()->activeSubWindow();
            auto* doc = sub ? qobject_cast<frmTemplate*>(sub->widget()) : nullptr;
            const bool shown = doc && !sub->isMinimized() && ActiveDocumentWindow() == doc;
            inFront << r.text + " | " + (shown ? doc->Caption() : QString("?"));
            // An emptied queue answers Cancel.
            const int answer = answers.empty() ? int(Msg::Cancel) : answers.front();
            if (!answers.empty()) answers.pop_front();
            return answer;
        });
        // Last to first: Untitled3 (minimised) is asked about, then Untitled1; the answer
        // Cancel keeps Untitled1.
        RunCommand(cmd::mnuCloseAllItem);
        // Untitled3 is answered No and closes unsaved, Untitled2 closes without a question, and
        // Cancel keeps Untitled1, so one document remains.
        QCOMPARE(inFront, QStringList({"Save changes to Untitled3? | Untitled3",
                                       "Save changes to Untitled1? | Untitled1"}));
        QCOMPARE(OpenDocumentCount, 1);
        // Exit with another document in front: Untitled1 is brought forward to be asked.
        NewDocument();
        // The new document reuses the free number 2 in its caption.
        QCOMPARE(ActiveDocumentWindow()->Caption(), QString("Untitled2"));
        inFront.clear();
        answers = {Msg::Cancel};
        QVERIFY(!frame->close());
        // Exit closes the new, unmodified Untitled2 first, then brings Untitled1 forward to ask;
        // Cancel refuses the exit with one document left.
        QCOMPARE(inFront, QStringList({"Save changes to Untitled1? | Untitled1"}));
        QCOMPARE(OpenDocumentCount, 1);
        env.reset(); // a fresh environment with its scripted answers
        env = std::make_unique<test::TestEnv>();
    }

    // Keys the editor would take for itself (Ctrl+T transposes lines, Ctrl+L cuts a line,
    // Ctrl+D duplicates, Ctrl+U lower-cases): typed inside the editor, each runs its menu
    // command and leaves the text alone.
    void freedKeysTypedInTheEditorRunTheirCommands_data() {
        // Each row pairs the letter pressed with Ctrl and the menu command that key belongs to.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("command");
        QTest::newRow("Ctrl+T") << int(Qt::Key_T) << QString(cmd::mnuTableItem);
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << QString(cmd::mnuListItem);
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << QString(cmd::mnuFindItem);
        QTest::newRow("Ctrl+U") << int(Qt::Key_U) << QString(cmd::mnuUnderlineItem);
    }
    void freedKeysTypedInTheEditorRunTheirCommands() {
        QFETCH(int, key);
        QFETCH(QString, command);
        frame->show();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        NewDocument();
        TxtFile* ed = ActiveEditor();
        ed->SetText("one\r\ntwo");
        ed->SetSelStart(0);
        ed->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ed));
        QStringList ran;
        // Records the command name when run; the lambda captures the local list by reference and
        // the command by value.
        RegisterCommand(command, [&ran, command] { ran << command; });
        QTest::keyClick(ed, Qt::Key(key), Qt::ControlModifier);
        // The areas' own handlers again.
        RegisterEditor(Commands());
        RegisterMainWindow(Commands());
        RegisterTools(Commands());
        // Exactly one entry: the command ran once. The unchanged text shows the editor's own
        // binding for that key did nothing.
        QCOMPARE(ran, QStringList{command});
        QCOMPARE(ed->Text(), QString("one\r\ntwo"));
    }

    // The Window menu lists the open documents in the order they were opened, checks the
    // active one, switches to the one chosen and follows closing.
    void windowMenuListsTheOpenDocuments() {
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        // Reopens the Window menu and returns the texts of all actions after the window-list
        // separator, prefixing the checked one with "* ".
        const auto listed = [this] {
            frame->PrepareMenu(cmd::mnuWindow);
            QStringList out;
            bool after = false;
            for (QAction* a : frame->menu(cmd::mnuWindow)->actions()) {
                if (after) out << (a->isChecked() ? "* " : "") + a->text();
                after = after || a == frame->action(cmd::sepWindowList);
            }
            return out;
        };
        // With no documents the list is empty and its separator is hidden.
        QCOMPARE(listed(), QStringList());
        QVERIFY(!frame->action(cmd::sepWindowList)->isVisible());
        for (int i = 0; i < 3; ++i)
            NewDocument();
        QCOMPARE(listed(), QStringList({"&1 Untitled1", "&2 Untitled2", "* &3 Untitled3"}));
        QVERIFY(frame->action(cmd::sepWindowList)->isVisible());
        for (QAction* a : frame->menu(cmd::mnuWindow)->actions())
            if (a->text() == "&1 Untitled1") a->trigger();
        QCOMPARE(ActiveDocumentWindow()->Caption(), QString("Untitled1"));
        QCOMPARE(listed(), QStringList({"* &1 Untitled1", "&2 Untitled2", "&3 Untitled3"}));
        QVERIFY(DocumentWindow(2)->CloseWindow());
        QTRY_COMPARE(frame->mdiArea()->subWindowList().size(), 2);
        QCOMPARE(listed().size(), 2);
        // After Untitled2 closes, the list is renumbered: Untitled3 is now entry &2.
        QCOMPARE(listed().last(), QString("&2 Untitled3"));
    }

    // The buttons of the three toolbars, in their order ("|" a separator).
    void toolbarsShowTheirButtonsInOrder() {
        const auto shown = [this](const char* bar) {
            QStringList keys;
            for (QAction* a : frame->toolbar(bar)->actions())
                keys << (a->isSeparator() ? QString("|") : a->text());
            return keys;
        };
        QCOMPARE(shown(bar::ToolbarStandard), QStringList({"New", "Open", "Save", "|", "Print", "|",
                                                           "Cut", "Copy", "Paste", "|", "Find"}));
        QCOMPARE(shown(bar::ToolbarMain),
                 QStringList({"View", "|", "Link", "Image", "Table", "Form", "Frames", "Font",
                              "List", "Media", "|", "HTML Help"}));
        QCOMPARE(shown(bar::ToolbarTags),
                 QStringList({"QuickColor", "|",   "Bold", "Italics", "Underline", "Center", "|",
                              "Br",         "Par", "|",    "H1",      "H2",        "H3",     "H4",
                              "H5",         "H6",  "|",    "Comment", "WWW",       "Table"}));
    }

    // Kept last: it replaces two clipboard handlers for the rest of the run.
    void outOfMemoryOnTheClipboard() {
        frame->show();
        NewDocument();
        // The handler throws bad_alloc; triggering the menu action must turn that into a critical
        // Out of Memory message rather than letting it escape.
        RegisterCommand("mnuCut2Item", [] { throw std::bad_alloc(); });
        // Enabled by hand because, with nothing selected, the item would be off and trigger would
        // do nothing.
        frame->action("mnuCut2Item")->setEnabled(true);
        frame->action("mnuCut2Item")->trigger();
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->messages[0].title, QString("Out of Memory"));
        QCOMPARE(env->messages[0].text,
                 QString("You do not have enough memory to complete this operation.  Close "
                         "open programs to increase memory."));
        QCOMPARE(env->messages[0].icon(), int(Msg::Critical));
        RegisterCommand("Copy", [] { throw std::bad_alloc(); });
        QAction* copy = frame->button("Copy");
        copy->setEnabled(true);
        // Clicking the button's own widget goes through the toolbar path, which reports the same
        // failure with a different title and text.
        QTest::mouseClick(frame->toolbar("ToolbarStandard")->widgetForAction(copy), Qt::LeftButton);
        QCOMPARE(env->messages.size(), 2);
        QCOMPARE(env->messages[1].title, QString("Insufficient Memory"));
        QCOMPARE(env->messages[1].text, QString("Sorry, you do not have enough available memory"
                                                "\r\nto complete this operation."));
    }
};

// QTEST_MAIN creates the application object and runs the private slots in order, with init and
// cleanup around each; the moc include is needed because the Q_OBJECT class is defined in this
// file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
