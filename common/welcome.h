// TWelcome: the splash window that shows a bitmap resource, topmost and centred on the screen,
// without caption or system menu, while the program starts. WaitAndClose keeps it up for its
// minimum time and then closes it, which destroys the window and deletes the object.
#pragma once

#include <cstdint>

#include "platform/owl/frame_window.h"

class TWelcome : public TFrameWindow {
public:
    // `delay` counts 2-second units of the minimum display time. The window takes the size of
    // the bitmap resource `bitmap_id` of the program.
    TWelcome(TWindow* parent, const char* title, int bitmap_id, std::int16_t delay);
    ~TWelcome() override;

    const char* GetClassName() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;

    // Waits, handling no messages, until the minimum time has passed since this call, then
    // closes the window (and so deletes this object).
    void WaitAndClose();

    HBITMAP Bitmap;        // owned
    std::int32_t MinTime;  // milliseconds

protected:
    void SetupWindow() override;

private:
    void DrawBitmap(HDC dc);
};
