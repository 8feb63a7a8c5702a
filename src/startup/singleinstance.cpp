/*
 * Keeps a single running copy per user: a later start hands its file list to the running copy over
 * a local socket. SendToRunning connects, writes a marker followed by the list, and waits for a
 * one-byte answer. Listen takes over the socket name, replacing a leftover one. takeConnection
 * reads each message in a transaction, so a partly arrived message waits for the rest, then
 * answers and emits FilesReceived.
 */
#include "startup/singleinstance.h"

#include "core/engine/appglobals.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <unistd.h>

namespace tf {

namespace {
// A message is one list of paths; anything larger is not ours.
constexpr qint64 MaxMessageBytes = 4 * 1024 * 1024;
constexpr quint32 MessageMagic = 0x54414746; // "TAGF"
} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_name(name.isEmpty() ? DefaultName() : name) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultName() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // With a runtime folder, the name is a socket path inside it; otherwise it is the program name
    // plus the user id.
    if (!runtime.isEmpty()) return QDir(runtime).filePath(QString(AppName) + ".socket");
    return QString(AppName) + "-" + QString::number(getuid());
}

bool SingleInstance::SendToRunning(const QStringList& files, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    // No connection within the timeout means no copy is running.
    if (!socket.waitForConnected(timeoutMs)) return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    // The fixed marker goes first, so the receiver can reject a foreign message before reading the
    // list.
    out << MessageMagic << files;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    // The running copy answers once it has the whole list.
    if (!socket.waitForReadyRead(timeoutMs)) return false;
    // Only the answer "1" counts as taken; no answer within the timeout gives false.
    return socket.read(1) == "1";
}

bool SingleInstance::Listen() {
    if (m_server) return true;
    m_server = new QLocalServer(this);
    // The socket is limited to the current user.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // Nobody answered before, so the name is left over from a copy that ended
        // without cleaning up.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name)) {
            delete m_server;
            m_server = nullptr;
            return false;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::takeConnection);
    return true;
}

void SingleInstance::takeConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Each socket deletes itself when the other side disconnects.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // More pending bytes than the limit end the connection without reading anything.
            if (socket->bytesAvailable() > MaxMessageBytes) {
                socket->abort();
                return;
            }
            QDataStream in(socket);
            in.setVersion(QDataStream::Qt_6_0);
            in.startTransaction();
            quint32 magic = 0;
            QStringList files;
            in >> magic;
            // A marker that was read but does not match aborts the connection; a marker not yet
            // complete falls through to the transaction check.
            if (in.status() == QDataStream::Ok && magic != MessageMagic) {
                socket->abort();
                return;
            }
            in >> files;
            // An incomplete message rolls back, and the next readyRead reads it again from the
            // start.
            if (!in.commitTransaction()) return; // wait for the rest
            socket->write("1");
            socket->flush();
            // The answer is sent before the signal, so the sender does not wait on the receiver's
            // handling of the files.
            emit FilesReceived(files);
        });
    }
}

} // namespace tf
