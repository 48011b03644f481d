// For end-to-end tests of TOLVARIN on a private X server: the session, menu keys pressed until
// the window they open shows, a folder for the test's files, and screenshots kept on request
// (TOLVARIN_SCREENSHOT_DIR).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_paths.h"
#include "tests/support/x_session.h"

namespace tolvarin::test {

class ProgramEndToEnd : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(x.Running()) << x.Why(); }

    // Waits for a window of the title; the key chords are pressed again every second until it
    // shows (the frame takes no menu keys while it is busy).
    bool KeysUntilWindow(const std::vector<std::string>& keys, const std::string& title, int tries = 10)
    {
        for (int attempt = 0; attempt < tries; ++attempt) {
            x.Key(keys);
            if (x.WaitForWindow(title, 1000) != 0)
                return true;
            x.Key({"Escape"});
        }
        return false;
    }

    void Keep(const std::string& name)
    {
        if (const char* folder = std::getenv("TOLVARIN_SCREENSHOT_DIR"))
            x.SaveScreenshot(std::filesystem::path(folder) / name);
    }

    XSession x;
    TempDir folder{"tolvarin-e2e"};  // the test's files
};

}  // namespace tolvarin::test
