/*
 * Writes and reads INI files through the Windows profile functions and compares both the values
 * returned and the exact bytes left on disk. Store puts a prepared file in place, Ini gives its
 * host path, and the calls under test reach the same file by a bare name, which means the WINDOWS
 * directory of drive C. Several tests expect a file's whole content or the directory's entry
 * count, so they need a prefix without files left by other tests; TOLVARIN.INI, for one, is used
 * by two of them.
 */
#include "platform/kernel/profile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "platform/rtl/prefix.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the line breaks exactly as given, which the byte comparisons depend on. The
// unnamed stream closes at the end of its statement, so the text is on disk before the caller
// reads it through the profile functions.
void Store(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class ProfileTest : public testing::Test {
protected:
    // An empty name gives the WINDOWS directory itself, which FailedWriteKeepsTheOldFile uses to
    // count the files in it.
    fs::path Ini(const char* name) { return rtl::DriveCDirectory() / "WINDOWS" / name; }
};

TEST_F(ProfileTest, ReadsValuesAndDefaultsWithoutRegardToCase)
{
    // The blanks around the key and the value must not be returned, and the same key under [Other]
    // shows that a search stays within its section.
    Store(Ini("TEST.INI"), "; settings\r\n[Demo]\r\n  Name =  Ann Tree  \r\nw=400\r\n[Other]\r\nname=other\r\n");
    char buffer[80];
    EXPECT_EQ(GetPrivateProfileString("DEMO", "NAME", "none", buffer, sizeof buffer, "test.ini"), 8);
    EXPECT_STREQ(buffer, "Ann Tree");
    EXPECT_EQ(GetPrivateProfileString("demo", "missing", "none", buffer, sizeof buffer, "TEST.INI"), 4);
    EXPECT_STREQ(buffer, "none");
    // A null default acts as an empty string.
    EXPECT_EQ(GetPrivateProfileString("Nothing", "w", nullptr, buffer, sizeof buffer, "TEST.INI"), 0);
    EXPECT_STREQ(buffer, "");
    // Four bytes hold three characters and the terminating null; the result counts the characters
    // copied, not the value's full length.
    EXPECT_EQ(GetPrivateProfileString("Demo", "Name", "", buffer, 4, "TEST.INI"), 3);  // cut to the buffer
    EXPECT_STREQ(buffer, "Ann");
    EXPECT_EQ(GetPrivateProfileString("Demo", "w", "", buffer, sizeof buffer, "MISSING.INI"), 0);
    EXPECT_EQ(kernel::GetPrivateProfileString("other", "NAME", "", "C:\\WINDOWS\\TEST.INI"), "other");
    EXPECT_EQ(GetPrivateProfileInt("DEMO", "W", 1, "TEST.INI"), 400);
    EXPECT_EQ(GetPrivateProfileInt("DEMO", "h", 300, "TEST.INI"), 300);
}

TEST_F(ProfileTest, IntegersKeepTheirLow16Bits)
{
    struct Case { const char* value; std::int16_t expected; };
    // Out-of-range numbers wrap: 70000 - 65536 = 4464, and -32769 has the low bits 0x7FFF, which
    // is 32767. The twenty nines are 10^20 - 1, and 10^20 is a multiple of 65536, so all 16 low
    // bits are set and read as -1. Text without digits gives 0, not the default; an empty value
    // does give the default.
    const Case cases[] = {
        {"70000", 4464}, {"-50", -50}, {"12abc", 12}, {"abc", 0}, {"  +7 ", 7}, {"-", 0},
        {"32768", -32768}, {"-32769", 32767}, {"99999999999999999999", -1}, {"", 99},  // empty: the default
    };
    std::string text = "[N]\n";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        text += "k" + std::to_string(i) + "=" + cases[i].value + "\n";
    Store(Ini("NUMBERS.INI"), text);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string key = "k" + std::to_string(i);
        EXPECT_EQ(std::int16_t(GetPrivateProfileInt("N", key.c_str(), 99, "NUMBERS.INI")), cases[i].expected)
            << cases[i].value;
    }
    EXPECT_EQ(std::int16_t(GetPrivateProfileInt("N", "missing", -5, "NUMBERS.INI")), -5);
    // The default is cut in the same way as a stored value.
    EXPECT_EQ(GetPrivateProfileInt("N", "missing", 70000, "NUMBERS.INI"), 4464);
}

TEST_F(ProfileTest, NewFileHoldsSectionsInWriteOrder)
{
    // DEMO gets its second key after WinSize was created, so that key has to be inserted into the
    // earlier section instead of going to the end of the file.
    const char* writes[][3] = {
        {"GRAPHICS", "Format", "1"}, {"Patterns", "Select", "0"}, {"Patterns", "Count", "20"},
        {"DEMO", "dx", "-50"},       {"WinSize", "X1", "0"},      {"DEMO", "dy", "0"},
    };
    for (const auto& write : writes)
        ASSERT_TRUE(WritePrivateProfileString(write[0], write[1], write[2], "TOLVARIN.INI"));
    EXPECT_EQ(tolvarin::test::FileContent(Ini("TOLVARIN.INI")),
              "[GRAPHICS]\r\nFormat=1\r\n\r\n[Patterns]\r\nSelect=0\r\nCount=20\r\n\r\n"
              "[DEMO]\r\ndx=-50\r\ndy=0\r\n\r\n[WinSize]\r\nX1=0\r\n");
    EXPECT_EQ(std::int16_t(GetPrivateProfileInt("demo", "DX", 0, "TOLVARIN.INI")), -50);
}

