/*
 * Builds the Tag Manager pane, a tree filled from TagCatalogue with drawn icons plus two buttons,
 * and turns gestures on the tree into insertion steps on the active document's editor. Double
 * click, right click and Enter each read the current item's catalogue index. By the node's image
 * ("cyl", "leaf" or other) they call TagOnly, AddAttribute or FinishTag with the pane's m_state
 * and an EditorTarget wrapping the editor. onEditor makes each call one undo step. Before an
 * attribute is added or a tag finished, followActiveDocument swaps m_state so each document keeps
 * its own half-built tag. Mouse moves and focus on the pane's widgets put hints in the status bar.
 */
#include "tagmanager/tagmanagerpane.h"
#include "core/engine/registry.h"
#include "core/tagforgeapp.h"

#include "core/bugs.h"
#include "core/engine/appglobals.h"
#include "core/engine/failure.h"
#include "core/engine/helptopics.h"
#include "core/engine/settingsstore.h"
#include "core/helptopic.h"
#include "core/msgbox.h"
#include "editor/coloring.h"
#include "editor/documents.h"
#include "editor/insertion.h"
#include "editor/txtfile.h"
#include "editor/typingaids.h"
#include "tagmanager/frmattrvalues.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {
namespace {

// Hands a slot body and its source name to Guard; every tree and button slot below goes through it
// except the click hint and the Help button.
template <typename Fn> void guarded(const char* source, Fn fn) {
    Guard(source, fn);
}

// The images of imlSmallIcons, drawn once.
QIcon smallIcon(const QString& name) {
    // A 16 by 16 transparent pixmap, so a name matching none of the branches gives an empty,
    // transparent icon.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == "closed" || name == "open" || name == "smlBook") {
        // A book: closed shows its cover, open its two pages.
        const QColor cover =
            name == "smlBook" ? QColor(0x80, 0x20, 0x20) : QColor(0x20, 0x50, 0xA0);
        // "open" draws two white pages side by side (x 1 to 7 and 8 to 14). "closed" and "smlBook"
        // draw a filled cover with two white lines and differ only in colour.
        if (name == "open") {
            p.setPen(QPen(cover, 1));
            p.setBrush(Qt::white);
            p.drawRect(1, 3, 6, 10);
            p.drawRect(8, 3, 6, 10);
        } else {
            p.setPen(QPen(cover.darker(), 1));
            p.setBrush(cover);
            p.drawRect(3, 1, 10, 13);
            p.setPen(Qt::white);
            p.drawLine(5, 4, 11, 4);
            p.drawLine(5, 6, 11, 6);
        }
    } else if (name == "cyl") {
        // A cylinder.
        const QColor c(0x30, 0x90, 0x50);
        p.setPen(QPen(c.darker(), 1));
        p.setBrush(c);
        // Body and bottom ellipse share the colour; the lighter top ellipse is drawn last so it
        // covers the body's upper edge.
        p.drawRect(QRectF(3, 4, 10, 8));
        p.drawEllipse(QRectF(3, 10, 10, 4));
        p.setBrush(c.lighter(140));
        p.drawEllipse(QRectF(3, 2, 10, 4));
    } else if (name == "leaf") {
        // A leaf.
        QPainterPath path;
        // Two cubic curves run from the bottom-left point (3,13) to the tip (14,2) and back, and a
        // straight vein is drawn over them.
        path.moveTo(3, 13);
        path.cubicTo(3, 4, 8, 2, 14, 2);
        path.cubicTo(14, 9, 10, 13, 3, 13);
        p.setPen(QPen(QColor(0x20, 0x70, 0x20), 1));
        p.setBrush(QColor(0x60, 0xB0, 0x40));
        p.drawPath(path);
        p.drawLine(3, 13, 10, 6);
    }
    return QIcon(pm);
}

