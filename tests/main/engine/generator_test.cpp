// The stereogram generator on real picture windows: chunking and progress, tiling offsets,
// the caption and markers, Make on a picture, figure stereograms checked against the
// stereogram relation computed from the figure library, and Stop in each kind of run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/messages.h"
#include "figures/numbelor.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/display.h"
#include "platform/kernel/message_beep.h"
#include "platform/rtl/int16.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "tests/main/windows/picture_frame.h"

namespace {

using namespace tolvarin::test;
namespace automation = platform::user::automation;

constexpr std::int16_t kPyramids = -11;

class GeneratorTest : public testing::Test {
protected:
    // A pattern whose pixel (x, y) is (x + 3 y) mod 256, of the given size, with distinct colours.
    void Start(int pattern_width = 100, int pattern_height = 40)
    {
        application.InitInstance();
        frame = application.frame;
        frame->patterns = std::make_unique<TVelkPatt>(frame, "", 0);
        frame->patterns->Add(MakeBitmap(pattern_width, pattern_height, [](int x, int y) { return (x + 3 * y) & 255; }),
                             MakePalette(DistinctColours()));
        automation::SetResponder([](const automation::BoxShown&) { return IDNO; });
    }

    // A picture window holding a 300 x 100 picture, as Open leaves it.
    TVelksWnd* OpenPicture(const std::function<std::uint8_t(int, int)>& pixel, HPALETTE palette = HPALETTE())
    {
        TVelksWnd* window = frame->OpenWindow("tree.bmp", HBITMAP(), 200, 20);
        window->Palette = palette;
        window->SetBitmap(MakeBitmap(300, 100, pixel));
        return window;
    }

    PictureApplication application;
    PictureFrame* frame = nullptr;
};

TEST_F(GeneratorTest, FigureChunksAndProgressAtEightBits)
{
    Start();
    TVelksWnd* window = frame->OpenWindow("Pyramids", HBITMAP(), 400, 400, kPyramids);
    window->MakeFromFigure(kPyramids);
    ASSERT_TRUE(window->Picture);
    // 8 chunks of 50 rows: a message after the chunks from rows 50 (12 %), 100 (25 %) ... 350 (87 %).
    std::vector<ProgressMessage> expected = {{1, "", 0, 100, 1}, {3, "Generating Dots", 0, 100, 1}};
    for (int y = 50; y <= 350; y += 50)
        expected.push_back({4, "Shifting Dots", 400 * y, 160000, 1});
    expected.push_back({2, "Shifting Dots", 400 * 350, 160000, 1});
    EXPECT_EQ(frame->progress, expected);
}

TEST(GeneratorDisplayTest, FigureProgressAtFourBitsGoesRowByRow)
{
    platform::gdi::SelectDisplayDepth(4);
    PictureApplication application;
    application.InitInstance();
    PictureFrame* frame = application.frame;
    frame->patterns = std::make_unique<TVelkPatt>(frame, "", 0);
    frame->patterns->Add(MakeBitmap(100, 40, [](int x, int) { return x & 15; }), MakePalette(DistinctColours()));
    TVelksWnd* window = frame->OpenWindow("Pyramids", HBITMAP(), 400, 400, kPyramids);
    window->MakeFromFigure(kPyramids);
    std::vector<std::int32_t> rows;
    for (const ProgressMessage& message : frame->progress) {
        if (message.code == 4)
            rows.push_back(message.current / 400);
    }
    EXPECT_EQ(rows, (std::vector<std::int32_t>{40, 80, 120, 160, 200, 240, 280, 320, 360}));
    EXPECT_EQ(frame->progress.back(), (ProgressMessage{2, "Shifting Dots", 400 * 360, 160000, 1}));

    // A picture without a palette takes the 16 colours of the display.
    TVelksWnd* source = frame->OpenWindow("tree.bmp", HBITMAP(), 200, 20);
    source->SetBitmap(MakeBitmap(150, 90, [](int x, int) { return x & 15; }));
    EXPECT_EQ(source->Caption, "tree.bmp (150 x 90 x 16 RGB)");

    // Make from a 4-bit picture: rows unpacked and packed one at a time, the gap cut off.
    TMakeRequest request;
    request.gap = 100;
    request.palette = frame->patterns->GetPalette();
    source->MakeFromBitmap(&request);
    ASSERT_TRUE(request.result);
    BITMAP size;
    GetObject(request.result, sizeof size, &size);
    EXPECT_EQ((std::vector<int>{size.bmWidth, size.bmHeight, size.bmBitsPixel}), (std::vector<int>{150, 90, 4}));
    DeleteObject(request.result);
}

TEST_F(GeneratorTest, TilingCentresOneTileForMethodsOtherThanOne)
{
    Start(90, 10);
    TVelksWnd* window = frame->OpenWindow("tiles", HBITMAP(), 500, 25);
    for (const std::int16_t method : {1, 2, 3}) {
        frame->settings.ShiftDir = method;
        const HDC screen = GetDC(HWND());
        const HBITMAP target = CreateCompatibleBitmap(screen, 500, 25);
        const HDC memory = CreateCompatibleDC(screen);
        const HGDIOBJ held = SelectObject(memory, target);
        window->TilePattern(memory, 500, 25);
        SelectObject(memory, held);
        DeleteDC(memory);
        ReleaseDC(HWND(), screen);
        // Method 1 starts at x = 0; the others centre a tile at 500 / 2 - 90 / 2 = 205.
        const int first = method == 1 ? 0 : 205;
        const auto pixels = Pixels(target);
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 500; ++x) {
                const int column = ((x - first) % 90 + 90) % 90;
                ASSERT_EQ(pixels[y][x], (column + 3 * (y % 10)) & 255) << "method " << method << " at " << x << ", " << y;
            }
        }
        DeleteObject(target);
    }
}