TEST_F(ProfileTest, UpdatesInPlaceAndKeepsEverythingElse)
{
    // The lines end in a bare line feed, and lines added later must follow that instead of the CR
    // LF of a new file. The second [demo] matches the first without regard to case, so a wrong
    // choice of section would show.
    const std::string before =
        "; hand-written\n[DEMO]\nDX=1\n; a comment inside\nzmax = 63\n\n[Unknown]\nfoo=bar\nstray line\n"
        "[demo]\ndx=second section is never used\n";
    Store(Ini("KEEP.INI"), before);
    ASSERT_TRUE(WritePrivateProfileString("Demo", "dx", "-7", "KEEP.INI"));    // keeps its place and spelling
    ASSERT_TRUE(WritePrivateProfileString("DEMO", "UseBMP", "1", "KEEP.INI"));  // after the section's last line
    // A null value deletes the key alone; the section's header and its stray line stay.
    ASSERT_TRUE(WritePrivateProfileString("Unknown", "foo", nullptr, "KEEP.INI"));  // deleted
    ASSERT_TRUE(WritePrivateProfileString("WinSize", "MX", "0", "KEEP.INI"));      // appended
    EXPECT_EQ(tolvarin::test::FileContent(Ini("KEEP.INI")),
              "; hand-written\n[DEMO]\nDX=-7\n; a comment inside\nzmax = 63\nUseBMP=1\n\n[Unknown]\nstray line\n"
              "[demo]\ndx=second section is never used\n\n[WinSize]\nMX=0\n");

    // A null key removes the header and every line under it, the stray line included.
    ASSERT_TRUE(WritePrivateProfileString("UNKNOWN", nullptr, nullptr, "KEEP.INI"));  // the whole section
    ASSERT_TRUE(WritePrivateProfileString("Absent", "key", nullptr, "KEEP.INI"));     // nothing to delete
    EXPECT_EQ(tolvarin::test::FileContent(Ini("KEEP.INI")),
              "; hand-written\n[DEMO]\nDX=-7\n; a comment inside\nzmax = 63\nUseBMP=1\n\n"
              "[demo]\ndx=second section is never used\n\n[WinSize]\nMX=0\n");
}

TEST_F(ProfileTest, SurvivesAnyTextAndRefusesBrokenEntries)
{
    using namespace std::string_literals;
    // The s suffix keeps the embedded null characters; as a plain C string the text would end at
    // the first one.
    std::string junk = "[a\0b]\nk=\xff\xfe\0v\n"s;
    junk.append(200000, 'x');  // one line longer than any kept
    junk += "\n=no key\n[[nested]]\n[S]\nkey=value";  // no final line break
    Store(Ini("JUNK.INI"), junk);
    char buffer[16];
    EXPECT_EQ(GetPrivateProfileString("S", "key", "", buffer, sizeof buffer, "JUNK.INI"), 5);
    // The last line has no break, so one must be added before the new key, or the file would end
    // in "key=valuenew=1".
    ASSERT_TRUE(WritePrivateProfileString("S", "new", "1", "JUNK.INI"));
    EXPECT_EQ(tolvarin::test::FileContent(Ini("JUNK.INI")), junk + "\nnew=1\n");  // in the file's own line breaks

    // Each of these would read back as something else: a line break starts a new line, a bracket
    // ends the section's name early, and an equals sign splits the key.
    EXPECT_FALSE(WritePrivateProfileString("S", "key", "two\nlines", "JUNK.INI"));
    EXPECT_FALSE(WritePrivateProfileString("S]", "key", "v", "JUNK.INI"));
    EXPECT_FALSE(WritePrivateProfileString("S", "k=ey", "v", "JUNK.INI"));
    EXPECT_FALSE(WritePrivateProfileString("S", "key", "v", "Q:\\NO\\DRIVE.INI"));
    EXPECT_EQ(tolvarin::test::FileContent(Ini("JUNK.INI")), junk + "\nnew=1\n");
}

TEST_F(ProfileTest, FailedWriteKeepsTheOldFile)
{
    const std::string before = "[DEMO]\r\nw=400\r\n";
    Store(Ini("TOLVARIN.INI"), before);
    // The child answers whether the write was refused; a crash would answer false.
    const bool refused = tolvarin::test::RunWithFileSizeLimit(1024, [] {
        // The 10000 digits cannot fit under the limit of 1024 bytes, so the write fails while the
        // new content is being stored.
        const std::string big(10000, '7');
        return WritePrivateProfileString("DEMO", "h", big.c_str(), "TOLVARIN.INI") == FALSE;
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(tolvarin::test::FileContent(Ini("TOLVARIN.INI")), before);
    // One entry means that the failed write left no temporary file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(Ini("")), fs::directory_iterator()), 1);
}

TEST_F(ProfileTest, WinIniLivesInTheWindowsDirectory)
{
    ASSERT_TRUE(WriteProfileString("windows", "device", "PDF,PDF,out.pdf"));
    EXPECT_EQ(tolvarin::test::FileContent(Ini("WIN.INI")), "[windows]\r\ndevice=PDF,PDF,out.pdf\r\n");
    char buffer[80];
    EXPECT_EQ(GetProfileString("Windows", "Device", ",,", buffer, sizeof buffer), 15);
    EXPECT_STREQ(buffer, "PDF,PDF,out.pdf");
    EXPECT_EQ(GetProfileInt("windows", "beep", 1), 1);

    // A name with a folder is a DOS path of its own.
    ASSERT_TRUE(WritePrivateProfileString("Movie", "Count", "2", "C:\\MOVIES\\..\\SHOW.VMV"));
    // The ".." is resolved before the file is opened: C:\MOVIES\..\SHOW.VMV is C:\SHOW.VMV, though
    // this test never creates MOVIES.
    EXPECT_EQ(tolvarin::test::FileContent(rtl::DriveCDirectory() / "SHOW.VMV"), "[Movie]\r\nCount=2\r\n");
}

}  // namespace
