// This program's side: the local server that answers the other programs' look-ups and takes
// their posted messages.
#include <QByteArray>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <strings.h>

#include "platform/rtl/prefix.h"
#include "platform/user/local_socket.h"
#include "platform/user/message_queue.h"
#include "platform/user/other_programs.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_object.h"

namespace platform::user {

namespace {
// Stays empty until this program listens, and an empty path makes the exit handler below do
// nothing.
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
    // Trimming drops the line end. The fields are split at single spaces, so a space inside a name
    // has to come encoded: "FIND Edit My%20Note" gives three parts, while a plain space would give
    // four and the answer 0.
    const QList<QByteArray> parts = request.trimmed().split(' ');
    if (parts.size() == 3 && parts[0] == "FIND") {
        const QByteArray wanted_class = QByteArray::fromPercentEncoding(parts[1]);
        const QByteArray wanted_title = QByteArray::fromPercentEncoding(parts[2]);
        // The dash for any title is looked for in the field as sent, before decoding, so a title
        // that really is a dash can still be asked for as %2D.
        const HWND found = FindOwnWindow(wanted_class.constData(), parts[2] == "-" ? nullptr : wanted_title.constData());
        return QByteArray::number(found.value) + '\n';
    }
    if (parts.size() == 3 && parts[0] == "POST") {
        // Text that is not a number reads as 0, and only the low 16 bits are kept: 65537 becomes
        // window 1.
        const HWND window{WORD(parts[1].toUInt())};
        const UINT message = UINT(parts[2].toUInt());
        // The tests run in this order, so the window is looked at only once it is known to exist.
        // Both message parameters are posted as 0; a sender has no way to give others.
        const Window* w = FindWindowObject(window);
        const bool accepted = w != nullptr && w->IsTopLevel() && AcceptedFromOtherPrograms(message) &&
                              PostMessage(window, message, 0, 0);
        return accepted ? "1\n" : "0\n";
    }
    return "0\n";
}

// Answers each request line of a connected program as it comes; a line longer than 4096 bytes,
// or the peer going, ends the connection.
void Serve(int socket)
{
    // The check comes before the notifier exists, so nothing sent by another user's process is
    // read.
    if (!PeerIsSameUser(socket)) {
        ::close(socket);
        return;
    }
    auto* notifier = new QSocketNotifier(socket, QSocketNotifier::Read);
    // Holds what came after the last line end. A request may arrive in several pieces, so the
    // buffer is shared with the handler and lives as long as it does.
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, pending, socket] {
        char buffer[512];
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        // Nothing to read yet is no reason to close; 0 bytes below means that the peer has gone.
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        bool open = n > 0;
        pending->append(buffer, n > 0 ? qsizetype(n) : 0);
        // One read may bring several requests. They are answered in order until no full line is
        // left or an answer can't be written.
        for (qsizetype end = pending->indexOf('\n'); open && end >= 0; end = pending->indexOf('\n')) {
            open = WriteAll(socket, Answer(pending->left(end + 1)).toStdString());
            pending->remove(0, end + 1);
        }
        // Full lines are already removed here, so the limit counts only the unfinished rest.
        if (!open || pending->size() > 4096) {
            // The notifier stops before its descriptor is closed, as the number may be given out
            // again. It is deleted later because this code runs inside its own signal.
            notifier->setEnabled(false);
            ::close(socket);
            notifier->deleteLater();
        }
    });
}
}  // namespace

std::filesystem::path ProgramsFolder()
{
    const std::filesystem::path folder = rtl::PrefixDirectory() / "windows";
    std::error_code ignored;
    // With the error code passed, a failure here does not throw. The mode is set on every call, so
    // a folder that already existed gets it too.
    std::filesystem::create_directories(folder, ignored);
    ::chmod(folder.c_str(), 0700);
    return folder;
}

// The process id keeps programs that run together apart: process 1234 has 1234.sock.
std::filesystem::path OwnSocketPath() { return ProgramsFolder() / (std::to_string(::getpid()) + ".sock"); }

bool PeerIsSameUser(std::intptr_t socket_descriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    // The kernel supplies these credentials, not the peer. A negative descriptor or a failed query
    // counts as another user.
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
    // The first match in the order of AllWindows wins; child windows and windows being destroyed
    // are passed over. Class and title compare without regard to case.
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
    static QSocketNotifier* server = nullptr;
    // A second call does nothing once the server exists. After a failed attempt it is still null,
    // so a later call tries again.
    if (server != nullptr)
        return;
    const std::string path = OwnSocketPath().string();
    const int socket = ListenAtPath(path);  // an old socket there was left by an earlier program with this id
    if (socket < 0)
        return;
    // Recorded only after listening succeeded, so a failed attempt leaves nothing to remove at
    // exit.
    socket_to_remove = path;
    std::atexit(RemoveOwnSocket);
    server = new QSocketNotifier(socket, QSocketNotifier::Read);
    QObject::connect(server, &QSocketNotifier::activated, [socket] {
        // Takes each waiting connection, not just one per activation, until accept4 fails. The
        // flags make a connection non-blocking and keep it from programs started by this one.
        for (int connection; (connection = ::accept4(socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;)
            Serve(connection);
    });
}

}  // namespace platform::user
