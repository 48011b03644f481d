// TGauge: a horizontal (or vertical) bar that shows a value within a range as a filled part,
// with a text made from its title as a format of the value ("%d%%" shows "25%", "" shows
// nothing), inside a recessed border and a margin. Values outside the range show as its ends.
#pragma once

#include <string>

#include "platform/owl/control.h"

class TGauge : public TWindow {
public:
    TGauge(TWindow* parent, const char* title, int id, int x, int y, int w, int h, bool is_horizontal = true,
           int margin = 1, TModule* module = nullptr);

    static const TResponseTable<TGauge> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    void SetRange(int min, int max);
    void SetValue(int value);
    int GetValue() const { return value_; }
    // The text the gauge shows for its value.
    std::string Text() const;

    const char* GetClassName() override { return "OwlGauge"; }
    void GetWindowClass(WNDCLASS& window_class) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;

private:
    LRESULT EvSetFont(WPARAM font, LPARAM redraw);

    bool horizontal_;
    int margin_;
    int min_ = 0;
    int max_ = 100;
    int value_ = 0;
    std::string format_;
    HFONT font_;
};
