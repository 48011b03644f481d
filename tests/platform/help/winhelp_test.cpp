/*
 * Drives WinHelp with a generated help file and checks the result through the automation
 * interfaces, which list the help windows shown and the message boxes raised. The fixture answers
 * each box by itself, so a failing call cannot leave a test waiting for a click. One test walks
 * through topics and closes the window; the other asks for files that do not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/help/help_automation.h"
#include "platform/help/winhelp.h"
#include "platform/kernel/directories.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"

namespace {

using platform::help::automation::HelpWindowsShown;

// A help file whose topics lie far below its contents, so that showing one scrolls.
std::string HelpText()
{
    std::string filler;
    for (int line = 0; line < 80; ++line)
        filler += "<p>More about stereograms, line " + std::to_string(line) + ".</p>\n";
    // The filler after the last heading matters too: without it Movies could not scroll up to the
    // top of the window. The two anchors differ in letter case and in the spaces around the equals
    // sign, so both spellings have to be recognised.
    return "<html><head><title>Tolvarin Help</title></head><body>\n<h1>Contents</h1>\n" + filler +
           "<h2><a name=\"Tolvarin Overview\">Overview</a></h2>\n" + filler +
           "<h2><A NAME = \"VELKS Movies\">Movies</A></h2>\n" + filler + "</body></html>\n";
}

class WinHelpTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::user::automation::SetResponder([](const platform::user::automation::BoxShown&) { return IDOK; });
        // Boxes are recorded across calls, so the list is emptied to let a test count just its
        // own.
        platform::user::automation::ClearBoxesShown();
    }
    void TearDown() override { platform::user::automation::SetResponder({}); }
};

TEST_F(WinHelpTest, IndexAndKeysShowTheirTopicsAndQuitCloses)
{
    // Found in the Windows directory whatever the case of its name on disk.
    std::ofstream(*rtl::HostPath(kernel::WindowsDirectory() + "\\TOLVARIN.HLP")) << HelpText();
    // The cases run in order on one help window. Keys match whatever their case or surrounding
    // blanks, and an unknown key falls back to the contents. It follows a case that ends at
    // Overview, so Contents on top proves that the window moved.
    const struct {
        UINT command;
        const char* key;
        const char* top;
    } cases[] = {
        {HELP_KEY, "tolvarin overview", "Overview"},
        {HELP_INDEX, nullptr, "Contents"},
        {HELP_KEY, "VELKS Movies", "Movies"},
        {HELP_KEY, "  Tolvarin Overview ", "Overview"},
        {HELP_KEY, "No Such Topic", "Contents"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key != nullptr ? c.key : "index");
        EXPECT_TRUE(WinHelp(HWND(), "tolvarin.hlp", c.command, reinterpret_cast<LPARAM>(c.key)));
        const auto shown = HelpWindowsShown();
        // Still one window after each further call: a new topic reuses the window already open.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].visible);
        EXPECT_EQ(shown[0].title, "Tolvarin Help");
        EXPECT_EQ(shown[0].file, kernel::WindowsDirectory() + "\\TOLVARIN.HLP");
        EXPECT_EQ(shown[0].top_text, c.top);
    }
    EXPECT_TRUE(WinHelp(HWND(), "tolvarin.hlp", HELP_QUIT, 0));
    EXPECT_TRUE(HelpWindowsShown().empty());
    EXPECT_TRUE(platform::user::automation::BoxesShown().empty());
}

TEST_F(WinHelpTest, AMissingHelpFileGetsTheLayersBox)
{
    EXPECT_FALSE(WinHelp(HWND(), "tolvarin.hlp", HELP_INDEX, 0));
    EXPECT_FALSE(WinHelp(HWND(), "C:\\NOWHERE\\tolvarin.hlp", HELP_KEY, reinterpret_cast<LPARAM>("VELKS Movies")));
    const auto& boxes = platform::user::automation::BoxesShown();
    // One box for each failed call, whether the name was bare or a full path.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].text.find("tolvarin.hlp"), std::string::npos);
    // The mask leaves only the icon bits, so the box's buttons do not affect the comparison.
    EXPECT_EQ(boxes[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_TRUE(HelpWindowsShown().empty());
}

}  // namespace
