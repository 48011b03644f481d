/*
 * Starts the program against a prepared settings file and checks both directions: what the frame
 * holds after the load, and what the file holds after the close. A test builds its fixture, writes
 * the file if it wants one, calls Start, looks at the frame, and calls Close before it reads the
 * file again. WriteIni has to come before Start, because the frame reads the file while it is
 * being made. The parameterised suites feed in raw text, so that malformed and out-of-range values
 * take the same path as good ones.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "main/engine/velk_patt.h"
#include "platform/kernel/module_file_name.h"
#include "platform/owl/control.h"
#include "platform/rtl/directory.h"
#include "platform/user/window.h"
#include "tests/main/app/frame_fixture.h"
#include "tests/main/app/settings_fixture.h"

namespace {

using namespace tolvarin::test;

// Compares the outer window rectangle in screen coordinates. The arguments are edges, not a size:
// 50, 60, 550, 460 is a window 500 wide and 400 high.
void ExpectFrameAt(const TTolvarinWnd& frame, int left, int top, int right, int bottom)
{
    RECT rect;
    GetWindowRect(frame.HWindow, &rect);
    EXPECT_EQ(rect.left, left);
    EXPECT_EQ(rect.top, top);
    EXPECT_EQ(rect.right, right);
    EXPECT_EQ(rect.bottom, bottom);
}

TEST(SettingsFile, FirstStartUsesTheDefaultsAndTheFirstCloseWritesEveryKeyInOrder)
{
    SettingsFixture fixture;
    // Moves away from the program's directory first, so that the getcwd check below can tell that
    // the load changed it.
    rtl::chdir("C:\\");
    TTolvarinWnd& frame = fixture.Start();
    ExpectFrameAt(frame, 0, 0, 640, 480);
    EXPECT_FALSE(IsZoomed(frame.HWindow));
    const TVelksSettings defaults;
    // Compares raw bytes, so a field that is not named in this test is covered too.
    EXPECT_EQ(std::memcmp(&frame.Settings, &defaults, sizeof defaults), 0);
    EXPECT_EQ(frame.Format, 1);
    EXPECT_EQ(frame.PatternSet->GetCount(), 20);
    EXPECT_EQ(frame.PatternSet->GetCurrent(), 0);
    EXPECT_EQ(TextOf(frame.StatusText->HWindow), "");
    EXPECT_TRUE(fixture.BoxTexts().empty());
    // The load leaves the program's directory current, whatever was current before.
    const std::string module = kernel::ModuleFileName();
    // Cutting at the last backslash drops the file name: "C:\DIR\PROG.EXE" leaves "C:\DIR".
    EXPECT_EQ(rtl::getcwd(), module.substr(0, module.rfind('\\')));

    fixture.Close();
    // The whole list is compared, so the order of sections and keys and the blank line between
    // sections count as well as the values. No TOOLS section is expected.
    EXPECT_EQ(fixture.IniLines(), (std::vector<std::string>{
        "[GRAPHICS]", "Format=1", "",
        "[Patterns]", "Select=0", "Count=20", "",
        "[DEMO]", "dx=0", "dy=0", "da=0", "zmin=0", "zmax=63", "w=400", "h=400", "gapValue=100", "Marker=1",
        "UseBMP=0", "DepthSel=1", "ShiftDir=2", "",
        "[WinSize]", "X1=0", "Y1=0", "X2=640", "Y2=480", "MX=0"}));
    EXPECT_FALSE(frame.PatternSet);  // deleted at close
}

TEST(SettingsFile, ValuesComeBackAsStoredWithNegativesAndAReversedDepthRange)
{
    SettingsFixture fixture;
    // The sections stand in another order than the program writes them, so the values must be
    // found by name and not by position.
    fixture.WriteIni({"; kept", "[DEMO]", "dx=-50", "dy=17", "da=-180", "zmin=40", "zmax=10", "w=640", "h=300",
                      "gapValue=120", "Marker=0", "UseBMP=1", "DepthSel=2", "ShiftDir=5", "[GRAPHICS]", "Format=-1",
                      "[Patterns]", "Select=7", "[TOOLS]", "Show=1"});
    TTolvarinWnd& frame = fixture.Start();
    const TVelksSettings& s = frame.Settings;
    EXPECT_EQ(s.dx, -50);
    EXPECT_EQ(s.dy, 17);
    EXPECT_EQ(s.da, -180);
    EXPECT_EQ(s.zmin, 40);  // not exchanged: only the settings dialog orders them
    EXPECT_EQ(s.zmax, 10);
    EXPECT_EQ(s.w, 640);
    EXPECT_EQ(s.h, 300);
    EXPECT_EQ(s.gapValue, 120);
    EXPECT_EQ(s.Marker, 0);
    EXPECT_EQ(s.UseBMP, 1);
    EXPECT_EQ(s.DepthSel, 2);
    EXPECT_EQ(s.ShiftDir, 5);
    EXPECT_EQ(frame.Format, -1);
    EXPECT_EQ(frame.PatternSet->GetCurrent(), 7);

    // One value changes in memory while the others keep what was loaded. After the close, dy=-3 in
    // place of 17 proves that the file is written from the frame's settings.
    frame.Settings.dy = -3;
    fixture.Close();
    const std::vector<std::string> lines = fixture.IniLines();
    // Stops here on an empty list, since front() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "; kept");
    EXPECT_EQ(fixture.IniValue("DEMO", "dx"), "-50");
    EXPECT_EQ(fixture.IniValue("DEMO", "dy"), "-3");
    EXPECT_EQ(fixture.IniValue("DEMO", "zmin"), "40");
    EXPECT_EQ(fixture.IniValue("DEMO", "zmax"), "10");
    EXPECT_EQ(fixture.IniValue("DEMO", "ShiftDir"), "5");
    EXPECT_EQ(fixture.IniValue("GRAPHICS", "Format"), "-1");
    EXPECT_EQ(fixture.IniValue("Patterns", "Select"), "7");
    EXPECT_EQ(fixture.IniValue("TOOLS", "Show"), "1");  // left as it was, never written
}

TEST(SettingsFile, AFileWithoutToolsNeverGainsIt)
{
    SettingsFixture fixture;
    fixture.WriteIni({"[DEMO]", "dx=5"});
    fixture.Start();
    fixture.Close();
    EXPECT_EQ(fixture.IniValue("TOOLS", "Show"), std::nullopt);
    // Shows that the file is there and readable, so the missing TOOLS value above does not come
    // from a missing file.
    EXPECT_EQ(fixture.IniValue("DEMO", "dx"), "5");
}

// Each case starts the program afresh, so each runs in a process of its own.
struct SizeCase {
    // The first three fields are text exactly as it goes into the file, which lets a case hold
    // something that is not a number.
    const char* gap;
    const char* w;
    const char* h;
    // The values expected in Settings after the load, in the same order as the texts.
    std::int16_t gapValue, width, height;
};

class StoredSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(StoredSizes, SizesTheGeneratorCannotWorkWithGetTheSettingsDialogsValues)
{
    const SizeCase& c = GetParam();
    SettingsFixture fixture;
    // std::string makes the + a join, as a literal and a char pointer cannot be added.
    fixture.WriteIni({"[DEMO]", std::string("gapValue=") + c.gap, std::string("w=") + c.w, std::string("h=") + c.h,
                      "zmin=30", "zmax=30"});
    TTolvarinWnd& frame = fixture.Start();
    EXPECT_EQ(frame.Settings.gapValue, c.gapValue);
    EXPECT_EQ(frame.Settings.w, c.width);
    EXPECT_EQ(frame.Settings.h, c.height);
    EXPECT_EQ(frame.Settings.zmin, 30);  // an empty depth range is the generator's to handle
    EXPECT_EQ(frame.Settings.zmax, 30);
}

// The gap is kept at 51 and 150 and replaced by 100 at 50 and 151. A width that is too small
// becomes 200, one that is too large 400, and a bad height becomes 400 either way. The least width
// depends on the gap after its correction: 103 is kept with gap 51, but 150 is not once gap 50 has
// become 100.
INSTANTIATE_TEST_SUITE_P(Cases, StoredSizes, ::testing::Values(
    SizeCase{"0", "0", "0", 100, 200, 400},
    SizeCase{"-20", "-1", "-5", 100, 200, 400},
    SizeCase{"151", "5000", "1201", 100, 400, 400},
    SizeCase{"50", "150", "70000", 100, 200, 400},  // 70000 keeps its low 16 bits, 4464: too high
    SizeCase{"51", "103", "1", 51, 103, 1},
    SizeCase{"150", "1200", "1200", 150, 1200, 1200},
    SizeCase{"gap", "wide", "12 rows", 100, 200, 12}));  // no number reads as 0; text after one is ignored

struct PatternChoiceCase {
    // Both texts go into the file as they stand; the two numbers are the count and the zero-based
    // selection expected after the load.
    const char* select;
    const char* count;
    std::int16_t loaded;
    std::int16_t current;
};

class StoredPatternChoice : public ::testing::TestWithParam<PatternChoiceCase> {};

// "Count" is the number of files tried, at most twenty, and is written back as the number
// loaded; a "Select" that names no loaded pattern picks the first.
TEST_P(StoredPatternChoice, LoadsCountPatternsAndKeepsTheSelectionInRange)
{
    const PatternChoiceCase& c = GetParam();
    SettingsFixture fixture;
    fixture.WriteIni({"[Patterns]", std::string("Select=") + c.select, std::string("Count=") + c.count});
    TTolvarinWnd& frame = fixture.Start();
    EXPECT_EQ(frame.PatternSet->GetCount(), c.loaded);
    EXPECT_EQ(frame.PatternSet->GetCurrent(), c.current);
    // With nothing loaded there is no bitmap, although GetCurrent still gives 0. A caller cannot
    // take index 0 as proof that a pattern exists.
    EXPECT_EQ(bool(frame.PatternSet->GetBitmap()), c.loaded > 0);
    EXPECT_TRUE(fixture.BoxTexts().empty());
    fixture.Close();
    // What goes back is the corrected value, not the text read: "35" returns as "20" and "-3" as
    // "0".
    EXPECT_EQ(fixture.IniValue("Patterns", "Count"), std::to_string(c.loaded));
    EXPECT_EQ(fixture.IniValue("Patterns", "Select"), std::to_string(c.current));
}

// The selection is judged against the number loaded, not against twenty: with twelve patterns 11
// is the last valid index and stays, while 12 falls back to 0.
INSTANTIATE_TEST_SUITE_P(Cases, StoredPatternChoice, ::testing::Values(
    PatternChoiceCase{"3", "12", 12, 3},
    PatternChoiceCase{"0", "35", 20, 0},
    PatternChoiceCase{"0", "0", 0, 0},
    PatternChoiceCase{"0", "-3", 0, 0},
    PatternChoiceCase{"25", "20", 20, 0},
    PatternChoiceCase{"-1", "20", 20, 0},
    PatternChoiceCase{"19", "20", 20, 19},
    PatternChoiceCase{"12", "12", 12, 0},
    PatternChoiceCase{"11", "12", 12, 11}));

TEST(WindowPlacement, MaximisedByHandStartsMaximisedAndIsWrittenBackAsTheScreen)
{
    SettingsFixture fixture;
    fixture.WriteIni({"[WinSize]", "X1=10", "Y1=10", "X2=300", "Y2=200", "MX=1"});
    TTolvarinWnd& frame = fixture.Start();
    EXPECT_TRUE(IsZoomed(frame.HWindow));
    EXPECT_NE(frame.Attr.X, 10);  // the stored edges are not read
    fixture.Close();
    const RECT desktop = SettingsFixture::Desktop();
    // The expected edges come from the screen itself, so the test does not depend on one
    // resolution.
    EXPECT_EQ(fixture.IniValue("WinSize", "X1"), std::to_string(desktop.left));
    EXPECT_EQ(fixture.IniValue("WinSize", "Y1"), std::to_string(desktop.top));
    EXPECT_EQ(fixture.IniValue("WinSize", "X2"), std::to_string(desktop.right));
    EXPECT_EQ(fixture.IniValue("WinSize", "Y2"), std::to_string(desktop.bottom));
    // The 1 that was read is not carried over; the close replaces it with 0.
    EXPECT_EQ(fixture.IniValue("WinSize", "MX"), "0");
}

TEST(WindowPlacement, StoredPlacementIsUsedAndTheWrittenOneIsClippedToTheScreen)
{
    SettingsFixture fixture;
    fixture.WriteIni({"[WinSize]", "X1=50", "Y1=60", "X2=550", "Y2=460", "MX=0"});
    TTolvarinWnd& frame = fixture.Start();
    ExpectFrameAt(frame, 50, 60, 550, 460);

    // Dragged 30 pixels past the left edge: stored 30 pixels narrower, the right edge kept.
    MoveWindow(frame.HWindow, -30, 100, 400, 300, TRUE);
    fixture.Close();
    // The left edge -30 is raised to 0. The right edge is -30 + 400 = 370 and the bottom 100 + 300
    // = 400; both are on the screen and stay as they are.
    EXPECT_EQ(fixture.IniValue("WinSize", "X1"), "0");
    EXPECT_EQ(fixture.IniValue("WinSize", "Y1"), "100");
    EXPECT_EQ(fixture.IniValue("WinSize", "X2"), "370");
    EXPECT_EQ(fixture.IniValue("WinSize", "Y2"), "400");
}

// The parameter is the list of key lines that follow the section header.
class UnusablePlacement : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(UnusablePlacement, GivesTheFirstStartsPlacement)
{
    SettingsFixture fixture;
    std::vector<std::string> lines = {"[WinSize]"};
    // GetParam returns a reference to one stored vector, so the two iterators belong together.
    lines.insert(lines.end(), GetParam().begin(), GetParam().end());
    fixture.WriteIni(lines);
    TTolvarinWnd& frame = fixture.Start();
    ExpectFrameAt(frame, 0, 0, 640, 480);
}

// A bad placement is dropped as a whole, not mended edge by edge: the first case has a usable
// height of 200, yet the frame gets 0, 0, 640, 480. The third is 60 - 10 = 50 wide.
INSTANTIATE_TEST_SUITE_P(Cases, UnusablePlacement, ::testing::Values(
    std::vector<std::string>{"X1=300", "Y1=200", "X2=300", "Y2=400"},      // no width
    std::vector<std::string>{"X1=300", "Y1=200", "X2=100", "Y2=100"},      // reversed
    std::vector<std::string>{"X1=10", "Y1=10", "X2=60", "Y2=400"},         // too narrow to see
    std::vector<std::string>{"X1=3000", "Y1=10", "X2=3400", "Y2=400"},     // right of the screen
    std::vector<std::string>{"X1=-900", "Y1=-700", "X2=-100", "Y2=-20"}));  // above and left of it

}  // namespace
