/*
 * When the tests run as root, switches the calling thread's file-system user and group to fixed
 * unprivileged ids, and back to 0 on destruction. The constructor first opens the folder to group
 * and others, then sets the group before the user. It confirms the switch by asking setfsuid for
 * the current id. m_switched tells the destructor whether to switch back, and m_why records what
 * failed.
 */
#include "support/engine/ordinaryuser.h"

#include <QFile>
#include <QFileInfo>

#include <sys/fsuid.h>
#include <unistd.h>

namespace tf::test {
namespace {
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
} // namespace

AsOrdinaryUser::AsOrdinaryUser(const QString& folder) {
    if (geteuid() != 0) return;
    QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::ReadGroup |
                                      QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
    setfsgid(kNoGroup);
    setfsuid(kNobody);
    // Both calls answer the previous id; asking with an invalid id answers the current one.
    if (static_cast<uid_t>(setfsuid(uid_t(-1))) != kNobody) {
        // The group was switched before the user, so it is put back when the user switch did not
        // take.
        setfsgid(0);
        m_why = "Cannot take the user \"nobody\" (no right to change user ids).";
        return;
    }
    m_switched = true;
    // The check runs after the switch, so it tests whether the new user can reach the folder.
    if (!QFileInfo(folder).isDir())
        m_why = "The user \"nobody\" cannot reach " + folder + " (a folder above it is closed).";
}

AsOrdinaryUser::~AsOrdinaryUser() {
    if (!m_switched) return;
    setfsuid(0);
    setfsgid(0);
}

} // namespace tf::test
