#include "playtest/players/minigames/Solver.h"

#include <map>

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

std::unique_ptr<Solver> makeSolver(MinigameNode& game) {
    const auto found = makers.find(game.className());
    return found == makers.end() ? nullptr : found->second(game);
}

std::vector<std::string_view> solvedGameNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, maker] : makers) names.push_back(name);
    return names;
}

}  // namespace cw::playtest
