/*
 * Pins the random generator to a known sequence and range, and the string functions to changing
 * and comparing ASCII letters only.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/random.h"
#include "platform/rtl/string_case.h"

namespace {

TEST(Random, FollowsTheClassicSequence)
{
    rtl::srand(1);
    const int expected[] = {346, 130, 10982, 1090, 11656, 7117, 17595, 6415, 22948, 31126};
    for (int value : expected)
        EXPECT_EQ(rtl::rand(), value);
    rtl::srand(1);
    EXPECT_EQ(rtl::rand(), 346);  // a seed restarts the sequence

    int highest = 0;
    // Enough draws to reach the top value, which shows that kRandMax itself can be returned and is
    // never exceeded.
    for (int i = 0; i < 100000; ++i)
        highest = std::max(highest, rtl::rand());
    EXPECT_EQ(highest, rtl::kRandMax);
}

TEST(StringCase, ChangesAndComparesAsciiLetters)
{
    // The byte 0xC4 is a letter in the Western code page but outside ASCII, so both conversions
    // must leave it alone.
    std::string path = "C:\\Pics\\Tree-\xC4.GIF";
    EXPECT_STREQ(rtl::strlwr(path.data()), "c:\\pics\\tree-\xC4.gif");
    EXPECT_STREQ(rtl::strupr(path.data()), "C:\\PICS\\TREE-\xC4.GIF");

    EXPECT_EQ(rtl::stricmp("QuBRIXM 3.1", "qubrixm 3.1"), 0);
    EXPECT_LT(rtl::stricmp("abc", "ABD"), 0);
    EXPECT_GT(rtl::stricmp("abcd", "ABC"), 0);
    EXPECT_TRUE(rtl::EqualNoCase("WIN.INI", "win.ini"));
    EXPECT_FALSE(rtl::EqualNoCase("WIN.INI", "win.in"));
}

}  // namespace
