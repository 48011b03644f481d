// The title table through the library's exports: bounded copies, exact look-ups, and the
// answers given while no table exists.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "figures/numbelor.h"

namespace {

// This character is neither NUL nor part of a title, "UNDEFINED" or the version, so a byte that
// still holds it was not written.
constexpr char kUntouched = '#';

// A 48-byte buffer filled with a marker, so that bytes the copy must not write stay visible.
struct Buffer {
    Buffer() { bytes.fill(kUntouched); }
    // The largest maxlen used here is 40, so the byte just past a copy still lies inside the array
    // and can be checked.
    std::array<char, 48> bytes;
    char* data() { return bytes.data(); }
};

class FigureTitlesTest : public testing::Test {
protected:
    void SetUp() override { _InitFigureTitles(); }
    void TearDown() override { _UnloadFigureTitles(); }
};

TEST_F(FigureTitlesTest, OffersTwentyThreeFiguresInMenuOrder)
{
    EXPECT_EQ(_GetFigureCount(), 23);
    const char* expected[] = {
        "Round Crater",      "Star Crater 1",     "Star Crater 2",       "Rombus Crater",
        "Square Crater 1",   "Square Crater 2",   "Octagonal Crater",    "Craters + Peaks 1",
        "Craters + Peaks 2", "Conical Deep",      "Pyramids",            "Sinusoidal Pyramids",
        "Sinusoidal Hills",  "Spiral Deep",       "Spiral Crater",       "Wind Mill 1",
        "Wind Mill 2",       "Sinusoidal Spiral", "Sinusoidal Crater",   "Spiral Lanes 1",
        "Spiral Lanes 2",    "Spiral Lanes 3",    "Spiral Lanes 4",
    };
    // The longest title has 19 characters, so 40 leaves room for the NUL that the string
    // comparison needs. The index found from the copied title must equal the one it came from,
    // which ties both look-ups to one order.
    for (int16_t index = 0; index < 23; ++index) {
        char title[40];
        EXPECT_EQ(_GetFigureTitle(index, title, 40), title);
        EXPECT_STREQ(title, expected[index]);
        EXPECT_EQ(_GetFigureIndex(title), index);
    }
}

TEST_F(FigureTitlesTest, CopiesTitlesLikeABoundedStringCopy)
{
    struct Case {
        int16_t index;
        int16_t maxlen;
        std::string written;  // exactly the bytes the copy writes, NUL fill included
    };
    // Where maxlen exceeds the title, the rest is filled with NULs up to maxlen: 14 characters and
    // 26 NULs make 40 for index 22. Zero and negative limits write nothing.
    const Case cases[] = {
        {22, 40, std::string("Spiral Lanes 4") + std::string(26, '\0')},
        {0, 5, "Round"},                            // cut: no NUL
        {0, 12, "Round Crater"},                    // exactly the title's length: no NUL
        {0, 13, std::string("Round Crater") + '\0'},
        {23, 40, std::string("UNDEFINED") + std::string(31, '\0')},  // stored, never offered
        {-1, 40, std::string("UNDEFINED") + std::string(31, '\0')},
        {-32768, 12, std::string("UNDEFINED") + std::string(3, '\0')},
        {23, 5, "UNDEF"},                           // the limit holds for UNDEFINED too
        {5, 0, ""},
        {5, -3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index) + ", maxlen " + std::to_string(c.maxlen));
        Buffer buffer;
        EXPECT_EQ(_GetFigureTitle(c.index, buffer.data(), c.maxlen), buffer.data());
        // The explicit length makes the comparison cover NULs as well. The marker check after it
        // catches a copy that runs one byte too far: byte 40 for the first case, byte 0 when
        // maxlen is 0.
        EXPECT_EQ(std::string(buffer.data(), c.written.size()), c.written);
        EXPECT_EQ(buffer.bytes[c.written.size()], kUntouched);
    }
}

TEST_F(FigureTitlesTest, FindsOnlyExactOfferedTitles)
{
    EXPECT_EQ(_GetFigureIndex("Octagonal Crater"), 6);
    EXPECT_EQ(_GetFigureIndex("Spiral Lanes 4"), 22);
    for (const char* other : {"octagonal crater", "Octagonal", "Octagonal Crater ", "Flat Plane", "", "UNDEFINED"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(_GetFigureIndex(other), -1);
    }
    EXPECT_EQ(_GetFigureIndex(nullptr), -1);
}

TEST_F(FigureTitlesTest, ASecondInitLeavesOneWorkingTable)
{
    // SetUp has already made a table. One unload must then be enough to remove it, so calls to
    // init are not counted.
    _InitFigureTitles();
    char title[40];
    EXPECT_STREQ(_GetFigureTitle(9, title, 40), "Conical Deep");
    _UnloadFigureTitles();
    EXPECT_STREQ(_GetFigureTitle(9, title, 40), "UNDEFINED");
}

// This uses TEST rather than the fixture, because SetUp would create the table whose absence is
// checked here.
TEST(FigureTitlesWithoutTable, AnswerAsForAFigureThatDoesNotExist)
{
    for (int round = 0; round < 2; ++round) {  // never created, then created and unloaded twice
        SCOPED_TRACE(round);
        Buffer buffer;
        EXPECT_EQ(_GetFigureTitle(0, buffer.data(), 40), buffer.data());
        EXPECT_STREQ(buffer.data(), "UNDEFINED");
        EXPECT_EQ(_GetFigureIndex("Round Crater"), -1);
        // The count stays 23 without a table, although no title can be found.
        EXPECT_EQ(_GetFigureCount(), 23);
        _InitFigureTitles();
        _UnloadFigureTitles();
        _UnloadFigureTitles();
    }
}

TEST(LibraryVersion, IsThreeThirtyWithOrWithoutTable)
{
    // The false round has to come first: the table made in the second round stays until the unload
    // after the loop.
    for (bool withTable : {false, true}) {
        SCOPED_TRACE(withTable);
        if (withTable)
            _InitFigureTitles();
        Buffer buffer;
        EXPECT_EQ(_GetLibVersion(buffer.data()), buffer.data());
        // Five bytes take in the NUL after "3.30"; byte 5 must keep its marker.
        EXPECT_EQ(std::memcmp(buffer.data(), "3.30", 5), 0);
        EXPECT_EQ(buffer.bytes[5], kUntouched);
    }
    _UnloadFigureTitles();
    EXPECT_EQ(WEP(0), 1);
}

}  // namespace
