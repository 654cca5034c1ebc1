#include "playtest/players/minigames/Solver.h"

#include <map>

namespace cw::playtest {

std::unique_ptr<Solver> makeSolver(MinigameNode& game) {
    static const std::map<std::string_view, std::unique_ptr<Solver> (*)(MinigameNode&)> makers{
        {"AdjustDrip", makeAdjustDripSolver},
        {"Anaesthetic", makeAnaestheticSolver},
        {"ApplyCream", makeApplyCreamSolver},
        {"BubbleTap", makeBubbleTapSolver},
        {"FillUp", makeFillUpSolver},
        {"MakePills", makeMakePillsSolver},
        {"SearchMeds", makeSearchMedsSolver},
        {"AdjustDrip", makeAdjustDripSolver},
        {"ApplyCream", makeApplyCreamSolver},
        {"BubbleTap", makeBubbleTapSolver},
        {"Massage", makeMassageSolver},
        {"ResetJoints", makeResetJointsSolver},
        {"Stitch", makeStitchSolver},
        {"SuckMess", makeSuckMessSolver},
        {"UltrasoundClots", makeUltrasoundClotsSolver},
        {"AdjustDrip", makeAdjustDripSolver},
        {"ApplyCream", makeApplyCreamSolver},
        {"BubbleTap", makeBubbleTapSolver},
        {"CheckScan", makeCheckScanSolver},
        {"CheckStable", makeCheckStableSolver},
        {"CutsCuts", makeCutsCutsSolver},
        {"HookUp", makeHookUpSolver},
        {"MatchXRay", makeMatchXRaySolver},
        {"WhackPunch", makeWhackPunchSolver},
        {"AdjustDrip", makeAdjustDripSolver},
        {"ApplyCream", makeApplyCreamSolver},
        {"AdjustDrip", makeAdjustDripSolver},
        {"Anaesthetic", makeAnaestheticSolver},
        {"ApplyCream", makeApplyCreamSolver},
        {"BubbleTap", makeBubbleTapSolver},
        {"BubbleTap", makeBubbleTapSolver},
        {"Massage", makeMassageSolver},
        {"FillUp", makeFillUpSolver},
        {"MakePills", makeMakePillsSolver},
        {"Heartbeat", makeHeartbeatSolver},
        {"ResetJoints", makeResetJointsSolver},
        {"Stitch", makeStitchSolver},
        {"SearchMeds", makeSearchMedsSolver},
        {"SuckMess", makeSuckMessSolver},
        {"UltrasoundClots", makeUltrasoundClotsSolver},
    };
    const auto found = makers.find(game.className());
    return found == makers.end() ? nullptr : found->second(game);
}

}  // namespace cw::playtest
