/*
 * Plays one screen from start to end in slices of 50 ms, checking after each where the hero stands
 * and where balloons are drawn; the hero's last place and the log are checked after the loop.
 */
#include <gtest/gtest.h>

#include "game/Game.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/objects/BalloonDialog.h"
#include "playtest/PlayRun.h"
#include "playtest/screens/Screens.h"

namespace cw::playtest {
namespace {

TEST(RoomScreensTest, TheFixtureRoomIsPlayedRoundTheCounterAndSpokenOnScreen) {
    PlayRun playRun({}, "fixture");
    Game& game = playRun.game;
    const double playsForMs = openScreen(game, "fixture");
    BaseLevel& level = *game.level();
    // Read once before play, so the check below suits a counter that stays where it is.
    const Rect counter = *level.getObject("counter")->blockedFloor();
    const Rect screen{0, 0, game.getUnitWidth(), game.getUnitHeight()};
    int balloonFrames = 0;
    for (double ms = 0; ms < playsForMs; ms += 50) {
        playRun.run(50);
        ASSERT_FALSE(counter.contains(game.hero()->position)) << ms;
        level.balloonLayer().forEachDescendant<BalloonDialog>([&](const BalloonDialog& balloon) {
            const Rect shown = balloon.screenBounds();
            EXPECT_TRUE(screen.contains(shown.topLeft()) && screen.contains(shown.topLeft() + shown.size())) << ms;
            ++balloonFrames;
        });
    }
    // Had no balloon been shown, the checks inside the callback would have passed without running.
    EXPECT_GT(balloonFrames, 0);
    EXPECT_EQ(game.hero()->position, level.getObject("jar")->workPos);
    EXPECT_TRUE(game.log.faults().empty());
}

}  // namespace
}  // namespace cw::playtest
