/*
 * Checks overlap, bounding union and point containment of rectangles, whose right edge counts as
 * outside.
 */
#include "kit/base/Geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(Rectangle, IntersectionAndUnion) {
    const Rectangle a(0, 0, 10, 10);
    EXPECT_EQ(a.Intersection(Rectangle(5, 5, 10, 10)), Rectangle(5, 5, 5, 5));
    EXPECT_TRUE(a.Intersection(Rectangle(10, 0, 5, 5)).isEmpty()); // edges touch only
    // The union also covers the gap: 20 + 1 = 21.
    EXPECT_EQ(a.Union(Rectangle(20, 20, 1, 1)), Rectangle(0, 0, 21, 21));
    EXPECT_EQ(Rectangle().Union(a), a);
    EXPECT_TRUE(a.Contains(Point(9, 9)));
    EXPECT_FALSE(a.Contains(Point(10, 9)));
}

} // namespace
