// The other programs' side as seen from here: looking for their windows and posting to them.
#include <QByteArray>

#include <unistd.h>

#include <map>
#include <optional>

#include "platform/user/find_window.h"
#include "platform/user/local_socket.h"
#include "platform/user/other_programs.h"
#include "platform/user/user_layer.h"

namespace platform::user {

namespace {
struct RemoteWindow {
    std::string socket_path;
    WORD window = 0;
};

// Remote handles are odd values: the layer's own windows have even ones.
std::map<WORD, RemoteWindow> remote_windows;
WORD next_remote = 0x0101;

constexpr int kAnswerMilliseconds = 2000;

// Sends one request line to the program at the socket and returns its answer line; nothing when
// the program is not there (a socket left by a program that ended is removed) or is another
// user's.
std::optional<QByteArray> Ask(const std::string& socket_path, const QByteArray& request)
{
    bool refused = false;
    const int socket = ConnectToPath(socket_path, refused);
    if (socket < 0) {
        if (refused)
            std::filesystem::remove(socket_path);
        return std::nullopt;
    }
    std::optional<std::string> answer;
    if (PeerIsSameUser(socket) && WriteAll(socket, request.toStdString()))
        answer = ReadLine(socket, kAnswerMilliseconds, 64);
    ::close(socket);
    if (!answer)
        return std::nullopt;
    return QByteArray::fromStdString(*answer).trimmed();
}

QByteArray Field(const char* text) { return text != nullptr ? QByteArray(text).toPercentEncoding() : QByteArray("-"); }
}  // namespace

bool IsRemoteWindow(HWND window) { return remote_windows.count(window.value) != 0; }

HWND RemoteWindowHandle(const std::string& socket_path, WORD remote_window)
{
    for (const auto& [value, remote] : remote_windows)
        if (remote.socket_path == socket_path && remote.window == remote_window)
            return HWND(value);
    const WORD value = next_remote;
    next_remote = WORD(next_remote + 2 < 0xFFF0 ? next_remote + 2 : 0x0101);
    remote_windows[value] = RemoteWindow{socket_path, remote_window};
    return HWND(value);
}

BOOL PostToRemoteWindow(HWND window, UINT message)
{
    const auto it = remote_windows.find(window.value);
    if (it == remote_windows.end())
        return FALSE;
    const QByteArray request = "POST " + QByteArray::number(it->second.window) + ' ' + QByteArray::number(message) + '\n';
    const std::optional<QByteArray> answer = Ask(it->second.socket_path, request);
    return answer && *answer == "1" ? TRUE : FALSE;
}

HWND FindWindowOfOtherPrograms(const char* class_name, const char* title)
{
    const std::filesystem::path own = OwnSocketPath();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ProgramsFolder(), error)) {
        if (entry.path() == own || entry.path().extension() != ".sock")
            continue;
        const QByteArray request = "FIND " + Field(class_name) + ' ' + Field(title) + '\n';
        const std::optional<QByteArray> answer = Ask(entry.path().string(), request);
        if (answer && answer->toUInt() != 0)
            return RemoteWindowHandle(entry.path().string(), WORD(answer->toUInt()));
    }
    return nullptr;
}

}  // namespace platform::user

HWND FindWindow(const char* class_name, const char* title)
{
    platform::user::EnsureUserLayer();
    if (const HWND own = platform::user::FindOwnWindow(class_name, title))
        return own;
    return platform::user::FindWindowOfOtherPrograms(class_name, title);
}
