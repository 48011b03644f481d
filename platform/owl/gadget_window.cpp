/*
 * Tiles owned gadgets along one direction, paints them, and turns mouse clicks on buttons into
 * commands for the parent. Insert, a change of direction, window setup and resizing all lead to
 * LayoutSession, which sets the Bounds that painting and hit testing rely on. A press is
 * remembered in pressed_ until the mouse button is released. At idle time the parent's command
 * route decides which buttons are enabled.
 */
#include "platform/owl/gadget_window.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/owl/command_enabler.h"
#include "platform/owl/dc.h"
#include "platform/owl/window_events.h"
#include "platform/user/input.h"
#include "platform/user/message_queue.h"
#include "platform/user/paint.h"

const TResponseTable<TGadgetWindow> TGadgetWindow::Responses{&TWindow::Responses, {
    owl::OnLButtonDown(&TGadgetWindow::EvLButtonDown),
    owl::OnLButtonUp(&TGadgetWindow::EvLButtonUp),
    owl::OnSize(&TGadgetWindow::EvSize),
}};

// The window owns its font in either case, so the caller must not delete the one it passes.
TGadgetWindow::TGadgetWindow(TWindow* parent, TTileDirection direction, TFont* font, TModule* module)
    : TWindow(parent, nullptr, module), font_(font != nullptr ? font : new TGadgetWindowFont), direction_(direction)
{
    Attr.Style = WS_CHILD | WS_VISIBLE;
}

void TGadgetWindow::GetWindowClass(WNDCLASS& window_class)
{
    TWindow::GetWindowClass(window_class);
    window_class.hbrBackground = HBRUSH(GetStockObject(LTGRAY_BRUSH));
}

template <typename Use>
auto TGadgetWindow::WithFont(Use use)
{
    // A screen context allows measuring before the window exists, as GetDesiredSize may need.
    const HDC dc = platform::gdi::CreateScreenDC();
    const HGDIOBJ previous = SelectObject(dc, font_->GetHandle());
    auto result = use(dc);
    // The font must be out of the context before the context is deleted. The result is held in a
    // variable for this, so `use` has to return a value.
    SelectObject(dc, previous);
    DeleteDC(dc);
    return result;
}

void TGadgetWindow::Insert(TGadget& gadget)
{
    gadgets_.emplace_back(&gadget);
    // Window must be set before Inserted, because a button finds the module of its glyph through
    // it.
    gadget.Window = this;
    gadget.Inserted();
    if (HWindow)
        LayoutSession();
}

TGadget* TGadgetWindow::GadgetWithId(int id) const
{
    // The first match wins, and separators all have id 0, so only distinct ids find a particular
    // gadget.
    for (const auto& gadget : gadgets_) {
        if (gadget->GetId() == id)
            return gadget.get();
    }
    return nullptr;
}

void TGadgetWindow::SetDirection(TTileDirection direction)
{
    direction_ = direction;
    if (HWindow)
        LayoutSession();
}

TSize TGadgetWindow::GetDesiredSize()
{
    const bool horizontal = direction_ == Horizontal;
    return WithFont([this, horizontal](HDC dc) {
        int along = 0, across = 0;
        for (const auto& gadget : gadgets_) {
            const TSize size = gadget->DesiredSize(horizontal, dc);
            // Lengths add up while the thickest gadget sets the other side. Two 23 by 22 buttons
            // and a separator of 6 in a horizontal bar give 52 by 22, or 56 by 26 with margins of
            // 2.
            along += horizontal ? size.cx : size.cy;
            across = std::max(across, horizontal ? size.cy : size.cx);
        }
        return horizontal ? TSize(along + Margins.Left + Margins.Right, across + Margins.Top + Margins.Bottom)
                          : TSize(across + Margins.Left + Margins.Right, along + Margins.Top + Margins.Bottom);
    });
}

