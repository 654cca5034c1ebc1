#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cw {

/// What the player's upgrades do to the tunable values of one level. Each row of an owned upgrade is one `add`.
class UpgradeEffects {
public:
    struct Change {
        /// "hero", "cleaner" or the name of an object; empty for the value wherever it is read.
        std::string object;
        std::string id;
        double factor = 1;
        double addend = 0;
    };

    void add(Change change) { changes.push_back(std::move(change)); }
    /// `object` is empty for a value that the level itself reads.
    double apply(std::string_view object, std::string_view id, double value) const;

private:
    std::vector<Change> changes;
};

}  // namespace cw
