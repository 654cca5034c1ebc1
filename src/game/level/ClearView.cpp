/*
 * Collects the screen areas that the player needs to see, each with a weight, and measures how
 * much of them a box would hide. The bits of `needs` choose which collectors `neededOnScreen`
 * runs, and these append to one shared list. `hiddenBy` turns a box and that list into a single
 * cost, and `leastHiding` compares candidate places by it. Nothing removes duplicates from the
 * list, so an area entered twice costs twice.
 */
#include "game/level/ClearView.h"

#include "game/Game.h"
#include "game/characters/Character.h"
#include "game/characters/Patient.h"
#include "game/characters/PatientBadge.h"
#include "game/level/BaseLevel.h"
#include "game/level/GameLevel.h"
#include "game/level/Order.h"
#include "game/level/Products.h"
#include "game/level/RoomScene.h"
#include "game/level/Tray.h"
#include "game/objects/CashRegister.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/Mouse.h"
#include "game/objects/Object.h"
#include "game/objects/Station.h"
#include "game/shift/Teacher.h"

namespace cw::clearView {
namespace {

/// Half faded, a badge or a face no longer needs to be seen.
constexpr double seenFrom = 0.5;
// Weights multiply the hidden area: 100 square units cost 200 at `twice` and 50 at `half`.
constexpr double twice = 2;
constexpr double half = 0.5;

void addRegisters(const BaseLevel& level, bool isShift, std::vector<Sight>& needed) {
    // In a shift somebody may come to pay at any moment, and the player reaches for the register and its desk.
    for (const CashRegister* cashRegister : level.objectsOf<CashRegister>()) {
        // Outside a shift, a register matters only while somebody is paying at it.
        if (!cashRegister->isShown() || (!isShift && cashRegister->payingPatients().empty())) continue;
        needed.push_back({cashRegister->screenBounds(), twice});
        for (const Object* object : level.objectsOf<Object>()) {
            if (object->isShown() && cashRegister->hasAdditionalClick(*object))
                needed.push_back({object->screenBounds(), twice});
        }
    }
}

// Lists what can make each ingredient still needed by the open products of patients under care. A
// source is entered once for each use, so one that two orders need weighs double.
void addMakers(const GameLevel& shift, std::vector<Sight>& needed) {
    for (const Patient* patient : shift.objectsOf<Patient>()) {
        const Order* order = patient->isUnderCare() ? patient->order() : nullptr;
        // The empty list stands for a patient without an order or not under care, and the loop
        // then does nothing.
        for (const std::string& product : order ? order->openProducts() : std::vector<std::string>()) {
            for (const std::string& ingredient : ingredientsOf(product)) {
                const Object* source = shift.getObjectThatCanMakeIngredient(ingredient);
                if (source && source->isShown()) needed.push_back({source->screenBounds()});
            }
        }
    }
}

/// How much more than a balloon the coin of one who waits to pay counts.
constexpr double coinWeight = 10;

void addBadges(const BaseLevel& level, bool isStillOnly, std::vector<Sight>& needed) {
    for (const GameNode* node : level.balloonLayer().children()) {
        const auto* badge = dynamic_cast<const PatientBadge*>(node);
        if (!badge || !badge->owner() || !badge->isShown() || badge->alpha < seenFrom) continue;
        // Leaves out everything of a walking owner, also the coin still to come, which is read
        // further down.
        if (isStillOnly && badge->owner()->isWalking()) continue;
        // A coin waits for a tap, as the register does.
        const bool isCoin = badge->owner()->state() == Patient::State::Paying;
        // A coin's balloon costs ten times its hidden area, so covering 50 square units of it
        // weighs as much as 500 of an ordinary balloon.
        if (const std::optional<Rect> balloon = badge->balloonBounds())
            needed.push_back({*balloon, isCoin ? coinWeight : 1});
        // And where it may slide to when the heroine comes to stand under it.
        if (const std::optional<Rect> reach = isCoin ? badge->balloonReach() : std::nullopt) needed.push_back({*reach});
        // The coin of one on the way to pay pops up where they stop, and may do so while what is laid over the room
        // still shows.
        if (const std::optional<Rect> coin = badge->coinToCome()) needed.push_back({*coin, coinWeight});
        if (const std::optional<Rect> hearts = badge->heartsBounds()) needed.push_back({*hearts});
    }
}

// Only people directly on the game layer who stay in one place count. Those half faded or more, or
// parked well beyond the room's sides, are left out.
void addFaces(const BaseLevel& level, std::vector<Sight>& needed) {
    for (const GameNode* node : level.gameLayer().children()) {
        const auto* person = dynamic_cast<const Character*>(node);
        if (!person || !person->isShown() || person->isWalking() || person->alpha < seenFrom ||
            level.presenceAt(person->position) < seenFrom) {
            continue;
        }
        // The face's bounds are in the room's space, while the list holds screen areas.
        needed.push_back({level.screenBoundsOf(person->faceBounds())});
    }
}

// Clickable objects count at half weight, so they give way to more pressing needs. One that
// another collector has listed as well, such as a register, adds this half on top. Characters and
// mice are left out here, as `addFaces` and the hideouts have needs of their own.
void addTaps(const BaseLevel& level, std::vector<Sight>& needed) {
    for (const Object* object : level.objectsOf<Object>()) {
        if (!object->clickable || !object->isShown() || dynamic_cast<const Character*>(object) ||
            dynamic_cast<const Mouse*>(object) || level.presenceAt(object->position) < seenFrom) {
            continue;
        }
        needed.push_back({object->screenBounds(), half});
    }
}

// Covers what belongs to the scene around the level and not to the room. A level outside a
// `RoomScene` adds nothing.
void addScene(const BaseLevel& level, unsigned needs, std::vector<Sight>& needed) {
    const auto* scene = level.ancestor<RoomScene>();
    if (!scene) return;
    if (needs & scoreBar) {
        for (const Rect& part : scene->scoreBarOnScreen()) needed.push_back({part, twice});
    }
    if (needs & tray) {
        for (const GameNode* node : scene->children()) {
            const auto* shown = dynamic_cast<const Tray*>(node);
            if (!shown || !shown->isOnShow()) continue;
            // Entered part by part, so that the gaps between a tray's parts cost nothing.
            for (const GameNode* part : shown->children()) {
                if (part->isShown()) needed.push_back({part->screenBounds()});
            }
        }
    }
    if (needs & lesson) {
        for (const GameNode* node : scene->children()) {
            const auto* teacher = dynamic_cast<const Teacher*>(node);
            if (const std::optional<Rect> panel = teacher ? teacher->panelOnScreen() : std::nullopt)
                needed.push_back({*panel});
        }
    }
}

}  // namespace

std::vector<Sight> neededOnScreen(const BaseLevel& level, unsigned needs) {
    std::vector<Sight> needed;
    // Null for a level that is not a `GameLevel`; `makers` and `taps` then add nothing, even when
    // asked for.
    const auto* shift = dynamic_cast<const GameLevel*>(&level);
    if (needs & registers) addRegisters(level, shift != nullptr, needed);
    if (needs & hints) {
        for (const Object* object : level.objectsOf<Object>()) {
            if (object->needsHintArrow() && object->isShown()) needed.push_back({object->screenBounds()});
        }
        for (const Rect& arrow : level.game().hints.arrowAreas()) needed.push_back({arrow});
    }
    if ((needs & makers) && shift) addMakers(*shift, needed);
    // With both bits set, `badges` wins and walkers' badges are included.
    if (needs & (badges | stillBadges)) addBadges(level, !(needs & badges), needed);
    if (needs & faces) addFaces(level, needed);
    if ((needs & taps) && shift) addTaps(level, needed);
    if (needs & hideouts) {
        for (const Mouse* mouse : level.objectsOf<Mouse>()) {
            for (const Rect& hideout : mouse->hideoutsOnScreen()) needed.push_back({hideout});
        }
    }
    if (needs & awaited) {
        for (const Station* station : level.awaitedStations()) needed.push_back({station->screenBounds(), twice});
    }
    // Called without a test, because it checks its own bits.
    addScene(level, needs, needed);
    return needed;
}

// Where needed areas overlap each other, the shared part is charged for each of them. A box over
// 30 by 10 units of a register at weight 2 costs 600.
double hiddenBy(const Rect& box, const std::vector<Sight>& needed) {
    double area = 0;
    for (const Sight& each : needed) area += each.weight * box.sharedArea(each.box);
    return area;
}

// Gives the index of the place to use, starting from `current` so that something already placed
// tends to stay. With no places `current` comes back unchanged, and an index past the end starts
// from the first place.
std::size_t leastHiding(const std::vector<Rect>& places, const std::vector<Sight>& needed, std::size_t current) {
    if (places.empty()) return current;
    std::size_t best = current < places.size() ? current : 0;
    double least = hiddenBy(places[best], needed);
    for (std::size_t index = 0; index < places.size(); ++index) {
        // A place must save at least one whole unit over the best so far, which keeps ties and
        // tiny changes from causing a jump. Against a current cost of 500, a place at 499.5 loses
        // and one at 499 wins.
        if (const double hidden = hiddenBy(places[index], needed); hidden + 1 <= least) {
            least = hidden;
            best = index;
        }
    }
    return best;
}

}  // namespace cw::clearView
