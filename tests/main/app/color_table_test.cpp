// The colour table on TOLVARIN's frame: the grid and window size for palettes of every kind,
// the cells and their labels as they show, re-pointing the open table at another picture,
// the table after its picture window has gone, and closing the table.
// TOLVARIN_SCREENSHOT_DIR keeps a picture of the table beside its picture for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "main/app/tolvarin_commands.h"
#include "main/windows/color_wnd.h"
#include "main/windows/velks_wnd.h"
#include "platform/dialog/dialog_automation.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/image_conversion.h"
#include "platform/owl/mdi.h"
#include "platform/owl/scroller.h"
#include "platform/user/automation.h"
#include "platform/user/clipboard.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/main/app/frame_fixture.h"
#include "tests/main/windows/picture_frame.h"
#include "tests/support/test_paths.h"

namespace {

using namespace tolvarin::test;
namespace automation = platform::user::automation;
namespace dialog_automation = platform::dialog::automation;

constexpr int kEditMenu = 1;
constexpr int kGraphicsMenu = 2;
constexpr int kWindowMenu = 4;

std::uint32_t Rgb(const PALETTEENTRY& c) { return std::uint32_t(c.peRed) << 16 | c.peGreen << 8 | c.peBlue; }

// n distinct colours, none of them near another.
std::vector<PALETTEENTRY> Colours(int n)
{
    std::vector<PALETTEENTRY> all = DistinctColours();
    all.resize(std::size_t(n));
    return all;
}

class ColorTableTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        automation::ClearBoxesShown();
        automation::SetResponder([](const automation::BoxShown&) { return IDOK; });
    }
    void TearDown() override { automation::SetResponder(nullptr); }

    // A saved picture window with the palette, as Open leaves it.
    TVelksWnd* OpenPicture(const char* path, const std::vector<PALETTEENTRY>& colours)
    {
        auto* window = new TVelksWnd(*frame->GetClientWindow(), path, frame->HWindow, HBITMAP(), 200, 20, 16,
                                     &frame->Settings);
        window->Create();
        window->Palette = MakePalette(colours);
        window->SetBitmap(MakeBitmap(120, 80, [n = colours.size()](int x, int) { return std::uint8_t(x % n); }));
        window->SetSaved(1);
        return window;
    }

    void Settle()
    {
        for (int round = 0; round < 3; ++round) {  // Qt lays the MDI area out in steps
            PumpAllSawQuit();
            automation::ProcessPendingEvents();
        }
    }

    bool ColorTable()
    {
        const bool chosen = automation::ChooseMenuItem(frame->HWindow, kGraphicsMenu, CM_COLORTABLE);
        Settle();
        return chosen;
    }

    RECT PlaceInClient(HWND window) const
    {
        RECT outer;
        GetWindowRect(window, &outer);
        POINT corner{outer.left, outer.top};
        ScreenToClient(frame->GetClientWindow()->HWindow, &corner);
        return {corner.x, corner.y, std::int16_t(corner.x + outer.right - outer.left),
                std::int16_t(corner.y + outer.bottom - outer.top)};
    }

    // Every cell shows its entry's colour away from its label and border. On the 8-bit display
    // a palette gets the 236 places beside the static colours, so only smaller ones show whole.
    void ExpectCellsShow(const TColorWnd& table, const std::vector<PALETTEENTRY>& colours, int rows)
    {
        int wrong = 0;
        for (int n = 0; n < rows * 16; ++n) {
            const int x = 24 * (n % 16), y = 24 * (n / 16);
            for (const auto& [dx, dy] : kInsideCell)
                wrong += automation::ShownPixel(table.HWindow, x + dx, y + dy) != Rgb(colours[std::size_t(n)]);
        }
        EXPECT_EQ(wrong, 0);
    }

    // The grid's bitmap holds, in every cell, the index of the cell's entry.
    void ExpectGridBitmap(TColorWnd& table, int rows)
    {
        const HBITMAP grid = table.GridBitmap();
        const auto pixels = Pixels(grid);
        DeleteObject(grid);
        ASSERT_EQ(pixels.size(), std::size_t(24 * rows));
        int wrong = 0;
        for (int n = 0; n < rows * 16; ++n) {
            const int x = 24 * (n % 16), y = 24 * (n / 16);
            ASSERT_EQ(pixels[std::size_t(y)].size(), 384u);
            for (const auto& [dx, dy] : kInsideCell)
                wrong += pixels[std::size_t(y + dy)][std::size_t(x + dx)] != n;
        }
        EXPECT_EQ(wrong, 0);
    }

    static constexpr std::pair<int, int> kInsideCell[] = {{2, 20}, {21, 21}, {3, 2}};

    TempDir temp;
};

