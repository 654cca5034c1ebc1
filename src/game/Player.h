#pragma once

#include "core/Handler.h"
#include "core/TesselObject.h"
#include "engine/profile/ProfileStore.h"
#include "game/GameStats.h"
#include "game/Profile.h"

namespace cw {

class Engine;

/// The player's profile while the game runs: `Game::player()`, and `player` in expression text.
class Player : public TesselObject, public Profile {
public:
    /// Loads the saved profile, or starts a new one.
    explicit Player(Engine& owner);
    static void describe(ClassInfo<Player>& info);

    /// How loading went, for telling the player of a damaged profile.
    ProfileStore::Outcome loadOutcome() const { return outcome; }
    /// `OV.savePlayer()`. Returns whether the profile is on disk.
    bool save();
    /// Why the latest save failed; nothing when it succeeded.
    const WriteError& saveError() const { return lastSaveError; }

    /// Keeps the answer to a story balloon under its dialog id, without saving.
    void setMessageChoice(const Value& choiceId, const Value& choiceValue);
    /// Absent when the balloon was never answered.
    Value getMessageChoice(const Value& choiceId) const;
    bool isChosen(const Value& choiceId, const Value& choiceValue) const;

    /// Notes the find of the guinea pig in a level, without saving.
    void foundMouse(const std::string& levelName);

    bool hasUpgrade(std::string_view id) const;
    void addUpgrade(std::string_view id);
    /// The variant chosen for a selection; empty when there is none.
    std::string getUpgradeVariations(std::string_view selectionId) const;

    bool hasSeenTutorial(std::string_view id) const;
    void markTutorialSeen(std::string_view id);

    /// Reads a difficulty table (Difficulty.h) with the player's two fractions.
    double getDifficultyValue(const Value& table) const;

    GameStats gameStats;

    Handler<void()> onSaveFailed;
    /// Whether the player has been told that the profile was found damaged, and that the save folder is unwritable.
    bool knowsOfDamage = false;
    bool knowsOfUnwritableFolder = false;

private:
    Engine& engine;
    ProfileStore::Outcome outcome;
    WriteError lastSaveError;
};

}  // namespace cw
