/*
 * Sets up who a patient is and turns presses, clicks and the heroine's work into steps of the
 * visit. Pointer events go to the shift's sending, or to the plain character behaviour for
 * somebody who only acts in a story. A click is settled by the first case that fits: entertainer,
 * sending to a station, paying, treatment, or else a reminder. Work passes through onWorkStart,
 * onWorkUpdate and onWorkFinish into the treatment flow, and may start before the patient has
 * arrived.
 */
#include "game/characters/Patient.h"

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/tasks/TaskSystem.h"
#include "engine/text/Texts.h"
#include "game/characters/PatientBadge.h"
#include "game/level/GameLevel.h"
#include "game/objects/CashRegister.h"
#include "game/objects/Counter.h"
#include "game/objects/Station.h"
#include "game/shift/Shift.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

constexpr int tooWellForTreats = 4;

/// One of the texts whose keys are the prefix and a number from 1 up.
std::string anyOfSeries(Engine& engine, const std::string& prefix) {
    // Number 1 is taken to exist, and the first gap ends the series: keys 1, 2, 3 and 5 count as
    // 3.
    int count = 1;
    while (engine.texts().hasText(prefix + std::to_string(count + 1))) ++count;
    return engine.texts().getText(prefix + std::to_string(engine.decorationRandom.index(count) + 1));
}

}  // namespace

void Patient::describe(ClassInfo<Patient>& info) {
    info.field("todo", &Patient::todo);
    info.field("health", &Patient::hearts, &Hearts::count);
    info.field("healthDropTime", &Patient::healthDropTime);
    info.field("dropHealth", &Patient::dropHealth);
    info.field("quickBonus", &Patient::quickBonus);
    info.field("noGold", &Patient::noGold);
    info.field("enter_queue", &Patient::enterQueue);
    info.field("skinTone", &Patient::skinTone);
    info.field("selectSound", &Patient::selectSound);
    info.field("positiveSoundIds", &Patient::positiveSoundIds);
}

void Patient::init(const Table& desc) {
    // The base comes first, because the names below depend on the traits and gender it reads.
    Character::init(desc);
    isPatient = true;
    hearts.count = level().calcValueI("startHealth");
    // Each key found overrides the one before, so health beats hearts, and both beat startHealth
    // and the level's own value.
    for (const char* key : {"startHealth", "hearts", "health"}) readField(desc, key, hearts.count);
    // The maximum never lies below the starting hearts: 5 hearts with a maxHealth of 4 give a
    // maximum of 5.
    hearts.max = std::max(hearts.count, calcValueI("maxHealth"));

    const double minAge = fieldOf(desc, "minAge", 0.0);
    // Without a maxAge both ends of the range are minAge, and the fraction is cut off.
    age = static_cast<int>(engine().decorationRandom(minAge, fieldOf(desc, "maxAge", minAge)));
    const bool isRookie = traits.find("rookie_male") != std::string::npos;
    // Rookie traits outrank the gender, and any gender other than "male", an empty one included,
    // draws from the female names.
    const std::string first = isRookie ? "ROOKIE_MALE" : gender == "male" ? "MALE" : "FEMALE";
    displayName = engine().texts().format("PATIENT_NAME_FMT",
                                          {anyOfSeries(engine(), "FIRST_NAME_" + first),
                                           anyOfSeries(engine(), isRookie ? "LAST_NAME_ROOKIE_MALE" : "LAST_NAME")});
}

double Patient::currentWalkSpeed() const {
    return Character::currentWalkSpeed() * calcValue("patientWalkSpeedMultiplier", 1);
}

GameLevel& Patient::gameLevel() const {
    GameLevel* room = ancestor<GameLevel>();
    if (!room) throw Fault(toString() + " is not in a shift");
    return *room;
}

bool Patient::acceptsSpecialTreat(std::string_view) const {
    // Three hearts still accept a treat, four do not.
    return hearts.count < tooWellForTreats;
}

void Patient::remind() {
    if (shownBadge) shownBadge->nudge();
}