void TGadgetWindow::LayoutSession()
{
    const bool horizontal = direction_ == Horizontal;
    const TRect client = HWindow ? GetClientRect() : TRect();
    WithFont([&](HDC dc) {
        int at = horizontal ? Margins.Left : Margins.Top;
        for (const auto& gadget : gadgets_) {
            TSize size = gadget->DesiredSize(horizontal, dc);
            if (horizontal) {
                // A zero thickness is filled from the client area: a height of 30 with margins of
                // 2 gives 26. Other gadgets keep the size they want.
                const int height = size.cy != 0 ? size.cy : client.Height() - Margins.Top - Margins.Bottom;
                gadget->Bounds = TRect(TPoint(at, Margins.Top), TSize(size.cx, height));
                at += size.cx;
            } else {
                const int width = size.cx != 0 ? size.cx : client.Width() - Margins.Left - Margins.Right;
                gadget->Bounds = TRect(TPoint(Margins.Left, at), TSize(width, size.cy));
                at += size.cy;
            }
        }
        // The value is unused; WithFont needs one to return.
        return 0;
    });
    if (HWindow)
        Invalidate(true);
}

void TGadgetWindow::InvalidateGadget(const TGadget& gadget)
{
    if (HWindow) {
        const RECT rect = gadget.Bounds.ToRECT();
        // The background is erased too, since a text gadget draws transparently and its old text
        // would show through.
        InvalidateRect(HWindow, &rect, TRUE);
    }
}

void TGadgetWindow::SetupWindow()
{
    TWindow::SetupWindow();
    // Gadgets added before the window was made get a second call here, so Inserted must tolerate
    // repeats. The layout follows because a newly loaded glyph changes a button's size.
    for (const auto& gadget : gadgets_)
        gadget->Inserted();
    LayoutSession();
}

void TGadgetWindow::EvSize(UINT, TSize&)
{
    LayoutSession();
    DefaultProcessing();
}

void TGadgetWindow::Paint(TDC& dc, bool, TRect&)
{
    // Text gadgets draw with the context's current font, which must be the one they were measured
    // with.
    const HGDIOBJ previous = SelectObject(dc, font_->GetHandle());
    for (const auto& gadget : gadgets_)
        gadget->Paint(dc);
    SelectObject(dc, previous);
}

TButtonGadget* TGadgetWindow::ButtonAt(const TPoint& point) const
{
    for (const auto& gadget : gadgets_) {
        const TRect& r = gadget->Bounds;
        // Right and bottom edges are excluded, so a point on the border of two neighbours belongs
        // to the second one. The cast gives null for separators and text gadgets.
        if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom)
            return dynamic_cast<TButtonGadget*>(gadget.get());
    }
    return nullptr;
}

void TGadgetWindow::EvLButtonDown(UINT, TPoint& point)
{
    TButtonGadget* button = ButtonAt(point);
    if (button == nullptr || !button->GetEnabled())
        return;
    pressed_ = button;
    button->SetPressed(true);
    // Capture brings the button-up message here even when the mouse is released outside the
    // window.
    SetCapture(HWindow);
}

void TGadgetWindow::EvLButtonUp(UINT, TPoint& point)
{
    TButtonGadget* button = pressed_;
    // Cleared before anything else runs, so each press is finished once.
    pressed_ = nullptr;
    if (button == nullptr)
        return;
    ReleaseCapture();
    button->SetPressed(false);
    // Releasing elsewhere cancels the click. The command is sent last, when the button is already
    // up and nothing here uses the gadgets afterwards.
    if (ButtonAt(point) == button && button->GetEnabled() && Parent != nullptr)
        Parent->SendMessage(WM_COMMAND, static_cast<WPARAM>(button->GetId()), 0);
}

bool TGadgetWindow::IdleAction(long idle_count)
{
    if (Parent != nullptr) {
        // One route serves every button in this pass. A command that no object on it answers
        // leaves its button disabled.
        std::vector<TEventHandler*> route;
        Parent->CommandRoute(route);
        for (const auto& gadget : gadgets_) {
            if (auto* button = dynamic_cast<TButtonGadget*>(gadget.get())) {
                TCommandEnabler enabler(static_cast<UINT>(button->GetId()));
                owl::RouteEnabler(route, enabler);
                button->SetEnabled(enabler.IsEnabled());
            }
        }
    }
    return TWindow::IdleAction(idle_count);
}
