#pragma once

#include <string_view>

#include "game/shift/Scoring.h"
#include "game/shift/Sending.h"
#include "game/shift/ShiftObserver.h"
#include "game/shift/StarScores.h"

namespace cw {

/// The running account of a `GameLevel`'s shift, and those who follow it.
class Shift {
public:
    explicit Shift(GameLevel& owner);

    /// As things stand now.
    const ShiftResult& result() const { return tally; }
    /// Floaters only show points; this awards them.
    void addScore(int points);
    void countArrival() { ++tally.patients; }
    void countServed() { ++tally.served; }
    void awardDiamond() { tally.diamond = true; }
    void countGuineaPig(int points);

    /// Whether a feature of the level's `introductions` is due in this level. One that is not listed always is.
    bool isIntroduced(std::string_view feature) const;

    void addObserver(ShiftObserver& observer) { observers.push_back(observer.self); }
    template <class... Parameters, class... Args>
    void notify(void (ShiftObserver::*happening)(Parameters...), Args&&... args) const {
        for (const auto& entry : std::vector(observers)) {
            if (const auto observer = entry.lock()) ((*observer)->*happening)(args...);
        }
    }

    GameLevel& level;
    const StarScores starScores;
    Scoring scoring{*this};
    Sending sending{level};

private:
    ShiftResult tally;
    std::vector<std::weak_ptr<ShiftObserver*>> observers;
};

}  // namespace cw
