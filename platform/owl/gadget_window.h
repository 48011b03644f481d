// TGadgetWindow: a window that tiles gadgets horizontally or vertically inside its margins and
// paints them on the button-face colour. A click on an enabled button gadget sends its command
// to the parent (the frame), and at idle time each button asks the parent's command route
// whether its command is available.
#pragma once

#include <memory>
#include <vector>

#include "platform/owl/gadget.h"
#include "platform/owl/gdi_objects.h"
#include "platform/owl/window.h"

class TGadgetWindow : public TWindow {
public:
    enum TTileDirection { Horizontal, Vertical };
    struct TMargins {
        int Left = 2;
        int Right = 2;
        int Top = 2;
        int Bottom = 2;
    };

    // Takes ownership of the font (null: the default gadget font).
    TGadgetWindow(TWindow* parent, TTileDirection direction, TFont* font, TModule* module = nullptr);

    static const TResponseTable<TGadgetWindow> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    // Takes ownership of the gadget; it goes after the others.
    void Insert(TGadget& gadget);
    TGadget* GadgetWithId(int id) const;
    const std::vector<std::unique_ptr<TGadget>>& Gadgets() const { return gadgets_; }

    void SetDirection(TTileDirection direction);
    TTileDirection GetDirection() const { return direction_; }
    // The size the window wants: its gadgets tiled, with the margins; 0 across the tiling means
    // "as wide (or high) as the frame gives".
    virtual TSize GetDesiredSize();
    // Places the gadgets and repaints.
    virtual void LayoutSession();
    void InvalidateGadget(const TGadget& gadget);

    bool IdleAction(long idle_count) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    const char* GetClassName() override { return "OwlGadgetWindow"; }
    void GetWindowClass(WNDCLASS& window_class) override;

    TMargins Margins;

protected:
    void SetupWindow() override;
    void EvLButtonDown(UINT mod_keys, TPoint& point);
    void EvLButtonUp(UINT mod_keys, TPoint& point);
    void EvSize(UINT size_type, TSize& size);
    // The gadgets' sizes need the font selected into a context.
    template <typename Use>
    auto WithFont(Use use);

    std::unique_ptr<TFont> font_;

private:
    TButtonGadget* ButtonAt(const TPoint& point) const;

    TTileDirection direction_;
    std::vector<std::unique_ptr<TGadget>> gadgets_;
    TButtonGadget* pressed_ = nullptr;
};
