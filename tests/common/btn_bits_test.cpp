/*
 * Checks that TBtnBits loads a button's bitmaps by adding offsets to the button's id, makes the
 * button show them, and deletes them in its destructor. The test builds a real window with two
 * buttons and looks for a colour among the pixels on the screen, before and after the bitmaps are
 * attached.
 */
#include <gtest/gtest.h>

#include "common/btn_bits.h"
#include "platform/gdi/gdi.h"
#include "platform/owl/application.h"
#include "platform/owl/control.h"
#include "platform/owl/frame_window.h"
#include "platform/user/automation.h"
#include "tests/common/program_start.h"

namespace {

using platform::user::automation::ShownPixel;

constexpr int kButton = 600;
constexpr std::uint32_t kFolderYellow = 0xFFFF00;

// Scans x and y from 10 to 41, which is just the 32 by 32 area of the first button.
bool ButtonShows(HWND window, std::uint32_t colour)
{
    for (int y = 10; y < 42; ++y)
        for (int x = 10; x < 42; ++x)
            if (ShownPixel(window, x, y) == colour)
                return true;
    return false;
}

TEST(BtnBits, GivesTheButtonItsThreeBitmapsAndDeletesThemWithItself)
{
    ASSERT_TRUE(tolvarin::test::StartLikeTheProgram());
    TApplication application("Button Test");
    auto* dialog = new TFrameWindow(nullptr, "Dialog");
    new TBButton(dialog, kButton, "New", 10, 10, 32, 32);
    new TBButton(dialog, kButton + 1, "Missing", 50, 10, 32, 32);
    application.SetMainWindow(dialog);
    ASSERT_TRUE(dialog->Create());
    dialog->Show(SW_SHOW);
    // Without this check first, yellow found later would not prove that it came from the bitmaps.
    EXPECT_FALSE(ButtonShows(dialog->HWindow, kFolderYellow));

    // Offsets that name the toolbar's Open pictures 1251 and 3251.
    auto* bits = new TBtnBits(dialog, kButton, 651, 2651);
    for (const HBITMAP bitmap : bits->Bits)
        EXPECT_TRUE(bitmap);
    EXPECT_NE(bits->Bits[0], bits->Bits[2]);
    EXPECT_TRUE(ButtonShows(dialog->HWindow, kFolderYellow));

    // No pictures have the numbers 601 + 5000 and 601 + 6000, so all handles must be null.
    const TBtnBits missing(dialog, kButton + 1, 5000, 6000);
    for (const HBITMAP bitmap : missing.Bits)
        EXPECT_FALSE(bitmap);

    // The handle is kept because the array goes with the object; GetObject returns 0 for a deleted
    // bitmap.
    const HBITMAP normal = bits->Bits[0];
    delete bits;
    BITMAP size;
    EXPECT_EQ(GetObject(normal, sizeof size, &size), 0);
}

}  // namespace
