#include "playtest/players/shift/Planner.h"

#include <algorithm>

#include "core/Curves.h"
#include "game/characters/Patient.h"
#include "game/level/GameLevel.h"
#include "game/objects/CashRegister.h"
#include "game/objects/Counter.h"
#include "playtest/players/Perception.h"
#include "playtest/players/shift/ChallengeTactics.h"

namespace cw::playtest {
namespace {

using Kind = Chore::Kind;

// Costs are in ms of the heroine's time.

/// A patient who can wait longer than this is in no hurry at all; below it, each ms less to spare counts by the weight.
constexpr double easeMs = 8000;
constexpr double easeWeight = 0.45;
/// For what helps nobody just now.
constexpr double spareTimeCost = 5000;
/// For fetching before the patient has a station.
constexpr double earlyFetchCost = 1200;
constexpr double hintCost = 1500;
/// The heroine does not set off for somebody whom she would have to wait for longer.
constexpr double longestWaitMs = 500;

constexpr std::ptrdiff_t fullCombo = 4;
constexpr double checkOutWithinMs = 7000;

double walkMs(const Character& walker, Vec2 to) {
    const Vec2 way = to - walker.position;
    return 1000 * math::magnitude({way.x, way.y / walker.verticalWalkMultiplier}) / walker.currentWalkSpeed();
}

/// Payments are saved up for a combo as long as that costs no heart and keeps nobody from a counter. Once the clock
/// has gone round, nobody else comes, and those in the room who wait to pay are the last, as far as the player has
/// seen who is in the room.
bool isTimeToCheckOut(const GameLevel& level, const CashRegister& till, const Patient& leastPatient,
                      const Attention& attention) {
    const auto isSeen = [&](const Patient* patient) { return attention.remembers(*patient); };
    const auto paying = std::ranges::count_if(till.payingPatients(), isSeen);
    const auto underCare = std::ranges::count_if(
        level.patients(), [&](const Patient* patient) { return patient->isUnderCare() && isSeen(patient); });
    const bool isLastRound = seenDayProgress(level).value_or(0) >= 1 && underCare == paying;
    const bool isWanted = challengeWantsCheckout(level, till).value_or(paying >= fullCombo);
    return isWanted || isLastRound || seenTimeUntilHeartLost(leastPatient) < checkOutWithinMs ||
           std::ranges::any_of(till.getCounters(), &Counter::isFull);
}

std::optional<double> costOf(GameLevel& level, const Chore& chore, const Attention& attention) {
    const Vec2 spot = chore.object->getWorkPosition();
    const double walk = walkMs(*chore.object->chooseWorkCharacter(), spot);
    if (chore.kind == Kind::Hurry) return walk / 2;
    if (chore.kind == Kind::FollowHint) return walk + hintCost;
    if (!chore.patient) return walk + spareTimeCost;

    const Patient& patient = *chore.patient;
    const double cost = walk + easeWeight * std::min(seenTimeUntilHeartLost(patient), easeMs);
    switch (chore.kind) {
        case Kind::Treat: {
            const bool isLate =
                patient.isWalking() && walkMs(patient, patient.place()->position) > walk + longestWaitMs;
            return isLate ? std::nullopt : std::optional(cost);
        }
        case Kind::Fetch:
            return patient.wantsTreatment() ? cost : cost + earlyFetchCost;
        case Kind::CheckOut:
            return isTimeToCheckOut(level, static_cast<CashRegister&>(*chore.object), patient, attention)
                       ? std::optional(cost)
                       : std::nullopt;
        default:
            return cost;
    }
}

}  // namespace

std::optional<Chore> planNextChore(GameLevel& level, const std::vector<Chore>& chores, const Attention& attention) {
    std::optional<Chore> best;
    double lowest = 0;
    for (const Chore& chore : chores) {
        const std::optional<double> cost = costOf(level, chore, attention);
        if (!cost || (best && *cost >= lowest)) continue;
        best = chore;
        lowest = *cost;
    }
    return best;
}

}  // namespace cw::playtest
