/*
 * Derives the list of levels from the global tables and looks levels up in it by name or by
 * episode and slot. The list is built anew for each search, so it follows the tables as they are
 * at that moment. Episodes and slots both count from 1.
 */
#include "game/level/LevelId.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Convert.h"

namespace cw {
namespace {

constexpr int slotsPerEpisode = 15;

/// Empty for a level that is played in its episode's own room.
std::string otherRoomOf(const Table& globals, int episode, int slot) {
    for (const Table& exception : fieldOf<std::vector<Table>>(globals, "roomNamesExeptions")) {
        if (fieldOf<int>(exception, "episodeId") == episode && fieldOf<int>(exception, "shiftId") == slot) {
            return fieldOf<std::string>(exception, "roomName");
        }
    }
    return {};
}

template <class Matches>
std::optional<LevelId> findLevel(const Table& globals, Matches matches) {
    const std::vector<LevelId> levels = LevelId::all(globals);
    const auto found = std::ranges::find_if(levels, matches);
    // Returns a copy, because `levels` ends with this function.
    return found == levels.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::vector<LevelId> LevelId::all(const Table& globals) {
    const auto rooms = fieldOf<std::vector<std::string>>(globals, "roomNames");
    std::vector<LevelId> levels;
    int episode = 0;
    for (const auto& slots : fieldOf<std::vector<std::vector<int>>>(globals, "challengeSlots")) {
        // Reads the room at the old index and then counts up, so the first room belongs to episode
        // 1. `at` throws if there are fewer rooms than slot lists.
        const std::string& department = rooms.at(episode++);
        int days = 0, challenges = 0;
        for (int slot = 1; slot <= slotsPerEpisode; ++slot) {
            // With challenge slots 3 and 7, slots 1 to 4 are named `x_1`, `x_2`, `x_c1` and `x_3`
            // for a department `x`. A challenge does not advance the day, so slot 3 keeps day 2.
            const int challenge = std::ranges::count(slots, slot) ? ++challenges : 0;
            // Braces evaluate from left to right, so the counters raised in the name already have
            // their new values when `days` is stored.
            LevelId id{
                challenge ? fmt::format("{}_c{}", department, challenge) : fmt::format("{}_{}", department, ++days),
                department,
                episode,
                slot,
                days,
                challenge};
            // The day and challenge counters have moved on by now, so a level played elsewhere
            // still uses up its number. In room `hall` during episode 2 it is named `hall_2`.
            if (const std::string room = otherRoomOf(globals, episode, slot); !room.empty()) {
                id.room = room;
                id.name = fmt::format("{}_{}", room, episode);
            }
            levels.push_back(std::move(id));
        }
    }
    return levels;
}

std::optional<LevelId> LevelId::find(const Table& globals, std::string_view name) {
    return findLevel(globals, [name](const LevelId& id) { return id.name == name; });
}

std::optional<LevelId> LevelId::find(const Table& globals, int episode, int slot) {
    return findLevel(globals, [=](const LevelId& id) { return id.episode == episode && id.slot == slot; });
}

// A string must name a listed level. A table is taken as it stands, without a lookup, and numbers
// that it lacks become 0.
LevelId LevelId::fromValue(const Table& globals, const Value& level) {
    if (level.isString()) {
        const std::optional<LevelId> found = find(globals, level.string());
        require(found.has_value(), "There is no level '" + level.string() + "'");
        return *found;
    }
    const Table& record = level.table();
    return {fieldOf<std::string>(record, "name"),
            fieldOf<std::string>(record, "room"),
            fieldOf(record, "episode", 0),
            fieldOf(record, "slot", 0),
            fieldOf(record, "day", 0),
            fieldOf(record, "challenge", 0)};
}

}  // namespace cw
