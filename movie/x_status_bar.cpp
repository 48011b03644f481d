/*
 * Uses one width for both the gauge and the extra left margin, so a wider gauge moves the gadgets
 * along by as much.
 */
#include "movie/x_status_bar.h"

TXStatusBar::TXStatusBar(TWindow* parent, TGadget::TBorderStyle border, UINT mode_indicators, TFont* font,
                         TModule* module, std::int16_t gauge_width)
    : TStatusBar(parent, border, mode_indicators, font, module), GaugeWidth(gauge_width),
      Gauge(new TGauge(this, "", 201, 5, 2, gauge_width, 18, true, 0))
{
    Margins.Left += GaugeWidth;
}

void TXStatusBar::SetGaugeValue(int percent)
{
    Gauge->SetValue(percent);
}
