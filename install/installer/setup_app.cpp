#include "install/installer/setup_app.h"

#include "install/installer/setup_wnd.h"

TSetupApp::TSetupApp() : TApplication("Setup") {}

void TSetupApp::InitMainWindow()
{
    EnableBWCC();
    EnableCtl3d();
    SetMainWindow(new TSetupWnd(nullptr, "SETUP"));
}
