// The picture window: titles and captions from the palette, zoom steps, the grey palette,
// painting a maximised window, the save question on closing, and the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/engine/logical_palette.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/drawing.h"
#include "platform/kernel/show_state.h"
#include "platform/user/automation.h"
#include "platform/user/input.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "tests/main/windows/picture_frame.h"

namespace {

using namespace tolvarin::test;
namespace automation = platform::user::automation;

// Each test gets its own application and frame. The frame pointer is valid only after
// InitInstance, which calls InitMainWindow to create the frame.
class PictureWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        application.InitInstance();
        frame = application.frame;
    }

    // Opens a window without a picture at 200 x 20, then gives it a palette and a bitmap. The
    // palette is set first so that it is in place when SetBitmap runs. The picture's size differs
    // from the opening size, so a caption showing 320 x 200 must have taken it from the bitmap.
    TVelksWnd* Open(const char* title, int width, int height, int palette_entries,
                    const std::function<std::uint8_t(int, int)>& pixel = [](int, int) { return 1; })
    {
        TVelksWnd* window = frame->OpenWindow(title, HBITMAP(), 200, 20);
        std::vector<PALETTEENTRY> colours = DistinctColours();
        // Keeps the first palette_entries colours of the 256.
        colours.resize(palette_entries);
        window->Palette = MakePalette(colours);
        window->SetBitmap(MakeBitmap(width, height, pixel));
        return window;
    }

    PictureApplication application;
    PictureFrame* frame = nullptr;
};

TEST_F(PictureWindowTest, TitleAndCaptionFollowTheNameAndThePalette)
{
    struct Case {
        const char* title;
        int entries;
        const char* caption;
        int bits;
    };
    // The expected depth is the smallest of 1, 2, 4 and 8 bits that can index the palette, and the
    // caption shows the colours of that depth: 20 entries do not fit in 4 bits, so they count as 8
    // bits and 256 colours. The last name is cut after 39 characters.
    const Case cases[] = {
        {"C:\\PICS\\TREE.BMP", 256, "TREE.BMP (320 x 200 x 256 RGB)", 8},
        {"tree.bmp", 16, "tree.bmp (320 x 200 x 16 RGB)", 4},
        {"\\tree.bmp", 20, "\\tree.bmp (320 x 200 x 256 RGB)", 8},  // a first backslash only: whole
        {"Z:\\HOME\\ANN\\a.gif", 2, "a.gif (320 x 200 x 2 RGB)", 1},
        {"four.gif", 4, "four.gif (320 x 200 x 4 RGB)", 2},
        {"C:\\A\\a-name-of-more-than-thirty-nine-characters-in-all.bmp", 256,
         "a-name-of-more-than-thirty-nine-charact (320 x 200 x 256 RGB)", 8},
    };
    for (const Case& c : cases) {
        TVelksWnd* window = Open(c.title, 320, 200, c.entries);
        EXPECT_EQ(window->Caption, c.caption);
        char text[200];
        GetWindowText(window->HWindow, text, sizeof text);
        EXPECT_EQ(std::string(text), c.caption);
        EXPECT_EQ(window->Description.bmBitsPixel, c.bits) << c.title;
        // Save writes the depths the writers take: 2 bits become 4.
        EXPECT_EQ(window->SaveDescription().bmBitsPixel, c.bits == 2 ? 4 : c.bits) << c.title;
    }
    char title[41];
    // The limit counts characters without the terminator: 4 yields all of "TREE", which takes five
    // bytes in the buffer.
    Open("C:\\PICS\\TREE.BMP", 10, 10, 2)->GetTitle(title, 4);
    EXPECT_EQ(std::string(title), "TREE");
}

TEST_F(PictureWindowTest, ZoomDoublesAndHalvesWithinItsRange)
{
    TVelksWnd* window = Open("tree.bmp", 100, 100, 256);
    struct Step {
        std::int16_t direction;
        double zoom;
    };
    // Direction 2 doubles and 1 halves. The repeated 4.0 and 0.25 check that the zoom stops at its
    // limits, and the final 3 checks that another direction changes nothing. The factors are
    // powers of two, so they compare exactly as doubles.
    const Step steps[] = {{2, 2.0}, {2, 4.0}, {2, 4.0}, {1, 2.0}, {1, 1.0}, {1, 0.5}, {1, 0.25}, {1, 0.25}, {3, 0.25}};
    for (const Step& step : steps) {
        window->Zoom(step.direction);
        EXPECT_EQ(window->ZoomFactor, step.zoom);
    }
}

