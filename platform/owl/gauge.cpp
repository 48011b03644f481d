#include "platform/owl/gauge.h"

#include <algorithm>
#include <cstdio>

#include "platform/gdi/gdi.h"
#include "platform/owl/dc.h"
#include "platform/owl/window_events.h"

namespace {

constexpr COLORREF face = RGB(192, 192, 192), shadow = RGB(128, 128, 128), highlight = RGB(255, 255, 255),
                   bar = RGB(0, 0, 128);

void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour)
{
    const HPEN pen = CreatePen(PS_SOLID, 1, colour);
    const HGDIOBJ previous = SelectObject(dc, pen);
    MoveTo(dc, x1, y1);
    LineTo(dc, x2, y2);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour)
{
    if (right <= left || bottom <= top)
        return;
    const HBRUSH brush = CreateSolidBrush(colour);
    const RECT rect{static_cast<std::int16_t>(left), static_cast<std::int16_t>(top), static_cast<std::int16_t>(right),
                    static_cast<std::int16_t>(bottom)};
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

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
    max_ = std::max(min, max);
    SetValue(value_);
}

void TGauge::SetValue(int value)
{
    const int shown = std::clamp(value, min_, max_);
    if (shown == value_)
        return;
    value_ = shown;
    if (HWindow)
        Invalidate(false);
}

std::string TGauge::Text() const
{
    if (format_.empty())
        return {};
    char text[64];
    std::snprintf(text, sizeof text, format_.c_str(), value_);
    return text;
}

LRESULT TGauge::EvSetFont(WPARAM font, LPARAM redraw)
{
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
    Fill(dc, 0, 0, w, h, face);
    Line(dc, 0, h - 1, 0, 0, shadow);
    Line(dc, 0, 0, w, 0, shadow);
    Line(dc, w - 1, 1, w - 1, h, highlight);
    Line(dc, 1, h - 1, w, h - 1, highlight);
    const int left = 1 + margin_, top = 1 + margin_, right = w - 1 - margin_, bottom = h - 1 - margin_;
    const long span = std::max(1, max_ - min_);
    const long done = value_ - min_;
    if (horizontal_)
        Fill(dc, left, top, left + static_cast<int>((right - left) * done / span), bottom, bar);
    else
        Fill(dc, left, bottom - static_cast<int>((bottom - top) * done / span), right, bottom, bar);
    const std::string text = Text();
    if (!text.empty()) {
        const HGDIOBJ previous = font_ ? SelectObject(dc, font_) : HGDIOBJ();
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, done * 2 >= span ? highlight : RGB(0, 0, 0));
        SetTextAlign(dc, TA_CENTER | TA_TOP);
        const int text_height = HIWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
        TextOut(dc, w / 2, (h - text_height) / 2, text.c_str(), static_cast<int>(text.size()));
        if (previous)
            SelectObject(dc, previous);
    }
}
