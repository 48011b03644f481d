// TSetupWnd: INSTALL's backdrop, a dark-blue window without a caption that covers the screen;
// once it shows, it opens the installer dialog in its middle, and INSTALL ends with the dialog.
#pragma once

#include "platform/owl/frame_window.h"

class TSetupWnd : public TFrameWindow {
public:
    TSetupWnd(TWindow* parent, const char* title);
    ~TSetupWnd() override;

    static const TResponseTable<TSetupWnd> Responses;
    const TResponseTableBase& GetResponseTable() const override { return Responses; }

    const char* GetClassName() override;
    void GetWindowClass(WNDCLASS& window_class) override;

    HBRUSH Brush;

protected:
    void SetupWindow() override;
    LRESULT EvOpenSetupDialog(WPARAM, LPARAM);
};
