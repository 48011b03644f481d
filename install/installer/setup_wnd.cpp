/*
 * Puts up a maximized dark-blue window and runs the installer dialog over it once. SetupWindow
 * shows the window and posts WM_OPENSETUPDIALOG to it; the handler runs the dialog to its end and
 * then posts WM_CLOSE. The background brush is made with the window class and kept until the
 * destructor deletes it.
 */
#include "install/installer/setup_wnd.h"

#include "install/installer/install_ids.h"
#include "install/installer/setup_dialog.h"
#include "platform/gdi/gdi.h"
#include "platform/owl/application.h"
#include "platform/user/message_queue.h"

const TResponseTable<TSetupWnd> TSetupWnd::Responses{&TFrameWindow::Responses, {
    owl::OnMessage(WM_OPENSETUPDIALOG, &TSetupWnd::EvOpenSetupDialog),
}};

TSetupWnd::TSetupWnd(TWindow* parent, const char* title) : TFrameWindow(parent, title), Brush()
{
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_MAXIMIZE | WS_BORDER;
}

TSetupWnd::~TSetupWnd()
{
    if (Brush)
        DeleteObject(Brush);
}

const char* TSetupWnd::GetClassName()
{
    return "TSetupWnd";
}

void TSetupWnd::GetWindowClass(WNDCLASS& window_class)
{
    TFrameWindow::GetWindowClass(window_class);
    Brush = CreateSolidBrush(RGB(0, 0, 128));
    window_class.hbrBackground = Brush;
}

void TSetupWnd::SetupWindow()
{
    TFrameWindow::SetupWindow();
    Show(SW_SHOWMAXIMIZED);
    // Posted, not sent, so that SetupWindow returns before the dialog starts its own message loop.
    PostMessage(WM_OPENSETUPDIALOG);
}

LRESULT TSetupWnd::EvOpenSetupDialog(WPARAM, LPARAM)
{
    GetApplication()->EnableCtl3dAutosubclass(true);
    TSetupDialog(this, "SETUP").Execute();
    GetApplication()->EnableCtl3dAutosubclass(false);
    // However the dialog ended, nothing is left to do on the backdrop.
    if (HWindow)
        PostMessage(WM_CLOSE);
    return 0;
}
