// The compressed-file copy that SETUP and INSTALL share: expansion, plain copies, the keep
// flag, and each failure's box, with the destination whole or untouched.
#include "install/copy/expand_copy_file.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/rtl/dos_path.h"
#include "tests/install/install_fixture.h"
#include "tests/support/test_paths.h"
#include "tools/szdd/szdd_compress.h"

namespace {

namespace fs = std::filesystem;
using tolvarin::test::Bytes;
using tolvarin::test::ReadBytes;
using tolvarin::test::WriteBytes;

// The recorder lives as long as each test, so a box shown by the copy is answered at once and does
// not wait for a user.
class ExpandCopy : public testing::Test {
protected:
    std::string Dos(const fs::path& path) const { return rtl::DosPath(path); }

    tolvarin::test::TempDir dir_{"expand-copy"};
    tolvarin::test::BoxRecorder boxes_;
    const Bytes plain_ = tolvarin::test::Noise(20000);
};

TEST(StripTrailingBackslash, RemovesOneBackslashAtTheEnd)
{
    // At most one backslash goes: two at the end leave one, a lone one leaves an empty string, and
    // an empty string stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"A:\\", "A:"}, {"C:\\DISK1", "C:\\DISK1"}, {"C:\\DISK1\\\\", "C:\\DISK1\\"}, {"", ""}, {"\\", ""},
    };
    // Bound by value, because the function edits its argument in place and the table is const.
    for (auto [path, stripped] : cases) {
        StripTrailingBackslash(path);
        EXPECT_EQ(path, stripped);
    }
}

TEST_F(ExpandCopy, ExpandsACompressedFileAndCopiesAPlainOneUnchanged)
{
    // The source is stored as app.ex$ but asked for as APP.EX$, so the lookup has to ignore case
    // as DOS does, even on a host whose file names are case-sensitive. The 'e' is the letter that
    // the $ replaces.
    WriteBytes(dir_.path() / "app.ex$", szdd::Compress(plain_, 'e'));
    EXPECT_EQ(ExpandCopyFile(Dos(dir_.path() / "APP.EX$"), Dos(dir_.path() / "app.exe"), 0), 1);
    EXPECT_EQ(ReadBytes(dir_.path() / "app.exe"), plain_);

    WriteBytes(dir_.path() / "readme.txt", tolvarin::test::TextBytes("not compressed"));
    EXPECT_EQ(ExpandCopyFile(Dos(dir_.path() / "readme.txt"), Dos(dir_.path() / "copy.txt"), 0), 1);
    EXPECT_EQ(ReadBytes(dir_.path() / "copy.txt"), tolvarin::test::TextBytes("not compressed"));
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ExpandCopy, KeepLeavesAnExistingDestinationAndDoesNotOpenTheSource)
{
    WriteBytes(dir_.path() / "old.dll", tolvarin::test::TextBytes("old version"));
    // The source does not exist, so a result of 1 without a box is possible only if the keep flag
    // is settled before the source is opened.
    EXPECT_EQ(ExpandCopyFile(Dos(dir_.path() / "missing.dl$"), Dos(dir_.path() / "old.dll"), 1), 1);
    EXPECT_EQ(ReadBytes(dir_.path() / "old.dll"), tolvarin::test::TextBytes("old version"));
    EXPECT_TRUE(boxes_.Boxes().empty());

    WriteBytes(dir_.path() / "new.dl$", szdd::Compress(plain_, 'l'));
    EXPECT_EQ(ExpandCopyFile(Dos(dir_.path() / "new.dl$"), Dos(dir_.path() / "old.dll"), 0), 1) << "keep 0 overwrites";
    EXPECT_EQ(ReadBytes(dir_.path() / "old.dll"), plain_);
}

TEST_F(ExpandCopy, EachFailureShowsItsBoxAndLeavesTheDestinationAsItWas)
{
    WriteBytes(dir_.path() / "good.dl$", szdd::Compress(plain_, 'l'));
    Bytes cut = szdd::Compress(plain_, 'l');
    // The header is whole and promises 20000 bytes, but the data ends halfway, so the failure
    // shows only once expansion is under way.
    cut.resize(cut.size() / 2);
    WriteBytes(dir_.path() / "cut.dl$", cut);
    WriteBytes(dir_.path() / "empty.dl$", {});
    WriteBytes(dir_.path() / "nothing.dl$", szdd::Compress({}, 'l'));
    const Bytes whole = szdd::Compress(plain_, 'l');
    // An SZDD header has 14 bytes; 11 of them end inside the length field, so the file is
    // recognisable as compressed but its length cannot be read.
    WriteBytes(dir_.path() / "header.dl$", Bytes(whole.begin(), whole.begin() + 11));
    const Bytes old = tolvarin::test::TextBytes("the old file");
    WriteBytes(dir_.path() / "kept.dll", old);

    struct Case {
        const char* what;
        fs::path source;
        fs::path destination;
        std::string box;
    };
    const Case cases[] = {
        {"missing source", dir_.path() / "none.dl$", dir_.path() / "kept.dll",
         "File Error: Could not open " + Dos(dir_.path() / "none.dl$")},
        {"destination folder missing", dir_.path() / "good.dl$", dir_.path() / "no-folder" / "x.dll",
         "File Error: Could not open " + Dos(dir_.path() / "no-folder" / "x.dll")},
        {"cut stream", dir_.path() / "cut.dl$", dir_.path() / "kept.dll",
         "File Error: Could not copy " + Dos(dir_.path() / "cut.dl$")},
        {"empty source", dir_.path() / "empty.dl$", dir_.path() / "fresh.dll",
         "File Error: Could not copy " + Dos(dir_.path() / "empty.dl$")},
        {"empty source over a file", dir_.path() / "empty.dl$", dir_.path() / "kept.dll",
         "File Error: Could not copy " + Dos(dir_.path() / "empty.dl$")},
        {"compressed entry of length 0", dir_.path() / "nothing.dl$", dir_.path() / "fresh.dll",
         "File Error: Could not copy " + Dos(dir_.path() / "nothing.dl$")},
        {"compressed entry of length 0 over an existing file", dir_.path() / "nothing.dl$", dir_.path() / "kept.dll",
         "File Error: Could not copy " + Dos(dir_.path() / "nothing.dl$")},
        {"truncated compressed entry over an existing file", dir_.path() / "header.dl$", dir_.path() / "kept.dll",
         "File Error: Could not copy " + Dos(dir_.path() / "header.dl$")},
    };
    for (const Case& c : cases) {
        // Constructing a recorder clears the shared list of boxes, so each case is judged by its
        // own box alone.
        tolvarin::test::BoxRecorder boxes;
        EXPECT_EQ(ExpandCopyFile(Dos(c.source), Dos(c.destination), 0), 0) << c.what;
        // Compared after every case, including those aimed at another destination.
        EXPECT_EQ(ReadBytes(dir_.path() / "kept.dll"), old) << c.what;
        EXPECT_EQ(boxes.Summary(), std::vector<std::string>{c.box}) << c.what;
        // The lines below index the first box, so the test has to stop here if there is none.
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].style, MB_OK | MB_ICONSTOP) << c.what;
        EXPECT_FALSE(boxes.Boxes()[0].owner) << c.what;
    }
    // The listing is taken after all the failures: fresh.dll was a destination in two of them and
    // must not be there, nor any working file of the copy.
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_.path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"good.dl$", "cut.dl$", "empty.dl$", "nothing.dl$", "header.dl$",
                                            "kept.dll"}))
        << "no new, empty or temporary file stays";
}

}  // namespace