TEST_F(ColorTableTest, GridAndWindowSizeFollowThePalette)
{
    struct Case {
        int entries;
        int rows;
        int height;
    };
    for (const Case& c : {Case{256, 16, 414}, Case{16, 1, 54}, Case{20, 1, 60}, Case{2, 0, 33}}) {
        SCOPED_TRACE(c.entries);
        const std::vector<PALETTEENTRY> colours = Colours(c.entries);
        TVelksWnd* picture = OpenPicture("C:\\PICS\\GRID.BMP", colours);
        ASSERT_TRUE(ColorTable());
        TColorWnd* table = frame->ColorWnd;
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(frame->GetActiveChild(), table);
        EXPECT_EQ(table->Colors, c.entries);
        EXPECT_EQ(table->Height, c.height);
        const RECT place = PlaceInClient(table->HWindow);
        EXPECT_EQ(place.left, 0);
        EXPECT_EQ(place.top, 0);
        EXPECT_EQ(place.right - place.left, 392);
        EXPECT_EQ(place.bottom - place.top, c.height);
        if (c.entries <= 236)
            ExpectCellsShow(*table, colours, c.rows);
        // Nothing past the last full row: the place of cell 17 shows no cell colour.
        if (c.entries == 20) {
            EXPECT_NE(automation::ShownPixel(table->HWindow, 2, 24 + 20), Rgb(colours[16]));
        }
        if (c.rows > 0)
            ExpectGridBitmap(*table, c.rows);
        ASSERT_NE(table->Info, nullptr);
        EXPECT_EQ(table->Info->bmiHeader.biWidth, 120);
        EXPECT_EQ(table->Info->bmiHeader.biHeight, 80);

        SendMessage(table->HWindow, WM_CLOSE, 0, 0);
        SendMessage(picture->HWindow, WM_CLOSE, 0, 0);
        Settle();
        EXPECT_EQ(frame->ColorWnd, nullptr) << "the closed table told the frame";
    }
}

TEST_F(ColorTableTest, TheScrollerCoversTheGridOutsideTheClientArea)
{
    OpenPicture("C:\\PICS\\FULL.BMP", Colours(256));
    ASSERT_TRUE(ColorTable());
    TColorWnd* table = frame->ColorWnd;
    ASSERT_NE(table, nullptr);
    const TRect client = table->GetClientRect();
    EXPECT_EQ(table->Scroller->XUnit, 24);
    EXPECT_EQ(table->Scroller->YUnit, 24);
    EXPECT_EQ(table->Scroller->XRange, client.Width() < 384 ? (384 - client.Width() + 23) / 24 : 0);
    EXPECT_EQ(table->Scroller->YRange, client.Height() < 384 ? (384 - client.Height() + 23) / 24 : 0);
}

TEST_F(ColorTableTest, LabelsAreNumberedInTheInverseColour)
{
    std::vector<PALETTEENTRY> colours = Colours(16);
    colours[0] = {0, 0, 0, 0};
    colours[1] = {255, 255, 255, 0};
    colours[2] = {128, 128, 128, 0};
    colours[3] = {127, 127, 127, 0};  // so that the screen can show the label's grey apart from 128
    OpenPicture("C:\\PICS\\LABELS.BMP", colours);
    ASSERT_TRUE(ColorTable());
    const TColorWnd* table = frame->ColorWnd;
    ASSERT_NE(table, nullptr);
    // The label's pixels are every pixel of the cell's inside that is not the cell's colour.
    const auto label_colours = [&](int cell) {
        std::set<std::uint32_t> found;
        for (int y = 1; y < 23; ++y)
            for (int x = 1; x < 23; ++x)
                if (const auto c = automation::ShownPixel(table->HWindow, 24 * cell + x, y);
                    c != Rgb(colours[std::size_t(cell)]))
                    found.insert(c);
        return found;
    };
    EXPECT_EQ(label_colours(0), (std::set<std::uint32_t>{0xFFFFFF})) << "black is labelled in white";
    EXPECT_EQ(label_colours(1), (std::set<std::uint32_t>{0x000000})) << "white is labelled in black";
    EXPECT_EQ(label_colours(2), (std::set<std::uint32_t>{0x7F7F7F})) << "grey 128 is labelled in 127";
}

