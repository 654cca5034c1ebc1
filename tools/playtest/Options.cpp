/*
 * Looks up numeric options by name and turns the command's last argument into the list of ids to
 * run.
 */
#include "playtest/Options.h"

#include <algorithm>

namespace cw::playtest {

std::optional<int> Options::number(const std::string& name) const {
    const auto found = numbers.find(name);
    return found == numbers.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> Options::selectIds(const std::vector<std::string>& known, const std::string& kind) const {
    // With `all`, an empty known list gives an empty result, not an error.
    if (runsAll()) return known;
    const std::string& id = arguments.back();
    if (std::ranges::find(known, id) == known.end()) throw UsageError("Unknown " + kind + " \"" + id + "\"");
    return {id};
}

}  // namespace cw::playtest
