#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/kernel/program_arguments.h"
#include "platform/rtl/dos_path.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using kernel::DosArgument;

// Host paths of existing places become DOS paths; everything else passes as given, in the code page.
TEST(ProgramArguments, HostPathsOfExistingPlacesBecomeDosPaths)
{
    tolvarin::test::TempDir dir;
    fs::create_directories(dir.path() / "Films");
    std::ofstream(dir.path() / "Films" / "Trio.vmv") << "[FRAMES]\n";
    std::ofstream(dir.path() / "Films" / "Grün Tanz.vmv") << "[FRAMES]\n";
    const fs::path old_directory = fs::current_path();
    fs::current_path(dir.path());
    const std::string films = rtl::DosPath(dir.path() / "Films");
    const struct {
        std::string argument;
        std::string expected;
    } cases[] = {
        {(dir.path() / "Films" / "Trio.vmv").string(), films + "\\Trio.vmv"},  // an absolute file
        {(dir.path() / "Films").string(), films},                              // an absolute folder
        {(dir.path() / "Films" / "new.vmv").string(), films + "\\new.vmv"},    // a new file in a folder
        {"Films/Trio.vmv", films + "\\Trio.vmv"},                               // relative to the working directory
        {"Films/none.vmv", "Films/none.vmv"},                                   // relative and missing
        {(dir.path() / "Gone" / "x.vmv").string(), (dir.path() / "Gone" / "x.vmv").string()},  // no such folder
        {"C:\\MOVIES\\TRIO.VMV", "C:\\MOVIES\\TRIO.VMV"},                       // already a DOS path
        // Host text (UTF-8) is spelled in the code page.
        {(dir.path() / "Films" / "Grün Tanz.vmv").string(), films + "\\Gr\xFCn Tanz.vmv"},
        {"C:\\FILME\\Grün.vmv", "C:\\FILME\\Gr\xFCn.vmv"},
        {"Über 日本", "\xDC" "ber ??"},
        {"-token", "-token"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(DosArgument(c.argument), c.expected);
    }
    EXPECT_EQ(rtl::HostPath(DosArgument("Films/Trio.vmv")), dir.path() / "Films" / "Trio.vmv");
    fs::current_path(old_directory);
}

TEST(ProgramArguments, KeepTheProgramsNameAndEndWithANullPointer)
{
    char name[] = "kindavo.exe";
    char root[] = "/";
    char word[] = "extra";
    char* argv[] = {name, root, word, nullptr};
    kernel::ProgramArguments arguments(3, argv);
    ASSERT_EQ(arguments.Count(), 3);
    EXPECT_STREQ(arguments.Values()[0], "kindavo.exe");
    EXPECT_STREQ(arguments.Values()[1], "Z:\\");
    EXPECT_STREQ(arguments.Values()[2], "extra");
    EXPECT_EQ(arguments.Values()[3], nullptr);
}

}  // namespace
