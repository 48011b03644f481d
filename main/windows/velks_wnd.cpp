// The picture window's life: construction, adopting a picture, its palette from the display,
// the title, the save question on closing and destruction.
#include "main/windows/velks_wnd.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/messages.h"
#include "graphics/gintf.h"
#include "main/engine/logical_palette.h"
#include "platform/bwcc/bwcc.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/palettes.h"
#include "platform/kernel/show_state.h"
#include "platform/owl/module.h"
#include "platform/owl/scroller.h"
#include "platform/resource/load_resources.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint.h"

namespace {

constexpr std::size_t kTitleLength = 39;
constexpr int kMaxPaletteEntries = 256;

// The part of the construction title after its last backslash (or slash), searched from the
// last character down to the second, cut to 39 characters.
std::string TitleOf(const char* text)
{
    const std::string whole = text ? text : "";
    std::string title = whole;
    // Index 0 is not tested, so "C:\PICS\A.BMP" gives "A.BMP" but "\A.BMP" stays whole; an empty
    // title skips the loop.
    for (std::size_t i = whole.size(); i-- > 1;) {
        if (whole[i] == '\\' || whole[i] == '/') {
            title = whole.substr(i + 1);
            break;
        }
    }
    return title.substr(0, kTitleLength);
}

}  // namespace

const TResponseTable<TVelksWnd> TVelksWnd::Responses{&TMWindow::Responses, {
    owl::OnSize(&TVelksWnd::EvSize),
    owl::OnMDIActivate(&TVelksWnd::EvMDIActivate),
    owl::OnLButtonDown(&TVelksWnd::EvLButtonDown),
    owl::OnRButtonDown(&TVelksWnd::EvRButtonDown),
    owl::OnLButtonUp(&TVelksWnd::EvLButtonUp),
    owl::OnRButtonUp(&TVelksWnd::EvRButtonUp),
}};

TVelksWnd::TVelksWnd(TMDIClient& parent, const char* title, HWND frame, HBITMAP bitmap, std::int16_t width,
                     std::int16_t height, std::int16_t kind, TVelksSettings* settings)
    : TMWindow(parent, title), FrameWnd(frame), TitleText(TitleOf(title)), Picture(bitmap), Width(width),
      Height(height), Settings(settings)
{
    Caption = TitleText;
    Attr.W = width + 30;
    Attr.H = height + 30;
    Attr.Style |= WS_HSCROLL | WS_VSCROLL;
    // Ranges and positions count pixels; a line step is 50 pixels.
    Scroller = new TScroller(this, 1, 1, 50, 50);
    Scroller->XLine = Scroller->YLine = 50;
    // Only the depth is set; the width stays 0, so the first bitmap given to SetBitmap still has
    // its whole description read.
    if (kind > 0)
        Description.bmBitsPixel = 4;
}

TVelksWnd* TVelksWnd::OpenStereogram(TMDIClient& parent, HWND frame, const TMakeRequest& request,
                                     TVelksSettings* settings)
{
    auto* window = new TVelksWnd(parent, request.title.c_str(), frame, HBITMAP(), request.width, request.height,
                                 kPictureKind, settings);
    window->Create();
    window->Stereogram = 1;
    // Comes before SetBitmap, which turns to the display's palette only when the window has none
    // yet.
    window->PaletteFromPattern();
    window->SetBitmap(request.result);
    return window;
}

TVelksWnd::~TVelksWnd()
{
    // The window owns both handles, so whoever hands it a bitmap must not delete that bitmap as
    // well.
    DeleteObject(Picture);
    DeleteObject(Palette);
}

void TVelksWnd::SetupWindow()
{
    TMWindow::SetupWindow();
    SetCaption(Caption.c_str());
}

void TVelksWnd::GetWindowClass(WNDCLASS& window_class)
{
    TMWindow::GetWindowClass(window_class);
    window_class.hIcon = LoadIcon(GetModule()->GetInstance(), "I2");
    // Without this style Windows reports the second click of a double click as another plain
    // button press.
    window_class.style |= CS_DBLCLKS;
}

void TVelksWnd::SetBitmap(HBITMAP bitmap)
{
    if (bitmap) {
        Picture = bitmap;
        // A description filled in beforehand, or left by an earlier bitmap, has a width and stays
        // in force; only an empty one is read from the bitmap.
        if (Description.bmWidth == 0)
            GetObject(Picture, sizeof Description, &Description);
    }
    Width = Description.bmWidth;
    Height = Description.bmHeight;
    if (!Palette)
        DevicePalette();
    if (Palette) {
        Description.bmPlanes = 1;
        const int n = static_cast<int>(engine::PaletteEntries(Palette).size());
        // The depth doubles until it can number every entry: 16 entries give 4 bits, 20 give 8,
        // because 1 << 4 is too few. Colours below is then the power of two, so the caption shows
        // 256 for a palette of 20.
        BYTE bits = 1;
        while ((1 << bits) < n)
            bits *= 2;
        Description.bmBitsPixel = bits;
    } else if (Description.bmBitsPixel < Description.bmPlanes) {
        // A planar bitmap of 4 planes with 1 bit each becomes 1 plane of 4 bits, so that the
        // colour count comes from the real depth.
        std::swap(Description.bmBitsPixel, Description.bmPlanes);
    }
    Colours = static_cast<std::int16_t>(1u << std::min<int>(Description.bmBitsPixel, 16));
    char text[200];
    std::snprintf(text, sizeof text, "%s (%d x %d x %d RGB)", TitleText.c_str(), Width, Height, Colours);
    Caption = text;
    SetCaption(Caption.c_str());

    // Keep the window where it is inside the MDI client; fit its size to the picture.
    const TRect frame = GetWindowRect();
    POINT origin{static_cast<std::int16_t>(frame.left), static_cast<std::int16_t>(frame.top)};
    // The window rectangle is in screen coordinates, but MoveWindow places a child relative to its
    // parent's client area.
    ScreenToClient(Parent->HWindow, &origin);
    MoveWindow(origin.x, origin.y, Width + 8, Height + 27, true);
    // Runs after the move because the scroll ranges depend on the new client size.
    UpdateScroller();
}

