// The frame velkstool runs the generator in: an MDI frame with the stereogram settings and the
// pattern collection, answering the picture windows' requests as the program's frame does.
#pragma once

#include <memory>
#include <string>

#include "main/engine/velk_patt.h"
#include "main/engine/velks_settings.h"
#include "main/windows/velks_wnd.h"
#include "platform/owl/application.h"
#include "platform/owl/mdi.h"

class TVelksToolFrame : public TMDIFrame {
public:
    TVelksToolFrame();

    static const TResponseTable<TVelksToolFrame> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    // Loads pat00.gif ... from the folder (DOS path) up to pattern `current` or the first that
    // cannot be read, and makes pattern `current` the current one (the first when it is not
    // held); false when none could be read.
    bool LoadPatterns(const std::string& folder, std::int16_t current);

    // The figure stereogram of figure `index` in a new window, as the figure command makes it;
    // null when it was not made.
    TVelksWnd* MakeFigure(std::int16_t index);
    // The picture file in a picture window, then the stereogram of it in a new window, as Open
    // and Make VELKS do; null when either failed.
    TVelksWnd* MakeFromPicture(const std::string& dos_path);

    // The current pattern's palette.
    HPALETTE PatternPalette() const { return patterns_->GetPalette(); }

    TVelksSettings Settings;

private:
    LRESULT EvGetPatterns(WPARAM, LPARAM);

    std::unique_ptr<TVelkPatt> patterns_;
};

// The frame stays hidden: nothing of it is ever seen, so nothing is painted.
class TVelksToolApp : public TApplication {
public:
    TVelksToolApp() : TApplication("velkstool") { nCmdShow = SW_HIDE; }
    void InitMainWindow() override { SetMainWindow(Frame = new TVelksToolFrame); }
    TVelksToolFrame* Frame = nullptr;
};
