// frmAttrValues: the modal "Choose a value" window the Tag Manager opens for an
// attribute with a list of values or a colour.
#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

class QListWidget;
class QListWidgetItem;

namespace tf {

class frmAttrValues : public QDialog {
    Q_OBJECT
  public:
    explicit frmAttrValues(QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;      // value lists, sorted
    QListWidget* ListColors = nullptr; // the colour-name list, in its fixed order

    // Adds each text, first to last, to List1.
    void LoadList(const QStringList& values);
    // Hides List1 and shows the colour list instead.
    void ShowColors();
    void SetListTip(const QString& tip);

    // The text to write for the choice made (a value, a colour name in lower case or
    // its "#RRGGBB" form), or nothing when the window closed without a choice.
    std::optional<QString> Chosen() const { return m_chosen; }

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void choose(QListWidget* list);
    std::optional<QString> m_chosen;
};

// Loads the chooser with the list for listKey (or the colour list), shows it
// modally and answers the text chosen.
std::optional<QString> ShowValueList(const QString& listKey, const QString& attribute);

} // namespace tf
