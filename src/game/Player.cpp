/*
 * Keeps the player's profile: loads it when built, saves it on request, and answers questions
 * about upgrades, message choices, tutorials and difficulty. Loading and saving go through
 * `engine.profiles()` as tables. The methods in between change the profile only in memory, so a
 * change lasts only if `save` follows.
 */
#include "game/Player.h"

#include <algorithm>
#include <set>

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/services/Services.h"
#include "game/Difficulty.h"
#include "game/level/LevelId.h"

namespace cw {

Player::Player(Engine& owner) : engine(owner) {
    outcome = engine.profiles().load([this](const Table& saved) {
        int repairs = 0;
        // Built apart from the player's own fields, so a throw before the assignment below leaves
        // them as they were.
        Profile read = fromTable(saved, &repairs);
        // A record of a level that the game does not have can never be played, and the file may hold any number.
        std::set<std::string> names;
        for (const LevelId& level : LevelId::all(engine.globals)) names.insert(level.name);
        // Each record dropped counts as a repair, so the callback then returns false.
        repairs += std::erase_if(read.levels, [&](const auto& record) { return !names.contains(record.first); });
        // Its fields are written out in full, so a profile that loaded may have grown past what a file can hold.
        require(engine.profiles().fits(read.toTable()), "The profile would be too large to be saved");
        Profile::operator=(std::move(read));
        return repairs == 0;
    });
}

// Scripts reach what is listed here by name. `save` and `isChosen` are not in the list; `Game`
// hands them out as functions of their own.
void Player::describe(ClassInfo<Player>& info) {
    info.field("episode", &Player::episode);
    info.field("shift", &Player::shift);
    info.field("room", &Player::room);
    info.field("unlockedEpisode", &Player::unlockedEpisode);
    info.field("unlockedShift", &Player::unlockedShift);
    info.field("difficultyFrac", &Player::difficultyFrac);
    info.field("metaDifficultyFrac", &Player::metaDifficultyFrac);
    info.property("properties", [](const Player& self) { return self.properties; });
    info.method("setMessageChoice", &Player::setMessageChoice);
    info.method("getMessageChoice", &Player::getMessageChoice);
    info.method("hasUpgrade", &Player::hasUpgrade);
    info.method("getUpgradeVariations", &Player::getUpgradeVariations);
    info.method("getDifficultyValue", &Player::getDifficultyValue);
}

// A save that works clears the last error. The handler is called unchecked, so it must be set by
// then.
bool Player::save() {
    lastSaveError = engine.profiles().save(toTable());
    if (lastSaveError) onSaveFailed();
    return !lastSaveError;
}

void Player::setMessageChoice(const Value& choiceId, const Value& choiceValue) {
    const std::string& id = choiceId.string();
    properties->ensureTable("messageChoices").set(id, choiceValue);
    engine.services().analytics.playTestTrackEvent(id + "_" + choiceValue.toString());
}

Value Player::getMessageChoice(const Value& choiceId) const {
    return (*properties)["messageChoices"][choiceId.string()];
}

bool Player::isChosen(const Value& choiceId, const Value& choiceValue) const {
    // Without the second test, a missing value could match a choice that was never made.
    return getMessageChoice(choiceId) == choiceValue && !choiceValue.isAbsent();
}

void Player::foundMouse(const std::string& levelName) {
    if (std::ranges::count(guineaPigsFound, levelName) == 0) guineaPigsFound.push_back(levelName);
}

bool Player::hasUpgrade(std::string_view id) const {
    return std::ranges::find(upgrades, id) != upgrades.end();
}

void Player::addUpgrade(std::string_view id) {
    if (!hasUpgrade(id)) upgrades.emplace_back(id);
}

std::string Player::getUpgradeVariations(std::string_view selectionId) const {
    const auto chosen = upgradeVariations.find(std::string(selectionId));
    return chosen == upgradeVariations.end() ? "" : chosen->second;
}

bool Player::hasSeenTutorial(std::string_view id) const {
    return std::ranges::find(seenTutorials, id) != seenTutorials.end();
}

void Player::markTutorialSeen(std::string_view id) {
    if (!hasSeenTutorial(id)) seenTutorials.emplace_back(id);
}

double Player::getDifficultyValue(const Value& table) const {
    // The order counts: the outer keys are read with the first, the nested ones with the second.
    // For {0: 10, 1: {0: 20, 1: 40}} and 0.5 for both, the inner table gives 30 and the result is
    // 20.
    const double fractions[] = {difficultyFrac, metaDifficultyFrac};
    return getInterpolatedEmbedValue(table, fractions);
}

}  // namespace cw
