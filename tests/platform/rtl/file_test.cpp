/*
 * Opens, renames, removes and atomically replaces files by DOS names and checks the results
 * through the host's file system. The fixture puts a fresh Old.Txt into C:\Work before each test.
 * An atomic writer is used in a fixed order: construct it on the target, write to its stream, then
 * Commit; without a successful Commit the target keeps its old content.
 */
#include "platform/rtl/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "platform/rtl/atomic_file.h"
#include "platform/rtl/prefix.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;

// The named entry counts 1 and any other 100, so the sum is 1 only when it is alone: an empty
// folder gives 0 and a leftover temporary file beside it 101.
bool OnlyEntryIs(const fs::path& folder, const std::string& name)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename() == name ? 1 : 100;
    return count == 1;
}

class FileTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = rtl::DriveCDirectory() / "Work";
        fs::create_directories(folder);
        std::ofstream(folder / "Old.Txt") << "old content";
    }
    fs::path folder;
};

TEST_F(FileTest, OpensRealStreamsOnResolvedNames)
{
    std::FILE* in = rtl::fopen("C:\\WORK\\OLD.TXT", "rb");
    ASSERT_NE(in, nullptr);
    char buffer[32] = {};
    // Asking for 32 bytes of an 11-byte file reads past its end, which sets the end-of-file flag
    // but not the error flag.
    EXPECT_EQ(std::fread(buffer, 1, sizeof buffer, in), 11u);
    EXPECT_TRUE(std::feof(in));
    EXPECT_FALSE(std::ferror(in));
    std::fclose(in);

    std::FILE* out = rtl::fopen("c:\\work\\New.Bmp", "w+b");
    ASSERT_NE(out, nullptr);
    std::fputs("new", out);
    // Closing flushes the buffered text, so the file can be read back on the next line.
    std::fclose(out);
    EXPECT_EQ(tolvarin::test::FileContent(folder / "New.Bmp"), "new");

    EXPECT_EQ(rtl::fopen("C:\\WORK\\MISSING.TXT", "rb"), nullptr);
    EXPECT_EQ(rtl::fopen("Q:\\OLD.TXT", "rb"), nullptr);
}

TEST_F(FileTest, RemovesAndRenamesAsDosDoes)
{
    std::ofstream(folder / "Other.txt") << "other";
    EXPECT_EQ(rtl::rename("C:\\WORK\\OLD.TXT", "C:\\WORK\\OTHER.TXT"), -1);  // target exists
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(tolvarin::test::FileContent(folder / "Other.txt"), "other");

    // The source is also the existing target here, and must not be refused as in the case above.
    // The same holds for the next line, where only the case differs.
    ASSERT_EQ(rtl::rename("C:\\WORK\\OLD.TXT", "C:\\WORK\\OLD.TXT"), 0);  // to itself
    ASSERT_EQ(rtl::rename("C:\\WORK\\OLD.TXT", "C:\\WORK\\old.txt"), 0);        // a new case
    ASSERT_EQ(rtl::rename("C:\\work\\old.txt", "C:\\Renamed.TXT"), 0);
    EXPECT_EQ(tolvarin::test::FileContent(rtl::DriveCDirectory() / "Renamed.TXT"), "old content");

    EXPECT_EQ(rtl::remove("C:\\WORK"), -1);  // a folder is not a file
    ASSERT_EQ(rtl::remove("C:\\WORK\\OTHER.TXT"), 0);
    // Old.Txt was moved to the drive's root above, so removing Other.txt leaves nothing.
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(rtl::remove("C:\\WORK\\OTHER.TXT"), -1);
    EXPECT_EQ(errno, ENOENT);
}

