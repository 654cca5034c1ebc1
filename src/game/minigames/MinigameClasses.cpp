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

void registerClasses(ClassRegistry& classes) {
    classes.deriveTesselClass<MinigameTask>("MinigameTask", "Task");
    classes.deriveTesselClass<Minigame>("Minigame", "Dialog");
    classes.deriveTesselClass<RandomMinigame>("RandomMinigame", "Minigame");
    classes.deriveTesselClass<Resident>("Resident", "Object");
    classes.deriveTesselClass<MinigameNode>("MinigameNode", "Sprite");
    classes.deriveTesselClass<RandomGame>("RandomGame", "MinigameNode");

    classes.deriveTesselClass<BossMinigame>("BossMinigame", "Minigame");
    classes.deriveTesselClass<Boss>("Boss", "MinigameNode");
    classes.deriveTesselClass<Heartbeat>("Heartbeat", "MinigameNode");

    classes.deriveTesselClass<AdjustDrip>("AdjustDrip", "MinigameNode");
    classes.deriveTesselClass<Anaesthetic>("Anaesthetic", "MinigameNode");
    classes.deriveTesselClass<ApplyCream>("ApplyCream", "MinigameNode");
    classes.deriveTesselClass<BubbleTap>("BubbleTap", "MinigameNode");
    classes.deriveTesselClass<CheckScan>("CheckScan", "MinigameNode");
    classes.deriveTesselClass<CheckStable>("CheckStable", "MinigameNode");
    classes.deriveTesselClass<FillUp>("FillUp", "MinigameNode");
    classes.deriveTesselClass<MakePills>("MakePills", "MinigameNode");
    classes.deriveTesselClass<SearchMeds>("SearchMeds", "MinigameNode");
    classes.deriveTesselClass<Massage>("Massage", "MinigameNode");
    classes.deriveTesselClass<ResetJoints>("ResetJoints", "MinigameNode");
    classes.deriveTesselClass<Stitch>("Stitch", "MinigameNode");
    classes.deriveTesselClass<SuckMess>("SuckMess", "MinigameNode");
    classes.deriveTesselClass<UltrasoundClots>("UltrasoundClots", "MinigameNode");
    classes.deriveTesselClass<CutsCuts>("CutsCuts", "MinigameNode");
    classes.deriveTesselClass<HookUp>("HookUp", "MinigameNode");
    classes.deriveTesselClass<MatchXRay>("MatchXRay", "MinigameNode");
    classes.deriveTesselClass<WhackPunch>("WhackPunch", "MinigameNode");
}

}  // namespace cw::minigames
