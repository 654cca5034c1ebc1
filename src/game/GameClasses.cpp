/*
 * Ties the names that descriptions use to the game's C++ classes, each with its parent class. A
 * parent that is registered here comes before its children, both within a function and across the
 * calls in `registerGameClasses`. `Scene`, `GameNode`, `Sprite`, `Dialog`, `Task` and
 * `TesselObject` serve as parents too, but no line here registers them. `Game` calls this first in
 * its constructor's body, before it runs the game's scripts.
 */
#include "game/GameClasses.h"

#include "core/ClassRegistry.h"
#include "game/Player.h"
#include "game/challenges/Challenges.h"
#include "game/characters/CleanerEntertainerRestocker.h"
#include "game/characters/Patient.h"
#include "game/characters/rig/Figure.h"
#include "game/characters/rig/Portrait.h"
#include "game/events/Event.h"
#include "game/gestures/GestureTask.h"
#include "game/level/GameLevel.h"
#include "game/level/RoamingLevel.h"
#include "game/minigames/MinigameCatalog.h"
#include "game/objects/BalloonDialog.h"
#include "game/objects/CashRegister.h"
#include "game/objects/Computer.h"
#include "game/objects/Counter.h"
#include "game/objects/FetchObject.h"
#include "game/objects/ProgressBar.h"
#include "game/objects/ShakeGenerator.h"
#include "game/objects/Station.h"
#include "game/objects/SupplyClasses.h"
#include "game/objects/stations/DetourStation.h"
#include "game/objects/stations/Gurney.h"
#include "game/objects/stations/IVChair.h"
#include "game/objects/stations/MRIStation.h"
#include "game/objects/stations/Shower.h"
#include "game/objects/stations/Toilet.h"
#include "game/screens/DialogEx.h"
#include "game/screens/EndTeaser.h"
#include "game/screens/LevelScene.h"
#include "game/screens/PauseDialog.h"
#include "game/screens/RoamingScene.h"
#include "game/screens/ScreenClasses.h"
#include "game/tasks/EntertainTask.h"
#include "game/tasks/RestockTask.h"
#include "game/tasks/RoomTasks.h"
#include "game/tasks/StationTasks.h"
#include "game/tasks/TaskClasses.h"