TEST_F(FileTest, AtomicWriterReplacesWholeAndKeepsPermissions)
{
    // 0640 differs from the 0644 a new file gets under the common umask 022, so it shows that the
    // mode is carried over.
    fs::permissions(folder / "Old.Txt", fs::perms(0640));
    // Without the right to change owners this fails, and the owner check below is skipped.
    const bool chowned = ::chown((folder / "Old.Txt").c_str(), 4321, 4321) == 0;  // only as root
    {
        // The block ends the writer's life before the folder is checked, so that its cleanup is
        // covered too.
        rtl::AtomicFileWriter writer("C:\\WORK\\OLD.TXT");
        ASSERT_NE(writer.stream(), nullptr);
        std::fputs("replaced", writer.stream());
        EXPECT_EQ(tolvarin::test::FileContent(folder / "Old.Txt"), "old content");  // untouched until committed
        ASSERT_TRUE(writer.Commit());
    }
    EXPECT_EQ(tolvarin::test::FileContent(folder / "Old.Txt"), "replaced");
    EXPECT_EQ(fs::status(folder / "Old.Txt").permissions(), fs::perms(0640));
    struct stat info{};
    ASSERT_EQ(::stat((folder / "Old.Txt").c_str(), &info), 0);
    if (chowned) {
        EXPECT_EQ(info.st_uid, 4321u);
    }
    EXPECT_TRUE(OnlyEntryIs(folder, "Old.Txt"));
}

TEST_F(FileTest, AtomicWriterThatFailsLeavesTheOldFile)
{
    {
        // Leaving the block without Commit has to discard the text.
        rtl::AtomicFileWriter abandoned("C:\\WORK\\OLD.TXT");
        std::fputs("never committed", abandoned.stream());
    }
    EXPECT_EQ(tolvarin::test::FileContent(folder / "Old.Txt"), "old content");

    // The child answers whether the commit was refused; a crash would answer false.
    const bool refused = tolvarin::test::RunWithFileSizeLimit(4096, [] {
        rtl::AtomicFileWriter writer("C:\\WORK\\OLD.TXT");
        const std::string big(100000, 'x');
        // The text is far over the 4096-byte limit. The result of fwrite is dropped, so the
        // failure has to come out of Commit, including one met only when buffered data is flushed.
        std::fwrite(big.data(), 1, big.size(), writer.stream());
        return !writer.Commit();
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(tolvarin::test::FileContent(folder / "Old.Txt"), "old content");
    // Neither the abandoned nor the refused write may leave a temporary file behind.
    EXPECT_TRUE(OnlyEntryIs(folder, "Old.Txt"));

    // A target in a folder that does not exist shows up as a null stream, so callers must test the
    // stream before writing.
    EXPECT_EQ(rtl::AtomicFileWriter("C:\\NO\\SUCH\\FOLDER.TXT").stream(), nullptr);
}

TEST_F(FileTest, AtomicWriterReplacesALinkAtTheTargetAndLeavesWhatItPointedTo)
{
    std::ofstream(folder / "Old.Txt") << "old content";
    fs::permissions(folder / "Old.Txt", fs::perms(0600));
    // The link's target is relative and so resolves inside the same folder.
    fs::create_symlink("Old.Txt", folder / "Link.Txt");
    {
        rtl::AtomicFileWriter writer("C:\\WORK\\LINK.TXT");
        ASSERT_NE(writer.stream(), nullptr);
        std::fputs("new", writer.stream());
        ASSERT_TRUE(writer.Commit());
    }
    // The commit replaces the link itself; following it would have overwritten Old.Txt.
    EXPECT_FALSE(fs::is_symlink(folder / "Link.Txt"));
    EXPECT_EQ(tolvarin::test::FileContent(folder / "Link.Txt"), "new");
    EXPECT_EQ(tolvarin::test::FileContent(folder / "Old.Txt"), "old content");
    EXPECT_EQ(fs::status(folder / "Old.Txt").permissions(), fs::perms(0600));
    // The umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 this is 0644, distinct from the 0600 of the file the link pointed to.
    EXPECT_EQ(fs::status(folder / "Link.Txt").permissions(), fs::perms(0666 & ~mask))
        << "a replaced link gives the new file no permissions of what it pointed to";
}

}  // namespace
