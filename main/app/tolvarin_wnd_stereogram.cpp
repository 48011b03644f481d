// The frame's stereogram commands: Make VELKS on the active picture, the figure menu and its
// commands, the figure library's version box, and the zoom and grey commands on the active
// picture window. While a stereogram run pumps messages, Make VELKS and Gray Image are grayed
// and the figure commands refuse, so no command frees what the run holds.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/messages.h"
#include "figures/numbelor.h"
#include "main/app/tolvarin_wnd.h"
#include "main/engine/velk_patt.h"
#include "main/windows/velks_wnd.h"
#include "platform/bwcc/bwcc.h"
#include "platform/kernel/message_beep.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"
#include "platform/user/message_queue.h"

namespace {

constexpr int kTopLevelItemsSearched = 20;
constexpr int kTitleLength = 40;
constexpr UINT kFirstFigureCommand = 301;

}  // namespace

// Null when no child is active or the active one is not a picture window, so callers test the
// result.
TVelksWnd* TTolvarinWnd::ActivePicture() const { return dynamic_cast<TVelksWnd*>(GetActiveChild()); }

void TTolvarinWnd::BuildMathMenu()
{
    HMENU popup;
    for (int position = 0; position < kTopLevelItemsSearched; ++position) {
        char text[kTitleLength] = {};
        // The buffer is cleared for each position, so a position past the last item compares as an
        // empty text and does not match.
        GetMenuString(Menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
        if (std::strcmp(text, "&Math VELKS") == 0) {
            popup = GetSubMenu(Menu, position);
            break;
        }
    }
    _InitFigureTitles();
    const std::int16_t count = _GetFigureCount();
    // The figure at index n gets command 301 + n, and CmMathFigure subtracts the same base to find
    // it again; the two must stay in step.
    for (std::int16_t index = 0; index < count; ++index) {
        char title[kTitleLength + 1] = {};
        _GetFigureTitle(index, title, kTitleLength);
        if (popup)
            AppendMenu(popup, MF_STRING | MF_ENABLED, static_cast<UINT>(kFirstFigureCommand + index), title);
    }
}

void TTolvarinWnd::CmMakeVelks()
{
    TVelksWnd* source = ActivePicture();
    // MakeFromBitmap can let other commands in while it works, so a second run is refused here as
    // well as by the grayed menu item.
    if (source == nullptr || StereogramRunning())
        return;
    if (source->Stereogram) {
        BWCCMessageBox(HWindow, "The active window is already a VELK.", "Note", MB_ICONINFORMATION | MB_OK);
        return;
    }
    // The request carries the gap and the pattern palette in and the finished stereogram out in
    // its result.
    TMakeRequest request;
    request.gap = Settings.gapValue;
    request.palette = PatternSet != nullptr ? PatternSet->GetPalette() : HPALETTE();
    BeginStereogramRun();
    source->MakeFromBitmap(&request);
    EndStereogramRun();
    // Tested after the run is ended, so a make without a result still leaves the run count
    // balanced.
    if (!request.result)
        return;
    TVelksWnd::OpenStereogram(*GetClientWindow(), HWindow, request, &Settings);
}

// Makes the figure in the active picture window when UseBMP is set, and otherwise in a new window,
// which needs a loaded pattern.
void TTolvarinWnd::CmMathFigure(WPARAM id)
{
    if (StereogramRunning()) {
        MessageBeep(0);
        return;
    }
    // Command 303 gives index 2, whose code below is -3. Adding one before negating keeps the
    // first figure's code at -1, distinct from 0.
    const auto index = static_cast<std::int16_t>(id - kFirstFigureCommand);
    char title[kTitleLength + 1] = {};
    _GetFigureTitle(index, title, kTitleLength);
    const auto code = static_cast<std::int16_t>(-(index + 1));

    TVelksWnd* picture = ActivePicture();
    BeginStereogramRun();
    if (picture != nullptr && Settings.UseBMP != 0) {
        picture->MakeFromFigure(code);
    } else if (PatternSet == nullptr || !PatternSet->GetBitmap()) {
        BWCCMessageBox(HWindow, "No pattern is loaded.", "Error", MB_ICONEXCLAMATION | MB_OK);
    } else {
        // The window starts without a bitmap and takes its size from the settings, not from a
        // picture.
        auto* window = new TVelksWnd(*GetClientWindow(), title, HWindow, HBITMAP(), Settings.w, Settings.h, code,
                                     &Settings);
        window->Create();
        window->MakeFromFigure(code);
        // Marks the window so that CmMakeVelks refuses to use it as a source.
        window->Stereogram = 1;
        window->SetBitmap(HBITMAP());
    }
    // The three branches all meet here, so a refusal for want of a pattern also ends the run begun
    // above.
    EndStereogramRun();
}

void TTolvarinWnd::CmMathVersion()
{
    char version[20] = {};
    _GetLibVersion(version);
    char text[100];
    std::snprintf(text, sizeof text, "Math Library Version %s", version);
    MessageBox(text, "Tolvarin 3.5", MB_ICONINFORMATION | MB_OK);
}

void TTolvarinWnd::CmZoomIn()
{
    if (TVelksWnd* picture = ActivePicture())
        picture->Zoom(2);
}

void TTolvarinWnd::CmZoomOut()
{
    if (TVelksWnd* picture = ActivePicture())
        picture->Zoom(1);
}

void TTolvarinWnd::CmGrayImage()
{
    TVelksWnd* picture = ActivePicture();
    if (picture != nullptr && !StereogramRunning())
        picture->GrayImage();
}

// Goes once round the children, starting at the active one, and asks about each unsaved picture.
// The result is false if a picture the user chose to save is still unsaved afterwards; answering
// No does not make it false.
bool TTolvarinWnd::AskSaveChildren()
{
    const auto& children = GetClientWindow()->Children();
    const auto first = std::find(children.begin(), children.end(), GetActiveChild());
    // Without an active child there is no starting point, and the answer is true with no question
    // asked.
    if (first == children.end())
        return true;
    bool all_kept = true;
    const std::size_t start = static_cast<std::size_t>(first - children.begin());
    for (std::size_t step = 0; step < children.size(); ++step) {
        // The remainder wraps the walk: with four children and the active one at 2, the order is
        // 2, 3, 0, 1.
        auto* picture = dynamic_cast<TVelksWnd*>(children[(start + step) % children.size()]);
        if (picture == nullptr || picture->IsSaved() || !picture->Picture)
            continue;
        char title[kTitleLength + 1];
        picture->GetTitle(title, kTitleLength);
        char text[100];
        std::snprintf(text, sizeof text, "Save\r %s\r before closing?", title);
        if (BWCCMessageBox(HWindow, text, "Confirm", MB_YESNO | MB_ICONQUESTION) == IDYES) {
            ::SendMessage(HWindow, WM_SAVECHILD, picture->HWindow.value, 0);
            // SendMessage returns after the save has been handled, so IsSaved already tells its
            // outcome. One failure keeps the result false, but the remaining pictures are still
            // asked about.
            all_kept = all_kept && picture->IsSaved();
        }
    }
    return all_kept;
}
