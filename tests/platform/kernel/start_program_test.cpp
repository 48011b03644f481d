// Starting a program by its file: the path and the arguments reach the program as they are,
// whatever characters they hold (in the host's text), and only a regular file starts.
#include "platform/kernel/start_program.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/rtl/dos_path.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;

fs::path Helper() { return fs::read_symlink("/proc/self/exe").parent_path() / "winexec_helper.exe"; }

TEST(StartProgram, TheFileStartsWithItsArgumentsAsTheyAre)
{
    tolvarin::test::TempDir temp;
    const fs::path record = temp.path() / "record.txt";
    // Blanks and quotes in the folder's name; no extension on the program's name, none is added.
    const fs::path folder = temp.path() / "a\" b" / "\" c";
    fs::create_directories(folder);
    fs::create_symlink(Helper(), folder / "helper");
    const std::string program = rtl::DosPath(folder) + "\\helper";

    EXPECT_GE(kernel::StartProgram(program, {"exit", record.string(), "two words", "\"quoted\"", "x\\\" y", "",
                                             "Gr\xFCn \x80"},
                                   SW_SHOW),
              32u);
    EXPECT_EQ(tolvarin::test::FileContent(record), "5|two words|\"quoted\"|x\\\" y||Grün €");
}

TEST(StartProgram, OnlyARegularFileStarts)
{
    tolvarin::test::TempDir temp;
    fs::create_directories(temp.path() / "folder.exe");
    fs::create_symlink(Helper(), temp.path() / "helper.exe");  // asked for as "helper", without the extension
    for (const fs::path& program : {temp.path() / "missing.exe", temp.path() / "folder.exe", temp.path() / "helper"})
        EXPECT_EQ(kernel::StartProgram(rtl::DosPath(program), {"exit"}, SW_SHOW), ERROR_FILE_NOT_FOUND) << program;
}

}  // namespace
