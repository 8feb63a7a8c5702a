/*
 * Drop-down colour picker for the tag toolbar. ShowQuickColors builds a frameless tool window,
 * places it under the QuickColor button and gives its list the focus. A double-click or
 * Return/Enter writes the chosen colour over the active editor's selection. Any loss of list focus
 * closes and deletes the window through closeList, and g_current tracks the newest window and
 * empties itself once that window is deleted.
 */
#include "tagmanager/frmcolors.h"
#include "tagmanager/registration.h"

#include "core/bugs.h"
#include "core/commandnames.h"
#include "core/commandregistry.h"
#include "core/engine/failure.h"
#include "core/engine/registry.h"
#include "core/engine/settingsstore.h"
#include "core/frame.h"
#include "editor/documents.h"
#include "editor/engine/colornames.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QToolBar>

namespace tf {
namespace {
QPointer<frmColors> g_current;

void focusActiveControl() {
    if (TxtFile* ed = ActiveEditor()) {
        ed->activateWindow();
        ed->setFocus();
    }
}
} // namespace

frmColors::frmColors(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("frmColors");
    setWindowTitle("|Colors|");
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(1920 / 15, 2175 / 15);
    ListColors = new QListWidget(this);
    ListColors->setObjectName("ListColors");
    ListColors->addItems(ColorNameList());
    ListColors->setGeometry(0, 0, width(), height());
    ListColors->installEventFilter(this);
    connect(ListColors, &QListWidget::itemClicked, this, [](QListWidgetItem* item) {
        ShowHint(item->text() + " (" + ColorNameToHex(item->text()) + ")");
    });
    connect(ListColors, &QListWidget::itemDoubleClicked, this, [this] { choose(); });
    // Focus leaving the list for any widget closes the window; the FocusOut filter reaches the
    // same closeList, and m_closing stops the second call.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old == ListColors && now != ListColors) closeList();
    });
    g_current = this;
}

frmColors::~frmColors() = default;

frmColors* frmColors::Current() {
    return g_current.data();
}

bool frmColors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListColors && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose();
            return true;
        }
    }
    if (watched == ListColors && event->type() == QEvent::FocusOut) closeList();
    return QWidget::eventFilter(watched, event);
}

void frmColors::choose() {
    try {
        QListWidgetItem* item = ListColors->currentItem();
        TxtFile* ed = ActiveEditor();
        if (!item || !ed) return;
        const QString name = item->text();
        QString text;
        bool hex = false;
        HexColorsOn(hex);
        if (!hex) {
            text = name.toLower();
        } else {
            text = ColorNameToHex(name);
            const int s = ed->SelStart();
            // A "#" already typed before the caret is not doubled.
            if (s > 0 && ed->Text().at(s - 1) == '#') text = text.mid(1);
        }
        ed->SetSelText(text);
        // Returning focus to the editor takes it off the list, which closes the drop-down.
        focusActiveControl();
    } catch (const Failure& f) {
        ReportError(f.number, f.description, "frmColors.ListColors_DblClick");
    }
}

void frmColors::closeList() {
    // hide and focusActiveControl both move focus and can lead back here through the focus
    // handlers, so the flag lets only the first call run; close then deletes the window.
    if (m_closing) return;
    m_closing = true;
    hide();
    focusActiveControl();
    close();
}

frmColors* ShowQuickColors() {
    QWidget* main = DialogParent();
    auto* w = new frmColors(main);
    // Under the QuickColor button of the tag toolbar.
    QPoint at = main ? main->mapToGlobal(QPoint(0, 1335 / 15 + 1020 / 15)) : QCursor::pos();
    // A non-empty button rectangle overrides the fallback: with 1335/15 = 89 and 1020/15 = 68, the
    // fallback sits 157 pixels below the main window's top-left, or at the cursor when there is no
    // main window.
    if (FrameInterface* f = Frame()) {
        const QRect b = f->ToolbarButtonRect(bar::ToolbarTags, btn::QuickColor);
        if (!b.isEmpty()) at = b.bottomLeft() + QPoint(0, 1);
    }
    w->move(at);
    w->show();
    w->raise();
    w->activateWindow();
    // Row 0 is current so Return works at once, and the list holds the focus so that losing it can
    // close the window.
    w->ListColors->setCurrentRow(0);
    w->ListColors->setFocus();
    return w;
}

void RegisterQuickColorCommands(CommandRegistry& commands) {
    commands.Register(btn::QuickColor, [] {
        try {
            ShowQuickColors();
        } catch (const Failure& f) {
            ReportError(f.number, f.description, "ToolbarTags_ButtonClick");
        }
    });
}

} // namespace tf
