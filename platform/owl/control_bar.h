// TControlBar: the tool bar of a decorated frame: a gadget window with a border line, tiled
// horizontally at the top or bottom and vertically at the sides.
#pragma once

#include "platform/owl/gadget_window.h"

class TControlBar : public TGadgetWindow {
public:
    explicit TControlBar(TWindow* parent = nullptr, TTileDirection direction = Horizontal, TFont* font = nullptr,
                         TModule* module = nullptr);
    const char* GetClassName() override { return "OwlControlBar"; }
};
