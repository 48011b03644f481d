// Runs KINDAVO's application and frame in the test's own process, as the program starts them:
// BWCC installed and loaded, the player's resources registered under the test program's name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "movie/mov_wnd.h"
#include "movie/vlk_mov_app.h"
#include "movie/vlk_mov_frame.h"

namespace tolvarin::test {

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the application with the command-line file and creates and shows its frame; then
    // runs the idle processing once, as the message loop does when the queue runs empty.
    void Start(const std::string& command_file = "");
    void Idle();
    void Command(UINT id);

    bool ButtonEnabled(UINT id) const;
    // Whether the File menu shows the item enabled when it opens.
    bool MenuItemEnabled(UINT id) const;

    std::unique_ptr<TVlkMovApp> application;
    TVlkMovFrame* frame = nullptr;
};

}  // namespace tolvarin::test
