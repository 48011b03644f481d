/*
 * Checks that a gauge clamps what it is given to its range and builds its text from the clamped
 * value; no parent window is needed.
 */
#include <gtest/gtest.h>

#include "platform/owl/gauge.h"

namespace {

TEST(TGauge, ValuesOutsideTheRangeShowAsItsEndsAndTheTitleFormatsTheText)
{
    TGauge percent(nullptr, "%d%%", 102, 19, 135, 289, 24, true, 2);
    const struct {
        int set;
        int shown;
        const char* text;
    } cases[] = {{25, 25, "25%"}, {-5, 0, "0%"}, {250, 100, "100%"}, {100, 100, "100%"}};
    for (const auto& c : cases) {
        percent.SetValue(c.set);
        EXPECT_EQ(percent.GetValue(), c.shown);
        EXPECT_EQ(percent.Text(), c.text);
    }
    TGauge plain(nullptr, "", 401, 310, 20, 200, 14, true, 0);
    plain.SetValue(40);
    EXPECT_EQ(plain.Text(), "");
    // Narrowing the range moves a value already set: 40 becomes 10 without another SetValue.
    plain.SetRange(0, 10);
    EXPECT_EQ(plain.GetValue(), 10);
}

}  // namespace
