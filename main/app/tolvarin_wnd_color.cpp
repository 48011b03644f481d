// The frame's Color Table command: opens the colour table for the active picture window, or
// brings the open one to the front and points it at that picture.
#include <algorithm>
#include <iterator>
#include <memory>

#include "graphics/graph_io.h"
#include "main/app/tolvarin_wnd.h"
#include "main/windows/color_wnd.h"
#include "main/windows/velks_wnd.h"
#include "platform/bwcc/bwcc.h"
#include "platform/user/message_box.h"
#include "platform/user/window.h"

void TTolvarinWnd::CmColorTable()
{
    TMDIChild* active = GetActiveChild();
    if (active == nullptr) {
        BWCCMessageBox(HWindow, "Please open or select a Bitmap Graphic window.", "Color Table",
                       MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    auto* picture = dynamic_cast<TVelksWnd*>(active);
    if (picture == nullptr)
        return;  // the table itself is active: it keeps what it shows
    if (ColorWnd != nullptr) {
        ColorWnd->SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    } else {
        ColorWnd = new TColorWnd(*GetClientWindow(), "Color Table", 392, 410);
        ColorWnd->Create();
    }
    // The facade's block goes with the facade: the table gets a copy of its own.
    auto info = std::make_unique<TColorInfoBlock>();
    {
        TGraphIO library(HWindow, HWindow);
        if (const BITMAPINFO* block = library.GetBitmapInfo(picture->Picture)) {
            info->bmiHeader = block->bmiHeader;
            std::copy_n(block->bmiColors, std::size(info->bmiColors), info->bmiColors);
        }
    }
    ColorWnd->SetColors(std::move(info), *picture, picture->Palette, picture->Picture);
}
