/*
 * Changes drives and directories through the DOS-style calls and checks the outcome both in their
 * own answers and in the host's file system and current path. C: lies in DriveCDirectory() and Z:
 * shows the host's root. The current drive and each drive's directory are state of the whole
 * process, so the tests that depend on them select C: first.
 */
#include "platform/rtl/directory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/rtl/prefix.h"

namespace {

namespace fs = std::filesystem;

TEST(Directory, CurrentDriveAndDirectoryAreMirroredIntoTheProcess)
{
    const fs::path driveC = rtl::DriveCDirectory();
    fs::create_directories(driveC / "Windows" / "System");
    ASSERT_EQ(rtl::_chdrive(3), 0);
    ASSERT_EQ(rtl::chdir("\\WINDOWS\\SYSTEM"), 0);
    EXPECT_EQ(rtl::getcwd(), "C:\\Windows\\System");  // the names' case on disk
    EXPECT_EQ(fs::current_path(), driveC / "Windows" / "System");

    // Another drive's directory changes without moving the current drive.
    ASSERT_EQ(rtl::chdir("Z:\\tmp"), 0);
    EXPECT_EQ(rtl::getcwd(), "C:\\Windows\\System");
    // _chdrive and _getdrive count from 1, setdisk and getdisk from 0, so Z: is 26 to the first
    // pair and 25 to the second. The 26 returned here is the number of drives.
    EXPECT_EQ(rtl::setdisk(25), 26);
    EXPECT_EQ(rtl::getdisk(), 25);
    EXPECT_EQ(rtl::_getdrive(), 26);
    EXPECT_EQ(rtl::getcwd(), "Z:\\tmp");
    EXPECT_EQ(fs::current_path(), fs::path("/tmp"));

    // Each drive remembers its own directory.
    ASSERT_EQ(rtl::_chdrive(3), 0);
    EXPECT_EQ(rtl::getcwd(), "C:\\Windows\\System");
    ASSERT_EQ(rtl::chdir(".."), 0);
    EXPECT_EQ(rtl::getcwd(), "C:\\Windows");
    ASSERT_EQ(rtl::chdir("\\"), 0);
    EXPECT_EQ(rtl::getcwd(), "C:\\");
}

TEST(Directory, FailuresLeaveTheCurrentPlace)
{
    ASSERT_EQ(rtl::_chdrive(3), 0);
    ASSERT_EQ(rtl::chdir("C:\\"), 0);
    EXPECT_EQ(rtl::_chdrive(4), -1);  // D: does not exist
    // setdisk gives the drive count even when the drive does not exist, so only getdisk shows that
    // C: is still current.
    EXPECT_EQ(rtl::setdisk(0), 26);
    EXPECT_EQ(rtl::getdisk(), 2);
    EXPECT_EQ(rtl::chdir("C:\\NO\\SUCH"), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(rtl::chdir("Q:\\"), -1);
    EXPECT_EQ(rtl::getcwd(), "C:\\");

    char small[3];
    EXPECT_EQ(rtl::getcwd(small, sizeof small), nullptr);  // "C:\" needs four bytes
    EXPECT_EQ(errno, ERANGE);
    // Three characters and the terminator fill this exactly, the smallest size that succeeds.
    char enough[4];
    EXPECT_STREQ(rtl::getcwd(enough, sizeof enough), "C:\\");
}

TEST(Directory, MakesAndRemovesFoldersAsSpelled)
{
    const fs::path driveC = rtl::DriveCDirectory();
    ASSERT_EQ(rtl::mkdir("C:\\Pictures"), 0);
    EXPECT_TRUE(fs::is_directory(driveC / "Pictures"));
    EXPECT_EQ(rtl::mkdir("C:\\PICTURES"), -1);  // exists under another case
    EXPECT_EQ(errno, EEXIST);
    // The parent is matched without regard to case, while the new last part keeps its spelling.
    ASSERT_EQ(rtl::mkdir("c:\\pictures\\New"), 0);
    EXPECT_TRUE(fs::is_directory(driveC / "Pictures" / "New"));
    EXPECT_EQ(rtl::mkdir("C:\\MISSING\\CHILD"), -1);  // one level only
    EXPECT_EQ(rtl::rmdir("C:\\PICTURES"), -1);        // not empty
    // The child goes first, since rmdir refuses a folder that still has entries.
    ASSERT_EQ(rtl::rmdir("C:\\PICTURES\\NEW"), 0);
    ASSERT_EQ(rtl::rmdir("C:\\PICTURES"), 0);
    EXPECT_FALSE(fs::exists(driveC / "Pictures"));
}

}  // namespace
