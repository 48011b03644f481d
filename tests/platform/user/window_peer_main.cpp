// The other program of the cross-program tests: it waits a moment before its first message (so
// that a starter that does not wait would miss its window), makes a window of class
// "Peer Program" titled "Peer", and writes each message 0x231 or WM_USER and above that reaches
// the window to the file named by its argument ("<number> <wparam> <lparam>" a line);
// WM_USER + 99 ends it.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "platform/user/message_queue.h"
#include "platform/user/window.h"

namespace {
std::string log_path;

LRESULT Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == 0x231 || message >= WM_USER) {
        std::ofstream(log_path, std::ios::app) << message << ' ' << wparam << ' ' << lparam << '\n';
        if (message == WM_USER + 99)
            PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wparam, lparam);
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    log_path = argv[1];
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    WNDCLASS record;
    record.lpfnWndProc = Procedure;
    record.lpszClassName = "Peer Program";
    RegisterClass(&record);
    CreateWindow("Peer Program", "Peer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, nullptr,
                 nullptr);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0))
        DispatchMessage(&msg);
    return 0;
}