// The active document's editor as the target of the Tag Manager's steps.
class EditorTarget : public TagEditTarget {
  public:
    explicit EditorTarget(TxtFile* ed) : m_ed(ed) {}
    int caret() const override { return m_ed->SelStart(); }
    // Clamped to 0..TextLength, so a step may pass a position past either end and the caret lands
    // on that end.
    void setCaret(int pos) override { m_ed->SetSelStart(qBound(0, pos, m_ed->TextLength())); }
    QChar charAt(int pos) const override {
        // Outside the text the result is a null QChar; the index is checked against TextLength and
        // again against the copied string the character is read from.
        if (pos < 0 || pos >= m_ed->TextLength()) return QChar();
        const QString t = m_ed->Text();
        return pos < t.size() ? t[pos] : QChar();
    }
    QString selectedText() const override {
        // An empty QString stands for no selection, whatever SelText would give.
        return m_ed->SelLength() > 0 ? m_ed->SelText() : QString();
    }
    void insert(const QString& text) override {
        // insert, chooseValue and colorize each give the keyboard back to the editor, since they
        // are reached from the tree or the value list.
        InsertAtCaret(text);
        m_ed->setFocus();
    }
    std::optional<QString> chooseValue(const QString& listKey, const QString& attribute) override {
        auto v = ShowValueList(listKey, attribute);
        m_ed->setFocus();
        return v;
    }
    void colorize(int start, const QString& lastTag, bool byString) override {
        m_ed->setFocus();
        if (ColorInsertedTagsOn()) ColorizeInserted(start, lastTag, byString);
    }

  private:
    TxtFile* m_ed;
};

// Runs one step on the active editor as one undo step.
template <typename Fn> void onEditor(Fn fn) {
    // Without an active editor the step is skipped with no sound; otherwise begin and
    // endUndoAction bracket it so one Undo reverts everything the step wrote.
    TxtFile* ed = ActiveEditor();
    if (!ed) return;
    EditorTarget target(ed);
    ed->beginUndoAction();
    fn(target);
    ed->endUndoAction();
    ed->setFocus();
}

} // namespace

// Builds one item per catalogue node in catalogue order. A node's parent must come before it,
// since m_items[n.parent] is read while the list is still being filled.
TagTree::TagTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName("TreeViewTags");
    setHeaderHidden(true);
    setColumnCount(1);
    setMouseTracking(true);
    setRootIsDecorated(true);
    setExpandsOnDoubleClick(true);
    const auto& cat = TagCatalogue();
    // m_items is indexed by catalogue index, so ItemOf(node) maps a node back to its item.
    m_items.resize(cat.size());
    QHash<QString, QIcon> icons;
    for (const char* n : {"closed", "cyl", "leaf", "open", "smlBook"})
        icons.insert(n, smallIcon(n));
    for (int i = 0; i < cat.size(); ++i) {
        const CatalogueNode& n = cat[i];
        auto* item =
            n.parent < 0 ? new QTreeWidgetItem(this) : new QTreeWidgetItem(m_items[n.parent]);
        item->setText(0, n.caption);
        item->setIcon(0, icons.value(n.image));
        // The catalogue index rides in Qt::UserRole, where NodeOf reads it back.
        item->setData(0, Qt::UserRole, i);
        m_items[i] = item;
    }
    // Selects and opens node 0, the root, so the catalogue is taken to hold at least one node.
    setCurrentItem(m_items[0]);
    m_items[0]->setExpanded(true);
}

int TagTree::NodeOf(const QTreeWidgetItem* item) {
    // -1 for no item, which every caller treats as nothing selected; the root is 0.
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void TagTree::keyPressEvent(QKeyEvent* e) {
    // Enter and F1 become signals and never reach QTreeWidget, so its own handling of these keys
    // does not run.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Q_EMIT enterPressed();
        return;
    }
    if (e->key() == Qt::Key_F1) {
        Q_EMIT helpRequested();
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

void TagTree::mousePressEvent(QMouseEvent* e) {
    // A right press only selects the item under the cursor; the action waits for the release.
    if (e->button() == Qt::RightButton) {
        if (QTreeWidgetItem* item = itemAt(e->position().toPoint())) setCurrentItem(item);
        return;
    }
    QTreeWidget::mousePressEvent(e);
}

void TagTree::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        // The release emits the current item even over empty space, where the item selected before
        // stays current.
        QTreeWidgetItem* item = itemAt(e->position().toPoint());
        if (item) setCurrentItem(item);
        Q_EMIT rightReleased(currentItem());
        return;
    }
    QTreeWidget::mouseReleaseEvent(e);
}

