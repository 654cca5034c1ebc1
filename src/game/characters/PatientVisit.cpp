/*
 * Takes a patient through a visit: admitted with a list of needs, they wait, go to a place that
 * serves the current need, are treated, and at last pay or storm out. The state changes through
 * `enter`, and `moveOn` picks the next step from the state, the need and the place. Walks run as
 * queued tasks that end by calling back in here. `tick` calls `moveOn` again whenever no task is
 * left, so somebody who found every counter or seat taken keeps trying. Hearts wear down
 * alongside, and losing the last ends the visit.
 */
#include <algorithm>
#include <limits>

#include "core/Convert.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/tasks/TaskSystem.h"
#include "game/characters/Patient.h"
#include "game/characters/PatientBadge.h"
#include "game/level/GameLevel.h"
#include "game/level/Order.h"
#include "game/objects/CashRegister.h"
#include "game/objects/Counter.h"
#include "game/objects/Station.h"
#include "game/shift/Shift.h"
#include "game/tasks/RoomTasks.h"
#include "game/tasks/StationTasks.h"
#include "game/tasks/WalkToTask.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

// As a heart's duration this makes `ms / never` zero, so no wear builds up and no special case is
// needed.
constexpr double never = std::numeric_limits<double>::infinity();
constexpr double firstLeavesAfterMs = 300;
constexpr double msBetweenLeavers = 500;
constexpr double appearMs = 400;

}  // namespace

// The order has to exist before `readNeed`, which writes the need's products into it, and the need
// has to be known before `moveOn` chooses where to go.
void Patient::admit() {
    createOrder();
    readNeed();
    prefersCounter = drawsCounter();
    shownBadge = level().balloonLayer().add<PatientBadge>({}, *this);
    gameLevel().shift().countArrival();
    enter(State::Outside);
    moveOn();
}

// The two chances are weights and need not add up to 1: with 3 for the table and 1 for the
// counter, the draw runs from 0 to 4 and falls below 1 a quarter of the time. A missing entry
// counts as 0.
bool Patient::drawsCounter() {
    std::map<std::string, double>& chances = gameLevel().placeChances;
    return engine().random.fraction(0, chances["table"] + chances["counter"]) < chances["counter"];
}

void Patient::enter(State next) {
    if (currentState == State::Outside && next != State::Leaving) playSample("patient_enter:sound");
    currentState = next;
    visible = next != State::Outside;
    clickable = isUnderCare();
    // Each call starts the wait afresh, even into the same state, so whoever needs `waitedMs` must
    // read it before entering.
    waitedMs = 0;
    // Tested after the state has changed, as `canBeSent` looks at the new one.
    if (selected && !canBeSent()) gameLevel().shift().sending.deselect();
}

void Patient::readNeed() {
    // With no needs left this stays empty, which the rest of the visit reads as ready to pay.
    currentNeed.reset();
    // A need that the room cannot meet is reported and passed over, so that the shift can still end.
    while (!todo.empty() && !engine().log.guard([this] { currentNeed = Treatment::find(gameLevel(), todo.front()); })) {
        todo.erase(todo.begin());
    }
    order()->setProducts(currentNeed ? currentNeed->products : std::vector<std::string>());
}

const std::vector<std::string>& Patient::missingProducts() const {
    return order()->openProducts();
}

const Table* Patient::lastProductSettings() const {
    return (*gameLevel().productSettings)[lastProduct].tablePtr().get();
}

void Patient::finishNeed() {
    // Taken before `readNeed` below replaces the need it comes from.
    if (!need()->products.empty()) lastProduct = need()->products.back();
    todo.erase(todo.begin());
    ++needsMet;
    readNeed();
    if (station()) station()->countUse();
    // `moveOn` does nothing for one who is `Placed`, so the state has to change first.
    enter(need() ? State::Waiting : State::Cured);
    moveOn();
}

void Patient::tick(double ms) {
    Character::tick(ms);
    // The base tick may have deleted the patient, so this comes before anything else is touched.
    if (isDeleted() || currentState == State::Absent || currentState == State::Leaving) return;
    showMood();
    if (!gameLevel().isClockRunning()) return;
    treatment.update(ms);
    if (!level().taskSystem().hasTasks(*this)) {
        waitedMs += ms;
        moveOn();
    }
    wearHearts(ms);
}

void Patient::moveOn() {
    if (currentState != State::Outside && currentState != State::Waiting && currentState != State::Cured) return;
    if (!need()) return seekCheckout();
    if (isServedAt(place())) return onArrived();
    const auto serves = [this](const Counter& counter) { return isServedAt(&counter); };
    // One who prefers a seat, and has a station that serves the need, does not join a counter but
    // waits to be sent.
    if ((prefersCounter || !suitableStation()) && joinCounter(serves, State::Approaching)) return;
    if (currentState == State::Outside) seekWaitingPlace();
}

