/*
 * Makes the main window while a splash window is up.
 */
#include "main/app/tolvarin_app.h"

#include "common/welcome.h"
#include "main/app/tolvarin_wnd.h"
#include "platform/bwcc/bwcc.h"

TTolvarinApp::TTolvarinApp(const char* name, HINSTANCE instance, HINSTANCE previous, const char* command_line,
                           int show)
    : TApplication(name, instance, previous, command_line, show)
{
}

void TTolvarinApp::InitMainWindow()
{
    auto* splash = new TWelcome(nullptr, "Tolvarin v3.5", 1250, 0);
    splash->Create();
    // The frame takes the splash window over and closes it at the end of its own SetupWindow, so
    // it is not closed here.
    SetMainWindow(new TTolvarinWnd("Tolvarin 3.5", "MM", splash));
    BWCCStartup();
    EnableCtl3d(true);
}
