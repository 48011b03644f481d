// TOLVARIN's dialogs driven by a user's keys on a private X server: a typed value replaces the
// one an edit control shows when the dialog gives it the focus, Alt with a label's marked letter
// moves the focus to the control the label names, and a message box's button letter answers it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/kernel/directories.h"
#include "platform/rtl/dos_path.h"
#include "tests/main/app/program_e2e_fixture.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;

class DialogKeysEndToEnd : public tolvarin::test::ProgramEndToEnd {};

TEST_F(DialogKeysEndToEnd, TypedValuesReplaceTheShownOnesAndLabelsLetterMovesTheFocus)
{
    const fs::path velkspat = tolvarin::test::BinDir() / "velkspat" / "pat00.gif";
    const pid_t tolvarin = x.Start({(tolvarin::test::BinDir() / "tolvarin.exe").string()});
    ASSERT_NE(tolvarin, 0);
    ASSERT_NE(x.WaitForWindow("^Tolvarin 3\\.5$"), 0ul) << "no frame";

    // Width has the focus at the start, Height after Tab; each typed value replaces the old one.
    ASSERT_TRUE(KeysUntilWindow({"alt+g", "v"}, "^VELKS Settings$")) << "Graphics > VELKS Settings";
    x.Type("300");
    x.Key({"Tab"});
    x.Type("200");
    Keep("e2e-settings-typed.png");
    x.Key({"Return"});
    ASSERT_TRUE(x.WaitForWindowGone("^VELKS Settings$"));

    // Alt+D leaves the name box for the directory list and Alt+N comes back with the name
    // selected; neither letter lands in the name.
    ASSERT_TRUE(KeysUntilWindow({"alt+f", "o"}, "^Open$")) << "File > Open";
    x.Key({"alt+d", "alt+n"});
    x.Type(rtl::DosPath(velkspat));
    Keep("e2e-open-mnemonics.png");
    x.Key({"Return"});
    EXPECT_TRUE(x.WaitForWindowGone("^Open$")) << "the name box held more than the typed path";

    // A figure stereogram, never saved: at Exit the question "Save ... before closing?" takes
    // the letter N alone for No, and the program ends.
    x.Key({"alt+m", "Down", "Down", "Return"});
    ASSERT_TRUE(KeysUntilWindow({"alt+f", "x"}, "^Confirm$", 30)) << "no save question at Exit";
    x.Key({"n"});
    EXPECT_EQ(x.WaitForExit(tolvarin), 0) << "N did not answer the save question";
    std::ifstream ini(*rtl::HostPath(kernel::WindowsDirectory()) / "TOLVARIN.INI");
    std::string line, written;
    while (std::getline(ini, line))
        written += line.substr(0, line.find('\r')) + "\n";
    EXPECT_NE(written.find("\nw=300\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\nh=200\n"), std::string::npos) << written;
}

}  // namespace
