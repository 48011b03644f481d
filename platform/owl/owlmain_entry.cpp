// main for programs whose entry is OwlMain: it gets the arguments as they are.
#include "platform/owl/program_entry.h"

int main(int argc, char** argv)
{
    return platform::entry::RunProgram(argc, argv, [argc, argv] { return OwlMain(argc, argv); });
}