void TVelksWnd::DevicePalette()
{
    const HDC dc = GetDC(HWindow);
    std::vector<PALETTEENTRY> entries;
    if (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) {
        entries.resize(std::max(0, GetDeviceCaps(dc, SIZEPALETTE)));
        // Shrinks to the number of entries really read; a failed query returns 0 and leaves the
        // list empty.
        entries.resize(GetSystemPaletteEntries(dc, 0, static_cast<UINT>(entries.size()), entries.data()));
    } else {
        const int n = GetDeviceCaps(dc, NUMCOLORS);
        TGIntf library(FrameWnd, HWindow);
        if (PALETTEENTRY* device = library.GetDevicePalette(dc, n)) {
            // The count may be -1 on displays of more than 8 bits a pixel. The clamp turns -1 into
            // 1 and 1000 into 256; the library's buffer must hold that many entries.
            entries.assign(device, device + std::clamp(n, 1, kMaxPaletteEntries));
            // The flags would otherwise pass into the new palette, where they tell Windows how to
            // treat each entry.
            for (PALETTEENTRY& entry : entries)
                entry.peFlags = 0;
            std::free(device);
        }
    }
    Palette = engine::MakePalette(entries);
    ReleaseDC(HWindow, dc);
}

void TVelksWnd::GetTitle(char* buffer, std::int16_t n) const
{
    // A negative n counts as 0, so the terminator is written in any case and the buffer needs room
    // for at least one character.
    const std::size_t count = std::min<std::size_t>(TitleText.size(), std::max<int>(n, 0));
    std::copy_n(TitleText.begin(), count, buffer);
    buffer[count] = '\0';
}

BITMAP TVelksWnd::SaveDescription() const
{
    // Works on a copy: Description keeps the true depth for the window. A palette of 3 entries has
    // depth 2 there and 4 here; 1, 4, 8 and higher depths pass unchanged.
    BITMAP description = Description;
    if (description.bmBitsPixel > 1 && description.bmBitsPixel < 4)
        description.bmBitsPixel = 4;
    else if (description.bmBitsPixel > 4 && description.bmBitsPixel < 8)
        description.bmBitsPixel = 8;
    return description;
}

bool TVelksWnd::CanClose()
{
    if (working_) {
        // The run holds this window: stop it and close once it has unwound.
        stop_requested_ = true;
        close_after_run_ = true;
        return false;
    }
    // Stays true when there is no picture, when it is already saved and when the user answers No;
    // only a save that was asked for and failed keeps the window open.
    bool closes = true;
    if (!Saved && Picture) {
        char text[200];
        std::snprintf(text, sizeof text, "Save\r %s\r before closing?", TitleText.c_str());
        if (BWCCMessageBox(HWindow, text, "Confirm", MB_YESNO | MB_ICONQUESTION) == IDYES) {
            ::SendMessage(FrameWnd, WM_SAVECHILD, HWindow.value, 0);
            closes = IsSaved() != 0;  // a picture that could not be saved stays open
        }
    }
    // Only a window about to close is restored; one that stays open remains maximized.
    if (closes && IsZoomed(HWindow))
        ShowWindow(HWindow, SW_RESTORE);
    return closes;
}

void TVelksWnd::LeftDrag(TPoint& point) { TMWindow::LeftDrag(point); }

void TVelksWnd::EvLButtonDown(UINT mod_keys, TPoint& point) { TMWindow::EvLButtonDown(mod_keys, point); }

void TVelksWnd::EvRButtonDown(UINT mod_keys, TPoint& point) { TMWindow::EvRButtonDown(mod_keys, point); }

void TVelksWnd::EvLButtonUp(UINT mod_keys, TPoint& point)
{
    // The base goes first: it ignores a release while LeftDown is 0, and would then neither sort
    // the rectangle nor release the mouse capture.
    TMWindow::EvLButtonUp(mod_keys, point);
    LeftDown = 0;
    LeftDragged = 0;
}

void TVelksWnd::EvRButtonUp(UINT, TPoint&)
{
    // Once cleared, later moves no longer reach RightDrag, as EvMouseMove returns when neither
    // button is marked down.
    RightDown = 0;
    RightDragged = 0;
}
