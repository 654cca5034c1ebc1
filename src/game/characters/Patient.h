#pragma once

#include "game/characters/Character.h"

namespace cw {

/// Somebody who has come to be treated.
class Patient : public Character {
public:
    static void describe(ClassInfo<Patient>& info);
    void init(const Table& desc) override;
    double currentWalkSpeed() const override;

    /// Drops all the patient's tasks and walks out, after those before them in the group. `exit` is a point, an index
    /// into the level's exits counted from 0, or absent for any exit.
    void leaveRoom(int placeInGroup = 0, const Value& exit = {});
    bool acceptsSpecialTreat(std::string_view productName) const;

    /// Treatment and product ids, in the order needed.
    std::vector<std::string> todo;
    /// In hearts. It starts as the spawn entry's `hearts`, or else `startHealth`.
    double health = 3;
    double healthDropTime = 9000;
    bool dropHealth = true;
    bool quickBonus = false;
    bool noGold = false;
    std::string enterQueue;

    /// For the patient's card. Both are drawn as the patient arrives, the age between `minAge` and `maxAge`.
    std::string displayName;
    int age = 0;

    std::string skinTone = "light";
    std::string selectSound;
    std::vector<std::string> positiveSoundIds;
    /// Where the hearts show, from the patient's position.
    Vec2 healthPos;
    Vec2 healthPosSit;
};

}  // namespace cw
