// A program whose entry is OwlMain: its exit code is its argument count times ten plus the
// length of its first argument.
#include <cstring>

#include "platform/kernel/program_entry.h"

int OwlMain(int argc, char* argv[])
{
    return argc * 10 + (argc > 1 ? static_cast<int>(std::strlen(argv[1])) : 0);
}
