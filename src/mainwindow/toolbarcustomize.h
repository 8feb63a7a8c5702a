// Customising a toolbar: the user adds, removes and reorders its buttons. The order is
// kept in the settings (section Misc, key "<toolbar> Buttons", keys joined by commas,
// "|" for a separator).
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace tf {

// The stored button order of a toolbar, or its default order; unknown keys are dropped.
QStringList ToolbarKeys(const QString& toolbar);
void StoreToolbarKeys(const QString& toolbar, const QStringList& keys);

class ToolbarCustomize : public QDialog {
    Q_OBJECT
  public:
    // title: the pop-up caption that opened it ("Customize standard toolbar...").
    ToolbarCustomize(const QString& toolbar, const QString& title, QWidget* parent);

    QListWidget* available() const { return m_available; }
    QListWidget* current() const { return m_current; }
    QStringList keys() const; // the order shown now

    void addSelected();
    void removeSelected();
    void moveSelected(int delta);
    void resetToDefault();

  private:
    void fill(const QStringList& keys);
    QString m_toolbar;
    QListWidget* m_available;
    QListWidget* m_current;
};

} // namespace tf
