// INSTALL's program entry: it runs only when SETUP started it, that is with the start-up token
// as its first argument.
#include <cstring>

#include "install/copy/startup_token.h"
#include "install/installer/setup_app.h"
#include "platform/kernel/program_entry.h"
#include "platform/user/message_box.h"

int OwlMain(int argc, char* argv[])
{
    if (argc < 2 || std::strcmp(argv[1], kStartupToken) != 0) {
        MessageBox(HWND(), "Please run SETUP.EXE first.", "Setup", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    return TSetupApp().Run();
}
