// TOLVARIN's frame as the user sees it: a figure stereogram, and a picture with its stereogram,
// at zoom 1 and 2, each pixel of the active picture shown in its own colour as a block of the
// zoom's size, and the picture's caption left in sight beside its stereogram's.
// TOLVARIN_SCREENSHOT_DIR keeps pictures of the frame for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "main/app/tolvarin_commands.h"
#include "main/engine/logical_palette.h"
#include "main/windows/velks_wnd.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "tests/main/app/frame_fixture.h"
#include "tests/main/windows/picture_frame.h"
#include "tests/support/test_paths.h"

namespace {

using namespace tolvarin::test;
namespace automation = platform::user::automation;

constexpr int kGraphicsMenu = 2;
constexpr int kMathMenu = 3;

class FrameLookTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        automation::SetResponder([](const automation::BoxShown&) { return IDOK; });
    }
    void TearDown() override { automation::SetResponder(nullptr); }

    bool Choose(int popup, UINT id)
    {
        const bool chosen = automation::ChooseMenuItem(frame->HWindow, popup, id);
        for (int round = 0; round < 3; ++round) {  // Qt lays the MDI area out in steps
            PumpAllSawQuit();
            automation::ProcessPendingEvents();
        }
        return chosen;
    }

    TVelksWnd* Active() const { return dynamic_cast<TVelksWnd*>(frame->GetActiveChild()); }

    // The top-left 60 x 60 pixels of the active picture show in the picture's colours, each as
    // a zoom x zoom block; the frame's picture is kept under the name.
    void ExpectShownAtZoom(int zoom, const std::string& name)
    {
        TVelksWnd* window = Active();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->ZoomFactor, double(zoom));
        const auto pixels = Pixels(window->Picture);
        const std::vector<PALETTEENTRY> colours = engine::PaletteEntries(window->Palette);
        int wrong = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                const PALETTEENTRY& c = colours.at(pixels[size_t(y)][size_t(x)]);
                const std::uint32_t expected = std::uint32_t(c.peRed) << 16 | c.peGreen << 8 | c.peBlue;
                for (int dy = 0; dy < zoom; ++dy)
                    for (int dx = 0; dx < zoom; ++dx)
                        wrong += automation::ShownPixel(window->HWindow, zoom * x + dx, zoom * y + dy) != expected;
            }
        EXPECT_EQ(wrong, 0);
        const char* keep = std::getenv("TOLVARIN_SCREENSHOT_DIR");
        const std::filesystem::path dir = keep != nullptr ? std::filesystem::path(keep) : temp.path();
        EXPECT_TRUE(automation::SaveScreenshot(frame->HWindow, (dir / name).string()));
    }

    TempDir temp;
};

TEST_F(FrameLookTest, FigureStereogramAtZoomOneAndTwo)
{
    ASSERT_TRUE(Choose(kMathMenu, CM_MATHFIGURE_FIRST));
    ExpectShownAtZoom(1, "figure-zoom1.png");
    ASSERT_TRUE(Choose(kGraphicsMenu, CM_ZOOMIN));
    ExpectShownAtZoom(2, "figure-zoom2.png");
}

TEST_F(FrameLookTest, PictureAndItsStereogramAtZoomOneAndTwo)
{
    // A depth picture by colour index (index 0 deepest, 63 farthest back), in greys: a dome
    // and a raised square on the far background.
    std::vector<PALETTEENTRY> greys(256);
    for (int i = 0; i < 256; ++i)
        greys[size_t(i)] = PALETTEENTRY{BYTE(i * 4 % 256), BYTE(i * 4 % 256), BYTE(i * 4 % 256), 0};
    auto* picture = new TVelksWnd(*frame->GetClientWindow(), "C:\\PICS\\SHAPES.BMP", frame->HWindow, HBITMAP(), 200,
                                  20, 16, &frame->Settings);
    picture->Create();
    picture->Palette = MakePalette(greys);
    picture->SetBitmap(MakeBitmap(360, 240, [](int x, int y) -> std::uint8_t {
        if (const double r = std::hypot(x - 110, y - 120) / 70; r < 1)
            return std::uint8_t(63 - 40 * std::sqrt(1 - r * r));
        return x > 220 && x < 320 && y > 70 && y < 170 ? 43 : 63;
    }));
    picture->SetSaved(1);
    ASSERT_TRUE(Choose(kGraphicsMenu, CM_MAKEVELKS));
    ASSERT_NE(Active(), picture);
    RECT below, above;
    GetWindowRect(picture->HWindow, &below);
    GetWindowRect(Active()->HWindow, &above);
    EXPECT_GT(above.top, below.top);
    EXPECT_GT(above.left, below.left);
    ExpectShownAtZoom(1, "picture-zoom1.png");
    ASSERT_TRUE(Choose(kGraphicsMenu, CM_ZOOMIN));
    ExpectShownAtZoom(2, "picture-zoom2.png");
}

}  // namespace
