// TBtnBits: the three pictures of one BWCC bitmap button of a dialog, loaded from the dialog's
// module and handed to the button; the button shows them while this object lives.
#pragma once

#include "platform/base/wintypes.h"

class TWindow;

class TBtnBits {
public:
    // Loads the bitmaps id + normal_offset (normal and focused) and id + pressed_offset
    // (pressed) and gives them to the dialog's control `id`. A missing bitmap stays null.
    TBtnBits(TWindow* dialog, int id, int normal_offset, int pressed_offset);
    virtual ~TBtnBits();
    TBtnBits(const TBtnBits&) = delete;
    TBtnBits& operator=(const TBtnBits&) = delete;

    HBITMAP Bits[3];  // normal, pressed, focused; owned
};
