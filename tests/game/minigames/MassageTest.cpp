/*
 * Walks along the massage path of every variation, then pushes the front of one path by touch. The
 * first test reads the geometry alone; the second follows the progress that the touches leave
 * behind.
 */
#include "game/minigames/games/Massage.h"

#include "core/Curves.h"
#include "support/MinigameTest.h"

namespace cw {
namespace {

using MassageTest = MinigameTest;

TEST_F(MassageTest, EveryPathIsUnbrokenRunsAlongItsArrowsAndStaysInTheGame) {
    for (int variation = 1; variation <= std::ssize(minigames::variationsOf(game, "Massage")); ++variation) {
        const auto& massage = open<Massage>({"Massage", variation});
        for (double place = 0; place < 0.999; place += 0.001) {
            const auto [position, rotation] = massage.path().getPointAlongLines(place);
            const Vec2 step = massage.path().getPointAlongLines(place + 0.001).position - position;
            ASSERT_LT(math::magnitude(step), 5) << variation << " at " << place;
            // Rotation 0 points up, as y grows downwards. A ratio above 0.99 keeps the step within
            // about 8 degrees of the arrow, and the strict comparison also rejects a step of zero
            // length.
            ASSERT_GT(dot(step, {std::sin(rotation), -std::cos(rotation)}), 0.99 * math::magnitude(step)) << variation;
            ASSERT_TRUE(massage.localBounds().contains(position)) << variation << " at " << place;
        }
        container->remove();
    }
}

TEST_F(MassageTest, OnlyATouchThatBeginsNearTheFrontPushesItAndNeverBack) {
    const auto& massage = open<Massage>({"Massage", 7});
    const auto frontX = [&] { return massage.path().getPointAlongLines(massage.progress()).position.x; };
    // A touch begun at y 670 pushes nothing even though it ends on the path, while one begun at
    // 650 takes hold.
    drag(at({202, 670}), at({202, 462}));
    EXPECT_EQ(massage.progress(), 0);

    press(at({202, 650}));
    moveTo(at({280, 462}));
    // The front runs 100 ahead of the finger: 280 gives 380.
    EXPECT_NEAR(frontX(), 380, 2);
    moveTo(at({202, 462}));
    moveTo(at({700, 462}));
    EXPECT_NEAR(frontX(), 380, 2) << "neither back, nor across a leap";
    // Steps of 80 are short enough to carry the front along, unlike the leap to 700.
    for (double x = 380; x < 1200; x += 80) moveTo(at({x, 462}));
    EXPECT_TRUE(container->isWon());
}

}  // namespace
}  // namespace cw
