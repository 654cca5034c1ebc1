#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Table.h"

namespace cw {

class ClassRegistry;
class Game;

/// What to open: see `minigames::describeContainer`.
struct MinigameRequest {
    /// Asks for the search that cannot be won.
    static constexpr int unwinnableVariation = -1;

    std::string className;
    /// Counted from 1, and clamped to the list. Where absent, one is drawn by its `chance`.
    std::optional<int> variation;
    /// Where absent, the player's first play of a game carries its tutorial, unless a variation is asked for.
    std::optional<bool> tutorial;
    std::optional<bool> timed;
    Value patient;
    Value treatment;
};

/// The data of the mini-games, each in script/minigames/<class name>, and the descriptions that are made from it.
namespace minigames {

/// Registers the container, the boss, the endless mode and every game of `treatmentGameNames`.
void registerClasses(ClassRegistry& classes);
/// The games that treatments play, each registered under its name. Data's `minigameClassNames` lists them with the boss
/// and the endless mode's random pick, in the order in which the endless mode takes them up; the playtest has a solver
/// for each, and for the boss's stage. Their test holds the three to the same games.
std::vector<std::string_view> treatmentGameNames();

std::vector<std::string> minigameClassNames(Game& game);
/// The class fields of a game or a container.
const Table& classFields(Game& game, std::string_view className);
/// Reads the files of the games listed before this one, whose fields its own file may take, as the boss takes the
/// stitching layouts.
void readEarlierGames(Game& game, std::string_view className);
/// The `variations` of a game, each stamped with its number; empty for a game without any.
const std::vector<Value>& variationsOf(Game& game, std::string_view className);

/// A game's description for `Minigame::setGame`: the defaults, the class's own fields, and then `fields`.
Table describeGame(Game& game, std::string_view className, const Table& fields = {});
/// A container's description for `Scene::openDialog`, with the requested game in it.
Table describeContainer(Game& game, const MinigameRequest& request);

}  // namespace minigames
}  // namespace cw
