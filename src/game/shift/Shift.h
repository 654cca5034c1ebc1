#pragma once

#include <concepts>
#include <string_view>

#include "core/Handle.h"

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

    /// The observer hears until `lifetime`, which is the observer itself where it derives from both in public, is gone.
    void addObserver(ShiftObserver& observer, Tracked& lifetime) { observers.push_back({&observer, &lifetime}); }
    template <class T>
    requires(std::derived_from<T, ShiftObserver>&& std::derived_from<T, Tracked>) void addObserver(T& observer) {
        addObserver(observer, observer);
    }
    template <class... Parameters, class... Args>
    void notify(void (ShiftObserver::*happening)(Parameters...), Args&&... args) const {
        for (const Listener& entry : std::vector(observers)) {
            if (entry.lifetime) (entry.observer->*happening)(args...);
        }
    }

    GameLevel& level;
    const StarScores starScores;
    Scoring scoring{*this};
    Sending sending{level};

private:
    ShiftResult tally;
    struct Listener {
        ShiftObserver* observer;
        Handle<Tracked> lifetime;
    };

    std::vector<Listener> observers;
};

}  // namespace cw
