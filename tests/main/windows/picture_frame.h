// A main frame for picture-window tests: an MDI frame that answers the picture windows'
// messages as the program's frame does (the pattern collection, progress, save requests) and
// records what it received.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/engine/velk_patt.h"
#include "main/engine/velks_settings.h"
#include "main/windows/velks_wnd.h"
#include "platform/owl/application.h"
#include "platform/owl/mdi.h"

namespace tolvarin::test {

struct ProgressMessage {
    WPARAM code;
    std::string text;
    std::int32_t current;
    std::int32_t total;
    std::int16_t cancellable;
    friend bool operator==(const ProgressMessage&, const ProgressMessage&) = default;
};

class PictureFrame : public TMDIFrame {
public:
    PictureFrame();

    static const TResponseTable<PictureFrame> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    TVelksSettings settings;
    std::unique_ptr<TVelkPatt> patterns;
    std::vector<ProgressMessage> progress;
    std::vector<HWND> save_requests;
    // What a save request does to the window (by default nothing: the save failed).
    std::function<void(TVelksWnd&)> on_save;
    // Runs at every progress message (for example to post a Stop).
    std::function<void(const ProgressMessage&)> on_progress;

    // A new picture window on the MDI client, created.
    TVelksWnd* OpenWindow(const char* title, HBITMAP bitmap, std::int16_t width, std::int16_t height,
                          std::int16_t kind = 16);

private:
    LRESULT EvGetPatterns(WPARAM, LPARAM);
    LRESULT EvStatusMsg(WPARAM code, LPARAM record);
    LRESULT EvSaveChild(WPARAM window, LPARAM);
};

class PictureApplication : public TApplication {
public:
    PictureApplication();
    void InitMainWindow() override;
    PictureFrame* frame = nullptr;
};

// A bitmap compatible with the display whose pixel (x, y), y counted from the top, is
// pixel(x, y); and a palette of the given colours.
HBITMAP MakeBitmap(int width, int height, const std::function<std::uint8_t(int x, int y)>& pixel);
HPALETTE MakePalette(const std::vector<PALETTEENTRY>& colours);
// 256 distinct colours.
std::vector<PALETTEENTRY> DistinctColours();
// The pixels of a bitmap, top row first.
std::vector<std::vector<std::uint8_t>> Pixels(HBITMAP bitmap);

// Takes and dispatches every queued message.
void Pump();

}  // namespace tolvarin::test
