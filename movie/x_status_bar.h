// TXStatusBar: the player's status bar, with a progress gauge lying over its left end; the
// bar's gadgets start right of the gauge.
#pragma once

#include <cstdint>

#include "platform/owl/gauge.h"
#include "platform/owl/status_bar.h"

class TXStatusBar : public TStatusBar {
public:
    TXStatusBar(TWindow* parent, TGadget::TBorderStyle border, UINT mode_indicators, TFont* font, TModule* module,
                std::int16_t gauge_width);

    // The gauge's value, in percent.
    void SetGaugeValue(int percent);

    std::int16_t GaugeWidth;
    TGauge* Gauge;  // a child window of the bar: it goes with the bar's children
};
