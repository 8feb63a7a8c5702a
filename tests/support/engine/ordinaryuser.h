// Permission checks as an ordinary user, also when the tests run as root (as on the
// build server), where every file would otherwise be readable and every folder writable.
#pragma once

#include <QString>

namespace tf::test {

// For its lifetime, files are opened, created and checked as the user "nobody": as
// root it switches the calling thread's file-system user and group (which also sets
// aside root's right to pass permission checks) and switches back when it ends. For
// any other user nothing changes, as the permission bits already apply. The folder
// given is opened to other users so that "nobody" can reach the files inside it.
class AsOrdinaryUser {
  public:
    explicit AsOrdinaryUser(const QString& folder);
    ~AsOrdinaryUser();
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

    // False when root could not switch (no right to change user ids); why() tells.
    bool active() const { return m_why.isEmpty(); }
    QString why() const { return m_why; }

  private:
    bool m_switched = false;
    QString m_why;
};

} // namespace tf::test
