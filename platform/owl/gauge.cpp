/*
 * Draws a value as a partly filled bar with an optional text over it. SetRange and SetValue keep
 * the stored value inside the range, and Paint computes the bar and the text from it each time.
 * The title serves as the text's format and is not passed on as the window's title.
 */
#include "platform/owl/gauge.h"

#include <algorithm>
#include <cstdio>

#include "platform/gdi/gdi.h"
#include "platform/owl/bevel.h"
#include "platform/owl/dc.h"
#include "platform/owl/window_events.h"

namespace {

constexpr COLORREF bar = RGB(0, 0, 128);

}  // namespace

const TResponseTable<TGauge> TGauge::Responses{&TWindow::Responses, {
    owl::OnMessage(WM_SETFONT, &TGauge::EvSetFont),
}};

TGauge::TGauge(TWindow* parent, const char* title, int id, int x, int y, int w, int h, bool is_horizontal, int margin,
               TModule* module)
    : TWindow(parent, nullptr, module), horizontal_(is_horizontal), margin_(margin),
      format_(title != nullptr ? title : "")
{
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
}

void TGauge::GetWindowClass(WNDCLASS& window_class)
{
    TWindow::GetWindowClass(window_class);
    window_class.hbrBackground = HBRUSH(GetStockObject(LTGRAY_BRUSH));
}

void TGauge::SetRange(int min, int max)
{
    min_ = min;
    // A maximum below the minimum is raised to it, because std::clamp requires ordered limits: 10
    // and 5 become 10 and 10.
    max_ = std::max(min, max);
    // Pulls the value into the new range: 80 becomes 50 when the range is now 0 to 50.
    SetValue(value_);
}

void TGauge::SetValue(int value)
{
    const int shown = std::clamp(value, min_, max_);
    if (shown == value_)
        return;
    value_ = shown;
    // No erasing is needed, since Paint fills the whole client area itself.
    if (HWindow)
        Invalidate(false);
}

std::string TGauge::Text() const
{
    if (format_.empty())
        return {};
    char text[64];
    // The format receives a single int, so the title may hold at most one conversion, of int type.
    // Text beyond 63 characters is cut.
    std::snprintf(text, sizeof text, format_.c_str(), value_);
    return text;
}

LRESULT TGauge::EvSetFont(WPARAM font, LPARAM redraw)
{
    // The font is borrowed: the gauge selects it but does not delete it.
    font_ = HFONT(font);
    if (redraw != 0)
        Invalidate(true);
    return 0;
}

void TGauge::Paint(TDC& dc, bool, TRect&)
{
    const TRect client = GetClientRect();
    const int w = client.Width(), h = client.Height();
    // A recessed border, then the bar inside the margin.
    owl::Fill(dc, client, owl::kFace);
    owl::Edge(dc, client, false);
    const int left = 1 + margin_, top = 1 + margin_, right = w - 1 - margin_, bottom = h - 1 - margin_;
    // An empty range would divide by zero; with a span of 1 and `done` at 0 the bar is simply
    // empty.
    const long span = std::max(1, max_ - min_);
    const long done = value_ - min_;
    // A value of 25 in 0 to 100 fills 25 of 100 pixels, from the left, or from the bottom in a
    // vertical gauge.
    if (horizontal_)
        owl::Fill(dc, TRect(left, top, left + static_cast<int>((right - left) * done / span), bottom), bar);
    else
        owl::Fill(dc, TRect(left, bottom - static_cast<int>((bottom - top) * done / span), right, bottom), bar);
    const std::string text = Text();
    if (!text.empty()) {
        const HGDIOBJ previous = font_ ? SelectObject(dc, font_) : HGDIOBJ();
        SetBkMode(dc, TRANSPARENT);
        // The text sits in the middle, so it turns light once the bar reaches halfway.
        SetTextColor(dc, done * 2 >= span ? owl::kHighlight : RGB(0, 0, 0));
        SetTextAlign(dc, TA_CENTER | TA_TOP);
        const int text_height = HIWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
        TextOut(dc, w / 2, (h - text_height) / 2, text.c_str(), static_cast<int>(text.size()));
        if (previous)
            SelectObject(dc, previous);
    }
}
