/*
 * Runs one set of row tests against four ImgStore classes, then checks what is particular to each
 * of them. The shared tests get their stores from a factory and see only the base interface: the
 * constructor settles status, put writes a row, get gives a pointer to one and cpy copies one into
 * the caller's buffer. Tests that change the current directory, the file size limit or a driver's
 * presence put it back before they end, because later tests run in the same process.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "graphics/store/cnv_img_store.h"
#include "graphics/store/dsk_img_store.h"
#include "graphics/store/ems_img_store.h"
#include "graphics/store/xms_img_store.h"
#include "platform/dosmem/ems.h"
#include "platform/dosmem/xms.h"
#include "tests/support/test_paths.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Factory = std::function<std::unique_ptr<ImgStore>(std::int16_t, std::int16_t, std::int16_t)>;

struct StoreKind {
    std::string name;
    Factory make;
};

// Hides the constructor of Store behind a factory that returns the base type, so that one
// parameterised suite can build classes which share no way of being constructed.
template <typename Store>
StoreKind Kind(const std::string& name)
{
    return {name, [](std::int16_t rows, std::int16_t width, std::int16_t bits) {
                return std::unique_ptr<ImgStore>(std::make_unique<Store>(rows, width, bits));
            }};
}

class ImgStoreTest : public testing::TestWithParam<StoreKind> {
protected:
    std::unique_ptr<ImgStore> Make(std::int16_t rows, std::int16_t width, std::int16_t bits)
    {
        return GetParam().make(rows, width, bits);
    }
};

// Byte i of a row is row * 31 + i * 7 + 1 modulo 256, so row 2 begins 63, 70, 77. As 31 is odd,
// the first 256 rows all differ from one another, which shows up a row written to the wrong place.
Bytes RowPattern(int row, int bytes)
{
    Bytes data(static_cast<std::size_t>(bytes));
    for (int i = 0; i < bytes; ++i)
        data[std::size_t(i)] = static_cast<unsigned char>(row * 31 + i * 7 + 1);
    return data;
}

TEST_P(ImgStoreTest, RowsStartZeroAndKeepWhatIsPut)
{
    // 10 one-bit pixels: 2 bytes a row; 300 rows of 257 bytes fill several expanded-memory pages
    for (const auto& [rows, width, bits] : {std::tuple{5, 10, 1}, std::tuple{300, 257, 8}}) {
        auto store = Make(std::int16_t(rows), std::int16_t(width), std::int16_t(bits));
        ASSERT_EQ(store->status, 0);
        // Rounded up to whole bytes: 10 pixels of 1 bit give (10 + 7) / 8 = 2, and 257 pixels of 8
        // bits give 2063 / 8 = 257.
        const int bytes = (width * bits + 7) / 8;
        ASSERT_EQ(store->rowbytes, bytes);
        // Both calls to get name the same row, so their pointers bound one range even in a store
        // that hands out a shared buffer.
        for (int r = 0; r < rows; ++r)
            ASSERT_EQ(Bytes(store->get(std::int16_t(r)), store->get(std::int16_t(r)) + bytes), Bytes(std::size_t(bytes), 0));
        for (int r = 0; r < rows; ++r) {
            const Bytes data = RowPattern(r, bytes);  // exactly rowbytes: nothing beyond is read
            store->put(data.data(), std::int16_t(r));
        }
        // Reading in the reverse of the writing order, after every row is written, makes a store
        // that keeps one row or page at hand fetch the others again.
        for (int r = rows - 1; r >= 0; --r) {
            // One byte longer than the row; the last byte must still be 0xEE after cpy, or the
            // copy ran past rowbytes.
            Bytes copy(std::size_t(bytes) + 1, 0xEE);
            store->cpy(copy.data(), std::int16_t(r));
            EXPECT_EQ(copy.back(), 0xEE);
            copy.pop_back();
            ASSERT_EQ(copy, RowPattern(r, bytes)) << "row " << r;
        }
    }
}

TEST_P(ImgStoreTest, RowsOutsideTheStoreDoNothing)
{
    auto store = Make(4, 16, 8);
    const Bytes data(16, 9);
    // Just below the first row, just past the last of four, and the lowest 16-bit value.
    for (const std::int16_t row : {std::int16_t(-1), std::int16_t(4), std::int16_t(-32768)}) {
        EXPECT_EQ(store->get(row), nullptr);
        store->put(data.data(), row);
        Bytes copy(16, 0xEE);
        store->cpy(copy.data(), row);
        store->cpy(copy.data(), row, 0, 16);
        EXPECT_EQ(copy, Bytes(16, 0xEE));
    }
    // The refused puts carried nines, so zeros here show that none of them landed in a
    // neighbouring row.
    for (std::int16_t r = 0; r < 4; ++r)
        EXPECT_EQ(store->get(r)[0], 0);
}

TEST_P(ImgStoreTest, PartialCopyIsHeldToTheRow)
{
    auto store = Make(2, 6, 8);
    const Bytes data{1, 2, 3, 4, 5, 6};
    store->put(data.data(), 1);
    struct Case {
        std::int16_t offset, count;
        Bytes copied;
    };
    // The count is cut at the row's end: offset 4 with count 100 leaves the two bytes 5 and 6. A
    // negative offset starts at 0 and keeps its count, so -3 with 2 gives 1 and 2. An offset past
    // the row or a negative count copies nothing.
    for (const Case& c : {Case{2, 3, {3, 4, 5}}, Case{4, 100, {5, 6}}, Case{-3, 2, {1, 2}}, Case{9, 4, {}},
                          Case{1, -5, {}}}) {
        Bytes copy(8, 0xEE);
        store->cpy(copy.data(), 1, c.offset, c.count);
        Bytes expected = c.copied;
        // The tail is filled with the same 0xEE as the buffer, so the comparison also covers the
        // bytes that cpy must leave alone.
        expected.resize(8, 0xEE);
        EXPECT_EQ(copy, expected) << c.offset << ", " << c.count;
    }
}

TEST_P(ImgStoreTest, SizesWithoutRowsFail)
{
    struct Case {
        std::int16_t rows, width, bits;
    };
    // In the last case a row alone takes 32767 * 16 / 8 = 65534 bytes, more than a signed 16-bit
    // length can express; the others have a size that is zero or negative.
    for (const Case& c : {Case{0, 8, 8}, Case{4, 0, 8}, Case{4, 8, 0}, Case{-1, 8, 8}, Case{4, -8, 8},
                          Case{4, 32767, 16}}) {
        auto store = Make(c.rows, c.width, c.bits);
        EXPECT_EQ(store->status, ImgStore::kOutOfMemory) << c.rows << " " << c.width << " " << c.bits;
        // A store whose constructor failed can still be called: get gives null and cpy leaves the
        // buffer as it was.
        EXPECT_EQ(store->get(0), nullptr);
        Bytes copy(4, 0xEE);
        store->cpy(copy.data(), 0);
        EXPECT_EQ(copy, Bytes(4, 0xEE));
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, ImgStoreTest,
    testing::Values(Kind<CnvImgStore>("Conventional"), Kind<DskImgStore>("Disk"), Kind<EmsImgStore>("Expanded"),
                    Kind<XmsImgStore>("Extended")),
    [](const testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

TEST(CnvImgStore, GetGivesTheRowItself)
{
    CnvImgStore store(3, 4, 8);
    // The pointer leads into the store's own memory, so a write through it is seen by the next get
    // without a put.
    unsigned char* row = store.get(1);
    row[2] = 77;
    EXPECT_EQ(store.get(1)[2], 77);
    EXPECT_EQ(store.get(0), store.get(0));
}

TEST(DskImgStore, FileIsAnonymousAndStoresAreIndependent)
{
    const tolvarin::test::TempDir temp;
    const auto previous = std::filesystem::current_path();
    // An empty directory of its own makes any file the stores create by name visible to the check
    // below.
    std::filesystem::current_path(temp.path());
    {
        DskImgStore first(2, 4, 8);
        DskImgStore second(2, 4, 8);
        const Bytes a{1, 2, 3, 4};
        const Bytes b{5, 6, 7, 8};
        first.put(a.data(), 0);
        second.put(b.data(), 0);
        EXPECT_EQ(Bytes(first.get(0), first.get(0) + 4), a);
        EXPECT_EQ(Bytes(second.get(0), second.get(0) + 4), b);
        // Checked while both stores are open, so that a file removed only on destruction would be
        // found too.
        EXPECT_TRUE(std::filesystem::is_empty(temp.path())) << "the store left a file in the current directory";
    }
    // The process must leave the temporary directory before temp is destroyed at the end of the
    // test.
    std::filesystem::current_path(previous);
}

TEST(DskImgStore, GetSharesOneRowBuffer)
{
    DskImgStore store(2, 4, 8);
    const Bytes a{1, 2, 3, 4};
    store.put(a.data(), 1);
    const unsigned char* first = store.get(1);
    // Loads row 0 into the buffer that first also points to, so first[0] now reads 0 where row 1
    // had 1. A caller that needs two rows at once has to copy one.
    const unsigned char* second = store.get(0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first[0], 0);
}

TEST(DskImgStore, FullDiskFailsTheStore)
{
    // Writing past RLIMIT_FSIZE raises this signal, which ends the process by default; when it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // The store needs 1000 * 1000 bytes against a limit of 65536. Only the soft limit is lowered,
    // so it can be raised again.
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    DskImgStore store(1000, 1000, 8);
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(store.status, ImgStore::kFileFailed);
    EXPECT_EQ(store.get(0), nullptr);
}

TEST(EmsImgStore, PagesHoldWholeRows)
{
    // A page has 16384 bytes, so 16384 / 256 = 64 rows fit and the 65th needs a second page. Rows
    // do not cross pages, which is why a row of 16385 bytes is refused below.
    EmsImgStore store(65, 256, 8);
    ASSERT_EQ(store.status, 0);
    EXPECT_EQ(store.padded, 256);
    EXPECT_EQ(store.rowsperpage, 64);
    EXPECT_EQ(store.pages, 2);
    EXPECT_EQ(EmsImgStore(2, 10, 1).padded, 4);
    EXPECT_EQ(EmsImgStore(2, 16385, 8).status, ImgStore::kOutOfMemory);  // a row longer than a page
}

TEST(EmsImgStore, AbsentManager)
{
    // Switched off before the constructor runs, since that is where status is settled, and on
    // again for the tests that follow.
    dosmem::SetEmsPresent(false);
    EmsImgStore store(4, 8, 8);
    EXPECT_EQ(store.status, ImgStore::kDriverAbsent);
    EXPECT_EQ(store.get(0), nullptr);
    dosmem::SetEmsPresent(true);
}

TEST(XmsImgStore, AbsentDriver)
{
    dosmem::SetXmsPresent(false);
    XmsImgStore store(4, 8, 8);
    EXPECT_EQ(store.status, ImgStore::kDriverAbsent);
    EXPECT_EQ(store.get(0), nullptr);
    dosmem::SetXmsPresent(true);
}

TEST(XmsImgStore, OddRowsAreZeroFilled)
{
    XmsImgStore store(3, 5, 8);
    ASSERT_EQ(store.status, 0);
    EXPECT_EQ(store.padded, 8);
    const Bytes data{1, 2, 3, 4, 5};
    store.put(data.data(), 1);
    // Only five bytes were given to put, so the three bytes of padding must be zero and not
    // whatever lay behind the source.
    EXPECT_EQ(Bytes(store.get(1), store.get(1) + 8), (Bytes{1, 2, 3, 4, 5, 0, 0, 0}));
    EXPECT_EQ(Bytes(store.get(2), store.get(2) + 8), Bytes(8, 0));
}

}  // namespace
