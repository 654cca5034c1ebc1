/*
 * Checks the curve, motion and path helpers against results that can be worked out by hand, mostly
 * at the ends of their ranges.
 */
#include <gtest/gtest.h>

#include "core/Curves.h"
#include "core/Motion.h"
#include "core/Polyline.h"

namespace cw::math {
namespace {

TEST(Curves, HoldAtTheirEdges) {
    // With the bounds crossed, the lower one wins.
    EXPECT_EQ(clamp(2, 3, 0), 3);
    EXPECT_EQ(ncurve(0.25), 0.5);
    EXPECT_EQ(ncurve(0.9, 0.05), 1);
    // The second argument is the width of the slope at either end: 0.98 lies 0.02 before the end,
    // and 0.02 / 0.05 is 0.4.
    EXPECT_NEAR(ncurve(0.98, 0.05), 0.4, 1e-9);
    // An empty range gives 0 instead of a division by zero.
    EXPECT_EQ(inv_lerp(3, 2, 2), 0);
    EXPECT_EQ(lerp(1.5, 0, 10), 15);
    // Results run from 1 to the size, to suit tables counted from 1, so 0 wraps to 4.
    EXPECT_EQ(arrayMod(0, 4), 4);
    EXPECT_EQ(arrayMod(-1, 4), 3);
    EXPECT_EQ(mod(1, -4), -3);
}

TEST(Motion, AcceleratesBrakesAndStopsOnTheTarget) {
    const auto step = [](Motion from, double target, bool allowMoveBack = true) {
        const Motion to = calcNewSpeedAndPos(1000, from, target, {150, 100, 100, allowMoveBack});
        return std::pair(to.pos, to.speed);
    };
    // One second at 100 more speed would give 200, but the limit is 150.
    EXPECT_EQ(step({0, 100}, 5000), std::pair(150.0, 150.0));
    EXPECT_EQ(step({0, -150}, -100), std::pair(-50.0, -50.0));
    EXPECT_EQ(step({0, 0}, 30), std::pair(30.0, 0.0));
    // Without permission to move back, a target behind leaves the speed unchanged.
    EXPECT_EQ(step({0, 10}, -500, false), std::pair(10.0, 10.0));
    EXPECT_EQ(reduceSpeed(1000, -50, 100), 0);
}

TEST(Polyline, MeasuresAndSmooths) {
    // The repeated first point makes a segment of length zero, which must not upset the measuring.
    const Vec2 path[] = {{0, 0}, {0, 0}, {10, 0}, {10, 20}};
    EXPECT_EQ(pathLength(path), 30);
    EXPECT_EQ(positionAlong(path, 0), (Vec2{0, 0}));
    EXPECT_EQ(positionAlong(path, 15), (Vec2{10, 5}));
    EXPECT_EQ(positionAlong(path, 99), (Vec2{10, 20}));
    EXPECT_EQ(nearestPointOnLine({5, 7}, {0, 0}, {20, 0}).position, 0.25);
    EXPECT_EQ(nearestPointOnLine({25, 7}, {0, 0}, {20, 0}).point, (Vec2{20, 0}));

    const std::vector<Vec2> smooth = smoothened(path, 2);
    // Three segments of two steps each, plus the final point, make 7.
    ASSERT_EQ(smooth.size(), 7u);
    EXPECT_EQ(smooth[4], path[2]);
    EXPECT_EQ(smooth[5], (Vec2{11.25, 10}));
}

}  // namespace
}  // namespace cw::math