TagManagerPane::TagManagerPane(QWidget* parent) : QWidget(parent) {
    setObjectName("TagManagerPane");
    TreeViewTags = new TagTree(this);
    btnTreeAttr = new QPushButton("A", this);
    btnTreeAttr->setObjectName("btnTreeAttr");
    btnTreeAttr->setToolTip("Next attribute");
    // 255 / 15 + 4 is 21, so "A" is 21 by 21 pixels and Help 21 pixels high and at least 41 (615 /
    // 15) wide.
    btnTreeAttr->setFixedSize(255 / 15 + 4, 255 / 15 + 4);
    btnTreeHelp = new QPushButton("Help", this);
    btnTreeHelp->setObjectName("btnTreeHelp");
    btnTreeHelp->setToolTip("Tag Manager help");
    btnTreeHelp->setFixedHeight(255 / 15 + 4);
    btnTreeHelp->setMinimumWidth(615 / 15);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(btnTreeAttr);
    buttons->addWidget(btnTreeHelp);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(TreeViewTags, 1);
    layout->addLayout(buttons);

    // The viewport is included because mouse moves over the tree's items arrive there, not at the
    // tree itself.
    for (QWidget* w : {static_cast<QWidget*>(TreeViewTags), TreeViewTags->viewport(),
                       static_cast<QWidget*>(btnTreeAttr), static_cast<QWidget*>(btnTreeHelp)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    connect(TreeViewTags, &QTreeWidget::itemDoubleClicked, this,
            [this] { guarded("TreeViewTags_DblClick", [this] { DoubleClickNode(); }); });
    connect(TreeViewTags, &TagTree::enterPressed, this,
            [this] { guarded("TreeViewTags_KeyPress", [this] { EnterOnNode(); }); });
    connect(TreeViewTags, &TagTree::rightReleased, this,
            [this] { guarded("TreeViewTags_MouseUp", [this] { RightClickNode(); }); });
    connect(TreeViewTags, &QTreeWidget::itemClicked, this, [this] { ShowNodeHint(); });
    connect(TreeViewTags, &TagTree::helpRequested, this,
            [] { guarded("TreeViewTags_Help", [] { ShowHelpTopic(TagManagerTopic); }); });
    connect(btnTreeAttr, &QPushButton::clicked, this, [] {
        guarded("btnTreeAttr_Click", [] {
            // Without an active editor the button does nothing; the editor gets focus before
            // NextAttribute runs.
            if (TxtFile* ed = ActiveEditor()) {
                ed->setFocus();
                NextAttribute(ed);
            }
        });
    });
    connect(btnTreeHelp, &QPushButton::clicked, this, [this] {
        // Replays F1 on the tree so the button reaches help through the same helpRequested path as
        // the key.
        TreeViewTags->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(TreeViewTags, &press);
    });
}

bool TagManagerPane::tagOpenHere() const {
    // True when the active document has an open tag with at least one attribute; m_state is read
    // for the editor it belongs to, the parked list for any other.
    TxtFile* active = ActiveEditor();
    if (!active) return false;
    if (m_tagEditor == active) return m_state.TreeAttrCount > 0;
    for (const OpenTag& t : m_openTags)
        if (t.editor == active) return t.attrCount > 0;
    return false;
}

void TagManagerPane::followActiveDocument() {
    TxtFile* active = ActiveEditor();
    // Nothing to swap when m_state already belongs to the active editor. A null m_tagEditor falls
    // through, so the state is reset even when both are null.
    if (m_tagEditor == active && m_tagEditor) return;
    // Put the open tag of the document left aside, and take up the active one's.
    if (m_tagEditor && m_state.TreeAttrCount > 0)
        m_openTags.append({m_tagEditor, m_state.TreeTagStart, m_state.TreeAttrCount});
    // Only the start and attribute count travel between documents; the other fields of m_state,
    // such as TreeTagOnly, stay shared.
    m_state.TreeTagStart = 0;
    m_state.TreeAttrCount = 0;
    // Restores and removes the active document's parked entry, and also removes entries whose
    // QPointer has gone null with their document.
    for (auto it = m_openTags.begin(); it != m_openTags.end();) {
        if (it->editor && it->editor == active) {
            m_state.TreeTagStart = it->start;
            m_state.TreeAttrCount = it->attrCount;
        }
        if (!it->editor || it->editor == active)
            it = m_openTags.erase(it);
        else
            ++it;
    }
    m_tagEditor = active;
}

void TagManagerPane::DoubleClickNode() {
    // Only the double click beeps without an editor; the other actions go quietly through
    // onEditor.
    if (!ActiveEditor()) {
        Beep();
        return;
    }
    const int node = TagTree::NodeOf(TreeViewTags->currentItem());
    // -1 (nothing selected) and 0 (the root) do nothing.
    if (node <= 0) return;
    const bool upper = RefreshTagsUpperCase();
    // A "cyl" node inserts its tag alone without the state swap; any other node first moves
    // m_state to the active document so the attribute joins that document's open tag.
    if (TagCatalogue()[node].image == "cyl") {
        onEditor([&](TagEditTarget& t) { TagOnly(node, upper, m_state, t); });
    } else {
        followActiveDocument();
        onEditor([&](TagEditTarget& t) { AddAttribute(node, upper, m_state, t); });
    }
}

void TagManagerPane::RightClickNode() {
    const int node = TagTree::NodeOf(TreeViewTags->currentItem());
    // Groups and the root are ignored. A leaf finishes the open tag; any other node is inserted as
    // a tag only.
    if (node <= 0 || CatalogueIsGroup(TagCatalogue()[node])) return; // the root or a group
    const bool upper = RefreshTagsUpperCase();
    if (TagCatalogue()[node].image == "leaf") {
        followActiveDocument();
        onEditor([&](TagEditTarget& t) { FinishTag(node, upper, m_state, t); });
    } else {
        // Only the right click sets TreeTagOnly before TagOnly; Enter and a double click on "cyl"
        // call it with the flag as it stands.
        m_state.TreeTagOnly = true;
        onEditor([&](TagEditTarget& t) { TagOnly(node, upper, m_state, t); });
    }
}

void TagManagerPane::EnterOnNode() {
    // Every node but the root goes to TagOnly here, with no group test as in RightClickNode.
    const int node = TagTree::NodeOf(TreeViewTags->currentItem());
    if (node <= 0) return;
    const bool upper = RefreshTagsUpperCase();
    onEditor([&](TagEditTarget& t) { TagOnly(node, upper, m_state, t); });
}

void TagManagerPane::ShowNodeHint() {
    QTreeWidgetItem* item = TreeViewTags->currentItem();
    const int node = TagTree::NodeOf(item);
    // Groups get the open or close text by their expanded state; a plain tag's text also depends
    // on whether the active document already has an open tag.
    if (node < 0) return;
    const QString& image = TagCatalogue()[node].image;
    if (CatalogueIsGroup(TagCatalogue()[node]))
        ShowHint(item->isExpanded() ? "Double-click to close this group."
                                    : "Double-click to open this group.");
    else if (image == "leaf")
        ShowHint("Double-click to insert attribute, right-click to finish tag.");
    else if (image == "cyl")
        ShowHint("Double-click or right-click to insert.");
    else if (!item->isExpanded())
        ShowHint("Double-click to see attributes, right-click to insert only tag.");
    else if (!tagOpenHere())
        ShowHint("Double-click to hide attributes, right-click to insert tag only.");
    else
        ShowHint("Double-click to hide attributes.");
}

bool TagManagerPane::eventFilter(QObject* watched, QEvent* event) {
    // Hints only; the event always goes on to QWidget::eventFilter. Moves over the tree show the
    // general hint only while an editor holds focus.
    if (event->type() == QEvent::MouseMove) {
        if (watched == btnTreeAttr)
            ShowHint("Edit next attribute (Ctrl+Q)");
        else if (watched == btnTreeHelp)
            ShowHint("Read help before using the Tag Manager.");
        else if (qobject_cast<TxtFile*>(QApplication::focusWidget()))
            ShowHint("Use the Tag Manger to insert HTML tags.");
    } else if (event->type() == QEvent::FocusIn && watched == TreeViewTags) {
        ShowNodeHint();
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* CreateTagManagerPane(QWidget* parent) {
    return new TagManagerPane(parent);
}

} // namespace tf
