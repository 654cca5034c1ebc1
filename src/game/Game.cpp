/*
 * Builds the game on top of the engine and answers for its live objects. The constructor registers
 * the classes, runs the data scripts, loads the player, and then fills in the blueprints, level
 * scripts and treatment parts. The player, the room and what is in it can be asked for by name
 * through `getGlobal`, and C++ code that holds a node reaches the game through `of`.
 */
#include "game/Game.h"

#include <utility>

#include "core/Arguments.h"
#include "core/ClassRegistry.h"
#include "engine/Modules.h"
#include "engine/nodes/GameNode.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/TaskSystem.h"
#include "game/GameClasses.h"
#include "game/Player.h"
#include "game/SaveNotices.h"
#include "game/characters/Character.h"
#include "game/characters/Patient.h"
#include "game/characters/rig/RigLibrary.h"
#include "game/gestures/GestureTask.h"
#include "game/level/BaseLevel.h"
#include "game/level/LevelEvent.h"
#include "game/minigames/MinigameTask.h"
#include "game/rooms/RoomScripts.h"
#include "game/screens/Blueprints.h"

namespace cw {
namespace {

TreatmentParts playedParts() {
    return {
        .queueGesture = [](Character& worker, Patient& patient, Handler<void(bool)> onTraced) -> Task* {
            GestureTask& task = patient.level().taskSystem().queueAtFront<GestureTask>(worker);
            // Replaces the whole setup, so the patient and the direction must be set after it. The
            // patient must have a need, as it is read unchecked.
            task.setup = GestureSetup::fromTable(patient.need()->record);
            task.setup.patient = patient;
            task.setup.workDirection = worker.direction;
            task.onTraced = std::move(onTraced);
            return &task;
        },
        .queueMinigame = [](Character& worker, Patient& patient,
                            Handler<void(int, const std::string&)> onPlayed) -> Task* {
            MinigameTask& task = patient.level().taskSystem().queueAtFront<MinigameTask>(worker);
            task.request = {
                .className = patient.need()->minigame, .patient = patient, .treatment = patient.need()->record};
            // The result is read from the task when it ends, not when it is queued.
            task.atEnd([&task, onPlayed = std::move(onPlayed)] { onPlayed(task.heartsWon, task.verdictId); });
            return &task;
        },
    };
}

}  // namespace

Game::Game(Platform& machine, LaunchOptions launchOptions) : Engine(machine, std::move(launchOptions)) {
    registerGameClasses(classes());
    for (const char* module : {"script/Rooms", "script/Floaters", "script/Scores", "script/Shop", "script/Trophies"}) {
        modules().dofile(module);
    }
    // After the rooms, whose levels are the only ones that a profile keeps records of.
    startPlayer();
    loadBlueprints(*this);
    levelScripts = roomScripts();
    treatmentParts = playedParts();
}

Game::~Game() {
    // The members of `Game` are destroyed before its `Engine` base. Scenes left to the base would
    // outlive the player and the rig library that their nodes may use.
    scenes().clear();
}

void Game::startPlayer() {
    currentPlayer = std::make_unique<Player>(*this);
    classes().adopt(player());
    // Set before `savePlayer` is handed out, because `Player::save` calls it without a check.
    player().onSaveFailed = [this] { showSaveFailure(*this); };
    engineFunctions->set("savePlayer", Value::function([this](Arguments) { return player().save(); }));
    globals.set("isChosen", Value::function([this](Arguments given) {
                    return player().isChosen(argumentAt(given, 0), argumentAt(given, 1));
                }));
}

Game& Game::of(const GameNode& node) {
    // The cast is unchecked: it holds as long as the node's engine is a `Game`.
    return static_cast<Game&>(node.engine());
}

void Game::start() {
    scenes().gotoScene(scenes().createScene("publisher_splash"));
}

BaseLevel* Game::level() const {
    return runningLevel.get();
}

Character* Game::hero() const {
    return level() ? level()->hero.get() : nullptr;
}

const RigLibrary& Game::rig() {
    if (!rigLibrary) rigLibrary = std::make_unique<RigLibrary>(*this);
    return *rigLibrary;
}

Value Game::getGlobal(std::string_view name) {
    BaseLevel* room = level();
    // These names are tried before the engine is asked, so they hide engine globals of the same
    // name.
    if (name == "player") return player();
    if (name == "level") return room;
    if (name == "hero") return hero();
    if (name == "taskSystem") return room ? &room->taskSystem() : nullptr;
    if (name == "event") return room ? room->event.get() : nullptr;
    return Engine::getGlobal(name);
}

}  // namespace cw
