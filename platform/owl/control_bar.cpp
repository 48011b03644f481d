/*
 * Sets up a gadget window whose four margin values are all 3.
 */
#include "platform/owl/control_bar.h"

TControlBar::TControlBar(TWindow* parent, TTileDirection direction, TFont* font, TModule* module)
    : TGadgetWindow(parent, direction, font, module)
{
    Margins = {3, 3, 3, 3};
}
