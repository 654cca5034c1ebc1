/*
 * Reads the mini-games' script data on demand and merges it into the descriptions from which a
 * container and its game are opened. A request enters at describeContainer, which settles whether
 * a tutorial is due, picks a variation and nests the result of describeGame in the container's
 * table. The class data comes through classFields, which finds it in `game.globals` once a script
 * has run and runs the script otherwise.
 */
#include "game/minigames/MinigameCatalog.h"

#include <algorithm>

#include "core/Convert.h"
#include "core/TableOps.h"
#include "core/Weighted.h"
#include "engine/Modules.h"
#include "game/Game.h"
#include "game/Player.h"

namespace cw::minigames {
namespace {

constexpr std::string_view baseContainer = "Minigame";

// An explicit choice wins over the rest. Failing that, a request for a fixed variation, or for a
// game that names its own `containerClass`, goes without a tutorial whatever the player has seen.
bool isTutorialDue(Game& game, const MinigameRequest& request) {
    if (request.tutorial) return *request.tutorial;
    if (request.variation || classFields(game, request.className).has("containerClass")) return false;
    return !game.player().hasSeenTutorial(request.className);
}

Table chooseVariation(Game& game, const MinigameRequest& request, bool isTutorial) {
    const std::vector<Value>& variations = variationsOf(game, request.className);
    if (variations.empty()) return {};
    // Tested before the clamp below, which would turn -1 into the first variation.
    if (request.variation == MinigameRequest::unwinnableVariation) {
        return classFields(game, baseContainer)["unwinnableVariation"].table();
    }
    // With five variations, a request for 9 takes index 4 and a request for 0 takes index 0.
    if (request.variation) return variations[std::clamp<int>(*request.variation, 1, variations.size()) - 1].table();

    std::vector<Value> candidates = variations;
    if (isTutorial) std::erase_if(candidates, [](const Value& variation) { return !variation["tutorial"].isTrue(); });
    // Where no variation is marked for the tutorial, the draw falls back to the whole list, so it
    // never runs on an empty one.
    return randomFromWeightedTable(game.random, Table::listOf(candidates.empty() ? variations : candidates), "chance")
        .table();
}

}  // namespace

const Table& classFields(Game& game, std::string_view className) {
    if (game.globals.has(className)) return game.globals[className].table();
    // The recursion ends because a listed game asks just for names ahead of its own. The container
    // is exempt, as the list of names is looked up after its script has run.
    if (className != baseContainer) readEarlierGames(game, className);
    game.modules().dofile("script/minigames/" + std::string(className));
    return game.globals[className].table();
}

void readEarlierGames(Game& game, std::string_view className) {
    const std::vector<std::string> names = minigameClassNames(game);
    const auto listed = std::ranges::find(names, className);
    if (listed == names.end()) return;
    for (auto earlier = names.begin(); earlier != listed; ++earlier) classFields(game, *earlier);
}

std::vector<std::string> minigameClassNames(Game& game) {
    classFields(game, baseContainer);
    return fieldOf<std::vector<std::string>>(game.globals, "minigameClassNames");
}

const std::vector<Value>& variationsOf(Game& game, std::string_view className) {
    static const std::vector<Value> none;
    const Value& variations = classFields(game, className)["variations"];
    if (!variations.isTable()) return none;
    variations.table().forEach([](const Value& number, const Value& entry) { entry.table().set("variation", number); });
    return variations.table().list();
}

Table describeGame(Game& game, std::string_view className, const Table& fields) {
    Table ownFields = classFields(game, className);
    ownFields.set("variations", {});

    Table desc = classFields(game, baseContainer)["gameDefaults"].table();
    table::copy_into(desc, ownFields);
    table::copy_into(desc, fields);
    desc.set("class", className);
    desc.set("minigameClassName", className);
    // The deep copy gives the description nested tables of its own, apart from the class data that
    // later plays are described from.
    return *table::copy(desc, table::deep);
}

Table describeContainer(Game& game, const MinigameRequest& request) {
    const auto containerClass = fieldOf(classFields(game, request.className), "containerClass", baseContainer);
    // Nothing but the clock ends a search that cannot be won.
    const bool isUnwinnable = request.variation == MinigameRequest::unwinnableVariation;
    const bool isTutorial = !isUnwinnable && isTutorialDue(game, request);

    Table desc = classFields(game, baseContainer)["containerDefaults"].table();
    table::copy_into(desc, classFields(game, containerClass)["containerDefaults"].table());
    desc.set("class", containerClass);
    // The same `isTutorial` steers the draw and `tutorialActive`, so the variation and the
    // container agree.
    desc.set("gameDesc", describeGame(game, request.className, chooseVariation(game, request, isTutorial)));
    desc.set("tutorialActive", isTutorial);
    desc.set("timed", isUnwinnable ? Value(true) : toValue(request.timed));
    desc.set("patient", request.patient);
    desc.set("treatment", request.treatment);
    return desc;
}

}  // namespace cw::minigames
