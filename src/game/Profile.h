#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Table.h"

namespace cw {

/// What was achieved in a level: in one shift, or at best.
struct LevelRecord {
    int score = 0;
    int stars = 0;
    bool diamond = false;
    bool guineaPig = false;

    static LevelRecord fromTable(const Table& saved);
    Value toValue() const;
    bool operator==(const LevelRecord&) const = default;
};

/// All that is saved of a player. A new member needs one line in `forEachField` in Profile.cpp.
struct Profile {
    /// The file can be edited by hand. Counts are kept this far below the largest `int`, so that adding to them is
    /// safe.
    static constexpr int largestCount = 999'999'999;
    /// Adds to a count, which stays between 0 and `largestCount`.
    static void addTo(int& count, int amount);

    /// Where the player is. These count from 1, as the names of levels and cutscenes do.
    int episode = 1;
    int shift = 1;
    int room = 1;
    /// The furthest shift that may be played, by its slot.
    int unlockedEpisode = 1;
    int unlockedShift = 1;

    /// The best results of the levels that were played to their end, by level name; see `Progress`.
    std::map<std::string, LevelRecord> levels;
    /// What there is to spend in the upgrade shop.
    int money = 0;
    /// The levels in which the guinea pig was found, whether or not they were played to their end.
    std::vector<std::string> guineaPigsFound;
    /// The cooked products that nobody took in time.
    int nrProductsBurned = 0;
    int patientsServed = 0;
    /// The highest that `GameStats::comboCheckoutChain` has been.
    int longestComboChain = 0;
    /// Those that have been awarded, such as "TROPHY_1".
    std::vector<std::string> trophies;
    /// The features whose unlock dialog has been shown.
    std::vector<std::string> introduced;
    /// The dialogs of script/scenes/Promotions that have had their turn.
    std::vector<std::string> promotionsShown;

    /// The fractions with which difficulty tables are read: the outer level, then the second.
    double difficultyFrac = 0;
    double metaDifficultyFrac = 0;

    std::vector<std::string> upgrades;
    /// The variant chosen for each selection id.
    std::map<std::string, std::string> upgradeVariations;

    /// The mini-games whose tutorial has been played to its end.
    std::vector<std::string> seenTutorials;

    /// What the story and the data keep: `messageChoices`, `hasSeenIntro`.
    TablePtr properties = std::make_shared<Table>();

    /// Never fails. A missing field keeps its default, and so does one that cannot be read; a list or a map loses only
    /// the items that cannot be read, and a number is brought into range. `repairs` counts what was passed over or
    /// changed, the missing fields aside.
    static Profile fromTable(const Table& saved, int* repairs = nullptr);
    Table toTable() const;
};

}  // namespace cw
