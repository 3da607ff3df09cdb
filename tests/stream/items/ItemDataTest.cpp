/*
 * Checks that a price grows by a factor of 1.35 a level, rounded up, and stops at the largest
 * double.
 */
#include "stream/items/ItemData.h"

#include <gtest/gtest.h>

#include "support/BareScene.h"

namespace {

double Price(double base, int level) {
    ItemData item;
    item.UpdateData({.itemBasePrice = base}, level);
    return item.itemUpdatePrice;
}

TEST(ItemData, PricesFollowTheFloatPowerAndStayFiniteBeyondIt) {
    const Player player = InBareScene();
    // As a float, 1.35 is slightly too large, so 100 times it lies just above 135 and rounds up to
    // 136.
    EXPECT_EQ(Price(100, 1), 136);
    EXPECT_EQ(Price(100, 2), 183);
    EXPECT_EQ(Price(100, 3), 247);
    EXPECT_EQ(Price(400, 2), 730);
    // Between these two levels the power itself passes the largest float, about 3.4e38, and the
    // growth must go on unbroken.
    EXPECT_NEAR(Price(100, 296) / Price(100, 295), 1.35, 1e-5);
    EXPECT_EQ(Price(100, 5000), std::numeric_limits<double>::max());
}

}  // namespace
