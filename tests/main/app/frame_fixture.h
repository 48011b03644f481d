// Runs TOLVARIN's application and frame in the test's own process, as the program's start-up
// would: BWCC installed in the system directory and loaded, the program's resources registered
// under the test program's name.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "main/app/tolvarin_app.h"
#include "main/app/tolvarin_wnd.h"
#include "tests/common/program_start.h"

namespace tolvarin::test {

// Takes and dispatches every waiting message, as the application's loop does, and reports
// whether a WM_QUIT was among them.
bool PumpAllSawQuit();

// The frame's control with the id, and its place in the frame's client coordinates.
HWND ControlOf(const TTolvarinWnd& frame, int id);
RECT PlaceOf(HWND control);
// A control's text.
std::string TextOf(HWND control);
bool Grayed(HMENU menu, UINT item, UINT by);

// The program's application with its frame made and shown, as the program starts it.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Sends WM_STATUSMSG with a record of these values.
    void Status(WPARAM code, std::int32_t current, std::int32_t total, std::int16_t cancellable = 0,
                const char* text = "Working");

    bool Busy() const;
    bool StopEnabled() const;

    std::unique_ptr<TTolvarinApp> application;
    TTolvarinWnd* frame = nullptr;
};

}  // namespace tolvarin::test
