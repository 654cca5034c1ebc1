#include "playtest/players/minigames/Solver.h"

#include <map>

namespace cw::playtest {

std::unique_ptr<Solver> makeSolver(MinigameNode& game) {
    static const std::map<std::string_view, std::unique_ptr<Solver> (*)(MinigameNode&)> makers{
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
    const auto found = makers.find(game.className());
    return found == makers.end() ? nullptr : found->second(game);
}

}  // namespace cw::playtest