TEST_F(ColorTableTest, TheOpenTableComesToTheFrontForAnotherPicture)
{
    const std::vector<PALETTEENTRY> first = Colours(256);
    std::vector<PALETTEENTRY> second(first.rbegin(), first.rbegin() + 16);
    TVelksWnd* a = OpenPicture("C:\\PICS\\A.BMP", first);
    TVelksWnd* b = OpenPicture("C:\\PICS\\B.BMP", second);
    ASSERT_TRUE(ColorTable());
    TColorWnd* table = frame->ColorWnd;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Colors, 16);

    // The table itself active: nothing changes.
    ASSERT_TRUE(ColorTable());
    EXPECT_EQ(frame->ColorWnd, table);
    EXPECT_EQ(table->Colors, 16);

    SendMessage(frame->GetClientWindow()->HWindow, WM_MDIACTIVATE, a->HWindow.value, 0);
    Settle();
    ASSERT_TRUE(ColorTable());
    EXPECT_EQ(frame->ColorWnd, table) << "one table, re-used";
    EXPECT_EQ(frame->GetActiveChild(), table) << "brought to the front";
    EXPECT_EQ(table->Colors, 256);
    EXPECT_EQ(table->Height, 414);
    ExpectGridBitmap(*table, 16);
    EXPECT_TRUE(IsWindow(b->HWindow));
    EXPECT_TRUE(automation::BoxesShown().empty());
}

TEST_F(ColorTableTest, TheTableOutlivesItsPicturesPalette)
{
    const std::vector<PALETTEENTRY> first = Colours(32);
    TVelksWnd* a = OpenPicture("C:\\PICS\\A.BMP", first);
    ASSERT_TRUE(ColorTable());
    TColorWnd* table = frame->ColorWnd;
    ASSERT_NE(table, nullptr);

    // Greying replaces the picture's palette and closing deletes it; new palettes made after
    // that may take the freed handles. The table still shows the colours it was given.
    a->GrayImage();
    const HWND picture = a->HWindow;  // the window object is gone once closed
    SendMessage(picture, WM_CLOSE, 0, 0);
    Settle();
    ASSERT_FALSE(IsWindow(picture));
    std::vector<PALETTEENTRY> reds(32, PALETTEENTRY{255, 0, 0, 0});
    std::vector<HPALETTE> others;
    for (int i = 0; i < 4; ++i)
        others.push_back(MakePalette(reds));
    table->Invalidate(true);
    Settle();
    ExpectCellsShow(*table, first, 2);
    for (const HPALETTE other : others)
        DeleteObject(other);

    // With another picture active the same table is pointed at it.
    const std::vector<PALETTEENTRY> second(first.rbegin(), first.rend());
    OpenPicture("C:\\PICS\\B.BMP", second);
    ASSERT_TRUE(ColorTable());
    EXPECT_EQ(frame->ColorWnd, table);
    ExpectCellsShow(*table, second, 2);
}

TEST_F(ColorTableTest, CopyWithTheTableActivePutsItsGridOnTheClipboard)
{
    const std::vector<PALETTEENTRY> colours = Colours(32);
    OpenPicture("C:\\PICS\\COPY.BMP", colours);
    ASSERT_TRUE(ColorTable());
    ASSERT_TRUE(automation::ChooseMenuItem(frame->HWindow, kEditMenu, CM_EDITCOPY));
    Settle();
    // Other programs see an image of the grid's size; the clipboard's bitmap holds the grid.
    const platform::gdi::RgbSurface image = automation::ClipboardImage();
    EXPECT_EQ(image.Width(), 384);
    EXPECT_EQ(image.Height(), 48);
    // The clipboard's bitmap, without a palette of its own, shows the grid's colours.
    ASSERT_TRUE(OpenClipboard(frame->HWindow));
    const platform::gdi::RgbSurface held = platform::gdi::BitmapToRgb(HBITMAP(GetClipboardData(CF_BITMAP)), HPALETTE());
    CloseClipboard();
    const HBITMAP grid = frame->ColorWnd->GridBitmap();
    const platform::gdi::RgbSurface drawn = platform::gdi::BitmapToRgb(grid, frame->ColorWnd->Palette);
    DeleteObject(grid);
    ASSERT_EQ(held.Height(), 48);
    int differ = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 384; ++x)
            differ += held.Pixel(x, y) != drawn.Pixel(x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(held.Pixel(24 * 5 + 2, 30), Rgb(colours[21])) << "cell 22";

    // A table without rows has no grid to copy: the clipboard keeps what it held.
    OpenPicture("C:\\PICS\\TWO.BMP", Colours(2));
    ASSERT_TRUE(ColorTable());
    ASSERT_TRUE(automation::ChooseMenuItem(frame->HWindow, kEditMenu, CM_EDITCOPY));
    Settle();
    EXPECT_EQ(automation::ClipboardImage().Height(), 48);
}

