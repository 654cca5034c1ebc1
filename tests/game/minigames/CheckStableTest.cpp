/*
 * Matches traces on a monitor with the buttons that show them, and checks the cost of a wrong
 * button and the choice of decoys.
 */
#include "game/minigames/games/CheckStable.h"

#include <gmock/gmock.h>

#include "engine/nodes/Button.h"
#include "support/MinigameTest.h"

namespace cw {
namespace {

using CheckStableTest = MinigameTest;

TEST_F(CheckStableTest, TheButtonOfAMatchedTraceIsWrongAndCostsTime) {
    const auto& monitor = open<CheckStable>({"CheckStable", 1});
    // The reference is kept because rightButton() names another button once this trace is matched.
    const Button& first = monitor.rightButton();
    tap(first);
    const double before = container->timerProgress();
    tap(first);
    EXPECT_EQ(container->score, 1);
    // The wrong tap costs at least 500 ms of a total of 8,500.
    EXPECT_GE(container->timerProgress() - before, 500.0 / 8500);
    tap(monitor.rightButton());
    EXPECT_EQ(container->score, 2);
}

TEST_F(CheckStableTest, DecoysShowTheFirstKindsThatNoTraceShows) {
    std::string kinds;
    for (const auto& button : open<CheckStable>({"CheckStable", 11}).buttons()) {
        const std::string& image = button->child<Sprite>("line").imageId();
        // The kind is the character just before the colon of the image id. The kinds are sorted
        // below because the order of the buttons does not matter.
        kinds += image[image.find(':') - 1];
    }
    std::ranges::sort(kinds);
    EXPECT_EQ(kinds, "12356");
}

}  // namespace
}  // namespace cw
