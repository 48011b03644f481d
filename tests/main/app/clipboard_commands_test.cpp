// The frame's Copy and Paste commands with the layer's real clipboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/app/tolvarin_commands.h"
#include "main/windows/velks_wnd.h"
#include "platform/gdi/gdi.h"
#include "platform/user/automation.h"
#include "platform/user/clipboard.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/main/app/frame_fixture.h"
#include "tests/main/windows/picture_frame.h"

namespace {

using namespace tolvarin::test;
namespace automation = platform::user::automation;

class ClipboardCommandsTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        automation::ClearBoxesShown();
        automation::SetResponder([](const automation::BoxShown&) { return IDNO; });
    }
    void TearDown() override { automation::SetResponder({}); }

    void Command(UINT command) { SendMessage(frame->HWindow, WM_COMMAND, command, 0); }

    TVelksWnd* Active() const { return dynamic_cast<TVelksWnd*>(frame->GetActiveChild()); }

    // The clipboard's bitmap's pixels; none when it holds no bitmap.
    static std::vector<std::vector<std::uint8_t>> ClipboardPixels()
    {
        std::vector<std::vector<std::uint8_t>> pixels;
        if (OpenClipboard(HWND())) {
            if (const HBITMAP held = HBITMAP(GetClipboardData(CF_BITMAP)))
                pixels = Pixels(held);
            CloseClipboard();
        }
        return pixels;
    }
};

TEST_F(ClipboardCommandsTest, CopyThenPasteMakesAnUnsavedClipboardBitmapWindowOfTheSamePicture)
{
    auto* picture = new TVelksWnd(*frame->GetClientWindow(), "C:\\PICS\\TREE.BMP", frame->HWindow, HBITMAP(), 200,
                                  20, 16, &frame->Settings);
    ASSERT_TRUE(picture->Create());
    picture->SetBitmap(MakeBitmap(33, 21, [](int x, int y) { return std::uint8_t(10 + x + 3 * y); }));
    picture->SetSaved(1);
    const auto original = Pixels(picture->Picture);

    Command(CM_EDITCOPY);
    EXPECT_EQ(ClipboardPixels(), original);
    Command(CM_EDITPASTE);
    TVelksWnd* pasted = Active();
    ASSERT_NE(pasted, nullptr);
    ASSERT_NE(pasted, picture);
    EXPECT_EQ(pasted->TitleText, "Clipboard Bitmap");
    EXPECT_EQ(pasted->IsSaved(), 0);
    EXPECT_EQ(Pixels(pasted->Picture), original);
    EXPECT_TRUE(pasted->Palette);  // the display's, made for it
    // Paste works on a copy: the clipboard keeps its own bitmap.
    EXPECT_EQ(ClipboardPixels(), original);
    Command(CM_EDITPASTE);
    EXPECT_EQ(frame->GetClientWindow()->Children().size(), 3u);

    const HWND window = pasted->HWindow;
    automation::ClickClose(window);
    PumpAllSawQuit();
    ASSERT_EQ(automation::BoxesShown().size(), 1u);
    EXPECT_EQ(automation::BoxesShown()[0].text, "Save\r Clipboard Bitmap\r before closing?");
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(ClipboardCommandsTest, CopyWithoutAPictureAndPasteWithoutABitmapDoNothing)
{
    platform::gdi::RgbSurface image(4, 3);
    automation::PutImageOnClipboard(image);
    Command(CM_EDITCOPY);  // no window: the clipboard keeps what another program put there
    EXPECT_EQ(ClipboardPixels().size(), 3u);

    ASSERT_TRUE(OpenClipboard(frame->HWindow));
    ASSERT_TRUE(EmptyClipboard());
    CloseClipboard();
    Command(CM_EDITPASTE);
    EXPECT_TRUE(frame->GetClientWindow()->Children().empty());
    EXPECT_TRUE(automation::BoxesShown().empty());
}

}  // namespace
