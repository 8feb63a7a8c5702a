// One running copy per user session: a later start hands its files to the running copy
// through a local socket that only this user can reach, and ends.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace tf {

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // name: the socket's name or path; empty gives the user's own (in the session's
    // runtime folder when there is one).
    explicit SingleInstance(const QString& name = QString(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // Hands files to a running copy. True when one took them (this copy should end).
    bool SendToRunning(const QStringList& files, int timeoutMs = 2000);
    // Becomes the running copy: later starts reach this one. A socket left behind by a
    // copy that ended without cleaning up is replaced.
    bool Listen();
    QString Name() const { return m_name; }

    static QString DefaultName();

  signals:
    // Files another start handed over (possibly an empty list: just come forward).
    void FilesReceived(const QStringList& files);

  private:
    void takeConnection();

    QString m_name;
    QLocalServer* m_server = nullptr;
};

} // namespace tf
