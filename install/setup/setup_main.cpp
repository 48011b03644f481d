// SETUP's program entry: the control libraries first, then INSTALL from the media directory,
// started with the start-up token. SETUP does not wait for INSTALL.
#include <string>

#include "install/copy/source_directory.h"
#include "install/copy/startup_token.h"
#include "install/setup/install_control_libraries.h"
#include "platform/kernel/program_entry.h"
#include "platform/kernel/start_program.h"
#include "platform/user/message_box.h"

int WinMain(HINSTANCE, HINSTANCE, char*, int)
{
    if (InstallControlLibraries() == 0)
        return 1;
    // The media folder's own INSTALL, started by its file: no command line is composed, so no
    // character of the folder's name can start another program or reach INSTALL's arguments.
    const std::string installer = SourceDirectory() + "\\install.exe";
    if (kernel::StartProgram(installer, {kStartupToken}, SW_SHOW) < 32) {
        const std::string text = "Could not open " + installer;
        MessageBox(HWND(), text.c_str(), "File Error", MB_OK | MB_ICONSTOP);
        return 1;
    }
    return 0;
}
