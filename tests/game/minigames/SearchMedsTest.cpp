/*
 * Searches shelves of medicine boxes for the wanted one and checks the cost of a wrong click, the
 * late hint and a search that cannot be won. Time is the common thread: wrong boxes use it up, the
 * glow waits for it, and the unwinnable search ends by it.
 */
#include "game/minigames/games/SearchMeds.h"

#include <algorithm>

#include "engine/nodes/Button.h"
#include "game/Player.h"
#include "support/MinigameTest.h"

namespace cw {
namespace {

using SearchMedsTest = MinigameTest;

int countWanted(const SearchMeds& shelves) {
    // The boxes are told apart by their image alone, so the wanted name is first turned into an
    // image id.
    const std::string image = "meds_" + shelves.wanted() + ":minigames";
    return std::ranges::count_if(shelves.boxes(), [&](const Handle<Button>& box) { return box->imageId() == image; });
}

TEST_F(SearchMedsTest, FullShelvesHoldOneRightBoxThatGlowsLateAndEveryOtherCostsTime) {
    const auto& shelves = open<SearchMeds>({"SearchMeds", 5});
    EXPECT_EQ(shelves.boxes().size(), 23u);
    EXPECT_EQ(countWanted(shelves), 1);

    const double before = container->timerProgress();
    shelves.boxes().back()->click();
    // A wrong box takes 150 of 5000, which moves the timer on by 0.03 at once.
    EXPECT_NEAR(container->timerProgress() - before, 150.0 / 5000, 1e-9);
    runUntil([&] { return shelves.isGlowing(); });
    EXPECT_NEAR(container->timerProgress(), 0.8, 0.01);
    tap(*shelves.rightBox());
    EXPECT_TRUE(container->isWon());
}

TEST_F(SearchMedsTest, TheUnwinnableSearchAlwaysRunsOutOfTime) {
    // The unwinnable variation overrides both flags: no tutorial starts, and the clock runs
    // although the request is untimed.
    const auto& shelves = open<SearchMeds>({.className = "SearchMeds",
                                            .variation = MinigameRequest::unwinnableVariation,
                                            .tutorial = true,
                                            .timed = false});
    EXPECT_FALSE(container->tutorialActive);
    EXPECT_EQ(countWanted(shelves), 0);
    for (const Handle<Button>& box : shelves.boxes()) box->click();
    EXPECT_TRUE(runUntil([this] { return container->finished(); }, 5000));
    EXPECT_FALSE(container->isWon());

    ASSERT_TRUE(runUntil([this] { return !container; }));
    // The lost search must not mark the tutorial as seen.
    EXPECT_FALSE(game.player().hasSeenTutorial("SearchMeds"));
    open({"SearchMeds"});
    EXPECT_TRUE(container->tutorialActive) << "the first real search still teaches";
}

}  // namespace
}  // namespace cw
