// KINDAVO's program entry: the first argument names the movie to show; the others are ignored.
#include "movie/vlk_mov_app.h"
#include "platform/kernel/program_entry.h"

int OwlMain(int argc, char* argv[])
{
    TVlkMovApp application("Tolvarin Movie Player 3.2", argc > 1 ? argv[1] : "");
    return application.Run();
}
