#include <gtest/gtest.h>

#include "main/print/print_size.h"

namespace {

TEST(PrintSize, APictureIsScaledByTheSmallerRatioAndStaysOnThePage)
{
    const struct {
        int w, h, page_width, page_height;
        int width, height;
        bool reduced;
    } cases[] = {
        {400, 300, 2400, 3200, 2360, 1770, false},  // portrait: set by the width, scale 5.9
        {300, 236, 3200, 2400, 3000, 2360, false},  // landscape: set by the height, scale 10
        {200, 3000, 2400, 3200, 210, 3160, false},  // tall on portrait: the height decides, on the page
        {1000, 100, 3200, 2400, 3160, 316, false},  // wide on landscape: the width decides
        {2400, 1000, 2400, 3200, 2360, 983, true},  // as wide as the page: reduced
        {5000, 8000, 2400, 3200, 1975, 3160, true},
        {1, 1, 2400, 3200, 2360, 2360, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " on " << c.page_width << " x " << c.page_height);
        const TPrintSize size = PrintSize(c.w, c.h, c.page_width, c.page_height);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
        EXPECT_EQ(size.reduced, c.reduced);
        EXPECT_LE(20 + size.width, c.page_width - 20);
        EXPECT_LE(20 + size.height, c.page_height - 20);
    }
}

}  // namespace
