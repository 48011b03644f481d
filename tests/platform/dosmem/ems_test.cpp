/*
 * Checks the expanded memory services: pages are allocated under a handle, mapped into a physical
 * page of the frame, and read or written through the frame's pointer. The manager's state outlives
 * a test, so each test gives back its pages or drops them by removing the manager, and the last
 * one turns it on again.
 */
#include "platform/dosmem/ems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using namespace dosmem;

bool AllBytesAre(const BYTE* bytes, BYTE value)
{
    return std::all_of(bytes, bytes + kEmsPageSize, [value](BYTE b) { return b == value; });
}

TEST(Ems, PagesKeepTheirBytesWhileOtherPagesAreMapped)
{
    ASSERT_TRUE(EmsPresent());
    BYTE* frame = EmsPageFrame(0);
    ASSERT_NE(frame, nullptr);
    const std::int16_t handle = EmsAllocPages(3);
    ASSERT_GT(handle, 0);

    // Each page gets its own fill, 0x41, 0x42 and 0x43, through the same physical page, so mapping
    // the next one must not lose the last one's bytes.
    for (int page = 0; page < 3; ++page) {
        ASSERT_EQ(EmsMapPage(handle, page, 0), kEmsOk);
        EXPECT_TRUE(AllBytesAre(frame, 0)) << "new page " << page;
        std::memset(frame, 0x41 + page, kEmsPageSize);
    }
    for (int page = 2; page >= 0; --page) {
        ASSERT_EQ(EmsMapPage(handle, page, 0), kEmsOk);
        EXPECT_TRUE(AllBytesAre(frame, BYTE(0x41 + page))) << "page " << page;
    }
    EXPECT_EQ(EmsFreePages(handle), kEmsOk);
}

TEST(Ems, OneLogicalPageInTwoPhysicalPagesShowsTheSameBytes)
{
    const std::int16_t handle = EmsAllocPages(1);
    ASSERT_GT(handle, 0);
    ASSERT_EQ(EmsMapPage(handle, 0, 1), kEmsOk);
    ASSERT_EQ(EmsMapPage(handle, 0, 3), kEmsOk);
    // Physical pages lie side by side in the frame, so numbers 1 and 3 are two page sizes apart.
    EXPECT_EQ(EmsPageFrame(3) - EmsPageFrame(1), 2 * kEmsPageSize);
    EmsPageFrame(1)[100] = 0x5A;
    EXPECT_EQ(EmsPageFrame(3)[100], 0x5A);
    ASSERT_EQ(EmsFreePages(handle), kEmsOk);
    EXPECT_TRUE(AllBytesAre(EmsPageFrame(1), 0)) << "a freed page stays visible in the frame";
}

TEST(Ems, RefusalsCarryTheManagersStatus)
{
    const std::int16_t handle = EmsAllocPages(2);
    ASSERT_GT(handle, 0);
    // The two pages are numbered 0 and 1, so 2 is the first number refused.
    EXPECT_EQ(EmsMapPage(handle, 2, 0), kEmsLogicalPageOutOfRange);
    EXPECT_EQ(EmsMapPage(handle, -1, 0), kEmsLogicalPageOutOfRange);
    EXPECT_EQ(EmsMapPage(handle, 0, 4), kEmsPhysicalPageOutOfRange);
    EXPECT_EQ(EmsMapPage(std::int16_t(handle + 1), 0, 0), kEmsInvalidHandle);
    EXPECT_EQ(EmsPageFrame(4), nullptr);
    EXPECT_EQ(EmsPageFrame(-1), nullptr);

    EXPECT_EQ(EmsAllocPages(0), -1);
    // Two pages are still held, so kEmsTotalPages - 2 are free and this asks for one too many.
    EXPECT_EQ(EmsAllocPages(kEmsTotalPages - 1), -1) << "only the free pages can be had";
    ASSERT_EQ(EmsFreePages(handle), kEmsOk);
    EXPECT_EQ(EmsFreePages(handle), kEmsInvalidHandle);

    const std::int16_t all = EmsAllocPages(kEmsTotalPages);
    EXPECT_GT(all, 0) << "freed pages return to the manager";
    EXPECT_EQ(EmsFreePages(all), kEmsOk);
}

TEST(Ems, AnAbsentManagerRefusesEveryService)
{
    const std::int16_t handle = EmsAllocPages(1);
    ASSERT_GT(handle, 0);
    SetEmsPresent(false);
    EXPECT_FALSE(EmsPresent());
    EXPECT_EQ(EmsPageFrame(0), nullptr);
    EXPECT_EQ(EmsAllocPages(1), -1);
    EXPECT_NE(EmsMapPage(handle, 0, 0), kEmsOk);
    EXPECT_NE(EmsFreePages(handle), kEmsOk);

    SetEmsPresent(true);
    EXPECT_TRUE(EmsPresent());
    // The manager is present again, so this status speaks of the handle alone.
    EXPECT_EQ(EmsMapPage(handle, 0, 0), kEmsInvalidHandle) << "removing the manager released its handles";
}

}  // namespace
