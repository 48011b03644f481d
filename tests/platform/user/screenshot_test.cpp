/*
 * Builds a small frame with an MDI client and painted children, then checks what appears on the
 * screen and in a saved or in-memory picture. MakeFrame must run first, because it sets the client
 * handle that Frame, AddPicture and the tests share. Children paint known colours at known places,
 * so the tests can work out the expected pixels from coordinates. Layout has to settle through
 * LetQtLayOut before pixels are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/user/automation.h"
#include "platform/user/mdi.h"
#include "platform/user/menu.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "tests/platform/user/recording_window.h"
#include "tests/support/test_paths.h"

namespace {

using tolvarin::test::PumpAll;
namespace automation = platform::user::automation;

// Null while the first frame is being created, which already sends messages; Frame therefore tests
// it before moving the client.
HWND client_of_frame;

// Like the main frame: a 40-pixel strip on top, the MDI client below it.
LRESULT Frame(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_SIZE && client_of_frame) {
        // The low word of lparam is the new width and the high word the new height: 640 by 400
        // gives the client 640 by 360, starting at y = 40.
        MoveWindow(client_of_frame, 0, 40, LOWORD(DWORD(lparam)), HIWORD(DWORD(lparam)) - 40, TRUE);
        return 0;
    }
    return DefFrameProc(window, client_of_frame, message, wparam, lparam);
}

// Children paint a picture: a yellow field with a navy bar.
LRESULT Picture(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message != WM_PAINT)
        return DefMDIChildProc(window, message, wparam, lparam);
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    const HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    const HBRUSH navy = CreateSolidBrush(RGB(0, 0, 128));
    FillRect(dc, &client, yellow);
    // The cast is needed because braces refuse to narrow the int result to a 16-bit field. In a
    // client area 200 wide the bar covers x 10 to 189 and y 10 to 29.
    const RECT bar{10, 10, std::int16_t(client.right - 10), 30};
    FillRect(dc, &bar, navy);
    EndPaint(window, &paint);
    // The brushes are made anew for each paint, so they are deleted here once painting has ended.
    DeleteObject(yellow);
    DeleteObject(navy);
    return 0;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The cast to an unsigned byte stops sign extension, which would turn 0x80 into 0xFFFFFF80 and
// spoil the higher bytes. The bytes 00 00 02 80 give 640. The caller makes sure that at + 3 lies
// within the string.
std::uint32_t BigEndian32(const std::string& bytes, size_t at)
{
    return std::uint32_t(std::uint8_t(bytes[at])) << 24 | std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint32_t(std::uint8_t(bytes[at + 3]));
}

// Like the main program: a frame with a menu and an MDI client below a strip.
HWND MakeFrame()
{
    WNDCLASS frame_class;
    frame_class.lpfnWndProc = Frame;
    frame_class.lpszClassName = "Shot Frame";
    frame_class.hbrBackground = CreateSolidBrush(RGB(192, 192, 192));
    RegisterClass(&frame_class);
    WNDCLASS child_class;
    child_class.lpfnWndProc = Picture;
    child_class.lpszClassName = "Shot Picture";
    RegisterClass(&child_class);

    const HMENU window_menu = CreatePopupMenu();
    AppendMenu(window_menu, MF_STRING, 24361, "&Cascade");
    AppendMenu(window_menu, MF_STRING, 24362, "&Tile");
    const HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 24310, "E&xit");
    const HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, file.value, "&File");
    AppendMenu(bar, MF_POPUP, window_menu.value, "&Window");
    const HWND frame = CreateWindow("Shot Frame", "Tolvarin 3.5", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480,
                                    nullptr, bar, nullptr, nullptr);
    // The client lists its children in this menu and numbers them from 100, clear of the menu's
    // own command numbers.
    CLIENTCREATESTRUCT create{window_menu, 100};
    RECT inside;
    // The client area is measured because caption, borders and menu take their share of the 640 by
    // 480.
    GetClientRect(frame, &inside);
    client_of_frame = CreateWindow(MDICLIENT_CLASS, nullptr, WS_CHILD | WS_VISIBLE, 0, 40, inside.right,
                                   inside.bottom - 40, frame, HMENU(WORD(1)), nullptr, &create);
    return frame;
}

HWND AddPicture(const char* title)
{
    MDICREATESTRUCT child;
    child.szClass = "Shot Picture";
    child.szTitle = title;
    child.x = 20;
    child.y = 20;
    child.cx = 260;
    child.cy = 180;
    // The message is sent, not posted, so the structure on the stack outlives its use; the low
    // word of the answer is the new child's handle.
    return HWND(WORD(SendMessage(client_of_frame, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&child))));
}

// Alternates between the two queues, since handling one can put new work into the other.
void LetQtLayOut()
{
    for (int round = 0; round < 3; ++round) {  // Qt lays the area out in steps
        PumpAll();
        automation::ProcessPendingEvents();
    }
}

// A frame with a menu, an MDI client and two children, one of them maximised: what the main
// program looks like. TOLVARIN_SCREENSHOT_DIR keeps the picture for a look.
TEST(Screenshot, FrameWithAnMdiClientAndAMaximisedChild)
{
    const HWND frame = MakeFrame();
    for (const char* title : {"Round Crater", "Spiral Lanes 4"})
        AddPicture(title);
    // The child's handle is in the low word of the answer, so the rest is cut off.
    const HWND active = HWND(LOWORD(DWORD(SendMessage(client_of_frame, WM_MDIGETACTIVE, 0, 0))));
    SendMessage(client_of_frame, WM_MDIMAXIMIZE, active.value, 0);
    LetQtLayOut();

    // (5, 5) lies outside the bar, which starts at 10, and (20, 20) inside it; the frame's (5, 5)
    // falls in the grey strip. Red is the top byte here, unlike in RGB().
    EXPECT_EQ(automation::ShownPixel(active, 5, 5), 0xFFFF00u);
    EXPECT_EQ(automation::ShownPixel(active, 20, 20), 0x000080u);
    EXPECT_EQ(automation::ShownPixel(frame, 5, 5), 0xC0C0C0u);

    const char* keep = std::getenv("TOLVARIN_SCREENSHOT_DIR");
    tolvarin::test::TempDir temp;
    const std::filesystem::path png = (keep != nullptr ? std::filesystem::path(keep) : temp.path()) / "mdi-frame.png";
    ASSERT_TRUE(automation::SaveScreenshot(frame, png.string()));
    const std::string bytes = ReadFile(png);
    // A PNG has 8 signature bytes, then the length and type of IHDR at 4 bytes each, so the width
    // is at 16 and the height at 20. More than 24 bytes keep both reads in range.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    RECT outer;
    GetWindowRect(frame, &outer);
    EXPECT_GE(BigEndian32(bytes, 16), 600u);  // IHDR width
    EXPECT_GE(BigEndian32(bytes, 20), 400u);  // IHDR height
    EXPECT_FALSE(automation::SaveScreenshot(nullptr, png.string()));
}

// The frame's picture shows a child's client area as the child painted it, with nothing of the
// child's caption menu (or anything else) over it, normal and maximised.
TEST(Screenshot, ShowsTheChildsClientAreaUncovered)
{
    const HWND frame = MakeFrame();
    const HWND child = AddPicture("Round Crater");
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        if (maximised)
            SendMessage(client_of_frame, WM_MDIMAXIMIZE, child.value, 0);
        LetQtLayOut();
        const platform::gdi::RgbSurface shot = automation::Screenshot(frame);
        // The box starts inside out, so the first yellow pixel sets all four edges. With no yellow
        // at all the width comes out as zero or less and fails the check below.
        int left = shot.Width(), top = shot.Height(), right = -1, bottom = -1;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x)
                if (shot.Pixel(x, y) == 0xFFFF00) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        RECT client;
        GetClientRect(child, &client);
        ASSERT_EQ(right - left + 1, client.right);
        ASSERT_EQ(bottom - top + 1, client.bottom);
        int wrong = 0;
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x) {
                // The same half-open bounds as the bar in Picture; the two must change together.
                const bool in_bar = x >= 10 && x < client.right - 10 && y >= 10 && y < 30;
                // Mismatches are counted so that a bad picture gives one failure instead of
                // thousands.
                wrong += shot.Pixel(left + x, top + y) != (in_bar ? 0x000080u : 0xFFFF00u);
            }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_EQ(automation::Screenshot(nullptr).Width(), 0);
}

}  // namespace
