/*
 * Arranges decoration windows around a frame's client window and shows menu hints in a status bar.
 * Insert records each decoration with its edge in a list; Layout walks that list, cuts a strip off
 * the free area for each one and gives the client window the remainder. The menu handler searches
 * the same list for the status bar.
 */
#include "platform/owl/decorated_frame.h"

#include <algorithm>
#include <string>

#include "platform/owl/gadget_window.h"
#include "platform/owl/module.h"
#include "platform/owl/status_bar.h"
#include "platform/owl/window_events.h"
#include "platform/resource/load_string.h"
#include "platform/user/menu.h"

const TResponseTable<TDecoratedFrame> TDecoratedFrame::Responses{&TFrameWindow::Responses, {
    owl::OnMenuSelect(&TDecoratedFrame::EvMenuSelect),
}};

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* client, bool track_menu_selection,
                                 TModule* module)
    : TFrameWindow(parent, title, client, false, module), track_menu_selection_(track_menu_selection)
{
}

void TDecoratedFrame::Insert(TWindow& decoration, TLocation location)
{
    // Dropping an older entry first keeps one entry per window. A decoration inserted again goes
    // to the end of the list, and so lies nearest the client among those on its edge.
    std::erase_if(decorations_, [&decoration](const auto& entry) { return entry.first == &decoration; });
    decorations_.emplace_back(&decoration, location);
    decoration.Reparent(this);
    if (auto* gadgets = dynamic_cast<TGadgetWindow*>(&decoration))
        gadgets->SetDirection(location == Left || location == Right ? TGadgetWindow::Vertical
                                                                    : TGadgetWindow::Horizontal);
    // Before the frame has a window only the list entry is made. Afterwards the decoration is
    // created first, because Layout skips windows without a handle.
    if (HWindow) {
        decoration.Create();
        Layout();
    }
}

TDecoratedFrame::TLocation TDecoratedFrame::LocationOf(const TWindow& decoration) const
{
    for (const auto& [window, location] : decorations_) {
        if (window == &decoration)
            return location;
    }
    // A window that was never inserted is reported as Top too.
    return Top;
}

void TDecoratedFrame::LayoutClientWindow()
{
    Layout();
}

void TDecoratedFrame::Layout()
{
    if (!HWindow)
        return;
    // The space not yet given away. In a 640 by 480 client area, a top bar 28 high and a bottom
    // bar 20 high leave y from 28 to 460; a left bar 30 wide then takes x from 0 to 30, and the
    // client window gets 610 by 432 at (30, 28).
    TRect free = GetClientRect();
    // Gadget windows are asked for their size; other decorations use the width and height in Attr.
    const auto desired = [](TWindow* window) {
        if (auto* gadgets = dynamic_cast<TGadgetWindow*>(window))
            return gadgets->GetDesiredSize();
        return TSize(window->Attr.W, window->Attr.H);
    };
    // Top and bottom first, across the whole width; then the sides between them.
    for (const TLocation edge : {Top, Bottom, Left, Right}) {
        for (const auto& [window, location] : decorations_) {
            if (location != edge || !window->HWindow)
                continue;
            const TSize size = desired(window);
            TRect place;
            switch (edge) {
            case Top: place = TRect(free.left, free.top, free.right, free.top + size.cy); free.top += size.cy; break;
            case Bottom: place = TRect(free.left, free.bottom - size.cy, free.right, free.bottom); free.bottom -= size.cy; break;
            case Left: place = TRect(free.left, free.top, free.left + size.cx, free.bottom); free.left += size.cx; break;
            case Right: place = TRect(free.right - size.cx, free.top, free.right, free.bottom); free.right -= size.cx; break;
            }
            window->MoveWindow(place.left, place.top, place.Width(), place.Height(), true);
        }
    }
    // Decorations that need more room than the frame has leave a negative remainder, which becomes
    // a size of 0.
    if (ClientWnd != nullptr && ClientWnd->HWindow)
        ClientWnd->MoveWindow(free.left, free.top, std::max(0, free.Width()), std::max(0, free.Height()), true);
}

TStatusBar* TDecoratedFrame::StatusBar() const
{
    for (const auto& [window, location] : decorations_) {
        if (auto* bar = dynamic_cast<TStatusBar*>(window))
            return bar;
    }
    return nullptr;
}

void TDecoratedFrame::EvMenuSelect(UINT item, UINT flags, HMENU menu)
{
    TStatusBar* bar = StatusBar();
    if (track_menu_selection_ && bar != nullptr) {
        // WM_MENUSELECT reports a closed menu with this pair of values.
        if (flags == 0xFFFF && !menu) {
            bar->SetHintText(nullptr);
        } else {
            char hint[128] = "";
            // For a popup the item is a position, not a command id, so a lookup could fetch an
            // unrelated string; the hint stays empty instead.
            if ((flags & (MF_POPUP | MF_SEPARATOR)) == 0)
                LoadString(GetModule()->GetInstance(), item, hint, sizeof hint);
            bar->SetHintText(hint);
        }
    }
    DefaultProcessing();
}
