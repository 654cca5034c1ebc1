#include "game/characters/Patient.h"

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/tasks/TaskSystem.h"
#include "engine/text/Texts.h"
#include "game/level/BaseLevel.h"

namespace cw {
namespace {

constexpr double firstLeavesAfterMs = 300;
constexpr double msBetweenLeavers = 500;
constexpr double tooWellForTreats = 4;

/// One of the texts whose keys are the prefix and a number from 1 up.
std::string anyOfSeries(Engine& engine, const std::string& prefix) {
    int count = 1;
    while (engine.texts().hasText(prefix + std::to_string(count + 1))) ++count;
    return engine.texts().getText(prefix + std::to_string(engine.decorationRandom.index(count) + 1));
}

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

    const double minAge = fieldOf(desc, "minAge", 0.0);
    age = static_cast<int>(engine().decorationRandom(minAge, fieldOf(desc, "maxAge", minAge)));
    const bool isRookie = traits.find("rookie_male") != std::string::npos;
    const std::string first = isRookie ? "ROOKIE_MALE" : gender == "male" ? "MALE" : "FEMALE";
    displayName = engine().texts().format("PATIENT_NAME_FMT",
                                          {anyOfSeries(engine(), "FIRST_NAME_" + first),
                                           anyOfSeries(engine(), isRookie ? "LAST_NAME_ROOKIE_MALE" : "LAST_NAME")});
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