TEST_F(PictureWindowTest, GrayImageGivesTruncatedBrightnessAndKeepsPixelsAndSavedFlag)
{
    // The pixels cycle through indices 0 to 5, so all six palette entries are in use.
    TVelksWnd* window = Open("tree.bmp", 40, 30, 6, [](int x, int) { return x % 6; });
    const std::vector<PALETTEENTRY> colours = {{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0},
                                               {255, 255, 255, 0}, {128, 128, 128, 0}, {0, 0, 0, 0}};
    DeleteObject(window->Palette);
    window->Palette = MakePalette(colours);
    const auto pixels = Pixels(window->Picture);
    window->GrayImage();
    const std::vector<PALETTEENTRY> grey = engine::PaletteEntries(window->Palette);
    // These values fit the weights 0.299, 0.587 and 0.114 with each product truncated before
    // adding. White gives 76 + 149 + 29 = 254 rather than 255, and 128 grey gives 38 + 75 + 14 =
    // 127.
    const BYTE expected[] = {76, 149, 29, 254, 127, 0};
    ASSERT_EQ(grey.size(), 6u);
    for (std::size_t i = 0; i < grey.size(); ++i) {
        EXPECT_EQ(grey[i].peRed, expected[i]) << i;
        EXPECT_EQ(grey[i].peGreen, expected[i]) << i;
        EXPECT_EQ(grey[i].peBlue, expected[i]) << i;
        EXPECT_EQ(grey[i].peFlags, PC_RESERVED) << i;
    }
    // Only the palette may turn grey; the indices in the bitmap stay as they were.
    EXPECT_EQ(Pixels(window->Picture), pixels);
    EXPECT_EQ(window->Saved, 0);
}

TEST_F(PictureWindowTest, MaximisedWindowCentresThePictureOnBlack)
{
    // Left half of the picture index 1, right half index 2.
    TVelksWnd* window = Open("tree.bmp", 400, 300, 256, [](int x, int) { return x < 200 ? 1 : 2; });
    ShowWindow(window->HWindow, SW_SHOWMAXIMIZED);
    Pump();
    const std::vector<PALETTEENTRY> colours = DistinctColours();
    const auto colour = [&](int index) { return RGB(colours[index].peRed, colours[index].peGreen, colours[index].peBlue); };
    const auto pixel_at = [&](int x, int y) {
        // Any pending paint is carried out first, so that GetPixel reads the finished picture.
        UpdateWindow(window->HWindow);
        const HDC dc = GetDC(window->HWindow);
        const COLORREF value = GetPixel(dc, x, y);
        ReleaseDC(window->HWindow, dc);
        return value;
    };
    const TRect client = window->GetClientRect();
    // The client area must be larger than the picture, or there would be no black border to
    // sample.
    ASSERT_GT(client.Width(), 400);
    ASSERT_GT(client.Height(), 300);
    // The picture's top left corner when centred: a client width of 1000 gives x0 = 300. The
    // picture then covers x0 to x0 + 399, so the samples at x0 - 1 and x0 + 400 lie just outside
    // it.
    const int x0 = client.Width() / 2 - 200, y0 = client.Height() / 2 - 150;
    EXPECT_EQ(pixel_at(x0 - 1, y0), RGB(0, 0, 0));
    EXPECT_EQ(pixel_at(x0, y0 - 1), RGB(0, 0, 0));
    EXPECT_EQ(pixel_at(x0, y0), colour(1));
    EXPECT_EQ(pixel_at(x0 + 399, y0 + 299), colour(2));
    EXPECT_EQ(pixel_at(x0 + 400, y0 + 299), RGB(0, 0, 0));

    // At zoom 4 the picture starts left of and above the client area, and its middle stays in
    // the middle.
    window->Zoom(2);
    window->Zoom(2);
    // (The scroll bars now take room from the client area.)
    const int middle = window->GetClientRect().Width() / 2;
    // The picture is now 1600 pixels wide and its colours meet 800 pixels from its left edge. If
    // the middle is kept, that border falls exactly between these two columns. Row 0 will do
    // because the colour does not depend on y.
    EXPECT_EQ(pixel_at(middle - 1, 0), colour(1));
    EXPECT_EQ(pixel_at(middle, 0), colour(2));
}

