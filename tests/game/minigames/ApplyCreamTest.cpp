/*
 * Rubs cream over areas of the screen and checks what counts, both in the ordinary game and as a
 * stage of a boss battle.
 */
#include "game/minigames/games/ApplyCream.h"

#include "support/MinigameTest.h"

namespace cw {
namespace {

struct ApplyCreamTest : MinigameTest {
    void rub(const Rect& area) {
        // Strokes run left to right, 90 units apart: an area 200 high gets three, at 0, 90 and 180
        // from its top.
        for (double y = area.y; y < area.bottom(); y += 90) drag(at({area.x, y}), at({area.right(), y}), 32);
    }
};

TEST_F(ApplyCreamTest, OnlyCreamOnAShapeCountsAndEachShapeScoresOnce) {
    const auto& cream = open<ApplyCream>({"ApplyCream", 2});
    rub({700, 100, 600, 200});
    EXPECT_EQ(cream.progress(), 0);
    // Rubbing the same shape twice still leaves half the progress of two shapes and a score of 1.
    for (int i = 0; i < 2; ++i) rub(cream.shapes()[1].sprite->bounds());
    EXPECT_EQ(cream.progress(), 0.5);
    EXPECT_EQ(container->score, 1);
    rub(cream.shapes()[0].sprite->bounds());
    EXPECT_TRUE(container->isWon());
}

TEST_F(ApplyCreamTest, AsABossStageItStepsAtTheFirstCreamAndNearTheEnd) {
    const auto& cream = open<ApplyCream>({"ApplyCream", 14}, table(R"({boss = 0, creamImage = "desinfect",
        checkmarks = false, shapes = {{image = "cream_desinfect", x = 266.52, y = 76.88}}})"));
    // The first dab moves the boss counter from 0 to 1; covering the shape moves it to 2.
    tap(at({795, 500}));
    run(50);
    EXPECT_EQ(cream.boss, 1);
    rub(cream.shapes()[0].sprite->bounds());
    EXPECT_EQ(cream.boss, 2);
    EXPECT_TRUE(container->isWon());
}

}  // namespace
}  // namespace cw
