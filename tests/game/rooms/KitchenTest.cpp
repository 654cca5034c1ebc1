/*
 * Runs kitchen shifts to check that the teacher's lesson does not block the mouse, and that each
 * day has enough different guests to fill the room. The first test replaces the level's script
 * before opening it, and the second reads the days as they are defined.
 */
#include "game/Game.h"
#include "game/objects/Counter.h"
#include "game/objects/Mouse.h"
#include "game/objects/Station.h"
#include "game/shift/Teacher.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

class KitchenTest : public LevelTest {
protected:
    /// The first day's shift, with a guest who wants tea and the teacher that the day brings.
    void openFirstDay() {
        // The second guest is due after 9e9 ms, over a hundred days, so only the one who wants tea
        // comes during the test. The script must be in place before the scene is shown.
        game.levelScripts["kitchen_1"] =
            layer("levelDesc.triggers = {{delay = 500, todo = {'#tea'}}, {delay = 9e9, todo = {'#milk'}}}");
        game.scenes().showScene<LevelScene>({{"level", Table{{"name", "kitchen_1"}, {"room", "kitchen"}, {"day", 1}}}});
        level().shiftStart();
        level().levelScene().add<Teacher>({{"layer", Scene::hudLayer}}, level(), false, Vec2{480, 222});
        run(500);
    }
};

TEST_F(KitchenTest, TheGuineaPigIsCaughtWhileALessonIsUp) {
    openFirstDay();
    ASSERT_TRUE(runUntil([&] { return game.hints.arrowTarget(Teacher::arrowId) != nullptr; }, 20'000));
    int score = 0;
    // Adds the points up instead of storing the last ones, so a catch counted twice would show as
    // 20.
    level().hooks.ZQ_mouseScore = [&](BaseLevel&, int points) { score += points; };
    auto& mouse = object<Mouse>("mouse");
    mouse.doShow();
    ASSERT_TRUE(runUntil([&] { return mouse.isShowing(); }, 2000));
    // The lesson could have ended while the mouse was coming up. Without this check the tap might
    // prove nothing about the two together.
    ASSERT_NE(game.hints.arrowTarget(Teacher::arrowId), nullptr);
    tap(mouse.screenBounds().center());
    EXPECT_EQ(score, 10);
}

TEST_F(KitchenTest, EveryShiftDealsMoreLooksThanTheRoomHasPlacesToShowThemIn) {
    for (int day = 1; day <= 6; ++day) {
        const std::string name = "kitchen_" + std::to_string(day);
        game.scenes().showScene<LevelScene>({{"level", Table{{"name", name}, {"room", "kitchen"}, {"day", day}}}});
        // A station takes one place and a counter as many as it has spots.
        std::size_t places = level().objectsOf<Station>().size(), looks = 0;
        for (const Counter* counter : level().objectsOf<Counter>()) places += counter->spots.size();
        // Looks with a chance of zero are never dealt and must not be counted. The comparison adds
        // 1 or 0.
        for (const auto& [traits, chance] : level().patientChances.value()) looks += chance > 0;
        EXPECT_GT(looks, places) << name << ": a full room would show somebody twice";
    }
}

}  // namespace
}  // namespace cw
