#include "playtest/players/shift/ChallengeTactics.h"

#include <algorithm>
#include <map>

#include "core/Convert.h"
#include "engine/tasks/TaskSystem.h"
#include "game/challenges/ChallengeManager.h"
#include "game/characters/Patient.h"
#include "game/level/GameLevel.h"
#include "game/level/Tray.h"
#include "game/objects/CashRegister.h"
#include "game/objects/Shelf.h"
#include "game/shift/Shift.h"
#include "game/tasks/WorkTask.h"
#include "playtest/players/Perception.h"

namespace cw::playtest {
namespace {

using Kind = Chore::Kind;
using Products = std::vector<std::string>;

/// Money that is to count by midday is taken this long before.
constexpr double bankBeforeMiddayMs = 10'000;
/// Nobody is kept waiting for the challenge's sake who is this close to losing a heart.
constexpr double lastMomentMs = 3500;

template <class T>
const T* openChallenge(const GameLevel& level) {
    const auto* challenge = dynamic_cast<const T*>(level.challengeManager().challenge());
    return challenge && challenge->state() == Challenge::State::Open ? challenge : nullptr;
}

bool canWait(const Patient* patient) {
    constexpr int heartsToKeep = 2;
    return !patient || patient->hearts.count > heartsToKeep || seenTimeUntilHeartLost(*patient) > lastMomentMs;
}

// Two from one tray.

/// What each patient will next take from the tray, soonest first, as far as their balloons show it.
std::vector<Products> comingOrders(const GameLevel& level, const Attention& attention) {
    std::vector<Products> orders;
    for (const Patient* patient : level.patients()) {
        Products shown = seenProducts(*patient, attention);
        if (shown.empty()) continue;
        orders.insert(patient->wantsTreatment() ? orders.begin() : orders.end(), std::move(shown));
    }
    return orders;
}

struct Load {
    /// How many of the coming orders the tray can meet.
    int ordersMet = 0;
    /// Where to go on with the first order that it cannot meet but has room for.
    Object* nextSource = nullptr;
};

Load inspectLoad(GameLevel& level, const Tray& tray, const Attention& attention) {
    Load load;
    std::map<std::string, int> promised;
    for (const Products& order : comingOrders(level, attention)) {
        Products lacking;
        for (const std::string& product : order) {
            if (++promised[product] > tray.countProduct(product)) lacking.push_back(product);
        }
        if (lacking.empty()) {
            ++load.ordersMet;
        } else if (!load.nextSource && std::ssize(tray.products()) + std::ssize(lacking) <= tray.capacity()) {
            load.nextSource = nextSourceOf(level, lacking.front(), tray.getCurrentIngredients());
        }
    }
    return load;
}

void serveInPairs(GameLevel& level, const Attention& attention, std::vector<Chore>& chores) {
    const Tray& tray = *level.getTray(*level.hero);
    const Load load = inspectLoad(level, tray, attention);
    const bool isHalfwayThroughPair = level.shift().scoring.servedFrom(tray.loadCount()) % 2 == 1;
    if (isHalfwayThroughPair && load.ordersMet > 0) {
        std::erase_if(chores, [](const Chore& each) { return each.kind == Kind::Fetch && canWait(each.patient); });
        return;
    }
    const bool isHeroFree = level.taskSystem().tasksOf<WorkTask>(*level.hero).empty();
    if (load.ordersMet == 1 && !load.nextSource) {
        // Nobody else shows a need that the tray could take too: the one it can serve waits for a second, while they
        // can.
        std::erase_if(chores, [](const Chore& each) {
            return each.kind == Kind::Treat && !each.patient->missingProducts().empty() && canWait(each.patient);
        });
        return;
    }
    if (load.ordersMet != 1 || !load.nextSource || !isHeroFree) return;
    std::erase_if(chores, [](const Chore& each) {
        return each.kind == Kind::Treat && !each.patient->missingProducts().empty() && canWait(each.patient);
    });
    chores.push_back({Kind::Hurry, load.nextSource});
}

// Stock.

void keepStock(int minimum, std::vector<Chore>& chores) {
    const auto isLast = [&](const Object* each) { return each->stock.usesStock && each->stock.count <= minimum; };
    std::erase_if(chores, [&](const Chore& each) {
        // Better to lose the diamond than a patient.
        const bool isDesperate = each.patient && each.patient->hearts.count == 1 && !canWait(each.patient);
        return each.kind != Kind::Treat && isLast(each.object) && !isDesperate;
    });
    for (Chore& chore : chores) {
        const auto* shelf = dynamic_cast<const Shelf*>(chore.object);
        if (shelf && std::ranges::any_of(shelf->shortItems(), isLast)) chore.kind = Kind::Hurry;
    }
}

/// By how far the clock's hand has come in the time that the shift has run.
bool isNearlyMidday(const GameLevel& level) {
    const double progress = seenDayProgress(level).value_or(0);
    return progress > 0 && level.shiftTime() / progress / 2 - level.shiftTime() < bankBeforeMiddayMs;
}

}  // namespace

void playForChallenge(GameLevel& level, const Attention& attention, std::vector<Chore>& chores) {
    if (openChallenge<ServeTwoPatientsFromSingleTrayChallenge>(level)) serveInPairs(level, attention, chores);
    if (const auto* stock = openChallenge<MinimumStockChallenge>(level)) keepStock(stock->goalCount(), chores);
    for (Chore& chore : chores) {
        if (chore.kind != Kind::CheckOut) continue;
        if (challengeWantsCheckout(level, static_cast<CashRegister&>(*chore.object)) == true) chore.kind = Kind::Hurry;
    }
}

std::optional<bool> challengeWantsCheckout(const GameLevel& level, const CashRegister& till) {
    const std::vector<Patient*> paying = till.payingPatients();
    if (openChallenge<GetFirstStarInFirstHalfOfTheDayChallenge>(level) && isNearlyMidday(level)) return true;
    if (const auto* group = openChallenge<GoldenCheckoutsChallenge>(level)) {
        const auto golden = std::ranges::count_if(paying, [](const Patient* each) { return each->hearts.isGolden; });
        if (golden >= group->numGoldenCharacters) return true;
        if (golden > 0) return false;
    }
    if (const auto* rush = openChallenge<ServePatientsInAMinuteChallenge>(level)) {
        // A full queue at the start of the minute is that many fewer to treat within it.
        return rush->countSoFar() + std::ssize(paying) >= rush->goalCount();
    }
    return std::nullopt;
}

}  // namespace cw::playtest
