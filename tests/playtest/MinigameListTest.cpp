/*
 * Checks that the treatment data, the class registry and the solvers name the same minigames, so
 * that a game added to only one of them fails here.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/ClassRegistry.h"
#include "game/minigames/MinigameCatalog.h"
#include "playtest/PlayRun.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

using Names = std::set<std::string, std::less<>>;

template <class List>
Names namesOf(const List& list, std::initializer_list<std::string_view> more = {}) {
    // As sets, the names compare without regard to order or repeats.
    Names names(list.begin(), list.end());
    names.insert(more.begin(), more.end());
    return names;
}

TEST(MinigameListTest, TheDataTheRegistryAndTheSolversKnowTheSameGames) {
    PlayRun run{{}, "test"};
    const std::vector<std::string_view> games = minigames::treatmentGameNames();
    ASSERT_EQ(games.size(), 18u);
    EXPECT_EQ(namesOf(minigames::minigameClassNames(run.game)), namesOf(games, {"Boss", "RandomGame"}));
    // Heartbeat is below MinigameNode and has a solver, but minigameClassNames() does not list it.
    EXPECT_EQ(namesOf(run.game.classes().classesBelow("MinigameNode")),
              namesOf(games, {"Boss", "Heartbeat", "RandomGame"}));
    EXPECT_EQ(namesOf(solvedGameNames()), namesOf(games, {"Heartbeat"}));
}

}  // namespace
}  // namespace cw::playtest
