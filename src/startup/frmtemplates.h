// frmTemplates: the samples gallery (File > Open > Samples/Templates...). Shows the web
// pages of the samples folder as icons on a red-to-black background and opens the one
// chosen in the editor: the sample file itself, so saving it changes the sample.
#pragma once

#include "startup/engine/gallery.h"

#include "core/tooldialog.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace tf {

class frmTemplates : public ToolDialog {
    Q_OBJECT
  public:
    explicit frmTemplates(QWidget* parent = nullptr);

    QListWidget* ListViewTemplate = nullptr;
    // btnOkay is "&Open".
    QLabel* lblCustomize = nullptr;

    // The file names behind the icons, in the order shown.
    QStringList ItemFiles() const;
    // Opens the selected sample (nothing when none is selected).
    void OpenSelected();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void fillList();
};

// The gallery's "Hammer" icon.
QIcon HammerIcon();

} // namespace tf
