/*
 * Ties the names used in data to the C++ types of the mini-games and their containers. The games
 * that treatments play stand in one constant table, from which both the registration and the list
 * of names are made, so the two cannot drift apart. Containers, the boss's parts and the endless
 * mode's pick are registered by hand, ahead of that table.
 */
#include "core/ClassRegistry.h"
#include "game/minigames/Minigame.h"
#include "game/minigames/MinigameCatalog.h"
#include "game/minigames/MinigameTask.h"
#include "game/minigames/Resident.h"
#include "game/minigames/boss/Boss.h"
#include "game/minigames/boss/BossMinigame.h"
#include "game/minigames/boss/Heartbeat.h"
#include "game/minigames/endless/RandomMinigame.h"
#include "game/minigames/games/AdjustDrip.h"
#include "game/minigames/games/Anaesthetic.h"
#include "game/minigames/games/ApplyCream.h"
#include "game/minigames/games/BubbleTap.h"
#include "game/minigames/games/CheckScan.h"
#include "game/minigames/games/CheckStable.h"
#include "game/minigames/games/CutsCuts.h"
#include "game/minigames/games/FillUp.h"
#include "game/minigames/games/HookUp.h"
#include "game/minigames/games/MakePills.h"
#include "game/minigames/games/Massage.h"
#include "game/minigames/games/MatchXRay.h"
#include "game/minigames/games/ResetJoints.h"
#include "game/minigames/games/SearchMeds.h"
#include "game/minigames/games/Stitch.h"
#include "game/minigames/games/SuckMess.h"
#include "game/minigames/games/UltrasoundClots.h"
#include "game/minigames/games/WhackPunch.h"

namespace cw::minigames {
namespace {

// Pairs a name with a function that knows the type. The types differ, but the function pointers
// share one signature, so they fit into one array.
struct GameEntry {
    std::string_view name;
    void (*enroll)(ClassRegistry& classes, std::string_view name);
};

// Each use with another `Kind` yields a function of its own. MinigameNode is fixed as the parent
// class, so an entry here must be a kind of MinigameNode, not a container.
template <class Kind>
void enroll(ClassRegistry& classes, std::string_view name) {
    // The name is more than a label: describeGame puts it in a description's `class`, classFields
    // builds the script path from it, and tutorial text ids start with the class name. A renamed
    // entry needs all of these to follow.
    classes.deriveTesselClass<Kind, MinigameNode>(name);
}

/// The one list of the games that treatments play.
constexpr GameEntry treatmentGames[] = {
    {"AdjustDrip", enroll<AdjustDrip>},
    {"Anaesthetic", enroll<Anaesthetic>},
    {"ApplyCream", enroll<ApplyCream>},
    {"BubbleTap", enroll<BubbleTap>},
    {"CheckScan", enroll<CheckScan>},
    {"CheckStable", enroll<CheckStable>},
    {"CutsCuts", enroll<CutsCuts>},
    {"FillUp", enroll<FillUp>},
    {"HookUp", enroll<HookUp>},
    {"MakePills", enroll<MakePills>},
    {"Massage", enroll<Massage>},
    {"MatchXRay", enroll<MatchXRay>},
    {"ResetJoints", enroll<ResetJoints>},
    {"SearchMeds", enroll<SearchMeds>},
    {"Stitch", enroll<Stitch>},
    {"SuckMess", enroll<SuckMess>},
    {"UltrasoundClots", enroll<UltrasoundClots>},
    {"WhackPunch", enroll<WhackPunch>},
};

}  // namespace

// The views point at string literals, so they stay valid after the vector is gone. Their order is
// that of the table, not the order in which the endless mode plays.
std::vector<std::string_view> treatmentGameNames() {
    std::vector<std::string_view> names;
    for (const GameEntry& entry : treatmentGames) names.push_back(entry.name);
    return names;
}

// Where a parent class is registered here too, it comes before the classes derived from it:
// Minigame before its two variants, and MinigameNode before the boss's parts and the loop at the
// end.
void registerClasses(ClassRegistry& classes) {
    classes.deriveTesselClass<MinigameTask, Task>("MinigameTask");
    classes.deriveTesselClass<Minigame, Dialog>("Minigame");
    classes.deriveTesselClass<RandomMinigame, Minigame>("RandomMinigame");
    classes.deriveTesselClass<Resident, Object>("Resident");
    classes.deriveTesselClass<MinigameNode, Sprite>("MinigameNode");
    classes.deriveTesselClass<RandomGame, MinigameNode>("RandomGame");

    classes.deriveTesselClass<BossMinigame, Minigame>("BossMinigame");
    classes.deriveTesselClass<Boss, MinigameNode>("Boss");
    classes.deriveTesselClass<Heartbeat, MinigameNode>("Heartbeat");

    for (const GameEntry& entry : treatmentGames) entry.enroll(classes, entry.name);
}

}  // namespace cw::minigames
