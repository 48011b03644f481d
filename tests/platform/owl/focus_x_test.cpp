// The keyboard on a real X server: keys reach a frame's client window at start-up, after a click
// on the tool bar and after a message box, and GetKeyState tells the lock keys' states.
#include <gtest/gtest.h>

#include "tests/support/test_paths.h"
#include "tests/support/x_session.h"

namespace {

using tolvarin::test::XSession;

TEST(FocusOnX, KeysReachTheClientAfterStartAClickOnTheToolBarAndAMessageBox)
{
    XSession x;
    ASSERT_TRUE(x.Running()) << x.Why();
    const std::string probe = (tolvarin::test::BinDir().parent_path() / "tests" / "focus_probe").string();
    ASSERT_NE(x.Start({probe}), 0);
    const unsigned long frame = x.WaitForWindow("^Focus Probe$");
    ASSERT_NE(frame, 0u);

    x.Key({"Return"});
    EXPECT_NE(x.WaitForWindow("^Focus Probe: Return caps 0 num 0$"), 0u);

    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(x.WindowGeometry(frame, left, top, width, height));
    x.Click(left + 100, top + 8);  // on the tool bar
    x.Key({"Escape"});
    EXPECT_NE(x.WaitForWindow("^Focus Probe: Escape caps 0 num 0$"), 0u);

    x.Key({"m"});
    ASSERT_NE(x.WaitForWindow("^Note$"), 0u);
    x.Key({"Return"});  // ends the box
    EXPECT_TRUE(x.WaitForWindowGone("^Note$"));
    x.Key({"Caps_Lock", "Num_Lock", "Return"});
    EXPECT_NE(x.WaitForWindow("^Focus Probe: Return caps 1 num 1$"), 0u) << x.Xdotool({"getwindowname", std::to_string(frame)});
    x.Key({"Caps_Lock", "Escape"});
    EXPECT_NE(x.WaitForWindow("^Focus Probe: Escape caps 0 num 1$"), 0u);
}

}  // namespace
