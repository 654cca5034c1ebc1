#include "game/Profile.h"

#include <algorithm>

#include "core/Convert.h"

namespace cw {
namespace {

constexpr int mostStars = 3;
/// The file can be edited by hand. Counts are kept this far below the largest `int`, so that adding to them is safe.
constexpr int largestCount = 999'999'999;

void forEachField(auto& profile, auto visit) {
    visit("episode", profile.episode);
    visit("shift", profile.shift);
    visit("room", profile.room);
    visit("unlockedEpisode", profile.unlockedEpisode);
    visit("unlockedShift", profile.unlockedShift);
    visit("levels", profile.levels);
    visit("money", profile.money);
    visit("guineaPigsFound", profile.guineaPigsFound);
    visit("nrProductsBurned", profile.nrProductsBurned);
    visit("patientsServed", profile.patientsServed);
    visit("longestComboChain", profile.longestComboChain);
    visit("trophies", profile.trophies);
    visit("introduced", profile.introduced);
    visit("promotionsShown", profile.promotionsShown);
    visit("difficultyFrac", profile.difficultyFrac);
    visit("metaDifficultyFrac", profile.metaDifficultyFrac);
    visit("upgrades", profile.upgrades);
    visit("upgradeVariations", profile.upgradeVariations);
    visit("seenTutorials", profile.seenTutorials);
    visit("properties", profile.properties);
}

}  // namespace

LevelRecord LevelRecord::fromTable(const Table& saved) {
    return {std::clamp(fieldOf(saved, "score", 0), 0, largestCount),
            std::clamp(fieldOf(saved, "stars", 0), 0, mostStars), fieldOf<bool>(saved, "diamond"),
            fieldOf<bool>(saved, "guineaPig")};
}

Value LevelRecord::toValue() const {
    return Table{{"score", score}, {"stars", stars}, {"diamond", diamond}, {"guineaPig", guineaPig}};
}

Profile Profile::fromTable(const Table& saved) {
    Profile profile;
    forEachField(profile, [&](std::string_view key, auto& member) { readField(saved, key, member); });
    require(profile.properties != nullptr, "The profile's properties are not a table");
    for (int* count : {&profile.money, &profile.nrProductsBurned}) *count = std::clamp(*count, 0, largestCount);
    return profile;
}

Table Profile::toTable() const {
    Table saved;
    forEachField(*this, [&](std::string_view key, const auto& member) { saved.set(key, toValue(member)); });
    return saved;
}

}  // namespace cw
