/*
 * Turns a player's profile into a table for saving, and back again. Both directions walk one list
 * of keys and members, so what is written under a name is looked up under the same name. Reading
 * picks an overload by the member's type, leaves the default in place where a value does not fit,
 * and counts the repairs for the caller.
 */
#include "game/Profile.h"

#include <algorithm>
#include <cmath>

#include "core/Convert.h"

namespace cw {
namespace {

constexpr int mostStars = 3;

// Takes the profile as const or not, so that one list serves both reading and writing. After a
// change of key, the value in an existing save counts as missing and the member starts from its
// default.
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

/// Reads what it can of a profile that was edited by hand or damaged. A field that cannot be read keeps its default,
/// a list or a map loses just the items that cannot be read, and a count is brought into range. Each such repair is
/// counted; a field that is missing is none, for older profiles lack the newer fields.
struct Salvage {
    int repairs = 0;

    void read(const Value& value, int& target, int largest = Profile::largestCount) {
        // NaN is turned away first, as it has no place in a range and no defined conversion to
        // `int`. Other numbers are cut and clamped: 12.7 becomes 12, -5 becomes 0 and 7 stars
        // become 3, at one repair apiece.
        if (!value.isNumber() || std::isnan(value.number())) return repair();
        const double kept = std::clamp(std::trunc(value.number()), 0.0, static_cast<double>(largest));
        if (kept != value.number()) repair();
        target = static_cast<int>(kept);
    }
    void read(const Value& value, double& target) {
        if (value.isNumber() && std::isfinite(value.number())) {
            target = value.number();
        } else {
            repair();
        }
    }
    void read(const Value& value, bool& target) {
        if (value.isBoolean()) {
            target = value.isTrue();
        } else {
            repair();
        }
    }
    void read(const Value& value, std::string& target) {
        if (value.isString()) {
            target = value.string();
        } else {
            repair();
        }
    }
    void read(const Value& value, LevelRecord& target) {
        if (value.isTable()) {
            read(value.table(), target);
        } else {
            repair();
        }
    }
    void read(const Table& saved, LevelRecord& target) {
        readIfThere(saved["score"], target.score);
        readIfThere(saved["stars"], target.stars, mostStars);
        readIfThere(saved["diamond"], target.diamond);
        readIfThere(saved["guineaPig"], target.guineaPig);
    }
    void read(const Value& value, TablePtr& target) {
        if (value.isTable()) {
            target = value.tablePtr();
        } else {
            repair();
        }
    }
    void read(const Value& value, std::vector<std::string>& target) {
        if (!value.isTable()) return repair();
        target.clear();
        for (const Value& item : value.table().list()) {
            if (item.isString()) {
                target.push_back(item.string());
            } else {
                repair();
            }
        }
    }
    template <class Item>
    void read(const Value& value, std::map<std::string, Item>& target) {
        if (!value.isTable()) return repair();
        target.clear();
        value.table().forEach([&](const Value& key, const Value& item) {
            if (!key.isString()) return repair();
            // A record keeps what of it can be read; a text cannot be kept in part.
            const int before = repairs;
            Item kept{};
            read(item, kept);
            // An unchanged count means that the item was read whole. A level whose score is a text
            // stays, with score 0 and its own stars; a level that is a plain number is dropped,
            // and so is a variant that is not a text.
            if (repairs == before || item.isTable()) target.emplace(key.string(), std::move(kept));
        });
    }

    template <class T, class... Limit>
    void readIfThere(const Value& value, T& target, Limit... largest) {
        // An empty pack leaves the default limit of the `int` overload in force.
        if (!value.isAbsent()) read(value, target, largest...);
    }

    void repair() { ++repairs; }
};

}  // namespace

void Profile::addTo(int& count, int amount) {
    // The sum is made in a wider type because 999,999,999 plus 2,000,000,000 would overflow an
    // `int` before the clamp could act.
    count = static_cast<int>(std::clamp<long long>(static_cast<long long>(count) + amount, 0, largestCount));
}

LevelRecord LevelRecord::fromTable(const Table& saved) {
    LevelRecord record;
    // The count of repairs goes with the temporary, so the caller cannot tell a repaired record
    // from a whole one.
    Salvage().read(saved, record);
    return record;
}

Value LevelRecord::toValue() const {
    return Table{{"score", score}, {"stars", stars}, {"diamond", diamond}, {"guineaPig", guineaPig}};
}

Profile Profile::fromTable(const Table& saved, int* repairs) {
    Profile profile;
    Salvage salvage;
    forEachField(profile, [&](std::string_view key, auto& member) { salvage.readIfThere(saved[key], member); });
    // Reading accepts 0 as a count, but places start at 1. A saved 0 costs one repair here; a
    // saved -3 costs two, the first for being clamped to 0.
    for (int* place : {&profile.episode, &profile.shift, &profile.room}) {
        if (*place < 1) {
            *place = 1;
            salvage.repair();
        }
    }
    if (repairs) *repairs = salvage.repairs;
    return profile;
}

Table Profile::toTable() const {
    Table saved;
    forEachField(*this, [&](std::string_view key, const auto& member) { saved.set(key, toValue(member)); });
    return saved;
}

}  // namespace cw
