// TOLVARIN's program entry. The command line is kept by the application object; nothing reads it.
#include "main/app/tolvarin_app.h"
#include "platform/kernel/program_entry.h"

int WinMain(HINSTANCE instance, HINSTANCE previous, char* command_line, int show)
{
    TTolvarinApp application("Tolvarin 3.5", instance, previous, command_line, show);
    return application.Run();
}