// A palette with grey at 0, black at 1, yellow at 2 and navy at 3; the rest far from all four.
std::vector<PALETTEENTRY> CaptionColours()
{
    std::vector<PALETTEENTRY> colours(256, PALETTEENTRY{200, 0, 200, 0});
    colours[0] = {128, 128, 128, 0};
    colours[1] = {0, 0, 0, 0};
    colours[2] = {255, 255, 0, 0};
    colours[3] = {0, 0, 128, 0};
    return colours;
}

TEST_F(GeneratorTest, FinishImageCropsAndDrawsMarkersAndTheFigureCaption)
{
    Start();
    TVelksWnd* window = frame->OpenWindow("Round Crater", HBITMAP(), 400, 400, -1);
    window->Palette = MakePalette(CaptionColours());
    frame->patterns->Palettes[0] = MakePalette(CaptionColours());
    for (const std::int16_t figure : {std::int16_t(-1), std::int16_t(0)}) {
        SCOPED_TRACE(figure);
        const HDC dc = GetDC(window->HWindow);
        const HBITMAP finished = window->FinishImage(dc, MakeBitmap(500, 400, [](int, int) { return 0; }), 400, 400,
                                                     100, figure);
        ReleaseDC(window->HWindow, dc);
        const auto pixels = Pixels(finished);
        ASSERT_EQ(pixels.size(), 400u);
        ASSERT_EQ(pixels[0].size(), 400u);
        // Markers at 200 -/+ 50: squares over x 148..152 and 248..252, y 5..9.
        for (const int c : {150, 250}) {
            for (int y = 3; y < 12; ++y) {
                for (int x = c - 4; x <= c + 4; ++x) {
                    const bool inside = std::abs(x - c) <= 1 && y >= 6 && y <= 8;
                    const bool border = !inside && std::abs(x - c) <= 2 && y >= 5 && y <= 9;
                    ASSERT_EQ(pixels[y][x], inside ? 2 : border ? 1 : 0) << x << ", " << y;
                }
            }
        }
        // The caption: yellow and navy text from (9, 379) / (10, 380), nothing of it above.
        int yellow = 0, navy = 0, first_row = 400;
        for (int y = 12; y < 400; ++y) {
            for (int x = 0; x < 400; ++x) {
                if (pixels[y][x] == 2 || pixels[y][x] == 3) {
                    (pixels[y][x] == 2 ? yellow : navy) += 1;
                    first_row = std::min(first_row, y);
                    EXPECT_GE(x, 9);
                }
            }
        }
        if (figure != 0) {
            EXPECT_GT(yellow, 20);
            EXPECT_GT(navy, 100);
            EXPECT_GE(first_row, 379);
        } else {
            EXPECT_EQ(yellow + navy, 0) << "a picture stereogram has no caption";
        }
        DeleteObject(finished);
    }
}

