/*
 * Collects the messages of a test's windows in a log that the test queries afterwards. A window
 * procedure carries no object, so the constructor publishes itself in a file-wide pointer and
 * Procedure finds the log through it. One recorder can therefore listen at a time.
 */
#include "tests/platform/user/recording_window.h"

#include <algorithm>

namespace tolvarin::test {

namespace {
RecordingWindows* current = nullptr;
}

RecordingWindows::RecordingWindows(const char* name, UINT class_style) : class_name(name)
{
    current = this;
    WNDCLASS record;
    record.style = class_style;
    record.lpfnWndProc = Procedure;
    record.lpszClassName = name;
    record.hbrBackground = HBRUSH(WORD(1));
    RegisterClass(&record);
}

RecordingWindows::~RecordingWindows() { current = nullptr; }

HWND RecordingWindows::Create(DWORD style, HWND parent, int id)
{
    return CreateWindow(class_name, "Test window", style, 10, 10, 300, 200, parent, HMENU(WORD(id)), nullptr, nullptr);
}

std::vector<Received> RecordingWindows::Of(UINT message) const
{
    std::vector<Received> found;
    std::copy_if(received_.begin(), received_.end(), std::back_inserter(found),
                 [message](const Received& r) { return r.message == message; });
    return found;
}

std::vector<UINT> RecordingWindows::Sequence(const std::vector<UINT>& interesting) const
{
    std::vector<UINT> sequence;
    for (const Received& r : received_)
        if (std::find(interesting.begin(), interesting.end(), r.message) != interesting.end())
            sequence.push_back(r.message);
    return sequence;
}

LRESULT RecordingWindows::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Windows may outlive their recorder; their late messages still get default processing but are
    // not recorded.
    if (current == nullptr)
        return DefWindowProc(window, message, wparam, lparam);
    // Logged before the handler runs, so a refused message is still recorded, and messages the
    // handler itself causes come after it.
    current->received_.push_back({window, message, wparam, lparam});
    if (current->handler)
        return current->handler(window, message, wparam, lparam);
    return DefWindowProc(window, message, wparam, lparam);
}

void PumpAll()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // The quit message is already removed here; messages behind it stay queued.
        if (msg.message == WM_QUIT)
            break;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

}  // namespace tolvarin::test
