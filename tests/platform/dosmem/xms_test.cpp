/*
 * Checks the extended memory services, where a block is reached by moving bytes with a record of
 * length, source handle and offset, then destination handle and offset. Handle 0 means
 * conventional memory, and the offset is then an address from XmsConventional. Blocks are sized in
 * kilobytes, but lengths and offsets are in bytes. The driver's state outlives a test, so blocks
 * are freed or dropped with the driver before a test ends.
 */
#include "platform/dosmem/xms.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>

namespace {

using namespace dosmem;

TEST(Xms, RowsMovedIntoABlockComeBackAndNewBlocksAreZero)
{
    ASSERT_TRUE(XmsPresent());
    const WORD handle = XmsAlloc(2);
    ASSERT_NE(handle, 0);

    std::array<BYTE, 256> row{};
    std::iota(row.begin(), row.end(), BYTE(0));
    std::array<BYTE, 256> back{};
    // Filled with 0xFF so that a move which reports success but copies nothing cannot pass for
    // zero bytes.
    back.fill(0xFF);

    // The block has 2 * 1024 = 2048 bytes, so 256 bytes from 1792 stop exactly at its end.
    XmsMoveRecord out{256, handle, 1792, 0, XmsConventional(back.data())};
    ASSERT_EQ(XmsMove(out), kXmsOk);
    EXPECT_EQ(back, (std::array<BYTE, 256>{})) << "a new block holds zero bytes";

    XmsMoveRecord in{256, 0, XmsConventional(row.data()), handle, 1792};
    ASSERT_EQ(XmsMove(in), kXmsOk);
    ASSERT_EQ(XmsMove(out), kXmsOk);
    EXPECT_EQ(back, row);

    const WORD other = XmsAlloc(1);
    ASSERT_NE(other, 0);
    XmsMoveRecord between{256, handle, 1792, other, 0};
    ASSERT_EQ(XmsMove(between), kXmsOk);
    // The array already equals the row from the earlier move, so it is cleared to make the last
    // copy prove itself.
    back.fill(0);
    ASSERT_EQ(XmsMove(XmsMoveRecord{256, other, 0, 0, XmsConventional(back.data())}), kXmsOk);
    EXPECT_EQ(back, row);

    EXPECT_EQ(XmsFree(handle), kXmsOk);
    EXPECT_EQ(XmsFree(other), kXmsOk);
}

TEST(Xms, BadMovesAreRefusedAndMoveNothing)
{
    const WORD handle = XmsAlloc(1);
    ASSERT_NE(handle, 0);
    std::array<BYTE, 8> buffer{1, 2, 3, 4, 5, 6, 7, 8};
    const std::uintptr_t conventional = XmsConventional(buffer.data());
    const WORD unknown = WORD(handle + 1);

    struct Case {
        const char* what;
        XmsMoveRecord move;
        BYTE error;
    };
    // The block has 1024 bytes. A run that starts inside it but ends past it is a length error, as
    // 1020 + 8 = 1028, while an offset of 1025 or 1026 is refused as an offset.
    const Case cases[] = {
        {"odd length", {3, 0, conventional, handle, 0}, kXmsInvalidLength},
        {"past the block's end", {8, 0, conventional, handle, 1020}, kXmsInvalidLength},
        {"offset past the end", {2, handle, 1026, 0, conventional}, kXmsInvalidSourceOffset},
        {"unknown source", {8, unknown, 0, 0, conventional}, kXmsInvalidSourceHandle},
        {"unknown destination", {8, 0, conventional, unknown, 0}, kXmsInvalidDestHandle},
        {"null destination", {8, handle, 0, 0, 0}, kXmsInvalidDestOffset},
        {"destination past the end", {2, 0, conventional, handle, 1025}, kXmsInvalidDestOffset},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XmsMove(c.move), c.error) << c.what;

    // 1016 + 8 = 1024, so this reads the tail that the refused move to 1020 would have touched.
    ASSERT_EQ(XmsMove(XmsMoveRecord{8, handle, 1016, 0, conventional}), kXmsOk);
    EXPECT_EQ(buffer, (std::array<BYTE, 8>{})) << "the last bytes of the block were never written";

    EXPECT_EQ(XmsFree(handle), kXmsOk);
    EXPECT_EQ(XmsFree(handle), kXmsInvalidHandle);
}

TEST(Xms, AllocationIsBoundedByTheDriversMemory)
{
    EXPECT_EQ(XmsAlloc(kXmsTotalKilobytes + 1), 0);
    const WORD all = XmsAlloc(kXmsTotalKilobytes);
    ASSERT_NE(all, 0);
    EXPECT_EQ(XmsAlloc(1), 0);
    ASSERT_EQ(XmsFree(all), kXmsOk);
    const WORD again = XmsAlloc(1);
    EXPECT_NE(again, 0) << "freed memory returns to the driver";
    EXPECT_EQ(XmsFree(again), kXmsOk);
}

TEST(Xms, AnAbsentDriverRefusesEveryService)
{
    const WORD handle = XmsAlloc(1);
    ASSERT_NE(handle, 0);
    SetXmsPresent(false);
    EXPECT_FALSE(XmsPresent());
    EXPECT_EQ(XmsAlloc(1), 0);
    std::array<BYTE, 2> buffer{};
    EXPECT_NE(XmsMove(XmsMoveRecord{2, handle, 0, 0, XmsConventional(buffer.data())}), kXmsOk);
    EXPECT_NE(XmsFree(handle), kXmsOk);
    // Turned on before the last free, so that the refusal shows the handle is gone and not just
    // that the driver is absent.
    SetXmsPresent(true);
    EXPECT_EQ(XmsFree(handle), kXmsInvalidHandle) << "removing the driver released its blocks";
}

}  // namespace
