// frmColors: the borderless drop-down colour list of the tag toolbar's QuickColor
// button. A choice writes the colour name or its hex form over the active
// document's selection; the window closes as soon as its list loses the focus.
#pragma once

#include <QWidget>

class QListWidget;

namespace tf {

class frmColors : public QWidget {
    Q_OBJECT
  public:
    explicit frmColors(QWidget* parent = nullptr);
    ~frmColors() override;

    QListWidget* ListColors = nullptr;

    // The open drop-down list, if any.
    static frmColors* Current();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void choose();
    void closeList();
    bool m_closing = false;
};

// Shows the list under the QuickColor button and gives it the focus.
frmColors* ShowQuickColors();

} // namespace tf
