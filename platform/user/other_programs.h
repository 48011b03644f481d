// Private: the windows of the user's other programs. Each program that has a top-level window
// listens at a local socket in a folder of the prefix that only the user may enter; another
// program connects, checks that the peer is the same user, asks for a window by class and
// title, and posts pointer-free messages to it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/base/wintypes.h"

namespace platform::user {

// Starts listening for the other programs (once); the socket goes when the program ends.
void ListenForOtherPrograms();

bool IsRemoteWindow(HWND window);
// A handle of this program for a window of another program, made on first use.
HWND RemoteWindowHandle(const std::string& socket_path, WORD remote_window);
BOOL PostToRemoteWindow(HWND window, UINT message);
// Looks for the window in the other programs; null when none has it.
HWND FindWindowOfOtherPrograms(const char* class_name, const char* title);

// What the other programs may post: the programs' own message numbers.
bool AcceptedFromOtherPrograms(UINT message);
// This program's own top-level window of the class and title (null title: any), or null.
HWND FindOwnWindow(const char* class_name, const char* title);

// The folder of the sockets (created 0700) and this program's socket in it.
std::filesystem::path ProgramsFolder();
std::filesystem::path OwnSocketPath();
// Whether the connected peer of the socket runs as this user.
bool PeerIsSameUser(std::intptr_t socket_descriptor);

}  // namespace platform::user
