#pragma once

#include <optional>
#include <string>

#include "core/TesselObject.h"
#include "game/shift/ShiftObserver.h"

namespace cw {

class GameLevel;
class Texts;

/// The extra goal of a story day, whose reward is a diamond. It is decided once; one that is still open when the shift
/// ends is lost, unless all it asked was to hold out.
class Challenge : public TesselObject, public ShiftObserver {
public:
    enum class State { Open, Won, Failed };

    static void describe(ClassInfo<Challenge>& info);

    /// What to do, in a line: the text of the record's `textId`, or else of "CHALLENGE_" and the class's name.
    virtual std::string description(Texts& texts) const;
    /// How full its bar is, from 0 to 1.
    virtual double progress() const { return static_cast<double>(count) / goal; }
    /// The figures on its bar, such as "2/4"; empty for none.
    virtual std::string tally() const;
    /// Whether it is about to fail.
    virtual bool isInDanger() const { return false; }
    int goalCount() const { return goal; }
    int countSoFar() const { return count; }
    State state() const { return currentState; }

    /// Every frame of the shift.
    virtual void watch(const GameLevel&) {}
    virtual void onShiftEnd() { decide(false); }

protected:
    std::string textKey() const;
    void decide(bool isWon);
    /// Reaching the goal wins.
    void setCount(int reached);
    void countOne() { setCount(count + 1); }

    int goal = 1;
    int count = 0;

private:
    std::string textId;
    State currentState = State::Open;
};

}  // namespace cw
