// SETUP's program entry: the control libraries first, then INSTALL from the media directory,
// started with the start-up token. SETUP does not wait for INSTALL.
#include <string>

#include "install/copy/source_directory.h"
#include "install/copy/startup_token.h"
#include "install/setup/install_control_libraries.h"
#include "platform/kernel/program_entry.h"
#include "platform/kernel/win_exec.h"
#include "platform/user/message_box.h"

int WinMain(HINSTANCE, HINSTANCE, char*, int)
{
    if (InstallControlLibraries() == 0)
        return 1;
    const std::string installer = SourceDirectory() + "\\install.exe";
    const std::string command_line = "\"" + installer + "\" " + kStartupToken;
    if (WinExec(command_line.c_str(), SW_SHOW) < 32) {
        const std::string text = "Could not open " + installer;
        MessageBox(HWND(), text.c_str(), "File Error", MB_OK | MB_ICONSTOP);
        return 1;
    }
    return 0;
}
