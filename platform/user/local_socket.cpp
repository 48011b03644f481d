/*
 * Opens Unix-domain stream sockets at a path and moves newline-ended text over them. Both opening
 * functions return a descriptor the caller must close, or -1 after closing whatever they had
 * opened. WriteAll and ReadLine leave the socket open, even when they fail.
 */
#include "platform/user/local_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::user {

namespace {
bool AddressOf(const std::string& path, sockaddr_un& address)
{
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    // A path that exactly fills sun_path is refused too, since the terminating zero needs a byte.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}
}  // namespace

int ConnectToPath(const std::string& path, bool& refused)
{
    refused = false;
    sockaddr_un address;
    if (!AddressOf(path, address))
        return -1;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // errno is read before close, which could overwrite it.
        refused = errno == ECONNREFUSED;
        ::close(socket);
        return -1;
    }
    return socket;
}

int ListenAtPath(const std::string& path)
{
    sockaddr_un address;
    if (!AddressOf(path, address))
        return -1;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return -1;
    ::unlink(path.c_str());
    // bind creates the socket file with permissions cut by the umask, so the mask must be set
    // before it. The mask belongs to the whole process and is put back at once.
    const mode_t previous = ::umask(0077);
    const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(previous);
    if (!bound || ::listen(socket, 16) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

bool WriteAll(int socket, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        // MSG_NOSIGNAL turns a vanished peer into an error return; otherwise SIGPIPE could end the
        // process.
        const ssize_t n = ::send(socket, text.data() + written, text.size() - written, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += std::size_t(n);
    }
    return true;
}

std::optional<std::string> ReadLine(int socket, int milliseconds, std::size_t longest)
{
    std::string line;
    // The newline must fall within `longest` bytes: with 4, "abc" and its newline is returned, but
    // "abcd" gives none.
    while (line.size() < longest) {
        pollfd wait{socket, POLLIN, 0};
        const int ready = ::poll(&wait, 1, milliseconds);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        char c;
        // Reading single bytes leaves whatever follows the newline in the socket.
        const ssize_t n = ::recv(socket, &c, 1, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return std::nullopt;
        if (c == '\n')
            return line;
        line += c;
    }
    return std::nullopt;
}

}  // namespace platform::user