void Patient::onPointerDown(Vec2 global) {
    if (!isUnderCare()) return Character::onPointerDown(global);
    squash();
    const bool isEntertainerSelected = level().entertainer && level().entertainer->selected;
    // Patients move, so they answer the press rather than wait for a release that may miss them.
    canBeSent() && !isEntertainerSelected ? gameLevel().shift().sending.press(*this, global) : click();
}

void Patient::onPointerMove(Vec2 global) {
    // Tests for Absent rather than isUnderCare, so a drag or release still reaches sending if the
    // patient began to leave during the press.
    if (currentState != State::Absent) gameLevel().shift().sending.drag(global);
}

void Patient::onPointerUp(Vec2 global) {
    currentState == State::Absent ? Character::onPointerUp(global) : gameLevel().shift().sending.release();
}

void Patient::onPointerCancel() {
    if (currentState != State::Absent) gameLevel().shift().sending.cancel();
}

bool Patient::onClick() {
    // Patients outside or leaving ignore the click, while an absent one behaves like any other
    // character.
    if (!isUnderCare()) return currentState == State::Absent && Character::onClick();
    Character* worker = chooseWorkCharacter();
    if (worker && level().entertainer == worker) {
        onClickAddWorkTask();
    } else if (canBeSent()) {
        gameLevel().shift().sending.select(*this);
    } else if (const auto* counter = dynamic_cast<Counter*>(place()); counter && !need()) {
        if (CashRegister* till = counter->cashRegister()) till->click();
    } else if (wantsTreatment() && worker && !worker->isLastSentTo(*this)) {
        gameLevel().shift().sending.deselect();
        onClickAddWorkTask();
    } else {
        remind();
    }
    return true;
}

Character* Patient::getWorkCharacter() {
    return place() ? place()->getWorkCharacter() : Character::getWorkCharacter();
}

Vec2 Patient::getWorkPosition() const {
    // The need's own spot comes first, then the counter's place for this patient, then that of the
    // station.
    if (wantsTreatment() && need()->workPos) return *need()->workPos;
    if (const auto* counter = dynamic_cast<const Counter*>(place())) return counter->workPositionFor(*this);
    return place() ? place()->getWorkPosition() : Character::getWorkPosition();
}

std::optional<bool> Patient::onWorkStart(WorkTask& task) {
    if (currentState == State::Absent) return Character::onWorkStart(task);
    if (currentState != State::Approaching) return beginTreatment(task);
    // The worker got here before the patient. The task is accepted and held open without end, and
    // onWorkUpdate starts the treatment once the approach is over.
    task.duration = Task::forever;
    earlyWork = task;
    return true;
}

bool Patient::onWorkUpdate(WorkTask& task, double) {
    if (earlyWork != &task || currentState == State::Approaching) return false;
    earlyWork = nullptr;
    // The endless duration is removed before the treatment sets its own. Time already spent
    // waiting is then added: after 800 ms, a treatment of 2000 ends at 2800 and keeps its full
    // length. If the treatment is refused, the sum is just the elapsed time, so nothing remains to
    // wait for.
    task.duration = 0;
    beginTreatment(task);
    task.duration += task.elapsed();
    return false;
}

bool Patient::beginTreatment(WorkTask& task) {
    // A patient who wants no treatment declines quietly; the refusal below is for a treatment that
    // is wanted but cannot start.
    if (!wantsTreatment()) return false;
    if (treatment.startWork(task)) return true;
    doWrongAnimation(task);
    playSample("refuse:sound");
    remind();
    return false;
}

void Patient::onWorkFinish(WorkTask& task) {
    // Work that never reached the treatment's Work stage, such as a refused one, ends as ordinary
    // character work.
    treatment.stage() == TreatmentFlow::Stage::Work ? treatment.finishWork(task.worker()) : characterOnWorkFinish(task);
}

void Patient::onEntertained(Character& entertainer) {
    // Being amused restores patience, but only a treatment turns it to gold.
    if (!isUnderCare()) return;
    // Hearts beyond the maximum are dropped here: 4 of 5 with a gain of 2 gives 5. The gain also
    // resets the wear on the last heart.
    hearts.gain(entertainer.calcValueI("entertainHearts"), false);
    playSample("heart_gained:sound");
}

}  // namespace cw
