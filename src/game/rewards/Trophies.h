#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Table.h"

namespace cw {

class Game;

/// Won when a count of the player's reaches a goal.
struct Trophy {
    enum class Measure {
        Episodes,
        Upgrades,
        Presents,
        KitchenShifts,
        ChallengeShifts,
        PerfectDays,
        BestScore,
        Diamonds,
        GuineaPigs,
        PatientsServed,
        ComboChain,
        ProductsBurned
    };

    static Trophy fromTable(const Table& record);

    /// Such as "TROPHY_1"; also the key of its name.
    std::string id;
    /// Its object in the trophy room.
    std::string figurine;
    /// The descriptions of what stands on the plinth.
    Table models;
    Measure measure = Measure::Episodes;
    int goal = 1;
};

constexpr auto enumNames(Trophy::Measure) {
    return std::array{"episodes",  "upgrades", "presents",   "kitchenShifts",  "challengeShifts", "perfectDays",
                      "bestScore", "diamonds", "guineaPigs", "patientsServed", "comboChain",      "productsBurned"};
}

/// The trophies of script/Trophies and how far the player is with each. Like `Progress`, it is a view.
class Trophies {
public:
    explicit Trophies(Game& owner);

    const std::vector<Trophy>& all() const { return trophies; }
    /// From 0 to the trophy's goal.
    int progressOf(const Trophy& trophy) const;
    bool isEarned(const Trophy& trophy) const { return progressOf(trophy) == trophy.goal; }
    /// Hands out the first trophy that is earned but not yet the player's: saves it and reports it to the platform.
    std::optional<Trophy> awardNext();

private:
    int count(Trophy::Measure measure) const;
    bool isAwarded(const Trophy& trophy) const;

    Game& game;
    std::vector<Trophy> trophies;
};

}  // namespace cw
