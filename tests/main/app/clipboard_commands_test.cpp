// The frame's Copy and Paste commands with the layer's real clipboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/app/tolvarin_commands.h"
#include "main/windows/velks_wnd.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/image_conversion.h"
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

// A bitmap's colours through the palette (none: the system palette), row by row.
std::vector<std::uint32_t> ColoursOf(HBITMAP bitmap, HPALETTE palette)
{
    const platform::gdi::RgbSurface rgb = platform::gdi::BitmapToRgb(bitmap, palette);
    std::vector<std::uint32_t> colours;
    for (int y = 0; y < rgb.Height(); ++y)
        colours.insert(colours.end(), rgb.Row(y), rgb.Row(y) + rgb.Width());
    return colours;
}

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

    // The clipboard's bitmap's colours, as a bitmap without a palette of its own shows them.
    static std::vector<std::uint32_t> ClipboardColours()
    {
        std::vector<std::uint32_t> colours;
        if (OpenClipboard(HWND())) {
            colours = ColoursOf(HBITMAP(GetClipboardData(CF_BITMAP)), HPALETTE());
            CloseClipboard();
        }
        return colours;
    }
};

// The pasted window shows the copied picture's colours, whether the picture has a palette of
// its own or shows the display's.
TEST_F(ClipboardCommandsTest, CopyThenPasteMakesAnUnsavedClipboardBitmapWindowOfTheSamePicture)
{
    for (const bool own_palette : {false, true}) {
        SCOPED_TRACE(own_palette ? "a palette of its own" : "the display's palette");
        auto* picture = new TVelksWnd(*frame->GetClientWindow(), "C:\\PICS\\TREE.BMP", frame->HWindow, HBITMAP(),
                                      200, 20, 16, &frame->Settings);
        ASSERT_TRUE(picture->Create());
        if (own_palette) {
            std::vector<PALETTEENTRY> colours = DistinctColours();
            colours.resize(120);
            picture->Palette = MakePalette(colours);
        }
        picture->SetBitmap(MakeBitmap(33, 21, [](int x, int y) { return std::uint8_t(10 + x + 3 * y); }));
        picture->SetSaved(1);
        PumpAllSawQuit();  // the active picture paints with its palette realised
        const std::vector<std::uint32_t> original = ColoursOf(picture->Picture, picture->Palette);

        Command(CM_EDITCOPY);
        EXPECT_EQ(ClipboardColours(), original);
        Command(CM_EDITPASTE);
        TVelksWnd* pasted = Active();
        ASSERT_NE(pasted, nullptr);
        ASSERT_NE(pasted, picture);
        EXPECT_EQ(pasted->TitleText, "Clipboard Bitmap");
        EXPECT_EQ(pasted->IsSaved(), 0);
        EXPECT_TRUE(pasted->Palette);  // the display's, made for it
        EXPECT_EQ(ColoursOf(pasted->Picture, pasted->Palette), original);
        // Paste works on a copy: the clipboard keeps its own bitmap.
        EXPECT_EQ(ClipboardPixels(), Pixels(pasted->Picture));
        const std::size_t windows = frame->GetClientWindow()->Children().size();
        Command(CM_EDITPASTE);
        EXPECT_EQ(frame->GetClientWindow()->Children().size(), windows + 1);

        automation::ClearBoxesShown();
        const HWND window = pasted->HWindow;
        automation::ClickClose(window);
        PumpAllSawQuit();
        ASSERT_EQ(automation::BoxesShown().size(), 1u);
        EXPECT_EQ(automation::BoxesShown()[0].text, "Save\r Clipboard Bitmap\r before closing?");
        EXPECT_FALSE(IsWindow(window));
    }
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
