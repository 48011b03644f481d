/*
 * Copies bwcc.dll from the build's directory to the system directory, then runs the program
 * start-up with an entry function that returns 0 at once.
 */
#include "tests/common/program_start.h"

#include <filesystem>

#include "platform/kernel/directories.h"
#include "platform/kernel/program_entry.h"
#include "platform/rtl/dos_path.h"
#include "tests/support/test_paths.h"

namespace tolvarin::test {

bool StartLikeTheProgram()
{
    const auto system = rtl::HostPath(kernel::SystemDirectory());
    if (!system.has_value())
        return false;
    // copy_file does not create directories, so this has to come first.
    std::filesystem::create_directories(*system);
    std::filesystem::copy_file(BinDir() / "bwcc.dll", *system / "BWCC.DLL",
                               std::filesystem::copy_options::overwrite_existing);
    // Arguments are passed as writable char pointers, and static storage keeps them valid after
    // this function returns.
    static char program_name[] = "test";
    static char* arguments[] = {program_name, nullptr};
    return platform::entry::RunProgram(1, arguments, [] { return 0; }) == 0;
}

}  // namespace tolvarin::test