// Close All that a picture refuses (Yes to its question, then Cancel in the Save dialog) closes
// nothing: the frame keeps its one table, which still copies, and forgets it once it is closed.
TEST_F(ColorTableTest, ARefusedCloseAllKeepsTheOneTable)
{
    TVelksWnd* picture = OpenPicture("C:\\PICS\\KEPT.BMP", Colours(32));
    ASSERT_TRUE(ColorTable());
    TColorWnd* table = frame->ColorWnd;
    ASSERT_NE(table, nullptr);
    TVelksWnd* unsaved = OpenPicture("C:\\PICS\\NEW.BMP", Colours(16));
    unsaved->SetSaved(0);
    automation::SetResponder([](const automation::BoxShown& box) {
        return (box.style & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    });
    int save_dialogs = 0;
    dialog_automation::SetModalDialogResponder([&save_dialogs](HWND dialog) {
        ++save_dialogs;
        dialog_automation::ClickControl(GetDlgItem(dialog, IDCANCEL));
    });
    ASSERT_TRUE(automation::ChooseMenuItem(frame->HWindow, kWindowMenu, CM_CLOSECHILDREN));
    Settle();
    dialog_automation::SetModalDialogResponder({});
    EXPECT_EQ(save_dialogs, 1);
    ASSERT_TRUE(IsWindow(unsaved->HWindow));
    ASSERT_TRUE(IsWindow(table->HWindow));
    EXPECT_EQ(frame->ColorWnd, table) << "the table was only asked";

    SendMessage(frame->GetClientWindow()->HWindow, WM_MDIACTIVATE, picture->HWindow.value, 0);
    Settle();
    ASSERT_TRUE(ColorTable());
    EXPECT_EQ(frame->ColorWnd, table);
    int tables = 0;
    for (HWND h = GetWindow(frame->GetClientWindow()->HWindow, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        char name[32] = {};
        GetClassName(h, name, sizeof name);
        tables += std::string(name) == "TColorWnd";
    }
    EXPECT_EQ(tables, 1);
    EXPECT_EQ(frame->GetActiveChild(), table);
    ASSERT_TRUE(automation::ChooseMenuItem(frame->HWindow, kEditMenu, CM_EDITCOPY));
    Settle();
    EXPECT_EQ(automation::ClipboardImage().Width(), 384) << "Copy from the table";
    EXPECT_EQ(automation::ClipboardImage().Height(), 48);

    SendMessage(table->HWindow, WM_CLOSE, 0, 0);
    Settle();
    EXPECT_EQ(frame->ColorWnd, nullptr) << "the closed table is forgotten";
}

TEST_F(ColorTableTest, WithoutAPictureABoxAsksForOne)
{
    ASSERT_TRUE(ColorTable());
    ASSERT_EQ(automation::BoxesShown().size(), 1u);
    const automation::BoxShown& box = automation::BoxesShown()[0];
    EXPECT_EQ(box.text, "Please open or select a Bitmap Graphic window.");
    EXPECT_EQ(box.caption, "Color Table");
    EXPECT_EQ(box.style, UINT(MB_ICONEXCLAMATION | MB_OK));
    EXPECT_EQ(box.owner, frame->HWindow);
    EXPECT_EQ(frame->ColorWnd, nullptr);
}

TEST_F(ColorTableTest, LookTheTableBesideItsPicture)
{
    TVelksWnd* picture = OpenPicture("C:\\PICS\\BESIDE.BMP", Colours(64));
    ASSERT_TRUE(ColorTable());
    ASSERT_NE(frame->ColorWnd, nullptr);
    MoveWindow(picture->HWindow, 400, 0, 128, 107, TRUE);
    Settle();
    const char* keep = std::getenv("TOLVARIN_SCREENSHOT_DIR");
    const std::filesystem::path dir = keep != nullptr ? std::filesystem::path(keep) : temp.path();
    EXPECT_TRUE(automation::SaveScreenshot(frame->HWindow, (dir / "color-table.png").string()));
}

}  // namespace
