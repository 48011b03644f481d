// The library's exported stores work through its export table.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/store/cnv_img_store.h"
#include "graphics/store/dsk_img_store.h"

namespace {

// Puts six bytes at index 2 and expects the same from get() and cpy(). Index 0 is never put and
// must read as zeros, so the last cpy() turns just the first two bytes of copy to 0 and leaves 3
// to 6 alone.
template <typename Store>
void PutGetCopy()
{
    Store store(3, 12, 4);
    ASSERT_EQ(store.status, 0);
    const std::vector<unsigned char> data{1, 2, 3, 4, 5, 6};
    store.put(data.data(), 2);
    EXPECT_EQ(std::vector<unsigned char>(store.get(2), store.get(2) + 6), data);
    std::vector<unsigned char> copy(6);
    store.cpy(copy.data(), 2);
    EXPECT_EQ(copy, data);
    store.cpy(copy.data(), 0, 1, 2);
    EXPECT_EQ(copy, (std::vector<unsigned char>{0, 0, 3, 4, 5, 6}));
}

TEST(ImgStoreExports, ConventionalStore) { PutGetCopy<CnvImgStore>(); }
TEST(ImgStoreExports, DiskStore) { PutGetCopy<DskImgStore>(); }

}  // namespace
