// The Tag Manager pane of the main window's "Tags" tab: the catalogue tree
// TreeViewTags with its "A" (next attribute) and "Help" buttons.
#pragma once

#include "tagmanager/engine/tagmanagerinsert.h"

#include <QList>
#include <QPointer>
#include <QTreeWidget>
#include <QWidget>

class QPushButton;

namespace tf {

class TxtFile;

class TagTree : public QTreeWidget {
    Q_OBJECT
  public:
    explicit TagTree(QWidget* parent = nullptr);
    // Catalogue index of an item (0 for the root).
    static int NodeOf(const QTreeWidgetItem* item);
    QTreeWidgetItem* ItemOf(int node) const { return m_items.value(node); }

  Q_SIGNALS:
    void enterPressed();
    void rightReleased(QTreeWidgetItem* item);
    void helpRequested();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    QVector<QTreeWidgetItem*> m_items;
};

class TagManagerPane : public QWidget {
    Q_OBJECT
  public:
    explicit TagManagerPane(QWidget* parent = nullptr);

    TagTree* TreeViewTags = nullptr;
    QPushButton* btnTreeAttr = nullptr;
    QPushButton* btnTreeHelp = nullptr;

    TagManagerState& State() { return m_state; }

    // The tree's actions on its selected node.
    void DoubleClickNode();
    void RightClickNode();
    void EnterOnNode();
    // Status-bar hint for the selected node.
    void ShowNodeHint();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Each document keeps its own open tag: m_state holds the one of m_tagEditor, the
    // others wait in m_openTags until their document is active again.
    void followActiveDocument();
    bool tagOpenHere() const;

    struct OpenTag {
        QPointer<TxtFile> editor; // null once the document has closed
        int start = 0;
        int attrCount = 0;
    };
    TagManagerState m_state;
    QPointer<TxtFile> m_tagEditor;
    QList<OpenTag> m_openTags;
};

// The pane the main window places on its "Tags" tab.
QWidget* CreateTagManagerPane(QWidget* parent);

} // namespace tf
