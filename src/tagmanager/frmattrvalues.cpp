/*
 * Modal chooser for one attribute's value. ShowValueList fills either the sorted text list or the
 * colour-name list, runs the dialog, and returns what choose stored. Both lists share one geometry
 * and only one is visible. A double-click or Return/Enter on it calls choose, which records the
 * text and accepts; closing any other way leaves the result empty.
 */
#include "tagmanager/frmattrvalues.h"

#include "core/engine/registry.h"
#include "core/engine/settingsstore.h"
#include "core/frame.h"
#include "editor/engine/colornames.h"
#include "editor/insertion.h"
#include "tagmanager/engine/tagmanagerinsert.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

namespace tf {

frmAttrValues::frmAttrValues(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAttrValues");
    setWindowTitle("Choose a value");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    resize(2150 / 15, 1860 / 15);

    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setSortingEnabled(true);
    ListColors = new QListWidget(this);
    ListColors->setObjectName("ListColors");
    ListColors->addItems(ColorNameList());
    ListColors->hide();

    // Mouse tracking lets MouseMove reach the filter with no button held, and each viewport is
    // watched too because mouse events land there rather than on the list.
    for (QListWidget* l : {List1, ListColors}) {
        l->setMouseTracking(true);
        l->installEventFilter(this);
        l->viewport()->installEventFilter(this);
        connect(l, &QListWidget::itemDoubleClicked, this, [this, l] { choose(l); });
    }
    // A single click on a colour only previews it: the hint and the list tooltip show the name,
    // with its hex form when the lookup finds one.
    connect(ListColors, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const QString name = item->text().trimmed();
        if (name.isEmpty()) return;
        const QString hex = ColorNameToHex(name);
        const QString tip = hex.isEmpty() ? name : name + " (" + hex + ")";
        ShowHint(tip);
        ListColors->setToolTip(tip);
    });
}

void frmAttrValues::LoadList(const QStringList& values) {
    for (const QString& v : values)
        List1->addItem(v);
    // List1 sorts as items arrive, so row 0 is the alphabetically first value; with no values
    // there is no current row and choose does nothing.
    if (List1->count()) List1->setCurrentRow(0);
}

void frmAttrValues::ShowColors() {
    List1->hide();
    ListColors->show();
    ListColors->setCurrentRow(0);
}

void frmAttrValues::SetListTip(const QString& tip) {
    List1->setToolTip(tip);
}

void frmAttrValues::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // SetListTip runs before exec, so the tip is already set here; it is copied to the colour list
    // so whichever list is visible carries it.
    ShowHint(List1->toolTip());
    ListColors->setToolTip(List1->toolTip());
    (List1->isHidden() ? ListColors : List1)->setFocus();
}

void frmAttrValues::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const QRect r(1, 1, width() - 1, height() - 1);
    List1->setGeometry(r);
    ListColors->setGeometry(r);
}

bool frmAttrValues::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) ShowHint("Double-click to insert value.");
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose(watched == ListColors || watched == ListColors->viewport() ? ListColors : List1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAttrValues::choose(QListWidget* list) {
    QListWidgetItem* item = list->currentItem();
    if (!item) return;
    if (list == List1) {
        m_chosen = item->text();
    } else {
        const QString name = item->text().trimmed();
        bool hex = false;
        HexColorsOn(hex);
        // HexColorsOn fills hex from the setting; with it on, the colour is written in its hex
        // form, otherwise as the lower-cased name.
        m_chosen = hex ? ColorNameToHex(name) : name.toLower();
    }
    accept();
}

std::optional<QString> ShowValueList(const QString& listKey, const QString& attribute) {
    bool color = false;
    const QStringList values = AttributeValueList(listKey, &color);
    frmAttrValues dlg(DialogParent());
    if (color)
        dlg.ShowColors();
    else
        dlg.LoadList(values);
    dlg.SetListTip("Select a value for the " + attribute + " attribute.");
    dlg.exec();
    return dlg.Chosen();
}

} // namespace tf
