// The font choice of the options dialog: family, style, size and the text colour from
// the 16 basic colours, with a sample on the editor's background. It answers the common
// dialog's font request (CommonDialog::ShowFont with its Color as the text colour).
#pragma once

#include <QDialog>

class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;

namespace tf {

class frmFontChoice : public QDialog {
    Q_OBJECT
  public:
    explicit frmFontChoice(QWidget* parent = nullptr);

    QFontComboBox* cboFontName = nullptr;
    QComboBox* cboFontStyle = nullptr; // Regular, Italic, Bold, Bold Italic
    QComboBox* cboFontSize = nullptr;
    QComboBox* cboColor = nullptr;
    QLabel* lblSample = nullptr;
    QPushButton* btnOkay = nullptr;
    QPushButton* btnCancel = nullptr;

    void SetChoice(const QString& family, double size, bool bold, bool italic, quint32 color);
    void SetSampleBackground(quint32 color);

    QString Family() const;
    int Size() const; // 0 when the box holds no size
    bool Bold() const;
    bool Italic() const;
    quint32 Color() const;

  private:
    void updateSample();
    quint32 m_back = 0xFFFFFF;
};

} // namespace tf