bool Patient::isServedAt(const Object* where) const {
    if (!need()) return false;
    if (const auto* counter = dynamic_cast<const Counter*>(where)) return need()->isGivenAt(counter->kind);
    const auto* at = dynamic_cast<const Station*>(where);
    return at && need()->isGivenAt(at->kind);
}

Station* Patient::suitableStation() const {
    const std::vector<Station*> stations = level().objectsOf<Station>();
    const auto found = std::ranges::find_if(stations, [this](const Station* each) { return isServedAt(each); });
    return found == stations.end() ? nullptr : *found;
}

bool Patient::canBeSent() const {
    return currentState == State::Waiting && suitableStation();
}

bool Patient::wantsTreatment() const {
    const bool isDue = currentState == State::Approaching || currentState == State::Placed;
    // `isDue` comes first because it guards `need()`: both of those states are entered only with a
    // need that the place serves.
    return isDue && !need()->isAutomatic && treatment.stage() == TreatmentFlow::Stage::None;
}

void Patient::seekWaitingPlace() {
    std::vector<Station*> free = level().objectsOf<Station>();
    std::erase_if(free, [this](const Station* each) { return each->queue != enterQueue || !each->isFree(); });
    if (free.empty()) return;
    Station& chosen = *free.front();
    if (!chosen.patientsAppear) return sendTo(chosen);

    // This sets the place that `onArrived` then asks about, so it cannot come later.
    onSentTo(chosen);
    chosen.place(*this);
    onArrived();
    alpha = 0;
    animate({{.alpha = 1, .duration = appearMs}});
}

void Patient::seekCheckout() {
    if (level().objectsOf<CashRegister>().empty()) {
        handlePatientPay(0);
        return gameLevel().shift().scoring.scoreCheckout(*this, {this}, 0);
    }
    const auto* here = dynamic_cast<Counter*>(place());
    if (here && here->takesPayment) return enter(State::Paying);
    // The state stays `Cured` on the way. Arriving changes nothing without a need; the next tick
    // with no task left comes back here, finds the patient at a paying counter and enters
    // `Paying`.
    joinCounter([](const Counter& counter) { return counter.takesPayment; }, State::Cured);
}

bool Patient::joinCounter(const Handler<bool(const Counter&)>& suits, State onTheWay) {
    Counter* shortest = nullptr;
    for (Counter* counter : level().objectsOf<Counter>()) {
        if (!suits(*counter) || counter->isFull()) continue;
        // Strictly shorter, so the first of equals wins: of queues of 2, 1 and 1 it takes the
        // second.
        if (!shortest || counter->queue().size() < shortest->queue().size()) shortest = counter;
    }
    if (!shortest) return false;

    currentPlace = *shortest;
    enter(onTheWay);
    TaskSystem& tasks = level().taskSystem();
    WalkToTask& walk = tasks.queue<WalkToTask>(*this);
    walk.setTarget(shortest->join(*this));
    walk.directionOnFinish = shortest->queueDirection;
    walk.atEnd([this] { onArrived(); });
    return true;
}

void Patient::sendTo(Station& target) {
    // Drops a walk still under way, which would otherwise run before the new tasks.
    level().taskSystem().cancelAllTasksFor(*this);
    TaskSystem& tasks = level().taskSystem();
    tasks.queue<StartSendToStationTask>(*this, target);
    tasks.queue<PlaceInStationTask>(*this, target);
}

void Patient::onSentTo(Station& target) {
    if (currentState == State::Absent) return;
    const bool wasChosen = currentState == State::Waiting && isServedAt(&target);
    // Scored before `enter` below sets `waitedMs` back to 0.
    if (wasChosen) gameLevel().shift().scoring.scoreSending(*this, target, waitedMs);
    currentPlace = target;
    // A change of seats does not start the wait afresh.
    if (isServedAt(&target)) {
        enter(State::Approaching);
    } else if (currentState != State::Waiting) {
        enter(State::Waiting);
    }
}

void Patient::onArrived() {
    if (!isServedAt(place())) return;
    // Wear below zero lengthens the first heart: a multiplier of 1.5 gives -0.5, and
    // `timeUntilHeartLost` then returns 1.5 durations. At a counter it starts from 0.
    hearts.wear = station() ? 1 - station()->calcValue("tableStartHealthDropTimeMultiplier", 1) : 0;
    enter(State::Placed);
    if (need()->isAutomatic) treatment.startAlone();
}

