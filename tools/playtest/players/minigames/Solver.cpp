/*
 * Holds what the solvers share: the table that picks a solver by the game's class name, the finger
 * moves that last a glance, and the memory of targets that come in rounds. For rounds, a solver
 * calls noticed, taps, then calls awaitNext, which sets the place that the next new target is
 * compared with.
 */
#include "playtest/players/minigames/Solver.h"

#include <map>

#include "core/Curves.h"

namespace cw::playtest {

namespace {

const std::map<std::string_view, std::unique_ptr<Solver> (*)(MinigameNode&)> makers{
    {"AdjustDrip", makeAdjustDripSolver}, {"Anaesthetic", makeAnaestheticSolver},
    {"ApplyCream", makeApplyCreamSolver}, {"BubbleTap", makeBubbleTapSolver},
    {"CheckScan", makeCheckScanSolver},   {"CheckStable", makeCheckStableSolver},
    {"CutsCuts", makeCutsCutsSolver},     {"FillUp", makeFillUpSolver},
    {"Heartbeat", makeHeartbeatSolver},   {"HookUp", makeHookUpSolver},
    {"MakePills", makeMakePillsSolver},   {"Massage", makeMassageSolver},
    {"MatchXRay", makeMatchXRaySolver},   {"ResetJoints", makeResetJointsSolver},
    {"SearchMeds", makeSearchMedsSolver}, {"Stitch", makeStitchSolver},
    {"SuckMess", makeSuckMessSolver},     {"UltrasoundClots", makeUltrasoundClotsSolver},
    {"WhackPunch", makeWhackPunchSolver},
};

}  // namespace

void Turn::steer(Vec2 to) const {
    // Read before the move, so that the glance runs from the look and not from the end of the
    // move.
    const double lookedMs = hand.clockMs();
    hand.moveTo(to);
    hand.waitUntil(lookedMs + attention.reflexes.glanceMs);
}

std::size_t Turn::trace(const std::vector<Vec2>& points, std::optional<double> unitsPerSecond) const {
    const double lookedMs = hand.clockMs();
    double reach = unitsPerSecond.value_or(hand.pace.unitsPerSecond) * attention.reflexes.glanceMs / 1000;
    Vec2 from = hand.position();
    std::size_t reached = 0;
    for (; reached < points.size() && reach > 0; ++reached) {
        const double length = math::distance(from, points[reached]);
        // At 600 units per second and a glance of 200 ms the reach is 120. With points 50 apart,
        // two are reached and the hand stops 20 towards the third, which is not counted.
        if (length > reach) {
            hand.moveTo(math::lerp(reach / length, from, points[reached]));
            break;
        }
        reach -= length;
        hand.moveTo(from = points[reached]);
    }
    hand.waitUntil(lookedMs + attention.reflexes.glanceMs);
    return reached;
}

void Round::watch(const Turn& turn, const std::vector<GameNode*>& targets) {
    if (targets.empty()) return;
    if (newest != targets.back()) {
        newest = *targets.back();
        isNewestExpected = expected && math::distance(*expected, newest->position) < 1;
        order.push_back(newest->position);
    }
    // Just the newest target can be expected; older ones still open need the full reaction time.
    for (const GameNode* each : targets) turn.notices(*each, isNewestExpected && each == newest);
}

const GameNode* Round::noticed(const Turn& turn, const std::vector<GameNode*>& targets) {
    watch(turn, targets);
    const auto seen = std::ranges::find_if(
        targets, [&](const GameNode* each) { return turn.notices(*each, isNewestExpected && each == newest); });
    return seen == targets.end() ? nullptr : *seen;
}

void Round::awaitNext(const Turn& turn, const GameNode& game, Vec2 tapped) {
    expected.reset();
    // The last place has no successor yet, so it is left out, and a later match replaces an
    // earlier one. After A, B, C, D, A, a tap at A expects B; in the first round nothing is
    // expected and the hand stays.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        if (math::distance(order[i], tapped) < 1) expected = order[i + 1];
    }
    if (expected) turn.hand.hover(game.toGlobal(*expected));
}

std::unique_ptr<Solver> makeSolver(MinigameNode& game) {
    // The name must match the class: a maker built on SolverOf casts by reference, which throws
    // std::bad_cast on a mismatch.
    const auto found = makers.find(game.className());
    return found == makers.end() ? nullptr : found->second(game);
}

std::vector<std::string_view> solvedGameNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, maker] : makers) names.push_back(name);
    return names;
}

}  // namespace cw::playtest
