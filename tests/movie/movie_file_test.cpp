// Movie files: what a read takes from them, with their defaults and limits, and what a write
// puts into them and leaves alone.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "movie/decimal_text.h"
#include "movie/movie_file.h"
#include "platform/rtl/directory.h"
#include "platform/rtl/file.h"
#include "tests/movie/movie_window.h"
#include "tests/support/file_size_limit.h"

namespace {

using kindavo::test::FolderNames;
using kindavo::test::ReadText;
using kindavo::test::WriteText;
using Strings = std::vector<std::string>;

// Puts movie files on the disk as plain text and checks what ReadMovieFile takes from them, then
// goes the other way and compares the bytes that WriteMovieFile leaves. Reading and writing share
// one rule: Count decides which file entries belong to the movie, and those beyond it are ignored
// on a read and left alone on a write. The number parser that the frame time rules rest on is
// tested on its own first.
constexpr char kMovie[] = "C:\\MOVIES\\TRIO.VMV";

class MovieFileTest : public testing::Test {
protected:
    // mkdir must return 0, so the folder may not exist yet: each test has to start on a fresh
    // drive.
    void SetUp() override { ASSERT_EQ(rtl::mkdir("C:\\MOVIES"), 0); }
};

TEST(DecimalText, BlanksSignDigitsAndNothingElse)
{
    // Blanks are skipped before the sign but not after it, so "- 5" is 0. Reading stops at the
    // first character that is no digit, which makes "12 34" 12. Numbers too large for 32 bits stop
    // at the nearest limit instead of wrapping round.
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"250", 250},       {"  +75ms", 75},         {"-40", -40},     {"abc", 0},
        {"", 0},            {"- 5", 0},              {"12 34", 12},    {"99999999999", INT32_MAX},
        {"-2147483648", INT32_MIN}, {"-99999999999", INT32_MIN}, {"\t7", 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalValue(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(MovieFileTest, MissingKeysAndSectionsGiveAnEmptyMovieWithDefaults)
{
    // The Count here stands in a foreign section and must not be taken for the movie's.
    WriteText(kMovie, "[OTHER]\nCount=3\n");
    const MovieFileContents contents = ReadMovieFile(kMovie);
    EXPECT_EQ(contents.Loop, 0);
    EXPECT_EQ(contents.Random, 0);
    EXPECT_EQ(contents.FrameTime, 0);
    EXPECT_TRUE(contents.Files.empty());
}

TEST_F(MovieFileTest, FrameTimeIsTheLeadingNumberAndNeverNegative)
{
    const struct {
        const char* ftime;
        std::int32_t frame_time;
    } cases[] = {{"250", 250}, {"fast", 0}, {"75ms", 75}, {"-40", 0}, {"", 0}, {"4000000000", INT32_MAX}};
    for (const auto& c : cases) {
        WriteText(kMovie, std::string("[FRAMES]\nCount=1\nFTime=") + c.ftime + "\n[FILES]\nfile1=C:\\A.BMP\n");
        EXPECT_EQ(ReadMovieFile(kMovie).FrameTime, c.frame_time) << c.ftime;
    }
}

TEST_F(MovieFileTest, EntriesComeFromFile1ToCountAndAtMost32)
{
    // Section and key names match in any case. The missing file2 keeps its place as an empty
    // entry, so C.GIF stays third, and file4 lies beyond the count. Loop keeps its 2 and is not
    // reduced to 1.
    WriteText(kMovie, "[frames]\nCOUNT=3\nloop=2\nRandom=1\n[files]\nfile1=C:\\A.BMP\nfile3=  C:\\C.GIF  \nfile4=D\n");
    MovieFileContents contents = ReadMovieFile(kMovie);
    EXPECT_EQ(contents.Files, (Strings{"C:\\A.BMP", "", "C:\\C.GIF"}));
    EXPECT_EQ(contents.Loop, 2);
    EXPECT_EQ(contents.Random, 1);

    std::string many = "[FRAMES]\nCount=40\n[FILES]\n";
    for (int k = 1; k <= 40; ++k)
        many += "file" + std::to_string(k) + "=C:\\F" + std::to_string(k) + ".BMP\n";
    WriteText(kMovie, many);
    contents = ReadMovieFile(kMovie);
    ASSERT_EQ(contents.Files.size(), 32u);
    EXPECT_EQ(contents.Files.back(), "C:\\F32.BMP");

    for (const char* count : {"0", "-3", "x"}) {
        WriteText(kMovie, std::string("[FRAMES]\nCount=") + count + "\n[FILES]\nfile1=C:\\A.BMP\n");
        EXPECT_TRUE(ReadMovieFile(kMovie).Files.empty()) << count;
    }
}

TEST_F(MovieFileTest, LongPathsAreKeptWhole)
{
    // The path has 3 + 150 + 1 + 120 + 4 = 278 characters, more than the 260 of MAX_PATH, so a
    // buffer of that size would cut it.
    const std::string path = "C:\\" + std::string(150, 'D') + "\\" + std::string(120, 'n') + ".BMP";
    WriteText(kMovie, "[FRAMES]\nCount=1\n[FILES]\nfile1=" + path + "\n");
    EXPECT_EQ(ReadMovieFile(kMovie).Files, Strings{path});
}

TEST_F(MovieFileTest, WriteSetsTheKeysInOrderAndLeavesEverythingElse)
{
    MovieData movie;
    movie.Count = 2;
    movie.Loop = 1;
    movie.Random = 0;
    movie.FrameTime = 125;
    movie.Files[0] = "C:\\PICS\\A.BMP";
    movie.Files[1] = "C:\\PICS\\C.GIF";
    // Lies beyond Count, so it must not appear in the file.
    movie.Files[2] = "C:\\NOT\\SAVED.BMP";
    movie.Title = "TRIO.VMV";

    ASSERT_TRUE(WriteMovieFile("C:\\MOVIES\\NEW.VMV", movie));
    EXPECT_EQ(ReadText("C:\\MOVIES\\NEW.VMV"),
              "[FRAMES]\r\nCount=2\r\nLoop=1\r\nRandom=0\r\nFTime=125\r\n\r\n[FILES]\r\nfile1=C:\\PICS\\A.BMP\r\n"
              "file2=C:\\PICS\\C.GIF\r\n");

    // Unlike the new file above, this one has bare line feeds, and they are kept. Count is changed
    // where it stands, and the missing keys go in after the section's last one. The old file3
    // stays, but the read below stops at 2.
    WriteText(kMovie, "; made by hand\n[FRAMES]\nCount=3\nTitle=kept\n[FILES]\nfile1=X\nfile2=Y\nfile3=Z\n[MORE]\na=b\n");
    ASSERT_TRUE(WriteMovieFile(kMovie, movie));
    EXPECT_EQ(ReadText(kMovie), "; made by hand\n[FRAMES]\nCount=2\nTitle=kept\nLoop=1\nRandom=0\nFTime=125\n"
                                "[FILES]\nfile1=C:\\PICS\\A.BMP\nfile2=C:\\PICS\\C.GIF\nfile3=Z\n[MORE]\na=b\n");
    EXPECT_EQ(ReadMovieFile(kMovie).Files, (Strings{"C:\\PICS\\A.BMP", "C:\\PICS\\C.GIF"}));
}

// Names resolve regardless of case, so a file named like a draft of the movie, in any case, is
// another file: a write keeps its bytes and leaves nothing else behind.
TEST_F(MovieFileTest, AWriteTouchesNoFileButTheMovie)
{
    for (const char* neighbour : {"TRIO.VMV~", "trio.vmv~"}) {
        SCOPED_TRACE(neighbour);
        const std::string other = std::string("C:\\MOVIES\\") + neighbour;
        const std::string bytes = "[FRAMES]\r\nCount=7\r\n; kept by hand\r\n";
        WriteText(kMovie, "[FRAMES]\nCount=3\n");
        WriteText(other, bytes);
        MovieData movie;
        movie.Count = 1;
        movie.Files[0] = "C:\\A.BMP";

        ASSERT_TRUE(WriteMovieFile(kMovie, movie));
        EXPECT_EQ(ReadText(other), bytes);
        EXPECT_EQ(ReadMovieFile(kMovie).Files, Strings{"C:\\A.BMP"});
        EXPECT_EQ(FolderNames("C:\\MOVIES"), (Strings{"TRIO.VMV", neighbour}));
        // Removed so that the next round finds the movie and its own neighbour alone in the
        // folder.
        ASSERT_EQ(rtl::remove(other.c_str()), 0);
    }
}

TEST_F(MovieFileTest, AFailedWriteReportsItAndLeavesTheFile)
{
    ASSERT_EQ(rtl::mkdir("C:\\MOVIES\\TAKEN.VMV"), 0);  // the name is a folder's
    MovieData movie;
    movie.Count = 1;
    movie.Files[0] = "C:\\A.BMP";
    EXPECT_FALSE(WriteMovieFile("C:\\MOVIES\\TAKEN.VMV", movie));
    EXPECT_FALSE(WriteMovieFile("C:\\NO\\SUCH\\DIR\\A.VMV", movie));
}

TEST_F(MovieFileTest, AWriteThatFailsPartWayLeavesTheWholeOldFile)
{
    const std::string old =
        "[FRAMES]\r\nCount=1\r\nLoop=0\r\nRandom=0\r\nFTime=0\r\n[FILES]\r\nfile1=C:\\A.BMP\r\n";
    WriteText(kMovie, old);
    MovieData movie;
    movie.Count = 3;
    // Each path has 12 + 60 + 4 = 76 characters, 228 for the three, so they can't fit in the 100
    // bytes that the limit below allows beyond the old size.
    for (int k = 0; k < movie.Count; ++k)
        movie.Files[k] = "C:\\PICTURES\\" + std::string(60, char('A' + k)) + ".BMP";
    // Room for the first keys, not for the long frame paths.
    const auto write_fails = [&] { return !WriteMovieFile(kMovie, movie); };
    EXPECT_TRUE(tolvarin::test::RunWithFileSizeLimit(old.size() + 100, write_fails));
    // The comparison covers all the bytes: a file cut short, or one with new keys and old entries,
    // would fail it.
    EXPECT_EQ(ReadText(kMovie), old);
}

}  // namespace
