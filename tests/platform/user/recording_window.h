// A window class for the tests whose procedure records every message it gets and passes it to
// a replaceable handler (DefWindowProc unless a test says otherwise).
#pragma once

#include <functional>
#include <vector>

#include "platform/user/message_queue.h"
#include "platform/user/window.h"

namespace tolvarin::test {

struct Received {
    HWND window;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
};

class RecordingWindows {
public:
    using Handler = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

    // Registers the class (once per process) under the given name.
    explicit RecordingWindows(const char* class_name = "Recording", UINT class_style = 0);
    ~RecordingWindows();

    HWND Create(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, HWND parent = nullptr, int id = 0);
    // The messages received so far with the given number, in order.
    std::vector<Received> Of(UINT message) const;
    // Every message number received, in order, dropping those the test does not look at.
    std::vector<UINT> Sequence(const std::vector<UINT>& interesting) const;
    void Clear() { received_.clear(); }

    Handler handler;
    const char* class_name;

private:
    static LRESULT Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    std::vector<Received> received_;
};

// Takes and dispatches every waiting message, as the programs' pumps do.
void PumpAll();

}  // namespace tolvarin::test
