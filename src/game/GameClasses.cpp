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

void registerLevels(ClassRegistry& classes) {
    classes.deriveTesselClass<LevelScene>("LevelScene", "Scene");
    classes.deriveTesselClass<RoamingScene>("RoamingScene", "LevelScene");
    classes.deriveTesselClass<BaseLevel>("BaseLevel", "GameNode");
    classes.deriveTesselClass<GameLevel>("GameLevel", "BaseLevel");
    classes.deriveTesselClass<RoamingLevel>("RoamingLevel", "BaseLevel");
}

void registerObjects(ClassRegistry& classes) {
    classes.deriveTesselClass<SpriteExt>("SpriteExt", "Sprite");
    classes.deriveTesselClass<Object>("Object", "SpriteExt");
    classes.deriveTesselClass<Station>("Station", "Object");
    classes.deriveTesselClass<FetchObject>("FetchObject", "Object");
    classes.deriveTesselClass<ShakeGenerator>("ShakeGenerator", "Object");
    classes.deriveTesselClass<ProgressBar>("ProgressBar", "SpriteExt");
    classes.deriveTesselClass<BalloonDialog>("BalloonDialog", "GameNode");
}

void registerPlaces(ClassRegistry& classes) {
    classes.deriveTesselClass<WorkStation>("WorkStation", "Station");
    classes.deriveTesselClass<Shower>("Shower", "WorkStation");
    classes.deriveTesselClass<DetourStation>("DetourStation", "WorkStation");
    classes.deriveTesselClass<Gurney>("Gurney", "Station");
    classes.deriveTesselClass<IVChair>("IVChair", "WorkStation");
    classes.deriveTesselClass<MRIStation>("MRIStation", "WorkStation");
    classes.deriveTesselClass<Toilet>("Toilet", "Station");
    classes.deriveTesselClass<ToiletDoor>("ToiletDoor", "Object");
    classes.deriveTesselClass<Counter>("Counter", "Object");
    classes.deriveTesselClass<CashRegister>("CashRegister", "Object");
    classes.deriveTesselClass<Computer>("Computer", "SpriteExt");
}

void registerCharacters(ClassRegistry& classes) {
    classes.deriveTesselClass<Figure>("Figure", "GameNode");
    classes.deriveTesselClass<Portrait>("Portrait", "GameNode");
    classes.deriveTesselClass<Character>("Character", "Object");
    classes.deriveTesselClass<Patient>("Patient", "Character");
    classes.deriveTesselClass<StationaryCharacter>("StationaryCharacter", "Character");
    classes.deriveTesselClass<CleanerEntertainerRestocker>("CleanerEntertainerRestocker", "StationaryCharacter");
}

void registerScreens(ClassRegistry& classes) {
    classes.deriveTesselClass<DialogEx>("DialogEx", "Dialog");
    classes.deriveTesselClass<EndTeaser>("EndTeaser", "Sprite");
    classes.deriveTesselClass<PauseDialog>("PauseDialog", "Dialog");
    registerScreenClasses(classes);
}

void registerRoomTasks(ClassRegistry& classes) {
    classes.deriveTesselClass<WalkToTask>("WalkToTask", "Task");
    classes.deriveTesselClass<ExitTask>("ExitTask", "WalkToTask");
    classes.deriveTesselClass<StartSendToStationTask>("StartSendToStationTask", "WalkToTask");
    classes.deriveTesselClass<PlaceInStationTask>("PlaceInStationTask", "Task");
    classes.deriveTesselClass<DirectionTask>("DirectionTask", "Task");
    classes.deriveTesselClass<WorkTask>("WorkTask", "Task");
    classes.deriveTesselClass<EntertainTask>("EntertainTask", "WorkTask");
    classes.deriveTesselClass<RestockTask>("RestockTask", "Task");
    classes.deriveTesselClass<GestureTask>("GestureTask", "Task");
    classes.deriveTesselClass<GoToGameTask>("GoToGameTask", "Task");
    classes.deriveTesselClass<GoToAnimationTask>("GoToAnimationTask", "Task");
    classes.deriveTesselClass<GoToAreaTask>("GoToAreaTask", "Task");
}

}  // namespace

void registerGameClasses(ClassRegistry& classes) {
    classes.deriveTesselClass<Player>("Player", "TesselObject");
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
