// For end-to-end tests of TOLVARIN on a private X server: the session, menu keys pressed until
// the window they open shows, the program started with a picture opened, a folder for the
// test's files, and screenshots kept on request (TOLVARIN_SCREENSHOT_DIR).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/rtl/dos_path.h"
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

    // Starts TOLVARIN and opens the picture by its path typed into File › Open; the program's
    // process id, or 0 after reporting the step that failed.
    pid_t StartAndOpen(const std::filesystem::path& picture)
    {
        const pid_t tolvarin = x.Start({(BinDir() / "tolvarin.exe").string()});
        if (tolvarin == 0 || x.WaitForWindow("^Tolvarin 3\\.5$") == 0) {
            ADD_FAILURE() << "no frame";
            return 0;
        }
        if (!KeysUntilWindow({"alt+f", "o"}, "^Open$")) {
            ADD_FAILURE() << "File > Open";
            return 0;
        }
        x.Type(rtl::DosPath(picture));
        x.Key({"Return"});
        if (!x.WaitForWindowGone("^Open$")) {
            ADD_FAILURE() << "the typed path was not taken";
            return 0;
        }
        return tolvarin;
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
