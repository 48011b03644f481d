/*
 * Gives picture-window tests a main frame, an application around it and helpers that build and
 * read 8-bit bitmaps. Messages from the picture windows reach the handlers through the response
 * table; progress and save requests are recorded first and then passed to a hook the test may have
 * set. MakeBitmap and Pixels mirror each other: both translate between rows counted from the top
 * and a bottom-up DIB with padded rows. The BWCC library is loaded while the application is
 * constructed, before any frame exists.
 */
#include "tests/main/windows/picture_frame.h"

#include <cstring>
#include <filesystem>

#include "common/messages.h"
#include "graphics/status_message.h"
#include "main/engine/logical_palette.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/palettes.h"
#include "platform/kernel/directories.h"
#include "platform/kernel/library.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint.h"
#include "tests/support/test_paths.h"

namespace tolvarin::test {

// TMDIFrame's own table is named as the base, so the three entries add to the MDI frame's message
// handling instead of replacing it.
const TResponseTable<PictureFrame> PictureFrame::Responses{&TMDIFrame::Responses, {
    owl::OnMessage(WM_GETPATTERNS, &PictureFrame::EvGetPatterns),
    owl::OnMessage(WM_STATUSMSG, &PictureFrame::EvStatusMsg),
    owl::OnMessage(WM_SAVECHILD, &PictureFrame::EvSaveChild),
}};

PictureFrame::PictureFrame() : TMDIFrame("Picture Test", "NONE", *new TMDIClient) {}

// The frame keeps ownership and hands out a bare pointer; the answer is 0 until a test fills
// patterns.
LRESULT PictureFrame::EvGetPatterns(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(patterns.get()); }

LRESULT PictureFrame::EvStatusMsg(WPARAM code, LPARAM record)
{
    const auto* status = reinterpret_cast<const StatusMsgRec*>(record);
    // The text goes into a std::string, so the recorded message stays readable after the sender's
    // record is gone.
    progress.push_back({code, status->text, status->current, status->total, status->cancellable});
    if (on_progress)
        on_progress(progress.back());
    return 0;
}

LRESULT PictureFrame::EvSaveChild(WPARAM window, LPARAM)
{
    // The request is recorded even when no hook is set. With a hook, the handle must belong to a
    // TVelksWnd, because the cast result is dereferenced at once.
    save_requests.push_back(HWND(window));
    if (on_save)
        on_save(*dynamic_cast<TVelksWnd*>(GetWindowPtr(HWND(window))));
    return 0;
}

TVelksWnd* PictureFrame::OpenWindow(const char* title, HBITMAP bitmap, std::int16_t width, std::int16_t height,
                                    std::int16_t kind)
{
    // Each window opened here receives the address of the frame's one settings object, so a test
    // can change settings in a single place.
    auto* window = new TVelksWnd(*GetClientWindow(), title, HWindow, bitmap, width, height, kind, &settings);
    window->Create();
    return window;
}

namespace {

// Puts the built BWCC library into the system directory, as SETUP does, and loads the
// program's imports as its start-up would.
void LoadBwcc()
{
    const auto system = rtl::HostPath(kernel::SystemDirectory());
    std::filesystem::create_directories(*system);
    // This runs for every PictureApplication, so the file may exist from an earlier test; without
    // overwrite_existing the copy would throw. The copy has to come before LoadImports.
    std::filesystem::copy_file(BinDir() / "bwcc.dll", *system / "BWCC.DLL",
                               std::filesystem::copy_options::overwrite_existing);
    kernel::LoadImports();
}

}  // namespace

PictureApplication::PictureApplication() : TApplication("Picture Test") { LoadBwcc(); }

void PictureApplication::InitMainWindow() { SetMainWindow(frame = new PictureFrame); }

HBITMAP MakeBitmap(int width, int height, const std::function<std::uint8_t(int x, int y)>& pixel)
{
    const HDC screen = GetDC(HWND());
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    // DIB rows are padded to a multiple of four bytes: a width of 5 gives a stride of 8, a width
    // of 8 stays 8.
    const int stride = (width + 3) / 4 * 4;
    std::vector<std::uint8_t> rows(std::size_t(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            rows[std::size_t(height - 1 - y) * stride + x] = pixel(x, y);
    }
    // A colour table of entries that stand for themselves keeps the indices.
    std::vector<std::uint8_t> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD), 0);
    auto* header = reinterpret_cast<BITMAPINFO*>(info.data());
    header->bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 8, BI_RGB, 0, 0, 0, 256, 0};
    const HDC memory = CreateCompatibleDC(screen);
    const HPALETTE palette = MakePalette(DistinctColours());
    // The colour table below repeats this palette entry for entry, so each pixel value finds its
    // exact colour at its own index.
    const HPALETTE previous = SelectPalette(memory, palette, FALSE);
    const std::vector<PALETTEENTRY> colours = DistinctColours();
    for (int i = 0; i < 256; ++i)
        header->bmiColors[i] = {colours[i].peBlue, colours[i].peGreen, colours[i].peRed, 0};
    SetDIBits(memory, bitmap, 0, static_cast<UINT>(height), rows.data(), header, DIB_RGB_COLORS);
    // A palette must not be deleted while it is selected into a device context, so the previous
    // one goes back first.
    SelectPalette(memory, previous, FALSE);
    DeleteObject(palette);
    DeleteDC(memory);
    ReleaseDC(HWND(), screen);
    return bitmap;
}

HPALETTE MakePalette(const std::vector<PALETTEENTRY>& colours) { return engine::MakePalette(colours); }

std::vector<PALETTEENTRY> DistinctColours()
{
    std::vector<PALETTEENTRY> colours(256);
    // Red alone makes the entries distinct; entry 100, for example, is (100, 155, 188), since 700
    // & 255 is 188.
    for (int i = 0; i < 256; ++i)
        colours[i] = {static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>((i * 7) & 255), 0};
    return colours;
}

std::vector<std::vector<std::uint8_t>> Pixels(HBITMAP bitmap)
{
    BITMAP description;
    GetObject(bitmap, sizeof description, &description);
    const int width = description.bmWidth;
    const int height = description.bmHeight;
    const int stride = (width + 3) / 4 * 4;
    std::vector<std::uint8_t> rows(std::size_t(stride) * height, 0);
    // GetDIBits also writes the colour table, so the buffer has room for 256 entries behind the
    // header, although only the pixels are used.
    std::vector<std::uint8_t> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD), 0);
    auto* header = reinterpret_cast<BITMAPINFO*>(info.data());
    header->bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    const HDC memory = CreateCompatibleDC(HDC());
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), rows.data(), header, DIB_RGB_COLORS);
    DeleteDC(memory);
    std::vector<std::vector<std::uint8_t>> pixels(height, std::vector<std::uint8_t>(width));
    // Copies width bytes per row, which drops the padding, and turns the bottom-up rows over.
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels[y].data(), rows.data() + std::size_t(height - 1 - y) * stride, width);
    return pixels;
}

void Pump()
{
    MSG msg;
    // The null window handle takes messages for any window of this thread, and the loop also picks
    // up messages posted while others are being dispatched.
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

}  // namespace tolvarin::test
