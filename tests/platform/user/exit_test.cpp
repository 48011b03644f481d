#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/user/menu.h"
#include "platform/user/window.h"
#include "tests/platform/user/recording_window.h"

namespace {

using tolvarin::test::PumpAll;
using tolvarin::test::RecordingWindows;

// A program's window object: its destructor destroys the window it holds.
struct WindowObject {
    HWND handle;
    ~WindowObject()
    {
        if (handle)
            DestroyWindow(handle);
    }
};

// Made before main and before the application, so destroyed after Qt's own teardown at exit.
WindowObject global_frame;

TEST(ProcessExit, WindowsOfStaticObjectsEndCleanly)
{
    EXPECT_EXIT(
        {
            static WindowObject early_frame;  // made before the application too
            static RecordingWindows windows;
            global_frame.handle = windows.Create();
            const HMENU bar = CreateMenu();
            AppendMenu(bar, MF_POPUP, CreatePopupMenu().value, "&File");
            SetMenu(global_frame.handle, bar);
            windows.Create(WS_CHILD | WS_VISIBLE, global_frame.handle, 7);
            early_frame.handle = windows.Create();
            static WindowObject late_frame{windows.Create(WS_OVERLAPPEDWINDOW)};  // made after it
            PumpAll();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
