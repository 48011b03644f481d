// Every message box of the layer, plain or in the BWCC look, stands centred on the screen, wholly
// in view, whatever its owner: none, a small window in the corner, a picture 4000 pixels wide,
// an MDI child of that width; and it disables the top-level window that holds its owner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/user/automation.h"
#include "platform/user/mdi.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/platform/user/recording_window.h"

namespace {

namespace automation = platform::user::automation;
using platform::user::MessageBoxLook;
using tolvarin::test::RecordingWindows;

// Posted to the corner window before a box opens, so that it is handled while the box is up, the
// one moment when the box's place and the disabled windows can be read.
constexpr UINT kLookAtTheBox = WM_USER + 13;

TEST(BoxPlace, EveryBoxStandsCentredOnTheScreen)
{
    RecordingWindows windows("BoxOwner");
    const HWND corner = windows.Create();
    MoveWindow(corner, 0, 0, 40, 20, TRUE);
    const HWND wide = windows.Create();
    MoveWindow(wide, 0, 0, 4000, 300, TRUE);
    const HWND frame = windows.Create();
    MoveWindow(frame, 100, 100, 640, 480, TRUE);
    CLIENTCREATESTRUCT client_create{HMENU(), 100};
    const HWND client = CreateWindow(MDICLIENT_CLASS, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 600, 400, frame,
                                     HMENU(WORD(1)), nullptr, &client_create);
    // The same class makes the picture, an MDI child.
    const auto default_processing = [client](HWND w, UINT m, WPARAM wp, LPARAM lp) {
        // The parent is looked up for each message, so one handler serves both kinds of window: a
        // child of the client needs the MDI child processing, while the corner, wide and frame
        // windows need the plain one.
        return GetParent(w) == client ? DefMDIChildProc(w, m, wp, lp) : DefWindowProc(w, m, wp, lp);
    };
    windows.handler = default_processing;
    MDICREATESTRUCT create;
    create.szClass = windows.class_name;
    create.szTitle = "Wide.bmp (4000 x 300 x 256 RGB)";
    create.x = 0;
    create.y = 0;
    // An outer size: an MDI child's frame takes 8 pixels of width and 27 of height, which leaves a
    // client area of 4000 x 300.
    create.cx = 4008;
    create.cy = 327;
    const HWND picture = HWND(WORD(SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create))));
    ASSERT_TRUE(IsWindow(picture));

    RECT screen;
    GetWindowRect(GetDesktopWindow(), &screen);
    const struct {
        const char* what;
        HWND owner;
        HWND disabled;  // the top-level window the box disables
    } owners[] = {
        {"no owner", nullptr, nullptr},
        {"a small window in the corner", corner, corner},
        {"a window 4000 pixels wide", wide, wide},
        {"an MDI child 4000 pixels wide", picture, frame},
    };
    const MessageBoxLook looks[] = {MessageBoxLook::Standard, MessageBoxLook::Bwcc};
    for (const auto& o : owners)
        for (const MessageBoxLook look : looks) {
            SCOPED_TRACE(std::string(o.what) + (look == MessageBoxLook::Bwcc ? ", BWCC" : ""));
            std::optional<RECT> placed;
            // Both flags start as true and the rectangle empty, so a message that never arrived
            // fails the checks below instead of passing unseen.
            bool owner_enabled = true;
            bool top_enabled = true;
            windows.handler = [&](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
                if (m == kLookAtTheBox) {
                    placed = automation::OpenBoxRect();
                    owner_enabled = o.owner && IsWindowEnabled(o.owner);
                    top_enabled = o.disabled && IsWindowEnabled(o.disabled);
                    // Ends the box from inside its own loop; without this ShowMessageBox would
                    // wait for a user. IDYES is also the answer expected from the call.
                    automation::PressOpenBoxButton(IDYES);
                }
                return default_processing(w, m, wp, lp);
            };
            // Must come before ShowMessageBox, which returns only after the box is answered.
            PostMessage(corner, kLookAtTheBox, 0, 0);
            EXPECT_EQ(platform::user::ShowMessageBox(o.owner, "Save\r Wide.bmp\r before closing?", "Confirm",
                                                     MB_YESNO | MB_ICONQUESTION, look),
                      IDYES);
            ASSERT_TRUE(placed.has_value());
            EXPECT_GE(placed->left, screen.left);
            EXPECT_GE(placed->top, screen.top);
            EXPECT_LE(placed->right, screen.right);
            EXPECT_LE(placed->bottom, screen.bottom);
            // left + right is twice the centre, so a difference of 2 allows one pixel of rounding.
            // On a screen 1024 wide, a box from 361 to 662 gives 1023 against 1024.
            EXPECT_LE(std::abs((placed->left + placed->right) - (screen.left + screen.right)), 2);
            EXPECT_LE(std::abs((placed->top + placed->bottom) - (screen.top + screen.bottom)), 2);
            EXPECT_FALSE(top_enabled);
            // True only for the MDI child: the picture keeps its own enabled state although its
            // frame is disabled. With no owner both sides are false.
            EXPECT_EQ(owner_enabled, o.owner && o.owner != o.disabled) << "only the top-level window is disabled";
            EXPECT_TRUE(!o.disabled || IsWindowEnabled(o.disabled));
        }
    // Takes the client and the picture with it, as they are its descendants.
    DestroyWindow(frame);
    DestroyWindow(wide);
    DestroyWindow(corner);
}

}  // namespace
