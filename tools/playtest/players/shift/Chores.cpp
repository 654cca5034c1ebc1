/*
 * Turns the present state of a level into lists of things that could be done now: chores, moves of
 * patients to stations, and a tray place to empty. Each list is built afresh from the level, and
 * nothing is carried over between calls. Patients are taken in the order of byUrgency, so entries
 * for the same kind of work come out most pressing first. What a patient needs is mostly taken
 * into account only once the balloon has been read, which is why the attention is handed through.
 */
#include "playtest/players/shift/Chores.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/Curves.h"
#include "engine/tasks/TaskSystem.h"
#include "game/characters/Patient.h"
#include "game/level/GameLevel.h"
#include "game/level/Products.h"
#include "game/level/Tray.h"
#include "game/objects/CashRegister.h"
#include "game/objects/Shelf.h"
#include "game/objects/stations/DetourStation.h"
#include "game/tasks/WorkTask.h"
#include "playtest/players/Perception.h"
#include "playtest/players/shift/EventChores.h"

namespace cw::playtest {
namespace {

using Kind = Chore::Kind;

// A patient is offered a detour only with less than this left before a heart is lost: at 2400 ms
// yes, at 2500 ms no.
constexpr double detourWithinMs = 2500;

/// Those who are where they can be treated come first, and then those who seem able to wait least, and of those who
/// seem alike, those with fewer hearts.
std::vector<Patient*> byUrgency(const GameLevel& level) {
    std::vector<Patient*> patients = level.patients();
    // Callers follow need() without a check, which holds only because patients without one are
    // dropped here.
    std::erase_if(patients, [](const Patient* each) { return !each->isUnderCare() || !each->need(); });
    std::ranges::stable_sort(patients, {}, [](const Patient* each) {
        // False sorts before true, hence the negation. Hearts decide only between equal times.
        return std::tuple(!each->wantsTreatment(), seenTimeUntilHeartLost(*each), each->hearts.count);
    });
    return patients;
}

// While this holds, listChores adds no fetching: addFetching goes by what is on the tray and takes
// no account of a fetch under way, so it would ask for the same product again.
bool isAnybodyFetching(GameLevel& level) {
    return std::ranges::any_of(level.objectsOf<IngredientButton>(),
                               [](auto* each) { return each->workTaskCount() > 0; });
}

// Shares the tray's products out among the patients in order of urgency, and lists a source for
// what is still lacking, as far as there is room.
void addFetching(GameLevel& level, const Tray& tray, const Attention& attention, std::vector<Chore>& chores) {
    std::map<std::string, int> promised;
    std::vector<Chore> starting, continuing;
    int room = tray.capacity() - static_cast<int>(tray.products().size());
    for (Patient* patient : byUrgency(level)) {
        for (const std::string& product : seenProducts(*patient, attention)) {
            // Room is used up only by a product that the tray does not cover. With one bandage
            // held and two patients wanting one, the first makes 1 <= 1 and is covered; the second
            // makes 2 <= 1, which fails, and takes a place.
            if (++promised[product] <= tray.countProduct(product) || room-- <= 0) continue;
            if (Object* source = nextSourceOf(level, product, {})) starting.push_back({Kind::Fetch, source, patient});
            const std::string& compound = tray.getCurrentIngredients();
            Object* source = compound.empty() ? nullptr : nextSourceOf(level, product, compound);
            if (source) continuing.push_back({Kind::Fetch, source, patient});
        }
    }
    // Once something begun on the tray can be carried on, only that is listed, so no second
    // compound is started beside it. If it fits no lacking product, the fresh starts are listed
    // instead.
    std::ranges::copy(continuing.empty() ? starting : continuing, std::back_inserter(chores));
}

void addTreating(GameLevel& level, const Tray& tray, const Attention& attention, std::vector<Chore>& chores) {
    for (Patient* patient : byUrgency(level)) {
        if (!isBalloonRead(*patient, attention)) continue;
        const std::vector<std::string>& missing = patient->missingProducts();
        const auto isHeld = [&](const std::string& product) { return tray.countProduct(product) > 0; };
        // Normally everything missing must be held. A full tray can take no more, so then a single
        // fitting product is enough, or an order larger than the tray would never be begun.
        const bool canGive = tray.hasProducts(missing) || (tray.isFull() && std::ranges::any_of(missing, isHeld));
        if (patient->wantsTreatment() && canGive) chores.push_back({Kind::Treat, patient, patient});
    }
}

void addCleaning(GameLevel& level, std::vector<Chore>& chores) {
    const std::vector<Station*> stations = level.objectsOf<Station>();
    const std::vector<Patient*> patients = byUrgency(level);
    for (Station* station : stations) {
        if (!station->isDirty()) continue;
        // The most urgent patient whom this station would accept and whom no station invites at
        // present. Without one the station is still listed, but with no patient.
        const auto heldUp = std::ranges::find_if(patients, [&](const Patient* patient) {
            return patient->canBeSent() && station->acceptsMe(*patient) &&
                   std::ranges::none_of(stations, [&](const Station* other) { return other->invites(*patient); });
        });
        chores.push_back({Kind::Clean, station, heldUp == patients.end() ? nullptr : *heldUp});
    }
}

void addUpkeep(GameLevel& level, std::vector<Chore>& chores) {
    for (CashRegister* till : level.objectsOf<CashRegister>()) {
        const std::vector<Patient*> paying = till->payingPatients();
        if (paying.empty()) continue;
        // The patient who can wait least stands for the whole queue. The minimum of an empty range
        // is undefined, so empty queues are skipped first.
        chores.push_back({Kind::CheckOut, till, std::ranges::min(paying, {}, [](const Patient* each) {
                              return seenTimeUntilHeartLost(*each);
                          })});
    }
    for (Shelf* shelf : level.objectsOf<Shelf>()) {
        if (shelf->clickable && shelf->usedInGameplay() && shelf->hasWorkTodo())
            chores.push_back({Kind::Restock, shelf});
    }
    level.gameLayer().forEachDescendant<Object>([&](Object& each) {
        if (each.needsHintArrow()) chores.push_back({Kind::FollowHint, &each});
    });
}

}  // namespace

// Gives the object to go to next for a product, or null. With nothing begun, a source of the whole
// product is preferred to one of its first ingredient.
Object* nextSourceOf(GameLevel& level, const std::string& product, const std::string& compound) {
    const std::vector<std::string> ingredients = ingredientsOf(product);
    if (compound.empty()) {
        if (Object* whole = level.getObjectThatCanMakeIngredient(product)) return whole;
        return ingredients.size() > 1 ? level.getObjectThatCanMakeIngredient(ingredients.front()) : nullptr;
    }
    const std::size_t taken = ingredientsOf(compound).size();
    // This also keeps the index below in range: with two of three ingredients taken, the next is
    // ingredients[2]; with all three taken there is none.
    if (!isProductOrStartOf(compound, product) || taken >= ingredients.size()) return nullptr;
    const std::string& next = ingredients[taken];
    // The name is cut at its first dot. Without a dot, find gives npos and substr keeps the whole
    // name.
    return level.getObjectThatCanMakeIngredient(next.substr(0, next.find('.')));
}

std::vector<Chore> listChores(GameLevel& level, const Attention& attention) {
    std::vector<Chore> chores;
    const Tray& tray = *level.getTray(*level.hero);
    addTreating(level, tray, attention, chores);
    if (!isAnybodyFetching(level)) addFetching(level, tray, attention, chores);
    addCleaning(level, chores);
    addUpkeep(level, chores);
    addEventChores(level, chores);
    // Comes last so that it covers the event chores too: a chore stays only if somebody can do it
    // who has no work task yet.
    std::erase_if(chores, [&](const Chore& chore) {
        const Character* worker = chore.object->chooseWorkCharacter();
        return !worker || !level.taskSystem().tasksOf<WorkTask>(*worker).empty();
    });
    return chores;
}

std::vector<Transfer> listTransfers(GameLevel& level) {
    std::vector<Transfer> transfers;
    for (Patient* patient : byUrgency(level)) {
        if (!patient->canBeSent()) continue;
        std::vector<Station*> stations = level.objectsOf<Station>();
        std::erase_if(stations, [&](const Station* each) { return !each->invites(*patient); });
        // Sorted by the patient's way plus the hero's: a station at 200 and 150 comes before one
        // at 100 and 300. Patients themselves stay in order of urgency.
        std::ranges::stable_sort(stations, {}, [&](const Station* each) {
            return math::distance(each->position, patient->position) +
                   math::distance(each->position, level.hero->position);
        });
        for (Station* station : stations) transfers.push_back({patient, station});
    }
    return transfers;
}

// Offers other stations to patients who are at one already, either because its kind is needed or
// because a heart is about to go. In the first case any free station that accepts the patient will
// do, in the second only a detour station.
std::vector<Transfer> listSidesteps(GameLevel& level, const Attention& attention) {
    std::vector<Transfer> transfers;
    const std::vector<Patient*> patients = byUrgency(level);
    for (Patient* patient : patients) {
        const Station* at = patient->station();
        if (!patient->canBeSent() || !at || at != patient->place()) continue;
        const bool isInTheWay = std::ranges::any_of(patients, [&](const Patient* other) {
            return other->canBeSent() && isBalloonRead(*other, attention) && other->need()->isGivenAt(at->kind);
        });
        for (Station* station : level.objectsOf<Station>()) {
            const bool isDetour = dynamic_cast<DetourStation*>(station) != nullptr;
            const bool helps = isInTheWay || (isDetour && seenTimeUntilHeartLost(*patient) < detourWithinMs);
            if (helps && station->clickable && station->isFree() && station->acceptsMe(*patient))
                transfers.push_back({patient, station});
        }
    }
    return transfers;
}

// Gives the place of the tray's first product if the tray is full of things that no patient ready
// for treatment is seen to miss, and otherwise -1. A single useful product, or nobody missing
// anything, leaves the tray as it is.
int placeToClear(GameLevel& level, const Attention& attention) {
    const Tray& tray = *level.getTray(*level.hero);
    if (!tray.isFull() || level.taskSystem().hasTasks(*level.hero)) return -1;
    bool isAnyMissing = false;
    for (const Patient* patient : byUrgency(level)) {
        if (!patient->wantsTreatment() || !isBalloonRead(*patient, attention)) continue;
        for (const std::string& product : patient->missingProducts()) {
            if (tray.countProduct(product) > 0) return -1;
            isAnyMissing = true;
        }
    }
    return isAnyMissing ? tray.products().front().place : -1;
}

}  // namespace cw::playtest