// The stereogram relation of method 1 for a figure: column s repeats column s - g + e(s), where
// e is the figure's level scaled by the depth range, for every source already to its left.
TEST_F(GeneratorTest, FigureStereogramHoldsTheRelationOfItsDepths)
{
    Start();
    frame->settings.ShiftDir = 1;
    frame->settings.Marker = 0;
    frame->settings.dx = 20;
    frame->settings.dy = 30;
    frame->settings.w = 300;
    frame->settings.h = 200;
    const std::int16_t code = -1;  // Round Crater
    TVelksWnd* window = frame->OpenWindow("Round Crater", HBITMAP(), 300, 200, code);
    window->MakeFromFigure(code);
    const auto pixels = Pixels(window->Picture);
    const int g = frame->settings.gapValue, width = 300, height = 200;
    const std::int16_t cx = width / 2 + g / 2, cy = height / 2;
    int checked = 0, shifted = 0;
    for (int top = 0; top < height - 25; ++top) {  // above the caption
        const int row = height - 1 - top;
        for (int s = g; s < width; ++s) {
            const std::int16_t level = _GetFigureLevel(rtl::Sub16(s, 20), rtl::Sub16(row, 30), cx, cy, 0, code);
            const int e = rtl::Div16(rtl::Mul16(level, 63), 63);
            const int src = s - g + e;
            if (src < 0 || src >= s)
                continue;
            ASSERT_EQ(pixels[top][s], pixels[top][src]) << "column " << s << " of row " << top;
            ++checked;
            shifted += e != 0;
        }
    }
    EXPECT_GT(checked, 30000);
    EXPECT_GT(shifted, 1000) << "the figure must move pixels";
}

// Methods 2 and 3 on a figure, checked where a half row has flat depth: there every column
// repeats the one a separation p away, p = g for method 2 (shift 0 at zmin) and (A W) / B for
// method 3 (z = 0). The right half repeats columns to its left (from width / 2 + p - p / 2 on
// for method 3), the left half columns to its right that lie in the left half too.
TEST_F(GeneratorTest, FigureHalfRowsOfFlatDepthRepeatWithTheMethodsSeparation)
{
    Start(77);  // a texture whose own period is none of the separations
    frame->settings.Marker = 0;
    frame->settings.dx = 20;
    frame->settings.dy = 30;
    frame->settings.w = 300;
    frame->settings.h = 200;
    const int g = frame->settings.gapValue, width = 300, height = 200, half = width / 2;
    const int a = 2 * frame->settings.zmax - frame->settings.zmin;
    const int b = 4 * frame->settings.zmax - 3 * frame->settings.zmin;
    const int tashkel = a * (width * 5 / 20) / b;
    const struct {
        std::int16_t method;
        int period;
        int x_offset;       // of the figure's X
        int right_from;     // first column of the right half that repeats
    } cases[] = {{2, g, 0, half}, {3, tashkel, g / 2, half + tashkel - tashkel / 2}};
    const std::int16_t code = -13;  // a figure with flat margins beside its shape
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        frame->settings.ShiftDir = c.method;
        TVelksWnd* window = frame->OpenWindow("Figure", HBITMAP(), 300, 200, code);
        window->MakeFromFigure(code);
        const auto pixels = Pixels(window->Picture);
        int flat_halves = 0, broken_halves = 0;
        for (int top = 0; top < height - 25; ++top) {  // above the caption
            const int row = height - 1 - top;
            bool flat[2] = {true, true};
            for (int x = 0; x < width; ++x)
                if (_GetFigureLevel(std::int16_t(x - 20 + c.x_offset), std::int16_t(row - 30),
                                    std::int16_t(half + g / 2), std::int16_t(height / 2), 0, code) != 0)
                    flat[x >= half] = false;
            const auto& p = pixels[top];
            bool repeats[2] = {true, true};
            for (int x = 0; x + c.period < half; ++x)
                repeats[0] = repeats[0] && p[x] == p[x + c.period];
            for (int x = c.right_from; x < width; ++x)
                repeats[1] = repeats[1] && p[x] == p[x - c.period];
            for (int side = 0; side < 2; ++side) {
                if (flat[side]) {
                    EXPECT_TRUE(repeats[side]) << "row " << top << (side ? " right" : " left");
                    ++flat_halves;
                }
                broken_halves += !repeats[side];
            }
        }
        EXPECT_GE(flat_halves, 20);
        EXPECT_GT(broken_halves, 100) << "the figure must change the rows it crosses";
    }
}

