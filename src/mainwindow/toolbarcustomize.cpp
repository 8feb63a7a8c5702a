/*
 * Reads, stores and edits the button order of a toolbar. The stored order is a comma-joined list
 * of keys that ToolbarKeys filters against the toolbar's default keys. ToolbarCustomize shows two
 * lists, the buttons not on the toolbar and the current order, moves items between them, and on OK
 * writes the current order back through StoreToolbarKeys. Each list item keeps its key under
 * Qt::UserRole, so captions never affect what is stored.
 */
#include "mainwindow/toolbarcustomize.h"

#include "core/engine/settingkeys.h"
#include "core/toolbaricons.h"
#include "mainwindow/actiontable.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {
namespace {
const QString kSeparatorText = "----- Separator -----";

// The caption and icon come from the action table entry "toolbar/key"; a key with no entry shows
// the key itself, and "|" shows the separator text.
QListWidgetItem* makeItem(const QString& toolbar, const QString& key) {
    auto* item = new QListWidgetItem;
    item->setData(Qt::UserRole, key);
    if (key == "|") {
        item->setText(kSeparatorText);
    } else if (const ActionDef* d = FindActionDef(toolbar + '/' + key)) {
        item->setText(d->toolTip);
        item->setIcon(ToolbarIcon(d->icon));
    } else {
        item->setText(key);
    }
    return item;
}
} // namespace

QStringList ToolbarKeys(const QString& toolbar) {
    const QStringList defaults = DefaultToolbarKeys(toolbar);
    const QString stored = ReadKey(key::ToolbarButtons(toolbar));
    // An empty or missing setting yields the default order.
    if (stored.isEmpty()) return defaults;
    QStringList keys;
    // Only "|" and keys of the default set are kept, each other key once; e.g. stored
    // "Save,|,Gone,Save" with Save among the defaults gives Save, |. Separators may repeat.
    for (const QString& k : stored.split(',', Qt::SkipEmptyParts)) {
        if (k == "|" || (defaults.contains(k) && !keys.contains(k))) keys << k;
    }
    return keys;
}

void StoreToolbarKeys(const QString& toolbar, const QStringList& keys) {
    WriteKey(key::ToolbarButtons(toolbar), keys.join(','));
}

ToolbarCustomize::ToolbarCustomize(const QString& toolbar, const QString& title, QWidget* parent)
    : QDialog(parent), m_toolbar(toolbar) {
    setObjectName("ToolbarCustomize");
    // The caption drops ampersand mnemonics and a trailing "..."; e.g. "Customize &standard
    // toolbar..." becomes "Customize standard toolbar".
    QString caption = title;
    caption.remove('&');
    if (caption.endsWith("...")) caption.chop(3);
    setWindowTitle(caption);
    auto* grid = new QGridLayout(this);
    m_available = new QListWidget(this);
    m_available->setObjectName("lstAvailable");
    m_current = new QListWidget(this);
    m_current->setObjectName("lstCurrent");
    auto* availableLabel = new QLabel("A&vailable buttons:", this);
    availableLabel->setBuddy(m_available);
    auto* currentLabel = new QLabel("&Toolbar buttons:", this);
    currentLabel->setBuddy(m_current);
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(currentLabel, 0, 2);
    grid->addWidget(m_available, 1, 0);
    grid->addWidget(m_current, 1, 2);
    auto* mid = new QVBoxLayout;
    auto* add = new QPushButton("&Add ->", this);
    auto* remove = new QPushButton("<- &Remove", this);
    auto* up = new QPushButton("Move &Up", this);
    auto* down = new QPushButton("Move &Down", this);
    auto* reset = new QPushButton("R&eset", this);
    for (QPushButton* b : {add, remove, up, down, reset})
        mid->addWidget(b);
    mid->addStretch();
    grid->addLayout(mid, 1, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    grid->addWidget(buttons, 2, 0, 1, 3);
    connect(add, &QPushButton::clicked, this, &ToolbarCustomize::addSelected);
    connect(remove, &QPushButton::clicked, this, &ToolbarCustomize::removeSelected);
    connect(up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(reset, &QPushButton::clicked, this, &ToolbarCustomize::resetToDefault);
    connect(m_available, &QListWidget::itemDoubleClicked, this, &ToolbarCustomize::addSelected);
    connect(m_current, &QListWidget::itemDoubleClicked, this, &ToolbarCustomize::removeSelected);
    // Only OK stores the order; Cancel leaves the settings untouched.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        StoreToolbarKeys(m_toolbar, keys());
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    fill(ToolbarKeys(toolbar));
}

void ToolbarCustomize::fill(const QStringList& keys) {
    m_available->clear();
    m_current->clear();
    // The separator entry is first in the available list and is never taken out of it, so any
    // number of separators can be added.
    m_available->addItem(makeItem(m_toolbar, "|"));
    // The available list holds the default keys not on the toolbar, in default order.
    for (const QString& k : DefaultToolbarKeys(m_toolbar))
        if (k != "|" && !keys.contains(k)) m_available->addItem(makeItem(m_toolbar, k));
    for (const QString& k : keys)
        m_current->addItem(makeItem(m_toolbar, k));
    m_available->setCurrentRow(0);
    m_current->setCurrentRow(0);
}

QStringList ToolbarCustomize::keys() const {
    QStringList out;
    for (int i = 0; i < m_current->count(); ++i)
        out << m_current->item(i)->data(Qt::UserRole).toString();
    return out;
}

void ToolbarCustomize::addSelected() {
    QListWidgetItem* item = m_available->currentItem();
    if (!item) return;
    const QString key = item->data(Qt::UserRole).toString();
    // Inserts after the current row; with no current row, currentRow gives -1, at becomes 0 and is
    // moved to the end of the list.
    int at = m_current->currentRow() + 1;
    if (at <= 0) at = m_current->count();
    m_current->insertItem(at, makeItem(m_toolbar, key));
    m_current->setCurrentRow(at);
    // The separator stays available; any other key moves across, so a button shows on only one
    // side.
    if (key != "|") delete m_available->takeItem(m_available->row(item));
}

void ToolbarCustomize::removeSelected() {
    const int row = m_current->currentRow();
    if (row < 0) return;
    QListWidgetItem* item = m_current->takeItem(row);
    const QString key = item->data(Qt::UserRole).toString();
    delete item;
    // A removed button goes to the end of the available list, not back to its default position.
    if (key != "|") m_available->addItem(makeItem(m_toolbar, key));
}

void ToolbarCustomize::moveSelected(int delta) {
    const int row = m_current->currentRow();
    const int to = row + delta;
    // Moves past either end are ignored; e.g. Up on row 0 gives to = -1 and nothing changes.
    if (row < 0 || to < 0 || to >= m_current->count()) return;
    QListWidgetItem* item = m_current->takeItem(row);
    m_current->insertItem(to, item);
    m_current->setCurrentRow(to);
}

// Refills both lists with the default order but stores nothing until OK.
void ToolbarCustomize::resetToDefault() {
    fill(DefaultToolbarKeys(m_toolbar));
}

} // namespace tf
