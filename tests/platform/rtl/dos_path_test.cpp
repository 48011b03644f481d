/*
 * Translates paths between DOS spelling and the host's in both directions. HostPath matches each
 * part to what is on disk whatever its case, DosPath names a host path by drive, and FullDosPath
 * completes a relative path from the directory its drive remembers. The fixture lays out a small
 * tree on C: before each test, and the expected host paths are built from it.
 */
#include "platform/rtl/dos_path.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/rtl/directory.h"
#include "platform/rtl/prefix.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;

// Creates missing parent folders first, because opening a stream does not; an existing file is
// overwritten.
void Touch(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

class DosPathTest : public testing::Test {
protected:
    void SetUp() override
    {
        driveC = rtl::DriveCDirectory();
        Touch(driveC / "Windows" / "Tree.bmp");
        fs::create_directories(driveC / "Data" / "Sub");
    }
    fs::path driveC;
};

TEST_F(DosPathTest, ResolvesExistingNamesWithoutRegardToCase)
{
    struct Case { const char* dos; fs::path host; };
    const Case cases[] = {
        {"C:\\WINDOWS\\TREE.BMP", "Windows/Tree.bmp"},
        {"c:/windows/tree.bmp", "Windows/Tree.bmp"},
        {"C:\\Windows\\..\\WINDOWS\\.\\tree.BMP", "Windows/Tree.bmp"},
        {"C:\\..\\..\\windows", "Windows"},             // ".." never leaves the drive
        {"C:\\WINDOWS\\", "Windows"},                    // trailing backslash
        {"C:\\WINDOWS\\NewFile.Txt", "Windows/NewFile.Txt"},  // a new name keeps its case
        {"C:\\MISSING\\Deeper\\File.x", "MISSING/Deeper/File.x"},
        {"C:\\DATA\\SUB\\\\", "Data/Sub"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtl::HostPath(c.dos), (driveC / c.host).lexically_normal()) << c.dos;
    // The root stands apart from the table because driveC / "" would end in a separator and
    // compare unequal to driveC.
    EXPECT_EQ(rtl::HostPath("C:\\"), driveC);
    EXPECT_EQ(rtl::HostPath("c:/"), driveC);
}

TEST_F(DosPathTest, ExactSpellingWinsOverOtherCases)
{
    Touch(driveC / "Windows" / "TREE.BMP");
    EXPECT_EQ(rtl::HostPath("C:\\WINDOWS\\TREE.BMP"), driveC / "Windows" / "TREE.BMP");
    // Neither name on disk is spelled this way, so order decides: R (0x52) comes before r (0x72),
    // which puts TREE.BMP ahead of Tree.bmp.
    EXPECT_EQ(rtl::HostPath("C:\\WINDOWS\\tree.bmp"), driveC / "Windows" / "TREE.BMP");  // first in byte order
}

TEST_F(DosPathTest, DriveZIsTheHostRoot)
{
    tolvarin::test::TempDir temp;
    Touch(temp.path() / "Mixed" / "Case.Gif");
    // The path is given in small letters and then raised to capitals, so HostPath has to recover
    // the mixed case of the folder and the file from disk.
    std::string dos = rtl::DosPath(temp.path() / "mixed" / "case.gif");
    for (char& c : dos)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(rtl::HostPath(dos), temp.path() / "Mixed" / "Case.Gif") << dos;
    EXPECT_EQ(rtl::HostPath("Z:\\"), fs::path("/"));
}

TEST_F(DosPathTest, RefusesWhatNamesNoPlace)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero byte inside the last path; as a plain C string it would end at
    // "C:\A", which is a valid path.
    for (std::string_view bad : {""sv, "Q:\\FILE.TXT"sv, "d:x"sv, "C:\\A\0B"sv})
        EXPECT_FALSE(rtl::HostPath(bad).has_value()) << bad;
}

TEST_F(DosPathTest, HostPathsShowAsDrivePaths)
{
    EXPECT_EQ(rtl::DosPath(driveC / "Windows" / "Tree.bmp"), "C:\\Windows\\Tree.bmp");
    EXPECT_EQ(rtl::DosPath(driveC), "C:\\");
    EXPECT_EQ(rtl::DosPath(driveC / "Data" / ".." / "Windows"), "C:\\Windows");
    EXPECT_EQ(rtl::DosPath("/"), "Z:\\");
    EXPECT_EQ(rtl::DosPath("/usr/lib"), "Z:\\usr\\lib");
}

TEST_F(DosPathTest, RelativePathsFollowEachDrivesCurrentDirectory)
{
    ASSERT_EQ(rtl::chdir("C:\\windows"), 0);
    // This sets the directory Z: remembers without making Z: current; the bare names below are
    // still resolved on C:.
    ASSERT_EQ(rtl::chdir("Z:\\usr"), 0);
    ASSERT_EQ(rtl::_chdrive(3), 0);
    // FullDosPath keeps the file name as typed, whereas HostPath on the next line takes the
    // spelling on disk.
    EXPECT_EQ(rtl::FullDosPath("tree.bmp"), "C:\\Windows\\tree.bmp");
    EXPECT_EQ(rtl::HostPath("tree.bmp"), driveC / "Windows" / "Tree.bmp");
    // From C:\Windows, .. leads to C:\, the dot and the last backslash drop out, and DATA stays in
    // capitals though the folder is Data.
    EXPECT_EQ(rtl::FullDosPath("..\\DATA\\.\\sub\\"), "C:\\DATA\\sub");
    EXPECT_EQ(rtl::FullDosPath("\\"), "C:\\");
    EXPECT_EQ(rtl::FullDosPath("Z:lib"), "Z:\\usr\\lib");
    EXPECT_EQ(rtl::FullDosPath("z:"), "Z:\\usr");
    EXPECT_EQ(rtl::FullDosPath("C:"), "C:\\Windows");
}

}  // namespace
