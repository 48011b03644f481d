/*
 * Drives TVelkPatt, a collection that holds up to twenty bitmap and palette pairs with a current
 * index, and checks the functions that build pattern file names and folders. The fixture creates
 * an owner window and a responder that answers message boxes, so a test can inspect the boxes
 * shown without a user. Most tests add GDI objects, files or a resource, then compare handles,
 * counts and object lifetimes. A handle belongs to the collection once Add returns 1, and stays
 * with the caller when it returns 0. The path tests need no fixture, as they work on strings
 * alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main/engine/pattern_files.h"
#include "main/engine/velk_patt.h"
#include "platform/gdi/gdi.h"
#include "platform/owl/application.h"
#include "platform/owl/frame_window.h"
#include "platform/rtl/dos_path.h"
#include "platform/user/automation.h"
#include "platform/user/message_box.h"
#include "tests/common/program_start.h"
#include "tests/support/test_paths.h"

namespace {

namespace automation = platform::user::automation;
using tolvarin::test::BinDir;

// The null bits leave the pixels undefined, which is enough here because the tests compare handles
// and lifetimes, not contents.
HBITMAP SmallBitmap()
{
    return CreateBitmap(4, 3, 1, 8, nullptr);
}

// LOGPALETTE has room for one entry built in, so a one-colour palette needs no extra allocation.
HPALETTE SmallPalette()
{
    LOGPALETTE logical{0x300, 1, {{10, 20, 30, 0}}};
    return CreatePalette(&logical);
}

// GetObject returns 0 for a deleted handle. A bitmap fills a BITMAP and a palette reports its
// entry count in a WORD, so the two queries cover both kinds.
bool Alive(HGDIOBJ object)
{
    BITMAP bm;
    WORD entries;
    return GetObject(object, sizeof bm, &bm) != 0 || GetObject(object, sizeof entries, &entries) != 0;
}

class VelkPattTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tolvarin::test::StartLikeTheProgram());  // the reader's boxes are BWCC's
        owner = new TFrameWindow(nullptr, "Owner");
        ASSERT_TRUE(owner->Create());
        automation::SetResponder([](const automation::BoxShown&) { return IDOK; });
    }
    void TearDown() override
    {
        automation::SetResponder(nullptr);
        owner->Destroy();
        delete owner;
    }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : automation::BoxesShown())
            texts.push_back(box.text);
        return texts;
    }

    // A member, so it is constructed before SetUp makes the window and destroyed after TearDown
    // has deleted it.
    TApplication application{"Pattern Test"};
    TFrameWindow* owner = nullptr;
};

TEST_F(VelkPattTest, HoldsTwentyPatternsAndRefusesTheNextWithoutTakingIt)
{
    TVelkPatt patterns(owner, "C:\\velkspat", 3);
    EXPECT_EQ(patterns.GetCount(), 0);
    EXPECT_EQ(patterns.GetCurrent(), 3);  // kept as given until the load checks it
    EXPECT_FALSE(patterns.GetBitmap());
    // Odd slots get a palette and even ones a null handle, since a pattern without a palette is
    // accepted too.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(patterns.Add(SmallBitmap(), i % 2 ? SmallPalette() : HPALETTE()), 1);
    EXPECT_EQ(patterns.GetCount(), 20);
    const HBITMAP extra = SmallBitmap();
    const HPALETTE extraPalette = SmallPalette();
    EXPECT_EQ(patterns.Add(extra, extraPalette), 0);
    EXPECT_EQ(patterns.GetCount(), 20);
    EXPECT_TRUE(Alive(extra));
    EXPECT_TRUE(Alive(extraPalette));
    // The missing file would raise a box if it were opened, so the empty box list shows that the
    // count is checked first.
    EXPECT_EQ(patterns.AddGifFile("C:\\no such file.gif"), 0);
    EXPECT_TRUE(automation::BoxesShown().empty());  // a full collection reads nothing
    DeleteObject(extra);
    DeleteObject(extraPalette);
}

TEST_F(VelkPattTest, CurrentIndexMovesOnlyToAPatternHeldAndEmptySlotsGiveNoHandles)
{
    TVelkPatt patterns(owner, "C:\\velkspat", 0);
    HBITMAP bitmaps[3];
    HPALETTE palettes[3];
    for (int i = 0; i < 3; ++i) {
        bitmaps[i] = SmallBitmap();
        palettes[i] = SmallPalette();
        patterns.Add(bitmaps[i], palettes[i]);
    }
    // Each step starts from the index the last one left: with three patterns, asking for 3 or -1
    // keeps 2, and asking for 20 keeps 0.
    const struct {
        std::int16_t asked;
        std::int16_t current;
    } steps[] = {{2, 2}, {3, 2}, {-1, 2}, {0, 0}, {20, 0}, {1, 1}};
    for (const auto& step : steps) {
        patterns.SetCurrent(step.asked);
        EXPECT_EQ(patterns.GetCurrent(), step.current) << step.asked;
        EXPECT_EQ(patterns.GetBitmap(), bitmaps[step.current]);
        EXPECT_EQ(patterns.GetPalette(), palettes[step.current]);
    }
    // Writing CurIndex directly bypasses the check in SetCurrent. The values lie below the range,
    // just past the three patterns, and past all twenty slots; each is reset to 0, not to the
    // nearest valid index.
    for (std::int16_t stored : {std::int16_t(-1), std::int16_t(3), std::int16_t(25)}) {
        patterns.CurIndex = stored;
        EXPECT_FALSE(patterns.GetBitmap()) << stored;
        EXPECT_FALSE(patterns.GetPalette()) << stored;
        patterns.KeepCurrentInRange();
        EXPECT_EQ(patterns.GetCurrent(), 0) << stored;
    }
    patterns.CurIndex = 2;
    patterns.KeepCurrentInRange();
    EXPECT_EQ(patterns.GetCurrent(), 2);
}

TEST_F(VelkPattTest, RemoveDeletesOnePatternAndMovesTheLaterOnesDown)
{
    HBITMAP bitmaps[3];
    HPALETTE palettes[3];
    {
        // The inner scope ends the collection's life, so its destructor has run before the last
        // two checks.
        TVelkPatt patterns(owner, "C:\\velkspat", 0);
        for (int i = 0; i < 3; ++i) {
            bitmaps[i] = SmallBitmap();
            palettes[i] = i == 1 ? SmallPalette() : HPALETTE();
            patterns.Add(bitmaps[i], palettes[i]);
        }
        patterns.SetCurrent(2);
        // An index out of range also returns 1, so the result does not tell whether a pattern was
        // removed; the count does.
        EXPECT_EQ(patterns.Remove(5), 1);
        EXPECT_EQ(patterns.Remove(-1), 1);
        EXPECT_EQ(patterns.GetCount(), 3);
        EXPECT_EQ(patterns.Remove(1), 1);
        EXPECT_FALSE(Alive(bitmaps[1]));
        EXPECT_FALSE(Alive(palettes[1]));
        EXPECT_EQ(patterns.GetCount(), 2);
        // The last pair moves from slot 2 to slot 1 and the vacated slot is cleared, so no handle
        // is held twice.
        EXPECT_EQ(patterns.Bitmaps[1], bitmaps[2]);
        EXPECT_FALSE(patterns.Bitmaps[2]);
        EXPECT_EQ(patterns.GetCurrent(), 2);  // unchanged, and now past the patterns held
        EXPECT_FALSE(patterns.GetBitmap());
        EXPECT_TRUE(Alive(bitmaps[0]));
        EXPECT_TRUE(Alive(bitmaps[2]));
    }
    EXPECT_FALSE(Alive(bitmaps[0]));  // the collection deleted what it still held
    EXPECT_FALSE(Alive(bitmaps[2]));
}

TEST_F(VelkPattTest, ReadsAPatternFileWithItsPaletteAndShowsTheReadersBoxForAMissingOne)
{
    const std::string folder = rtl::DosPath(BinDir() / "velkspat");
    TVelkPatt patterns(owner, folder.c_str(), 0);
    const std::string first = folder + "\\" + PatternFileName(0);
    ASSERT_EQ(patterns.AddGifFile(first.c_str()), 1);
    EXPECT_TRUE(BoxTexts().empty());
    BITMAP bm;
    ASSERT_TRUE(GetObject(patterns.GetBitmap(), sizeof bm, &bm));
    EXPECT_EQ(bm.bmWidth, 100);
    EXPECT_EQ(bm.bmHeight, 100);
    // Starts at 0 so that a failed GetObject cannot pass the check below.
    WORD entries = 0;
    GetObject(patterns.GetPalette(), sizeof entries, &entries);
    EXPECT_EQ(entries, 16);

    // A new empty folder guarantees that the file asked for does not exist.
    tolvarin::test::TempDir empty;
    const std::string missing = rtl::DosPath(empty.path()) + "\\" + PatternFileName(12);
    EXPECT_EQ(patterns.AddGifFile(missing.c_str()), 0);
    EXPECT_EQ(patterns.GetCount(), 1);
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_NE(BoxTexts()[0].find("not found"), std::string::npos);
}

TEST_F(VelkPattTest, TheInstalledSetLoadsWholeAtSixteenOr256Colours)
{
    const std::string folder = rtl::DosPath(BinDir() / "velkspat");
    TVelkPatt patterns(owner, folder.c_str(), 0);
    for (int i = 0; i < 20; ++i) {
        const std::string file = folder + "\\" + PatternFileName(i);
        ASSERT_EQ(patterns.AddGifFile(file.c_str()), 1) << file;
        // Index i is accepted only after the Add above has brought the count to i + 1.
        patterns.SetCurrent(std::int16_t(i));
        BITMAP bm;
        GetObject(patterns.GetBitmap(), sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, 100) << file;
        EXPECT_GE(bm.bmHeight, 100) << file;
        WORD entries = 0;
        GetObject(patterns.GetPalette(), sizeof entries, &entries);
        EXPECT_TRUE(entries == 16 || entries == 256) << file << " " << entries;
    }
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(VelkPattTest, AddsABitmapResourceOfTheOwnersModuleWithoutPalette)
{
    TVelkPatt patterns(owner, "C:\\velkspat", 0);
    // A leading # is the Windows notation for a numeric resource identifier, here 1250.
    EXPECT_EQ(patterns.AddResource("#1250"), 1);
    EXPECT_TRUE(patterns.GetBitmap());
    EXPECT_FALSE(patterns.GetPalette());
    EXPECT_EQ(patterns.AddResource("NOSUCH"), 0);
    EXPECT_EQ(patterns.GetCount(), 1);
}

TEST(PatternFiles, NamesAndFoldersBesideTheProgram)
{
    EXPECT_EQ(PatternFileName(0), "pat00.gif");
    EXPECT_EQ(PatternFileName(9), "pat09.gif");
    EXPECT_EQ(PatternFileName(10), "pat10.gif");
    EXPECT_EQ(PatternFileName(19), "pat19.gif");
    EXPECT_EQ(ProgramDirectory("C:\\TOLVARIN\\TOLVARIN.EXE"), "C:\\TOLVARIN");
    // The cut is at the last backslash, which is dropped, so a program in the root gives the bare
    // drive.
    EXPECT_EQ(ProgramDirectory("C:\\TOLVARIN.EXE"), "C:");
    // With the only backslash at position 0 nothing is cut, and the path comes back whole.
    EXPECT_EQ(ProgramDirectory("\\TOLVARIN.EXE"), "\\TOLVARIN.EXE");
    EXPECT_EQ(PatternFolder("C:\\TOLVARIN"), "C:\\TOLVARIN\\velkspat");
    // The 300-character folder exceeds MAX_PATH (260), so a fixed buffer of that size would cut
    // the result short.
    const std::string deep = "Z:\\" + std::string(300, 'd') + "\\BIN\\TOLVARIN.EXE";
    EXPECT_EQ(PatternFolder(ProgramDirectory(deep)), "Z:\\" + std::string(300, 'd') + "\\BIN\\velkspat");
}

}  // namespace
