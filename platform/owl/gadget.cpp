/*
 * Measures and draws the parts of a tool bar or status bar, which have no windows of their own.
 * The owning window asks for DesiredSize, sets Bounds and then calls Paint, which draws inside
 * those bounds. State changes do not draw; they ask the owner to repaint the gadget's rectangle,
 * or do nothing more while there is no owner.
 */
#include "platform/owl/gadget.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/owl/bevel.h"
#include "platform/owl/gadget_window.h"
#include "platform/owl/module.h"
#include "platform/resource/load_resources.h"

namespace {

// Falls back to 6 pixels when the metrics cannot be read, so a text gadget still gets a width.
int AverageCharWidth(HDC dc)
{
    TEXTMETRIC metrics;
    return GetTextMetrics(dc, &metrics) && metrics.tmAveCharWidth > 0 ? metrics.tmAveCharWidth : 6;
}

int TextHeight(HDC dc)
{
    TEXTMETRIC metrics;
    return GetTextMetrics(dc, &metrics) && metrics.tmHeight > 0 ? metrics.tmHeight : 13;
}

}  // namespace

TGadget::TGadget(int id, TBorderStyle border) : Border(border), id_(id) {}

TSize TGadget::DesiredSize(bool, HDC) const
{
    return {0, 0};
}

void TGadget::Paint(HDC dc) const
{
    PaintBorder(dc);
}

// Plain draws the same edge as Recessed; None and Embossed draw nothing.
void TGadget::PaintBorder(HDC dc) const
{
    if (Border == Raised || Border == Recessed)
        owl::Edge(dc, Bounds, Border == Raised);
    else if (Border == Plain)
        owl::Edge(dc, Bounds, false);
}

void TGadget::SetEnabled(bool enabled)
{
    // Tool bars set this for their buttons at idle time, so an unchanged state must not cause a
    // repaint.
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (Window != nullptr)
        Window->InvalidateGadget(*this);
}

TSeparatorGadget::TSeparatorGadget(int size) : TGadget(0, None), size_(size) {}

TSize TSeparatorGadget::DesiredSize(bool horizontal, HDC) const
{
    // The zero leaves the thickness to the other gadgets: a size of 6 in a horizontal bar gives 6
    // by 0.
    return horizontal ? TSize(size_, 0) : TSize(0, size_);
}

TButtonGadget::TButtonGadget(TResId glyph, int id, TType, bool enabled, TState state, bool)
    : TGadget(id, Raised), glyph_name_(std::move(glyph)), state_(state)
{
    SetEnabled(enabled);
}

TButtonGadget::~TButtonGadget()
{
    if (glyph_)
        DeleteObject(glyph_);
}

void TButtonGadget::Inserted()
{
    // Inserted can run twice, on insertion and on window setup. The glyph test prevents a second
    // copy, yet lets a failed load be tried again.
    if (!glyph_ && Window != nullptr && Window->GetModule() != nullptr)
        glyph_ = LoadBitmap(Window->GetModule()->GetInstance(), glyph_name_);
}

TSize TButtonGadget::DesiredSize(bool, HDC) const
{
    BITMAP description;
    // Without a glyph the button takes the size that a 16 by 16 bitmap would give: 16 + 7 and 16 +
    // 6.
    if (!glyph_ || GetObject(glyph_, sizeof description, &description) == 0)
        return {23, 22};
    return {description.bmWidth + 7, description.bmHeight + 6};
}

void TButtonGadget::SetPressed(bool pressed)
{
    if (pressed == pressed_)
        return;
    pressed_ = pressed;
    if (Window != nullptr)
        Window->InvalidateGadget(*this);
}

void TButtonGadget::Paint(HDC dc) const
{
    const bool down = pressed_ || state_ == Down;
    owl::Edge(dc, Bounds, !down);
    if (!glyph_)
        return;
    BITMAP description;
    GetObject(glyph_, sizeof description, &description);
    // A button that is down moves its glyph one pixel right and down. In bounds 23 wide, a
    // 16-pixel glyph starts at offset 3, or 4 when down.
    const int shift = down ? 1 : 0;
    const int x = Bounds.left + (Bounds.Width() - description.bmWidth) / 2 + shift;
    const int y = Bounds.top + (Bounds.Height() - description.bmHeight) / 2 + shift;
    const HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(memory, glyph_);
    BitBlt(dc, x, y, description.bmWidth, description.bmHeight, memory, 0, 0, SRCCOPY);
    // The glyph must leave the memory context, since a bitmap can be selected into only one
    // context at a time and the next paint selects it again.
    SelectObject(memory, previous);
    DeleteDC(memory);
    if (!GetEnabled()) {
        // A grayed glyph: every other pixel takes the face colour.
        for (int j = 0; j < description.bmHeight; ++j) {
            // Odd rows start one pixel further right, which makes a checkerboard over the glyph
            // just copied.
            for (int i = (j % 2); i < description.bmWidth; i += 2)
                SetPixel(dc, x + i, y + j, owl::kFace);
        }
    }
}

TTextGadget::TTextGadget(int id, TBorderStyle border, int chars, const char* text)
    : TGadget(id, border), chars_(chars), text_(text != nullptr ? text : "")
{
}

TSize TTextGadget::DesiredSize(bool, HDC dc) const
{
    const int text_width = LOWORD(GetTextExtent(dc, text_.c_str(), static_cast<int>(text_.size())));
    // The text may widen the gadget beyond its `chars`: 10 characters of 6 pixels and a text of 75
    // give 75 + 8 = 83. The 8 is the 4-pixel inset that Paint uses, on both sides.
    return {std::max(chars_ * AverageCharWidth(dc), text_width) + 8, TextHeight(dc) + 4};
}

void TTextGadget::SetText(const char* text)
{
    // Only a repaint follows; Bounds keeps its width until the window's next layout.
    text_ = text != nullptr ? text : "";
    if (Window != nullptr)
        Window->InvalidateGadget(*this);
}

void TTextGadget::Paint(HDC dc) const
{
    PaintBorder(dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Lit ? RGB(0, 0, 0) : owl::kShadow);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    TextOut(dc, Bounds.left + 4, Bounds.top + (Bounds.Height() - TextHeight(dc)) / 2, text_.c_str(),
            static_cast<int>(text_.size()));
}
