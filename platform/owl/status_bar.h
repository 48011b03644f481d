// TStatusBar: the bar at the bottom of a decorated frame: a message field and, on the right, the
// mode indicators asked for (Caps Lock, Num Lock, Overtype ...), with recessed borders. While a
// hint text is set, even an empty one, the bar shows nothing but that text, 5 pixels from its
// left edge and centred vertically, on the button-face colour over its whole width; removing
// the hint (a null text) brings the gadgets back. Child windows (a gauge) lie over the bar.
#pragma once

#include <optional>
#include <string>

#include "platform/owl/gadget_window.h"

class TStatusBar : public TGadgetWindow {
public:
    enum TModeIndicator {
        ExtendSelection = 0x01,
        CapsLock = 0x02,
        NumLock = 0x04,
        ScrollLock = 0x08,
        Overtype = 0x10,
        RecordingMacro = 0x20,
    };

    explicit TStatusBar(TWindow* parent = nullptr, TGadget::TBorderStyle border = TGadget::Recessed,
                        UINT mode_indicators = 0, TFont* font = nullptr, TModule* module = nullptr);

    // Null removes the hint text.
    void SetHintText(const char* text);
    const std::optional<std::string>& GetHintText() const { return hint_; }
    // The message field's text.
    void SetText(const char* text);
    // Whether an indicator shows as on.
    bool IndicatorLit(TModeIndicator indicator) const;

    void LayoutSession() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool IdleAction(long idle_count) override;
    const char* GetClassName() override { return "OwlStatusBar"; }

private:
    TTextGadget* message_;
    std::optional<std::string> hint_;
    bool overtype_ = false;
};
