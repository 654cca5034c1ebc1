#include "game/minigames/endless/HighScores.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <utility>

#include "core/Convert.h"
#include "core/Curves.h"
#include "core/Log.h"
#include "core/Serializer.h"
#include "core/TableReader.h"
#include "game/minigames/endless/NameKeyboard.h"
#include "platform/Files.h"

namespace cw {
namespace {

constexpr std::string_view rootName = "secretScores";

/// One line at a time, so that a damaged line costs no more than itself. The first damage is logged, as a damaged
/// profile's is; a file that was edited into ruin would flood the log with the rest. Gives whether there was any.
bool readLines(std::string_view text, const std::string& path, Table& scope, Log& log) {
    TableTextReader reader(std::string(rootName), scope);
    bool damaged = false;
    int number = 0;
    for (const auto line : text | std::views::split('\n')) {
        try {
            reader.read({line.begin(), line.end()}, ++number);
        } catch (const Fault& damage) {
            if (!std::exchange(damaged, true)) {
                log.warning("The high scores '" + path + "' are damaged: " + damage.what());
            }
        }
    }
    return damaged;
}

/// A damaged file is kept, for the lines that could not be read would be lost when the scores are next saved.
Value readFileAt(const std::string& path, Log& log) {
    Table scope;
    bool damaged = false;
    try {
        damaged = readLines(readSavedFile(path).value_or(""), path, scope, log);
    } catch (const Fault& damage) {
        log.warning("The high scores '" + path + "' are damaged: " + damage.what());
        damaged = true;
    }
    if (damaged) {
        if (const WriteError error = setAside(path)) log.error("Cannot set the high scores aside: " + *error);
    }
    return scope[rootName];
}

std::optional<int> countFrom(const Value& value) {
    const bool fits = value.isNumber() && math::isInteger(value.number()) && value.number() >= 0 &&
                      value.number() <= std::numeric_limits<int>::max();
    return fits ? std::optional(static_cast<int>(value.number())) : std::nullopt;
}

std::string nameFrom(const Value& value, std::size_t maxLength) {
    std::string name = value.isString() ? value.string() : "";
    std::erase_if(name, [](char letter) { return NameKeyboard::characters.find(letter) == std::string_view::npos; });
    return name.substr(0, maxLength);
}

}  // namespace

HighScores::HighScores(const std::string& saveDir, std::size_t maxEntries, std::size_t maxNameLength, Log& log)
    : path(saveDir + (saveDir.empty() ? "" : "/") + "secretscores.dat"), capacity(maxEntries) {
    const Value saved = readFileAt(path, log);
    if (!saved.isTable()) return;
    saved.table().forEach([&](const Value& key, const Value& entry) {
        if (!key.isNumber() || !entry.isTable() || entry.table().empty()) return;
        add({nameFrom(entry["name"], maxNameLength), countFrom(entry["score"]), countFrom(entry["games"])});
    });
}

std::optional<std::size_t> HighScores::add(Entry entry) {
    const std::size_t place = std::ranges::upper_bound(list, entry.score, std::greater(), &Entry::score) - list.begin();
    if (place >= capacity) return std::nullopt;
    list.insert(list.begin() + place, std::move(entry));
    if (list.size() > capacity) list.pop_back();
    return place;
}

WriteError HighScores::save(Log& log) const {
    Table table;
    for (const Entry& entry : list) {
        table.push(Table{{"name", entry.name}, {"score", toValue(entry.score)}, {"games", toValue(entry.games)}});
    }
    return saveStringToFile(serializeTable(rootName, table), path, log);
}

}  // namespace cw
