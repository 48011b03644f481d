// TVelksWnd, the picture window: an MDI child that owns a picture (a device-dependent bitmap)
// and its logical palette, shows it zoomed from 0.25 to 4.0 with scroll bars under a caption
// "name (width x height x colours RGB)", greys its palette, remembers whether the picture was
// saved and asks on closing. It also carries the stereogram generator, which works on its
// picture, palette and the frame's settings.
//
// While a stereogram is being made the run pumps messages; closing the window then first stops
// the run, and the window closes once the run has unwound.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "main/engine/make_request.h"
#include "main/engine/velks_rows.h"
#include "main/engine/velks_settings.h"
#include "main/windows/mwindow.h"
#include "platform/gdi/gdi_types.h"

class TVelkPatt;

class TVelksWnd : public TMWindow {
public:
    // The window of a finished Make: titled and sized by the request, marked as a stereogram,
    // with the pattern's palette; it owns the request's result.
    static TVelksWnd* OpenStereogram(TMDIClient& parent, HWND frame, const TMakeRequest& request,
                                     TVelksSettings* settings);

    // The kind of a picture window of its own and of a Make stereogram; a figure stereogram's
    // kind is its figure code.
    static constexpr std::int16_t kPictureKind = 16;

    // kind is kPictureKind or a figure code.
    TVelksWnd(TMDIClient& parent, const char* title, HWND frame, HBITMAP bitmap, std::int16_t width,
              std::int16_t height, std::int16_t kind, TVelksSettings* settings);
    ~TVelksWnd() override;

    static const TResponseTable<TVelksWnd> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    bool CanClose() override;
    const char* GetClassName() override { return "TBitmapChild"; }
    void GetWindowClass(WNDCLASS& window_class) override;
    void LeftDrag(TPoint& point) override;

    // Adopts a bitmap (or, with none, the picture and description already set) and derives
    // size, colours and caption from it; resizes the window to the picture.
    void SetBitmap(HBITMAP bitmap);
    // direction 2 doubles the zoom up to 4.0, 1 halves it down to 0.25.
    void Zoom(std::int16_t direction);
    void UpdateScroller();
    // Shows the picture through a grey palette; the pixels stay.
    void GrayImage();
    // Gives the window a palette taken from the display.
    void DevicePalette();
    void SetSaved(std::int16_t saved) { Saved = saved; }
    std::int16_t IsSaved() const { return Saved; }
    // Copies at most n characters of the title and a terminating zero (n + 1 characters).
    void GetTitle(char* buffer, std::int16_t n) const;
    // The description to write the picture with: the depth raised to the next one the writers
    // take (1, 4 or 8 bits), so a 3- or 4-colour picture is written as 4 bits.
    BITMAP SaveDescription() const;

    // Row algorithms, on this window's palette, colour count and settings.
    std::int16_t GetDepth(std::int16_t v) const;
    DepthArray BuildDepthRow(std::span<const std::uint8_t> source, std::int16_t n, std::int16_t g) const;
    void ShiftRow(std::span<std::uint8_t> row, DepthArray depth, std::int16_t g, std::int16_t width,
                  std::int16_t figure) const;

    // The generator: a stereogram of this window's picture into request->result (none when
    // stopped), and a figure stereogram that becomes this window's picture.
    void MakeFromBitmap(TMakeRequest* request);
    void MakeFromFigure(std::int16_t code);
    void TilePattern(HDC dc, std::int16_t width, std::int16_t height);
    // 1 when stopped, 0 when every row was done.
    std::int16_t ShiftDots(HDC dc, std::int16_t width, std::int16_t height, std::int16_t g, HBITMAP result,
                           HBITMAP source, HPALETTE pattern_palette);
    // Crops the bitmap to w x h, draws the caption (figures) and the markers; deletes the given
    // bitmap and returns the finished one.
    HBITMAP FinishImage(HDC dc, HBITMAP bitmap, std::int16_t w, std::int16_t h, std::int16_t g,
                        std::int16_t figure);
    HPALETTE PaletteFromPattern();

    // True while a stereogram run works on this window.
    bool IsWorking() const { return working_; }

    HWND FrameWnd;
    HPALETTE Palette;
    std::string Caption;
    std::string TitleText;
    std::int16_t Stereogram = 0;
    HBITMAP Picture;
    BITMAP Description{};
    std::int16_t Width;
    std::int16_t Height;
    std::int16_t Colours = 0;
    double ZoomFactor = 1.0;
    TVelksSettings* Settings;
    std::int16_t Saved = 0;

protected:
    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvSize(UINT size_type, TSize& size);
    void EvMDIActivate(HWND activated, HWND deactivated);
    void EvLButtonDown(UINT mod_keys, TPoint& point);
    void EvRButtonDown(UINT mod_keys, TPoint& point);
    void EvLButtonUp(UINT mod_keys, TPoint& point);
    void EvRButtonUp(UINT mod_keys, TPoint& point);

private:
    friend class TStereogramRun;
    TVelksRows Rows() const;
    TVelkPatt* Patterns() const;
    // The current pattern's bitmap; null when no pattern is loaded.
    HBITMAP CurrentPattern() const;
    // Asks to close after the run, which then stops at its next chunk.
    bool stop_requested_ = false;
    bool close_after_run_ = false;
    bool working_ = false;
};
