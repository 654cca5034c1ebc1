/*
 * Checks out the patients who are ready to pay at the counters this register serves. A click sends
 * a worker, onWorkStart refuses the task if nobody is paying, and onWorkFinish collects the
 * payments, scores the combo and reports both to the room. getCounters decides which queues count,
 * so the check at the start and the payment at the end look at the same counters.
 */
#include "game/objects/CashRegister.h"

#include <algorithm>
#include <limits>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/characters/Patient.h"
#include "game/level/GameLevel.h"
#include "game/objects/Counter.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

constexpr std::size_t maxCounters = 10;
constexpr std::size_t largestCombo = 4;
constexpr double msBetweenPayments = 300;
constexpr double ringFrameTime = 80;

bool isPaying(const Patient* patient) {
    return patient->state() == Patient::State::Paying;
}

}  // namespace

void CashRegister::describe(ClassInfo<CashRegister>& info) {
    info.numberedFields("counter", maxCounters, &CashRegister::counterNames);
    info.field("counters", &CashRegister::counters);
}

void CashRegister::init(const Table& desc) {
    Object::init(desc);
    clickable = true;
}

void CashRegister::onLevelInitialized() {
    Object::onLevelInitialized();
    // Names from the numbered fields join those in the list, and all are looked up here, once the
    // level can be asked for its objects. Entries that turn out not to be counters are dropped.
    counters.insert(counters.end(), counterNames.begin(), counterNames.end());
    for (Value& counter : counters) {
        if (counter.isString()) counter = level().getObject(counter.string());
    }
    std::erase_if(counters, [](const Value& counter) { return !counter.objectAs<Counter>(); });
}

std::vector<Counter*> CashRegister::getCounters() const {
    std::vector<Counter*> served;
    for (const Value& entry : counters) {
        if (Counter* counter = entry.objectAs<Counter>()) served.push_back(counter);
    }
    // A register with no counter of its own serves every counter in the level.
    return served.empty() ? level().objectsOf<Counter>() : served;
}

std::vector<Patient*> CashRegister::payingPatients() const {
    std::vector<Patient*> paying;
    for (const Counter* counter : getCounters())
        std::ranges::copy_if(counter->queue(), std::back_inserter(paying), isPaying);
    return paying;
}

bool CashRegister::onClick() {
    const Character* worker = chooseWorkCharacter();
    // Clicking again while the worker was last sent here queues no second task, but still plays
    // the sound and takes the click.
    if (worker && !worker->isLastSentTo(*this)) Object::onClick();
    playSample("sound_cash_register_patient");
    return true;
}

std::optional<bool> CashRegister::onWorkStart(WorkTask& task) {
    if (payingPatients().empty()) {
        doWrongAnimation(task);
        return false;
    }
    Object::onWorkStart(task);
    game().hints.successfulSequence("checkout patients");
    return true;
}

void CashRegister::onWorkFinish(WorkTask& task) {
    Object::onWorkFinish(task);
    GameLevel* room = ancestor<GameLevel>();
    if (!room) return;
    room->onCashRegisterStart(*this);
    // The queues are read afresh, so whoever began to pay while the work was going on is included.
    const std::vector<Patient*> paid = makePatientsPay();
    // One patient earns no combo, and larger groups share the top value: six patients use
    // "comboCheckout4".
    const int comboScore =
        paid.size() < 2 ? 0 : calcValueI("comboCheckout" + std::to_string(std::min(paid.size(), largestCombo)));
    countCombo(paid.size());
    if (!getCounters().empty()) ring();
    room->onCashRegisterEnd(*this, paid, comboScore);
}

std::vector<Patient*> CashRegister::makePatientsPay() {
    std::vector<Patient*> paid;
    for (Counter* counter : getCounters()) {
        counter->setBagsInactive();
        // The queue is copied, and nobody is told to pay until all counters have been read, so
        // departures cannot disturb the loops.
        const std::vector<Patient*> queue = counter->queue();
        for (Patient* patient : queue) {
            if (isPaying(patient)) paid.push_back(patient);
        }
    }
    // Those nearest the way out pay and go first, so that nobody walks through the others who still wait.
    std::vector<Patient*> leaving = paid;
    const std::vector<Vec2>& exits = level().exits;
    const auto toExit = [&](const Patient* patient) {
        double nearest = std::numeric_limits<double>::infinity();
        for (const Vec2 exit : exits) nearest = std::min(nearest, math::distance(patient->position, exit));
        return nearest;
    };
    // Without exits every distance is infinite, and the stable sort keeps the queue order.
    std::ranges::stable_sort(leaving, {}, toExit);
    // Payments are 300 ms apart, so three patients pay at 0, 300 and 600. The returned list keeps
    // the queue order.
    for (std::size_t turn = 0; turn < leaving.size(); ++turn) leaving[turn]->handlePatientPay(turn * msBetweenPayments);
    return paid;
}

void CashRegister::countCombo(std::size_t patients) {
    GameStats& stats = game().player().gameStats;
    // Three or more extend the chain, exactly two break it, and one or none leaves it alone.
    // Checkouts of 3, 1 and 4 thus extend it twice, and a following 2 resets it.
    if (patients >= 3) {
        level().hooks.ZQ_incCombo3Person(level());
        stats.incComboCheckoutChain();
        int& longest = game().player().longestComboChain;
        longest = std::max(longest, stats.comboCheckoutChain);
    } else if (patients == 2) {
        stats.resetComboCheckoutChain();
        level().hooks.ZQ_incCombo2Person(level());
    }
}

void CashRegister::ring() {
    playSample("sound_cash_register_end");
    playAnimation({}, {.cycles = 1, .frameTime = ringFrameTime, .whenFinished = WhenFinished::Rewind});
}

}  // namespace cw
