// The driver and the colour matrix share a look's vibrance without overlap or gap.
#include "color/vibrance_split.hpp"

#include <gtest/gtest.h>

// The driver's share is held to 50 to 100, so 40 becomes 50. Above 100 each step adds 0.0075 to
// the matrix factor: 200 gives 1 + 100 × 0.0075 = 1.75. An unset vibrance stays unset for the
// driver.
TEST(VibranceSplit, TheDriverTakesUpTo100AndTheMatrixWhatLiesAbove) {
    struct Case {
        std::optional<uint8_t> vibrance;
        std::optional<uint8_t> driver;
        float boost;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, 1.0f},
        {40, 50, 1.0f},
        {50, 50, 1.0f},
        {100, 100, 1.0f},
        {101, 100, 1.0075f},
        {200, 100, 1.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vibrance ? int(*c.vibrance) : -1);
        const Look look{.vibrance = c.vibrance};
        EXPECT_EQ(driver_vibrance(look), c.driver);
        EXPECT_FLOAT_EQ(matrix_vibrance_boost(look), c.boost);
    }
}