TEST_F(GeneratorTest, MakeFromAPictureCropsTheGapAndNamesTheStereogram)
{
    Start();
    struct Case {
        std::int16_t method;
        int first_step;  // worked width x rows per chunk
    };
    for (const Case c : {Case{1, 500 * 50}, Case{2, 500 * 50}, Case{3, 400 * 50}}) {
        SCOPED_TRACE(c.method);
        frame->settings.ShiftDir = c.method;
        frame->progress.clear();
        TVelksWnd* source = frame->OpenWindow("C:\\PICS\\tree.bmp", HBITMAP(), 200, 20);
        source->Palette = MakePalette(DistinctColours());
        // Colour index 0 everywhere: depth 64 for every pixel.
        source->SetBitmap(MakeBitmap(400, 400, [](int, int) { return 0; }));
        EXPECT_EQ(source->Caption, "tree.bmp (400 x 400 x 256 RGB)");
        const HBITMAP picture = source->Picture;
        TMakeRequest request;
        request.gap = 100;
        request.palette = frame->patterns->GetPalette();
        source->MakeFromBitmap(&request);
        ASSERT_TRUE(request.result);
        EXPECT_EQ(request.title, "tree.bmp {velk}");
        EXPECT_EQ(request.width, 400);
        EXPECT_EQ(request.height, 400);
        EXPECT_EQ(source->Picture, picture);
        BITMAP size;
        GetObject(request.result, sizeof size, &size);
        EXPECT_EQ(size.bmWidth, 400);
        EXPECT_EQ(size.bmHeight, 400);
        // Worked widths 500 (gap added) and 400, both in chunks of 50 rows: the first step is
        // sent after the chunk from row 50.
        EXPECT_EQ(frame->progress[2].current, c.first_step);
        if (c.method == 1) {
            // Depth 64 shifts by (64 x 63) / 256 = 15: period 100 - 15 from column 100 on.
            const auto pixels = Pixels(request.result);
            for (int s = 185; s < 400; ++s)
                ASSERT_EQ(pixels[150][s], pixels[150][s - 85]) << s;
        }
        DeleteObject(request.result);
    }
}

TEST_F(GeneratorTest, MakeAtZoomTwoWorksOnTheZoomedSizeAndCutsTheUnzoomedGap)
{
    Start();
    TVelksWnd* source = frame->OpenWindow("tree.bmp", HBITMAP(), 200, 20);
    source->SetBitmap(MakeBitmap(100, 50, [](int x, int) { return x & 63; }));
    source->Zoom(2);
    TMakeRequest request;
    request.gap = 100;
    request.palette = frame->patterns->GetPalette();
    source->MakeFromBitmap(&request);
    ASSERT_TRUE(request.result);
    // 2 x 100 + 2 x 100 columns worked, 100 cut off.
    EXPECT_EQ(request.width, 300);
    EXPECT_EQ(request.height, 100);
    DeleteObject(request.result);
}

TEST_F(GeneratorTest, ExtremeSettingsKeepEveryRunInsideItsBitmaps)
{
    Start(7, 3);
    struct Case {
        std::int16_t shift_dir, gap, zmax, zmin, w, h, dx, dy;
    };
    const Case cases[] = {
        {1, 1, 63, 0, 1, 1, 0, 0},          {2, 1, 30, 30, 5, 3, 0, 0},      {3, 1, 0, 63, 40, 2, 0, 0},
        {2, 500, 32767, -32768, 20, 9, 0, 0}, {1, 200, 255, 0, 64, 33, 32767, -32768},
        {3, 32000, 63, 0, 33, 5, 0, 0},     {0, 100, 63, 0, 50, 5, 0, 0},    {4, 100, 63, 0, 50, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.shift_dir << " gap " << c.gap << " size " << c.w << " x "
                                        << c.h);
        TVelksSettings& settings = frame->settings;
        settings.ShiftDir = c.shift_dir;
        settings.gapValue = c.gap;
        settings.zmax = c.zmax;
        settings.zmin = c.zmin;
        settings.w = c.w;
        settings.h = c.h;
        settings.dx = c.dx;
        settings.dy = c.dy;
        TVelksWnd* figure = frame->OpenWindow("Spiral Lanes 4", HBITMAP(), c.w, c.h, -23);
        figure->MakeFromFigure(-23);
        EXPECT_TRUE(figure->Picture);
        for (const std::int16_t depth_sel : {1, 2}) {
            settings.DepthSel = depth_sel;
            TMakeRequest request;
            request.gap = c.gap;
            request.palette = frame->patterns->GetPalette();
            figure->MakeFromBitmap(&request);
            EXPECT_TRUE(request.result);
            DeleteObject(request.result);
        }
    }
}

