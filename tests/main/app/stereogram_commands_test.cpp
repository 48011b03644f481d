// The frame's stereogram commands on TOLVARIN's own frame and menu: the figure menu, the
// version box, figure stereograms in a new window and in place, Make on a picture, the zoom and
// grey commands, refusals while a run works, and the save questions at shut-down.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "figures/numbelor.h"
#include "main/app/tolvarin_commands.h"
#include "main/engine/velk_patt.h"
#include "main/windows/velks_wnd.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/resource/module_resources.h"
#include "platform/user/automation.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/main/app/frame_fixture.h"
#include "tests/main/windows/picture_frame.h"

namespace {

using namespace tolvarin::test;
namespace automation = platform::user::automation;

// Zero-based positions of the popups in the frame's menu bar, as GetSubMenu counts them.
constexpr int kGraphicsMenu = 2;
constexpr int kMathMenu = 3;

// A display-compatible bitmap whose every pixel has the index of its column mod 64.
HBITMAP Stripes(int width, int height)
{
    return MakeBitmap(width, height, [](int x, int) { return static_cast<std::uint8_t>(x & 63); });
}

// Gives each test the real application and frame with one pattern made in memory, so no pattern
// file is needed.
class StereogramCommandsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the
        // frame without checking it for null.
        ASSERT_TRUE(StartLikeTheProgram());
        application = std::make_unique<TTolvarinApp>("Tolvarin 3.5", platform::resource::ProgramInstance(),
                                                      HINSTANCE(), "", SW_SHOWNORMAL);
        application->InitInstance();
        frame = static_cast<TTolvarinWnd*>(application->MainWindow);
        ASSERT_NE(frame, nullptr);
        frame->PatternSet = new TVelkPatt(frame, "", 0);  // the frame owns its pattern collection
        frame->PatternSet->Add(Stripes(100, 60), MakePalette(DistinctColours()));
        // Forgets whatever boxes the start has shown, because the tests count boxes from zero. The
        // responder then answers later ones, so that none waits for a user.
        automation::ClearBoxesShown();
        automation::SetResponder([](const automation::BoxShown&) { return IDOK; });
        PumpAllSawQuit();
    }

    // A picture window as Open leaves it.
    TVelksWnd* OpenPicture(const char* path)
    {
        auto* window = new TVelksWnd(*frame->GetClientWindow(), path, frame->HWindow, HBITMAP(), 200, 20, 16,
                                     &frame->Settings);
        window->Create();
        window->Palette = MakePalette(DistinctColours());
        window->SetBitmap(Stripes(400, 300));
        // Marked as saved, so that at shut-down a question comes just for the windows that a test
        // marks as unsaved.
        window->SetSaved(1);
        return window;
    }

    // Null when no child is active or when the active one is not a picture window.
    TVelksWnd* Active() const { return dynamic_cast<TVelksWnd*>(frame->GetActiveChild()); }

    // Picks a menu item and runs the queued messages before the caller looks at the outcome. The
    // result tells whether the item could be chosen, not whether the command did anything: a
    // grayed item gives false, while Make without a window gives true.
    bool Choose(int popup, UINT id)
    {
        const bool chosen = automation::ChooseMenuItem(frame->HWindow, popup, id);
        PumpAllSawQuit();
        return chosen;
    }

    std::unique_ptr<TTolvarinApp> application;
    // Borrowed from the application, so it is valid only as long as that lives.
    TTolvarinWnd* frame = nullptr;
};

