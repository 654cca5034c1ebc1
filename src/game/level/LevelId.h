#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cw {

class Table;
class Value;

/// Where a level stands in the campaign. The lookups read the tables of script/Rooms from `globals`.
struct LevelId {
    /// Every level, in the order of play.
    static std::vector<LevelId> all(const Table& globals);
    static std::optional<LevelId> find(const Table& globals, std::string_view name);
    static std::optional<LevelId> find(const Table& globals, int episode, int slot);
    /// From a level's name, or from a record of the fields below for a level outside the campaign.
    static LevelId fromValue(const Table& globals, const Value& level);

    bool isChallenge() const { return challenge > 0; }

    /// Such as "ward_3", "ward_c2" or "kitchen_1"; also the name of the level's script.
    std::string name;
    std::string room;
    int episode = 0;
    /// The place in the episode's play order, from 1.
    int slot = 0;
    /// The story day; for a challenge shift, the last one before it.
    int day = 0;
    /// From 1; 0 on a story day.
    int challenge = 0;
};

}  // namespace cw
