// TTolvarinWnd: the "&Help" menu: the help file's contents and overview topic, the About dialog
// and the graphics library's version box.
#include "graphics/graph_io.h"
#include "main/app/tolvarin_wnd.h"
#include "main/dialogs/about_dialog.h"
#include "platform/bwcc/bwcc.h"
#include "platform/help/winhelp.h"
#include "platform/user/message_box.h"

void TTolvarinWnd::CmHelpIndex()
{
    WinHelp(HWindow, "tolvarin.hlp", HELP_INDEX, 0);
}

void TTolvarinWnd::CmHelpTopic()
{
    WinHelp(HWindow, "tolvarin.hlp", HELP_KEY, reinterpret_cast<LPARAM>("Tolvarin Overview"));
}

void TTolvarinWnd::CmAbout()
{
    TAboutDialog(this, "ABOUT").Execute();
}

void TTolvarinWnd::CmGraphicsLib()
{
    char version[50] = {};
    {
        TGraphIO graphics(HWindow, HWindow);
        graphics.GetVersionString(version);
    }
    BWCCMessageBox(HWindow, version, "Graphics Library", MB_ICONINFORMATION | MB_OK);
}
