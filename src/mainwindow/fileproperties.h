// The properties of a document's file: path, size, dates and permissions.
#pragma once

#include <QDialog>
#include <QString>

namespace tf {

class FileProperties : public QDialog {
    Q_OBJECT
  public:
    FileProperties(const QString& path, QWidget* owner);
    // Label texts by row name ("Location", "Size", "Modified"...).
    QString value(const QString& row) const;

  private:
    QHash<QString, QString> m_values;
};

// Shows the properties of a file (non-modal; closes itself). Answers the window, or
// null when path is empty.
FileProperties* ShowFileProperties(const QString& path, QWidget* owner);

} // namespace tf