double Patient::heartDuration() const {
    const bool isWaiting = isUnderCare() && !isWalking() && treatment.stage() == TreatmentFlow::Stage::None;
    if (!isWaiting || !dropHealth || heartsHeld || !place()) return never;
    const auto* at = dynamic_cast<const Station*>(place());
    const char* factor = !at                 ? "counterHealthDurationMultiplier"
                         : at->queue.empty() ? "tableHealthDurationMultiplier"
                                             : "queueHealthDurationMultiplier";
    const double ease = need() ? 1 : place()->calcValue("checkoutHealthDurationMultiplier", 1);
    // With a drop time of 6000, a place factor of 1.5 and a drop multiplier of 2, a heart lasts
    // 4500 ms. The checkout's ease joins in only once no need is left.
    return healthDropTime * ease * place()->calcValue(factor, 1) / place()->calcValue("healthDropMultiplier", 1);
}

double Patient::timeUntilHeartLost() const {
    return heartDuration() * (1 - hearts.wear);
}

void Patient::wearHearts(double ms) {
    if (!isUnderCare() || !hearts.wearDown(ms / heartDuration())) return;
    hearts.count > 0 ? playSample("heart_lost:sound") : stormOut();
}

int Patient::gainHearts(int count) {
    const bool wasGolden = hearts.isGolden;
    const int spare = hearts.gain(count, !noGold && gameLevel().shift().isIntroduced("goldenHearts"));
    // A gain of nothing makes no sound.
    if (count == 0) return spare;
    playSample(hearts.isGolden && !wasGolden ? "golden_heart:sound" : "heart_gained:sound");
    if (!positiveSoundIds.empty()) playSample(engine().decorationRandom.pick(positiveSoundIds));
    return spare;
}

void Patient::showMood() {
    // Full hearts are tested first, so a patient with 2 of 2 is happy, not worried.
    if (hearts.count == hearts.max) {
        emotion = hearts.isGolden ? "delighted" : "happy";
    } else if (hearts.count <= 2) {
        emotion = hearts.count == 2 ? "worried" : "sad";
    } else {
        emotion = need() ? "neutral" : "happy";
    }
}

void Patient::stormOut() {
    emotion = "angry";
    playSample("patient_unhappy:sound");
    const Vec2 at = floaterPosition();
    level().createFloater({{"textId", "PATIENT_LEFT"}, {"score", 0}, {"x", at.x}, {"y", at.y}});
    // Observers are told before `leaveRoom` clears the place and the order.
    gameLevel().shift().notify(&ShiftObserver::onPatientLost, *this);
    leaveRoom();
}

void Patient::handlePatientPay(double delayMs) {
    // Entered at once, not after the delay, so that `tick` stops wearing hearts and `moveOn`
    // cannot start a second checkout meanwhile.
    enter(State::Leaving);
    after(delayMs, [this] {
        gameLevel().shift().scoring.scorePayment(*this);
        leaveRoom();
    });
}

void Patient::leaveRoom(int placeInGroup, const Value& exit) {
    TaskSystem& tasks = level().taskSystem();
    // One who is `Absent` stays so, and has no order or work to clear here.
    if (currentState != State::Absent) {
        enter(State::Leaving);
        order()->setProducts({});
        gameLevel().abortWorkTasksOn(*this);
    }
    currentPlace = nullptr;
    // Must precede the calls below, or it would cancel the leaving too.
    tasks.cancelAllTasksFor(*this);
    tasks.queueCall(*this, [this] { playDefaultAnimation(); });
    // The third of a group, at place 2, sets off after 300 + 2 * 500 = 1300 ms.
    tasks.queuePause(*this, firstLeavesAfterMs + placeInGroup * msBetweenLeavers);
    // Of several ways out each leaves by the nearest, so as not to cross the room past those who wait.
    const std::vector<Vec2>& exits = level().exits;
    // Measured from where the patient stands now, before the pause.
    const auto nearest = [&] {
        const auto byDistance = [this](Vec2 each) { return math::distance(position, each); };
        return static_cast<std::size_t>(std::ranges::min_element(exits, {}, byDistance) - exits.begin());
    };
    const Value chosen = !exit.isAbsent()   ? exit
                         : exits.size() > 1 ? Value(nearest())
                                            : Value(engine().random.index(exits.size()));
    // A number is an index into the level's exits; anything else is read as a point to walk to.
    chosen.isNumber() ? tasks.queue<ExitTask>(*this, fromValue<std::size_t>(chosen))
                      : tasks.queue<ExitTask>(*this, fromValue<Vec2>(chosen));
}

}  // namespace cw