TEST_F(StereogramCommandsTest, TheFigureMenuHoldsEveryTitleInTheLibrarysOrder)
{
    const HMENU popup = GetSubMenu(frame->Menu, kMathMenu);
    // Three entries stand before the 23 titles. Title 0 is therefore at position 3 with command
    // 301, and title 22 at position 25 with command 323.
    ASSERT_EQ(GetMenuItemCount(popup), 3 + 23);
    char text[64];
    for (int index = 0; index < 23; ++index) {
        // The buffer is zeroed and one longer than the limit passed, so the title ends in a null
        // even at 40 characters.
        char title[41] = {};
        _GetFigureTitle(static_cast<std::int16_t>(index), title, 40);
        GetMenuString(popup, static_cast<UINT>(3 + index), text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, title);
        EXPECT_EQ(GetMenuItemID(popup, 3 + index), UINT(301 + index));
        EXPECT_FALSE(GetMenuState(popup, static_cast<UINT>(3 + index), MF_BYPOSITION) & MF_GRAYED) << title;
    }
    // The loop compares the menu with the library; these two fixed names also notice a change in
    // the library's own order.
    GetMenuString(popup, 3, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "Round Crater");
    GetMenuString(popup, 25, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "Spiral Lanes 4");
    EXPECT_FALSE(Choose(kMathMenu, CM_MATHCUSTOM)) << "Custom stays grayed";
}

TEST_F(StereogramCommandsTest, VersionBoxUsesThePlatformsBox)
{
    ASSERT_TRUE(Choose(kMathMenu, CM_MATHVERSION));
    // Must stop the test on failure, as the next line reads element 0.
    ASSERT_EQ(automation::BoxesShown().size(), 1u);
    const automation::BoxShown& box = automation::BoxesShown()[0];
    EXPECT_EQ(box.kind, "MessageBox");
    EXPECT_EQ(box.text, "Math Library Version 3.30");
    EXPECT_EQ(box.caption, "Tolvarin 3.5");
    EXPECT_EQ(box.style, MB_ICONINFORMATION | MB_OK);
}

TEST_F(StereogramCommandsTest, AFigureCommandMakesItsStereogramInANewWindow)
{
    // Commands count from 301, so 311 is the title at index 10 and 310 below the one at index 9.
    ASSERT_TRUE(Choose(kMathMenu, 311));  // Pyramids
    TVelksWnd* window = Active();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption, "Pyramids (400 x 400 x 256 RGB)");
    EXPECT_EQ(window->Stereogram, 1);
    EXPECT_TRUE(window->Picture);
    EXPECT_EQ(window->Saved, 0);

    // With UseBMP the active picture becomes the stereogram, and no window opens.
    frame->Settings.UseBMP = 1;
    // Kept to show that the window got another bitmap, since its caption will not reveal it.
    const HBITMAP before = window->Picture;
    ASSERT_TRUE(Choose(kMathMenu, 310));  // Conical Deep
    EXPECT_EQ(Active(), window);
    EXPECT_EQ(frame->GetClientWindow()->Children().size(), 1u);
    EXPECT_NE(window->Picture, before);
    // The caption keeps the first figure's name although Conical Deep has been drawn, because
    // in-place work does not rename the window.
    EXPECT_EQ(window->Caption, "Pyramids (400 x 400 x 256 RGB)");
}

TEST_F(StereogramCommandsTest, MakeOpensTheStereogramOfTheActivePictureOnce)
{
    EXPECT_TRUE(Choose(kGraphicsMenu, CM_MAKEVELKS));  // no window: nothing
    EXPECT_TRUE(frame->GetClientWindow()->Children().empty());

    TVelksWnd* source = OpenPicture("C:\\PICS\\tree.bmp");
    ASSERT_TRUE(Choose(kGraphicsMenu, CM_MAKEVELKS));
    TVelksWnd* stereogram = Active();
    // The new window has become the active one. That matters for the second Make below, which then
    // meets a stereogram and refuses.
    ASSERT_NE(stereogram, source);
    ASSERT_NE(stereogram, nullptr);
    // The title drops the directory, gains the {velk} mark and keeps the source's 400 x 300 size.
    EXPECT_EQ(stereogram->Caption, "tree.bmp {velk} (400 x 300 x 256 RGB)");
    EXPECT_EQ(stereogram->Stereogram, 1);
    EXPECT_EQ(stereogram->Saved, 0);
    EXPECT_TRUE(automation::BoxesShown().empty());

    ASSERT_TRUE(Choose(kGraphicsMenu, CM_MAKEVELKS));
    ASSERT_EQ(automation::BoxesShown().size(), 1u);
    EXPECT_EQ(automation::BoxesShown()[0].text, "The active window is already a VELK.");
    EXPECT_EQ(automation::BoxesShown()[0].caption, "Note");
    // Still the source and its one stereogram: the refused Make has opened nothing.
    EXPECT_EQ(frame->GetClientWindow()->Children().size(), 2u);
}

