#include "graphics/color/color_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Table = std::vector<RgbColor>;

TEST(NearestColor, FirstOfEquallyNearWins)
{
    const Table table{{0, 0, 0}, {20, 20, 20}, {9, 9, 9}, {11, 11, 11}};
    EXPECT_EQ(NearestColor({10, 10, 10}, table.data(), 2), 0);
    EXPECT_EQ(NearestColor({10, 10, 10}, table.data(), 4), 2);
    EXPECT_EQ(NearestColor({10, 10, 10}, table.data(), 0), 0);  // an empty table is not read
}

TEST(FarthestColor, SmallestSumOfInverseDistances)
{
    const Table table{{0, 0, 0}, {0, 0, 2}, {0, 0, 1}, {0, 0, 100}, {0, 0, 0}};
    EXPECT_EQ(FarthestColor(table.data(), 0, 5), 0);  // no entries to be far from
    // candidate 2 lies at distance 1 from both placed entries: its sum 2^31 must not wrap
    EXPECT_EQ(FarthestColor(table.data(), 2, 4), 3);
    // a candidate equal to a placed entry never wins; with none better the start is returned
    EXPECT_EQ(FarthestColor(table.data(), 4, 5), 4);
    EXPECT_EQ(FarthestColor(table.data(), 2, 3), 2);
}

TEST(SpreadColors, BlackFirstThenFarthest)
{
    Table table{{200, 200, 200}, {10, 10, 10}, {250, 250, 250}, {0, 0, 5}, {120, 120, 120}};
    SpreadColors(table.data(), 5, 3);
    EXPECT_EQ(table[0], (RgbColor{0, 0, 5}));
    EXPECT_EQ(table[1], (RgbColor{250, 250, 250}));
    EXPECT_EQ(table[2], (RgbColor{120, 120, 120}));

    Table small{{9, 9, 9}, {1, 1, 1}};
    SpreadColors(small.data(), 2, 7);  // k is held to n
    EXPECT_EQ(small, (Table{{1, 1, 1}, {9, 9, 9}}));
}

TEST(MapColors, MapsAndMovesEntriesToTheirMeans)
{
    const Table source{{10, 0, 0}, {20, 0, 0}, {250, 250, 240}, {0, 30, 0}};
    Table table{{0, 0, 0}, {255, 255, 255}, {128, 128, 128}};
    std::vector<std::uint8_t> indices(source.size());
    MapColors(source.data(), 4, table.data(), 3, indices.data(), 1);
    EXPECT_EQ(indices, (std::vector<std::uint8_t>{0, 0, 1, 0}));
    EXPECT_EQ(table, (Table{{10, 10, 0}, {250, 250, 240}, {128, 128, 128}}));  // no colour: kept

    Table weighted{{0, 0, 0}, {255, 255, 255}};
    MapColors(source.data(), 1, weighted.data(), 2, indices.data(), 3);  // old colour counts twice
    EXPECT_EQ(weighted[0], (RgbColor{3, 0, 0}));

    Table unchanged{{0, 0, 0}, {255, 255, 255}};
    MapColors(source.data(), 4, unchanged.data(), 2, indices.data(), 0);
    EXPECT_EQ(unchanged, (Table{{0, 0, 0}, {255, 255, 255}}));
    EXPECT_EQ(indices, (std::vector<std::uint8_t>{0, 0, 1, 0}));
}

}  // namespace
