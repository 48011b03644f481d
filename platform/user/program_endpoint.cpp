// This program's side: the local server that answers the other programs' look-ups and takes
// their posted messages.
#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <strings.h>

#include "platform/rtl/prefix.h"
#include "platform/user/message_queue.h"
#include "platform/user/other_programs.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_object.h"

namespace platform::user {

namespace {
std::string socket_to_remove;

void RemoveOwnSocket()
{
    if (!socket_to_remove.empty())
        ::unlink(socket_to_remove.c_str());
}

bool Matches(const std::string& wanted, const std::string& have) { return strcasecmp(wanted.c_str(), have.c_str()) == 0; }

// One request line: "FIND <class> <title or ->" with percent-encoded fields, or
// "POST <window> <message>". The answer is one line: a window handle or 0, 1 or 0.
QByteArray Answer(const QByteArray& request)
{
    const QList<QByteArray> parts = request.trimmed().split(' ');
    if (parts.size() == 3 && parts[0] == "FIND") {
        const QByteArray wanted_class = QByteArray::fromPercentEncoding(parts[1]);
        const QByteArray wanted_title = QByteArray::fromPercentEncoding(parts[2]);
        const HWND found = FindOwnWindow(wanted_class.constData(), parts[2] == "-" ? nullptr : wanted_title.constData());
        return QByteArray::number(found.value) + '\n';
    }
    if (parts.size() == 3 && parts[0] == "POST") {
        const HWND window{WORD(parts[1].toUInt())};
        const UINT message = UINT(parts[2].toUInt());
        const Window* w = FindWindowObject(window);
        const bool accepted = w != nullptr && w->IsTopLevel() && AcceptedFromOtherPrograms(message) &&
                              PostMessage(window, message, 0, 0);
        return accepted ? "1\n" : "0\n";
    }
    return "0\n";
}

void Serve(QLocalSocket* socket)
{
    if (!PeerIsSameUser(socket->socketDescriptor())) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > 4096)
                socket->abort();
            return;
        }
        socket->write(Answer(socket->readLine(4096)));
        socket->flush();
    });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}
}  // namespace

std::filesystem::path ProgramsFolder()
{
    const std::filesystem::path folder = rtl::PrefixDirectory() / "windows";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    ::chmod(folder.c_str(), 0700);
    return folder;
}

std::filesystem::path OwnSocketPath() { return ProgramsFolder() / (std::to_string(::getpid()) + ".sock"); }

bool PeerIsSameUser(std::intptr_t socket_descriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (socket_descriptor < 0 || ::getsockopt(int(socket_descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == ::getuid();
}

bool AcceptedFromOtherPrograms(UINT message)
{
    return message == 0x209 || message == 0x20A || message == 0x20F || (message >= 0x227 && message <= 0x229) ||
           (message >= 0x231 && message <= 0x233) || message >= WM_USER;
}

HWND FindOwnWindow(const char* class_name, const char* title)
{
    if (class_name == nullptr)
        return nullptr;
    for (HWND h : AllWindows()) {
        const Window* w = FindWindowObject(h);
        if (w->IsTopLevel() && !w->destroying && Matches(class_name, w->window_class->name) &&
            (title == nullptr || Matches(title, w->text)))
            return h;
    }
    return nullptr;
}

void ListenForOtherPrograms()
{
    static QLocalServer* server = nullptr;
    if (server != nullptr)
        return;
    server = new QLocalServer;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = QString::fromStdString(OwnSocketPath().string());
    QLocalServer::removeServer(path);  // left by an earlier program with this process id
    if (!server->listen(path))
        return;
    socket_to_remove = path.toStdString();
    std::atexit(RemoveOwnSocket);
    QObject::connect(server, &QLocalServer::newConnection, [] {
        while (QLocalSocket* socket = server->nextPendingConnection())
            Serve(socket);
    });
}

}  // namespace platform::user
