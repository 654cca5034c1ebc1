#include "game/characters/Patient.h"

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/tasks/TaskSystem.h"
#include "game/level/BaseLevel.h"

namespace cw {
namespace {

constexpr double firstLeavesAfterMs = 300;
constexpr double msBetweenLeavers = 500;
constexpr double tooWellForTreats = 4;

}  // namespace

void Patient::describe(ClassInfo<Patient>& info) {
    info.field("todo", &Patient::todo);
    info.field("health", &Patient::health);
    info.field("healthDropTime", &Patient::healthDropTime);
    info.field("dropHealth", &Patient::dropHealth);
    info.field("quickBonus", &Patient::quickBonus);
    info.field("noGold", &Patient::noGold);
    info.field("enter_queue", &Patient::enterQueue);
    info.field("skinTone", &Patient::skinTone);
    info.field("selectSound", &Patient::selectSound);
    info.field("positiveSoundIds", &Patient::positiveSoundIds);
    info.field("healthPos", &Patient::healthPos);
    info.field("healthPosSit", &Patient::healthPosSit);
}

void Patient::init(const Table& desc) {
    Character::init(desc);
    isPatient = true;
    health = level().calcValue("startHealth", health);
    for (const char* key : {"startHealth", "hearts", "health"}) readField(desc, key, health);
}

double Patient::currentWalkSpeed() const {
    return Character::currentWalkSpeed() * calcValue("patientWalkSpeedMultiplier", 1);
}

void Patient::leaveRoom(int placeInGroup, const Value& exit) {
    TaskSystem& tasks = level().taskSystem();
    tasks.cancelAllTasksFor(*this);
    tasks.queueCall(*this, [this] { playDefaultAnimation(); });
    tasks.queuePause(*this, firstLeavesAfterMs + placeInGroup * msBetweenLeavers);
    const Value chosen = exit.isAbsent() ? Value(engine().random.index(level().exits.size())) : exit;
    addTask({{"class", "ExitTask"}, {chosen.isNumber() ? "exitIdx" : "exit", chosen}});
}

bool Patient::acceptsSpecialTreat(std::string_view) const {
    return health < tooWellForTreats;
}

}  // namespace cw