TEST_F(GeneratorTest, StopEndsEachKindOfRun)
{
    Start();
    frame->on_progress = [&](const ProgressMessage& message) {
        if (message.code == 3)
            PostMessage(frame->HWindow, WM_CANCELWORK, 0, 0);
    };

    // Make: a beep, no result, the source as it was.
    TVelksWnd* source = OpenPicture([](int x, int) { return x & 63; });
    const HBITMAP picture = source->Picture;
    const int beeps = kernel::MessageBeepCount();
    TMakeRequest request;
    request.gap = 100;
    request.palette = frame->patterns->GetPalette();
    source->MakeFromBitmap(&request);
    EXPECT_FALSE(request.result);
    EXPECT_EQ(kernel::MessageBeepCount(), beeps + 1);
    EXPECT_EQ(source->Picture, picture);
    EXPECT_EQ(frame->progress.back().code, 2u);

    // A figure in a new window: the window closes.
    TVelksWnd* figure = frame->OpenWindow("Pyramids", HBITMAP(), 400, 400, kPyramids);
    const HWND figure_window = figure->HWindow;
    figure->MakeFromFigure(kPyramids);
    EXPECT_EQ(frame->progress.back().code, 2u);
    Pump();
    EXPECT_FALSE(IsWindow(figure_window));

    // UseBMP: the picture and the window stay as they were.
    frame->settings.UseBMP = 1;
    const auto before = Pixels(source->Picture);
    source->MakeFromFigure(kPyramids);
    Pump();
    ASSERT_TRUE(IsWindow(source->HWindow));
    EXPECT_EQ(source->Picture, picture);
    EXPECT_EQ(Pixels(source->Picture), before);
    EXPECT_EQ(kernel::MessageBeepCount(), beeps + 1) << "only a picture stereogram beeps";
}

TEST_F(GeneratorTest, UseBmpMakesTheStereogramInPlace)
{
    Start();
    frame->settings.UseBMP = 1;
    TVelksWnd* window = OpenPicture([](int x, int) { return x & 63; }, MakePalette(DistinctColours()));
    const std::string caption = window->Caption;
    const HPALETTE palette = window->Palette;
    const auto before = Pixels(window->Picture);
    window->MakeFromFigure(kPyramids);
    ASSERT_TRUE(window->Picture);
    EXPECT_NE(Pixels(window->Picture), before);
    EXPECT_EQ(window->Palette, palette) << "the picture keeps its own palette";
    EXPECT_EQ(window->Caption, caption);
    EXPECT_EQ(window->Stereogram, 0);
    EXPECT_EQ(window->Saved, 0);
}

TEST_F(GeneratorTest, ClosingTheWindowUnderWorkStopsTheRunFirst)
{
    Start();
    TVelksWnd* source = OpenPicture([](int x, int) { return x & 63; });
    const HWND window = source->HWindow;
    frame->on_progress = [&](const ProgressMessage& message) {
        if (message.code == 3)
            automation::ClickClose(window);
    };
    TMakeRequest request;
    request.gap = 100;
    request.palette = frame->patterns->GetPalette();
    source->MakeFromBitmap(&request);
    EXPECT_FALSE(request.result);
    EXPECT_TRUE(IsWindow(window)) << "the window outlives the run";
    Pump();
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(GeneratorTest, NoPatternRefusesWithABox)
{
    Start();
    frame->patterns = std::make_unique<TVelkPatt>(frame, "", 0);
    automation::ClearBoxesShown();
    TVelksWnd* source = OpenPicture([](int, int) { return 1; });
    TMakeRequest request;
    request.gap = 100;
    source->MakeFromBitmap(&request);
    EXPECT_FALSE(request.result);
    ASSERT_FALSE(automation::BoxesShown().empty());
    EXPECT_EQ(automation::BoxesShown().back().text, "No pattern is loaded.");
}

TEST_F(GeneratorTest, MakeOnAWindowWithoutAPictureDoesNothing)
{
    Start();
    automation::ClearBoxesShown();
    TVelksWnd* empty = frame->OpenWindow("C:\\missing.bmp", HBITMAP(), 200, 20);
    TMakeRequest request;
    request.gap = 100;
    request.palette = frame->patterns->GetPalette();
    empty->MakeFromBitmap(&request);
    EXPECT_FALSE(request.result);
    EXPECT_TRUE(automation::BoxesShown().empty());
    EXPECT_TRUE(frame->progress.empty());
}

}  // namespace