TEST_F(PictureWindowTest, CloseAsksToSaveAndKeepsAPictureThatWasNotSaved)
{
    struct Case {
        const char* name;
        int answer;
        bool save_succeeds;
        bool closes;
    };
    // No closes the window without a save. Yes closes it only if the save hook has set the saved
    // flag, so a failed save keeps the window and its picture.
    const Case cases[] = {
        {"No", IDNO, false, true},
        {"Yes, saved", IDYES, true, true},
        {"Yes, the save failed", IDYES, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVelksWnd* window = Open("C:\\PICS\\tree.bmp", 50, 40, 256);
        // The handle is kept apart because it can still be tested with IsWindow after the window
        // has closed.
        const HWND handle = window->HWindow;
        ShowWindow(handle, SW_SHOWMAXIMIZED);
        // The question and the save request go into one list, so a single comparison checks that
        // both happened and in which order.
        std::vector<std::string> order;
        automation::ClearBoxesShown();
        automation::SetResponder([&](const automation::BoxShown& box) {
            order.push_back(box.caption + ": " + box.text);
            return c.answer;
        });
        frame->save_requests.clear();
        frame->on_save = [&](TVelksWnd& saved) {
            // A save needs the picture, so the request has to arrive while the window still
            // exists.
            order.push_back(IsWindow(saved.HWindow) ? "save request to a live window" : "save request too late");
            saved.SetSaved(c.save_succeeds ? 1 : 0);
        };
        automation::ClickClose(handle);
        Pump();
        // The question names the file without its folder.
        std::vector<std::string> expected = {"Confirm: Save\r tree.bmp\r before closing?"};
        if (c.answer == IDYES)
            expected.push_back("save request to a live window");
        EXPECT_EQ(order, expected);
        EXPECT_EQ(automation::BoxesShown().back().style, MB_YESNO | MB_ICONQUESTION);
        EXPECT_EQ(IsWindow(handle) == 0, c.closes);
        if (!c.closes) {
            EXPECT_TRUE(IsZoomed(handle)) << "a window that stays keeps its state";
            // If the window asked again, the responder would answer Yes and the hook would set the
            // flag back to 0, so the window would stay. That it closes shows that the flag alone
            // decided.
            window->SetSaved(1);
            automation::ClickClose(handle);
            Pump();
            EXPECT_FALSE(IsWindow(handle)) << "once saved, it closes without asking";
        }
    }
}

TEST_F(PictureWindowTest, AWindowWithoutAPictureClosesWithoutAsking)
{
    TVelksWnd* window = frame->OpenWindow("Pyramids", HBITMAP(), 400, 400, -11);
    const HWND handle = window->HWindow;
    // The list of shown boxes outlives a single window, so it is emptied before the check that
    // none appeared.
    automation::ClearBoxesShown();
    automation::ClickClose(handle);
    Pump();
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_TRUE(automation::BoxesShown().empty());
}

TEST_F(PictureWindowTest, MouseDragsOnlyWithOneButtonAloneAndNormalisesTheRectangle)
{
    TVelksWnd* window = Open("tree.bmp", 100, 100, 256);
    const HWND handle = window->HWindow;
    using automation::MouseAction;
    // The press at (60, 50) fixes one corner of the rectangle and captures the mouse, so the
    // window gets the moves until the release.
    automation::SendMouse(handle, MouseAction::Press, 60, 50, MK_LBUTTON, MK_LBUTTON);
    Pump();
    EXPECT_EQ(GetCapture(), handle);
    EXPECT_EQ(window->LeftDown, 1);
    // The last argument is the state of buttons and keys during the move; Shift beside the left
    // button is enough to prevent a drag.
    automation::SendMouse(handle, MouseAction::Move, 30, 20, 0, MK_LBUTTON | MK_SHIFT);
    Pump();
    EXPECT_EQ(window->LeftDragged, 0) << "Shift held: no drag";
    automation::SendMouse(handle, MouseAction::Move, 20, 10, 0, MK_LBUTTON);
    Pump();
    EXPECT_EQ(window->LeftDragged, 1);
    // While dragging, right and bottom simply follow the pointer, even to the left of and above
    // the starting corner.
    EXPECT_EQ(window->RectRight, 20);
    EXPECT_EQ(window->RectBottom, 10);
    automation::SendMouse(handle, MouseAction::Release, 20, 10, MK_LBUTTON, 0);
    Pump();
    // The release puts the corners in order: the start (60, 50) and the end (20, 10) become left
    // 20, top 10, right 60, bottom 50.
    EXPECT_EQ((std::vector<int>{window->RectLeft, window->RectTop, window->RectRight, window->RectBottom}),
              (std::vector<int>{20, 10, 60, 50}));
    EXPECT_EQ(window->LeftDown, 0);
    EXPECT_EQ(window->LeftDragged, 0);
    EXPECT_NE(GetCapture(), handle);
}

}  // namespace