namespace cw {
namespace {

// Two separate chains: the scenes go back to `Scene`, the levels to `GameNode`. `BaseLevel` has to
// precede both of its children.
void registerLevels(ClassRegistry& classes) {
    classes.deriveTesselClass<LevelScene, Scene>("LevelScene");
    classes.deriveTesselClass<RoamingScene, LevelScene>("RoamingScene");
    classes.deriveTesselClass<BaseLevel, GameNode>("BaseLevel");
    classes.deriveTesselClass<GameLevel, BaseLevel>("GameLevel");
    classes.deriveTesselClass<RoamingLevel, BaseLevel>("RoamingLevel");
}

// `SpriteExt` and `Object` come first because other classes build on them, here and in
// `registerPlaces` and `registerCharacters`. `BalloonDialog` needs neither: despite its name it
// comes straight from `GameNode`, not from `Dialog`.
void registerObjects(ClassRegistry& classes) {
    classes.deriveTesselClass<SpriteExt, Sprite>("SpriteExt");
    classes.deriveTesselClass<Object, SpriteExt>("Object");
    classes.deriveTesselClass<Station, Object>("Station");
    classes.deriveTesselClass<FetchObject, Object>("FetchObject");
    classes.deriveTesselClass<ShakeGenerator, Object>("ShakeGenerator");
    classes.deriveTesselClass<ProgressBar, SpriteExt>("ProgressBar");
    classes.deriveTesselClass<BalloonDialog, GameNode>("BalloonDialog");
}

// Needs `registerObjects` to have run, for `Station`, `Object` and `SpriteExt`. `WorkStation`
// stands first for the four classes under it; `Gurney` and `Toilet` are stations but not work
// stations, so they inherit nothing from it.
void registerPlaces(ClassRegistry& classes) {
    classes.deriveTesselClass<WorkStation, Station>("WorkStation");
    classes.deriveTesselClass<Shower, WorkStation>("Shower");
    classes.deriveTesselClass<DetourStation, WorkStation>("DetourStation");
    classes.deriveTesselClass<Gurney, Station>("Gurney");
    classes.deriveTesselClass<IVChair, WorkStation>("IVChair");
    classes.deriveTesselClass<MRIStation, WorkStation>("MRIStation");
    classes.deriveTesselClass<Toilet, Station>("Toilet");
    classes.deriveTesselClass<ToiletDoor, Object>("ToiletDoor");
    classes.deriveTesselClass<Counter, Object>("Counter");
    classes.deriveTesselClass<CashRegister, Object>("CashRegister");
    classes.deriveTesselClass<Computer, SpriteExt>("Computer");
}

// A character is an `Object`, so this too runs after `registerObjects`. `Figure` and `Portrait`
// are nodes of their own and not characters.
void registerCharacters(ClassRegistry& classes) {
    classes.deriveTesselClass<Figure, GameNode>("Figure");
    classes.deriveTesselClass<Portrait, GameNode>("Portrait");
    classes.deriveTesselClass<Character, Object>("Character");
    classes.deriveTesselClass<Patient, Character>("Patient");
    classes.deriveTesselClass<StationaryCharacter, Character>("StationaryCharacter");
    classes.deriveTesselClass<CleanerEntertainerRestocker, StationaryCharacter>("CleanerEntertainerRestocker");
}

// `PauseDialog` goes back to `Dialog` directly, not through `DialogEx`. The call at the end runs
// once these three are known, so it can build on them.
void registerScreens(ClassRegistry& classes) {
    classes.deriveTesselClass<DialogEx, Dialog>("DialogEx");
    classes.deriveTesselClass<EndTeaser, Sprite>("EndTeaser");
    classes.deriveTesselClass<PauseDialog, Dialog>("PauseDialog");
    registerScreenClasses(classes);
}

// Order matters for two chains: `WalkToTask` before its two children, and `WorkTask` before
// `EntertainTask`. `RestockTask` comes straight from `Task` and so is no `WorkTask`.
void registerRoomTasks(ClassRegistry& classes) {
    classes.deriveTesselClass<WalkToTask, Task>("WalkToTask");
    classes.deriveTesselClass<ExitTask, WalkToTask>("ExitTask");
    classes.deriveTesselClass<StartSendToStationTask, WalkToTask>("StartSendToStationTask");
    classes.deriveTesselClass<PlaceInStationTask, Task>("PlaceInStationTask");
    classes.deriveTesselClass<DirectionTask, Task>("DirectionTask");
    classes.deriveTesselClass<WorkTask, Task>("WorkTask");
    classes.deriveTesselClass<EntertainTask, WorkTask>("EntertainTask");
    classes.deriveTesselClass<RestockTask, Task>("RestockTask");
    classes.deriveTesselClass<GestureTask, Task>("GestureTask");
    classes.deriveTesselClass<GoToGameTask, Task>("GoToGameTask");
    classes.deriveTesselClass<GoToAnimationTask, Task>("GoToAnimationTask");
    classes.deriveTesselClass<GoToAreaTask, Task>("GoToAreaTask");
}

}  // namespace

// `registerObjects` must stay ahead of `registerPlaces` and `registerCharacters`, which name its
// classes as parents. A new group goes after the calls that register its parents.
void registerGameClasses(ClassRegistry& classes) {
    classes.deriveTesselClass<Player, TesselObject>("Player");
    registerLevels(classes);
    registerObjects(classes);
    registerSupplyClasses(classes);
    registerPlaces(classes);
    registerCharacters(classes);
    registerScreens(classes);
    registerRoomTasks(classes);
    registerTaskClasses(classes);
    registerEventClasses(classes);
    registerChallengeClasses(classes);
    minigames::registerClasses(classes);
}

}  // namespace cw
