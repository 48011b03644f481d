/*
 * Lists a folder through findfirst and findnext and checks which names match, in what order, and
 * what the block says about a match. The fixture fills C:\Pics with names that differ in case,
 * extension, length and visibility, plus one subfolder. The block carries the search from one call
 * to the next, so the same one must be passed on.
 */
#include "platform/rtl/find.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/rtl/prefix.h"

namespace {

namespace fs = std::filesystem;

// A result of 0 means the block holds a match; anything else ends the loop, so a pattern that
// matches nothing gives an empty list.
std::vector<std::string> Found(const char* pattern, int attrib)
{
    std::vector<std::string> names;
    rtl::ffblk block;
    for (int result = rtl::findfirst(pattern, &block, attrib); result == 0; result = rtl::findnext(&block))
        names.push_back(block.ff_name);
    return names;
}

class FindTest : public testing::Test {
protected:
    void SetUp() override
    {
        const fs::path folder = rtl::DriveCDirectory() / "Pics";
        fs::create_directories(folder / "Sub");
        for (const char* name : {"b.GIF", "a.gif", "c.pcx", "noext", ".hidden", "long name with spaces.gif"})
            std::ofstream(folder / name) << "12345";
    }
};

TEST_F(FindTest, MatchesWildcardsWithoutRegardToCase)
{
    using Names = std::vector<std::string>;
    struct Case { const char* pattern; int attrib; Names names; };
    // Names come sorted without regard to case: Sub follows noext, where byte order would put it
    // first. The attributes add to the plain files and do not filter them: FA_DIREC brings in
    // folders and FA_HIDDEN the dot file. *.* also matches a name without a dot.
    const Case cases[] = {
        {"C:\\PICS\\*.gif", 0, {"a.gif", "b.GIF", "long name with spaces.gif"}},
        {"c:/pics/?.*", 0, {"a.gif", "b.GIF", "c.pcx"}},
        {"C:\\PICS\\*.*", 0, {"a.gif", "b.GIF", "c.pcx", "long name with spaces.gif", "noext"}},
        {"C:\\PICS\\*.*", rtl::FA_DIREC, {".", "..", "a.gif", "b.GIF", "c.pcx", "long name with spaces.gif", "noext", "Sub"}},
        {"C:\\PICS\\*", rtl::FA_HIDDEN, {".hidden", "a.gif", "b.GIF", "c.pcx", "long name with spaces.gif", "noext"}},
        {"C:\\PICS\\NOEXT.*", 0, {"noext"}},
        {"C:\\PICS\\C.PCX", 0, {"c.pcx"}},
        {"C:\\*.*", rtl::FA_DIREC, {"Pics"}},  // no "." or ".." at a root
        {"C:\\PICS\\*.bmp", 0, {}},
        {"C:\\NONE\\*.*", 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Found(c.pattern, c.attrib), c.names) << c.pattern;
}

TEST_F(FindTest, GivesAttributesAndSize)
{
    rtl::ffblk block;
    ASSERT_EQ(rtl::findfirst("C:\\PICS\\SUB", &block, rtl::FA_DIREC), 0);
    EXPECT_EQ(block.ff_attrib & rtl::FA_DIREC, rtl::FA_DIREC);
    // A new findfirst restarts the same block, replacing the folder's attributes.
    ASSERT_EQ(rtl::findfirst("C:\\PICS\\A.GIF", &block, 0), 0);
    EXPECT_EQ(block.ff_attrib & rtl::FA_DIREC, 0);
    EXPECT_EQ(block.ff_fsize, 5);
    // The bits from 9 up hold the years since 1980, so 40 stands for 2020.
    EXPECT_GE(block.ff_fdate >> 9, 40);  // 2020 or later
    // A name without wildcards has a single match, so the search is already over.
    EXPECT_EQ(rtl::findnext(&block), -1);
}

}  // namespace