TEST_F(StereogramCommandsTest, ZoomAndGrayWorkOnTheActivePicture)
{
    TVelksWnd* window = OpenPicture("tree.bmp");
    ASSERT_TRUE(Choose(kGraphicsMenu, CM_ZOOMIN));
    EXPECT_EQ(window->ZoomFactor, 2.0);
    ASSERT_TRUE(Choose(kGraphicsMenu, CM_ZOOMOUT));
    ASSERT_TRUE(Choose(kGraphicsMenu, CM_ZOOMOUT));
    // Each step doubles or halves: 1 to 2, back to 1, then 0.5. Powers of two are exact in a
    // double, so comparing with == is sound.
    EXPECT_EQ(window->ZoomFactor, 0.5);
    const HPALETTE colour = window->Palette;
    ASSERT_TRUE(Choose(kGraphicsMenu, CM_GRAYIMAGE));
    EXPECT_NE(window->Palette, colour);

    // While a run works, Gray Image and Make are grayed and the figures refuse.
    frame->BeginStereogramRun();
    EXPECT_FALSE(Choose(kGraphicsMenu, CM_GRAYIMAGE));
    EXPECT_FALSE(Choose(kGraphicsMenu, CM_MAKEVELKS));
    // The result is ignored here, because the refusal is judged by the window count, which must
    // stay at 1.
    Choose(kMathMenu, 301);
    EXPECT_EQ(frame->GetClientWindow()->Children().size(), 1u);
    // Pairs with BeginStereogramRun; the commands stay grayed until every run that was begun has
    // ended.
    frame->EndStereogramRun();
}

TEST_F(StereogramCommandsTest, ShutDownAsksFromTheActiveWindowAndStaysForAFailedSave)
{
    TVelksWnd* first = OpenPicture("one.bmp");
    TVelksWnd* second = OpenPicture("two.bmp");
    OpenPicture("saved.bmp");
    first->SetSaved(0);
    second->SetSaved(0);
    // The window opened last is active until now. Activating the second one makes the expected
    // order of questions, two.bmp before one.bmp, differ from the order of opening.
    SendMessage(frame->GetClientWindow()->HWindow, WM_MDIACTIVATE, second->HWindow.value, 0);
    std::vector<std::string> asked;
    int answer = IDYES;
    // Captures by reference, so setting answer to IDNO later changes the reply without a new
    // responder.
    automation::SetResponder([&](const automation::BoxShown& box) {
        asked.push_back(box.caption + ": " + box.text);
        return answer;
    });
    // Yes, but the Save dialog is cancelled for each: the frame stays.
    int save_dialogs = 0;
    platform::dialog::automation::SetModalDialogResponder([&](HWND dialog) {
        ++save_dialogs;
        // Posted, not sent, so the responder returns before the dialog handles the cancel.
        PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_FALSE(frame->CanClose());
    platform::dialog::automation::SetModalDialogResponder({});
    // Two dialogs: the first cancelled save does not end the round, and the other unsaved window
    // is still asked about.
    EXPECT_EQ(save_dialogs, 2);
    EXPECT_EQ(asked, (std::vector<std::string>{"Confirm: Save\r two.bmp\r before closing?",
                                               "Confirm: Save\r one.bmp\r before closing?"}));
    answer = IDNO;
    asked.clear();
    EXPECT_TRUE(frame->CanClose());
    // Both windows are asked about again, since a cancelled save leaves them unsaved. No lets the
    // frame close all the same.
    EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
