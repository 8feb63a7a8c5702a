// frmTemplate: the document window. Holds the editor (txtFile) filling the window and
// the hidden label with the document's full path.
#pragma once

#include <QWidget>

class QLabel;

namespace tf {

class TxtFile;

class frmTemplate : public QWidget {
    Q_OBJECT
public:
    explicit frmTemplate(int slot, QWidget* parent = nullptr);
    ~frmTemplate() override;

    TxtFile* txtFile = nullptr;
    QLabel* lblCaption = nullptr; // full path, empty for an unsaved document

    // Slot number as text.
    QString Tag() const { return m_tag; }
    void SetTag(const QString& tag) { m_tag = tag; }
    int Slot() const { return m_tag.toInt(); }

    QString Caption() const;
    void SetCaption(const QString& caption);
    QString FullPath() const;
    void SetFullPath(const QString& path);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QString m_tag;
};

} // namespace tf
