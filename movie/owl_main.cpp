// KINDAVO's program entry.
#include "platform/owl/application.h"
#include "platform/owl/program_entry.h"

int OwlMain(int, char*[])
{
    TApplication application("Tolvarin Movie Player 3.2");
    return application.Run();
}
