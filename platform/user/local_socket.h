// Private: the stream sockets at paths that programs of one user talk through, and reading
// one line from such a socket.
#pragma once

#include <optional>
#include <string>

namespace platform::user {

// A socket connected to the path, or -1; `refused` tells whether nobody listens there.
int ConnectToPath(const std::string& path, bool& refused);
// A listening socket at the path that only the user may reach (an old socket there goes first),
// or -1. It does not block.
int ListenAtPath(const std::string& path);
// Writes the whole text; false when the peer went.
bool WriteAll(int socket, const std::string& text);
// The first line the peer sends within the time (without its end), or none.
std::optional<std::string> ReadLine(int socket, int milliseconds, std::size_t longest);

}  // namespace platform::user
