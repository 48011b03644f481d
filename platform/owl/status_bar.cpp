/*
 * Shows a message field and optional keyboard or mode indicators, built as gadgets in a horizontal
 * gadget window. The constructor inserts the message first and the indicators after it, an order
 * that layout relies on. Idle processing compares each indicator with its current state and
 * repaints those that changed. While a hint is set, painting bypasses the gadgets and draws the
 * hint across the whole bar.
 */
#include "platform/owl/status_bar.h"

#include "platform/gdi/gdi.h"
#include "platform/owl/bevel.h"
#include "platform/owl/dc.h"
#include "platform/user/input.h"

namespace {

struct Indicator {
    TStatusBar::TModeIndicator mode;
    const char* text;
    int chars;
};

constexpr Indicator indicators[] = {
    {TStatusBar::ExtendSelection, "EXT", 3}, {TStatusBar::CapsLock, "CAPS", 4}, {TStatusBar::NumLock, "NUM", 3},
    {TStatusBar::ScrollLock, "SCRL", 4},     {TStatusBar::Overtype, "OVR", 3},  {TStatusBar::RecordingMacro, "REC", 3},
};

}  // namespace

TStatusBar::TStatusBar(TWindow* parent, TGadget::TBorderStyle border, UINT mode_indicators, TFont* font,
                       TModule* module)
    : TGadgetWindow(parent, Horizontal, font, module), message_(new TTextGadget(0, border, 0))
{
    // Must be inserted first: LayoutSession walks backwards from the last gadget and stops at this
    // one.
    Insert(*message_);
    for (const Indicator& indicator : indicators) {
        // mode_indicators is a bit mask. The mode's value also serves as the gadget's id, by which
        // IndicatorLit and IdleAction find it again.
        if (mode_indicators & indicator.mode) {
            auto* gadget = new TTextGadget(indicator.mode, border, indicator.chars, indicator.text);
            gadget->Lit = false;
            Insert(*gadget);
        }
    }
}

void TStatusBar::SetHintText(const char* text)
{
    // Null ends the hint and brings the gadgets back. An empty string is still a hint and shows a
    // blank bar.
    hint_ = text != nullptr ? std::optional<std::string>(text) : std::nullopt;
    if (HWindow)
        Invalidate(true);
}

void TStatusBar::SetText(const char* text)
{
    message_->SetText(text);
}

bool TStatusBar::IndicatorLit(TModeIndicator indicator) const
{
    // An indicator that was not requested has no gadget and counts as unlit.
    const auto* gadget = dynamic_cast<const TTextGadget*>(GadgetWithId(indicator));
    return gadget != nullptr && gadget->Lit;
}

// The message field takes what the indicators leave of the width.
void TStatusBar::LayoutSession()
{
    // The base layout runs first because the loop keeps the widths it finds in Bounds and only
    // moves the gadgets.
    TGadgetWindow::LayoutSession();
    if (!HWindow)
        return;
    // Indicators are packed from the right with a gap of 2. With a right limit of 396, a gadget 30
    // wide takes 366..396 and the next one ends at 364.
    int right = GetClientRect().Width() - Margins.Right;
    for (auto it = Gadgets().rbegin(); it != Gadgets().rend() && it->get() != message_; ++it) {
        TRect& bounds = (*it)->Bounds;
        const int width = bounds.Width();
        bounds.left = right - width;
        bounds.right = right;
        right -= width + 2;
    }
    // In a narrow window the message shrinks to zero width but never gets a negative one.
    message_->Bounds.right = std::max(message_->Bounds.left, right);
}

void TStatusBar::Paint(TDC& dc, bool erase, TRect& rect)
{
    if (!hint_.has_value()) {
        TGadgetWindow::Paint(dc, erase, rect);
        return;
    }
    const TRect client = GetClientRect();
    owl::Fill(dc, client, owl::kFace);
    // The font is selected before measuring, so the metrics belong to the text drawn. The previous
    // object is put back at the end so the caller's device context keeps its font.
    const HGDIOBJ previous = SelectObject(dc, font_->GetHandle());
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    // Centres the line vertically: a height of 20 and text 13 high give a top of 3.
    TextOut(dc, 5, (client.Height() - metrics.tmHeight) / 2, hint_->c_str(), static_cast<int>(hint_->size()));
    SelectObject(dc, previous);
}

bool TStatusBar::IdleAction(long idle_count)
{
    for (const Indicator& indicator : indicators) {
        auto* gadget = dynamic_cast<TTextGadget*>(GadgetWithId(indicator.mode));
        if (gadget == nullptr)
            continue;
        bool lit = false;
        // The low bit of GetKeyState is the toggle state, not whether the key is held down.
        if (indicator.mode == CapsLock)
            lit = GetKeyState(VK_CAPITAL) & 1;
        else if (indicator.mode == NumLock)
            lit = GetKeyState(VK_NUMLOCK) & 1;
        else if (indicator.mode == Overtype)
            lit = overtype_;
        // Idle time comes often, so only a changed indicator is repainted, which avoids needless
        // drawing and flicker.
        if (lit != gadget->Lit) {
            gadget->Lit = lit;
            InvalidateGadget(*gadget);
        }
    }
    return TGadgetWindow::IdleAction(idle_count);
}
