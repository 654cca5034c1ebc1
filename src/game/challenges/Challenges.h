#pragma once

#include <deque>
#include <vector>

#include "game/challenges/Challenge.h"

namespace cw {

class ClassRegistry;

/// What an event's total is, and so how its progress is shown.
enum class EventMeasure {
    /// Steps, items or visits.
    Count,
    /// Something that only adds up, such as ms of work.
    Amount,
    /// A level that falls, and must not reach 0.
    Level,
};

/// Won with the shift's event.
class EventChallenge : public Challenge {
public:
    static void describe(ClassInfo<EventChallenge>& info);

    void setUp(double total, EventMeasure how);
    void setProgress(double fraction) { reached = fraction; }
    using Challenge::decide;

    double progress() const override { return reached; }
    std::string tally() const override;
    bool isInDanger() const override { return measure == EventMeasure::Level && reached < drainEffectFraction; }

private:
    /// The bar warns of a level below this.
    double drainEffectFraction = 0.2;
    EventMeasure measure = EventMeasure::Count;
    double reached = 0;
};

/// The first star's score by the middle of the shift; the time that lessons held does not count.
class GetFirstStarInFirstHalfOfTheDayChallenge : public Challenge {
public:
    void watch(const GameLevel& level) override;
};

class ServeTwoPatientsFromSingleTrayChallenge : public Challenge {
    void onServedFromTrayLoad(int patients) override {
        if (patients % 2 == 0) countOne();
    }
};

class QuickBonusesChallenge : public Challenge {
    void onQuickBonus(QuickBonus) override { countOne(); }
};

/// Check out so many golden patients together, `goal` times.
class GoldenCheckoutsChallenge : public Challenge {
public:
    static void describe(ClassInfo<GoldenCheckoutsChallenge>& info);
    std::string description(Texts& texts) const override;

    int numGoldenCharacters = 2;

private:
    void onCheckout(const Checkout& checkout) override {
        if (checkout.golden >= numGoldenCharacters) countOne();
    }
};

/// Keep the stock of every product that the level uses at `goal` or more.
class MinimumStockChallenge : public Challenge {
public:
    void watch(const GameLevel& level) override;
    void onShiftEnd() override { decide(true); }
    double progress() const override { return lowestShare; }
    std::string tally() const override { return {}; }
    bool isInDanger() const override { return isOneFromFailing; }

private:
    double lowestShare = 1;
    bool isOneFromFailing = false;
};

/// Check out `goal` patients within any one minute. A list of goals is for rising difficulties.
class ServePatientsInAMinuteChallenge : public Challenge {
public:
    void watch(const GameLevel& level) override;

private:
    void onCheckout(const Checkout& checkout) override {
        servedAt.insert(servedAt.end(), checkout.patients.size(), now);
    }

    double now = 0;
    std::deque<double> servedAt;
};

void registerChallengeClasses(ClassRegistry& classes);

}  // namespace cw
