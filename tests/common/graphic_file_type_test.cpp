/*
 * Writes small files with chosen first bytes and checks the number GetGraphicFileType returns: 1
 * for BMP, 2 for PCX, 3 for GIF, 0 for anything else and -1 if the file cannot be opened. Paths go
 * through rtl::DosPath, since the function takes them in DOS form.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/graphic_file_type.h"
#include "platform/rtl/dos_path.h"
#include "tests/support/test_paths.h"

namespace {

using tolvarin::test::TempDir;

TEST(GraphicFileType, TellsTheTypeByTheFirstBytesOnly)
{
    // The odd cases pin down exact behaviour: an empty file gives 2, and "GIF8" is enough for 3
    // although "GIF90a" gives 0.
    const struct {
        const char* what;
        std::string bytes;
        int type;
    } cases[] = {
        {"BM and nothing else of a bitmap", "BMxx", 1},
        {"a full BMP file header", "BM" + std::string(12, '\0') + std::string(40, '\x28'), 1},
        {"first byte 10", std::string("\x0A\x05\x01\x08", 4), 2},
        {"first byte 10 alone", "\x0A", 2},
        {"GIF version 87a", "GIF87a" + std::string(7, '\0'), 3},
        {"GIF version 89a", "GIF89a", 3},
        {"GIF of an unknown version", "GIF90a", 0},
        {"text", "Hello, world\n", 0},
        {"an empty file counts as PCX", "", 2},
        {"the start of GIF89a counts as GIF", "GIF8", 3},
        {"a lone B is no bitmap", "B", 0},
        {"BM before a 10", "BM\x0A", 1},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const auto file = dir.path() / "picture.dat";
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the next line reads them.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_EQ(GetGraphicFileType(rtl::DosPath(file).c_str()), c.type) << c.what;
    }
}

TEST(GraphicFileType, AFileThatCannotBeOpenedGivesMinusOne)
{
    TempDir dir;
    EXPECT_EQ(GetGraphicFileType(rtl::DosPath(dir.path() / "missing.bmp").c_str()), -1);
    EXPECT_EQ(GetGraphicFileType("Q:\\NO\\DRIVE.BMP"), -1);
}

TEST(GraphicFileType, FindsTheFileRegardlessOfCase)
{
    TempDir dir;
    // The name is written in mixed case and asked for in capitals, which matters where the host's
    // file system tells them apart.
    std::ofstream(dir.path() / "Tree.Gif", std::ios::binary) << "GIF87a";
    EXPECT_EQ(GetGraphicFileType(rtl::DosPath(dir.path() / "TREE.GIF").c_str()), 3);
}

}  // namespace
