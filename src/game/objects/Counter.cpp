/*
 * Assigns queueing patients to spots and puts a bag before each one who is paying. An entry, its
 * spot and its work spot share an index, while the patient's own `place()` decides whether the
 * entry still counts, so nobody has to sign off when leaving. Bags follow the patients' states on
 * each tick. The functions at the end search the level for checkouts and other things that waiting
 * lines must not cover.
 */
#include "game/objects/Counter.h"

#include <algorithm>
#include <utility>

#include "core/ClassInfo.h"
#include "game/characters/Patient.h"
#include "game/level/BaseLevel.h"
#include "game/objects/CashRegister.h"
#include "game/objects/Mouse.h"

namespace cw {
namespace {

constexpr double bagPopMs = 200;

}  // namespace

void Counter::describe(ClassInfo<Counter>& info) {
    info.field("kind", &Counter::kind);
    info.field("takesPayment", &Counter::takesPayment);
    info.field("spots", &Counter::spots);
    info.field("workSpots", &Counter::workSpots);
    info.field("queueDirection", &Counter::queueDirection);
    info.field("balloonBelow", &Counter::balloonBelow);
    info.field("bagImage", &Counter::bagImage);
    info.field("bagOffset", &Counter::bagOffset);
}

// Entries keep their patient after that one has gone elsewhere, so a set handle alone does not
// mean that the spot is occupied.
bool Counter::isTaken(const Entry& entry) const {
    return entry.patient && entry.patient->place() == this;
}

std::vector<Patient*> Counter::queue() const {
    std::vector<Patient*> patients;
    for (const Entry& entry : entries) {
        if (isTaken(entry)) patients.push_back(entry.patient.get());
    }
    return patients;
}

// The patient's old entry is dropped first, so that nobody holds two spots. There must be room,
// which `isFull` tells beforehand. The new spot counts as taken only once the patient's `place()`
// is this counter.
Vec2 Counter::join(Patient& patient) {
    entries.resize(spots.size());
    for (Entry& entry : entries) {
        if (entry.patient == &patient) entry.patient = nullptr;
    }
    const auto free = std::ranges::find_if(entries, [this](const Entry& entry) { return !isTaken(entry); });
    require(free != entries.end(), toString() + " has no room");
    free->patient = patient;
    return spots[free - entries.begin()];
}

std::optional<Vec2> Counter::spotOf(const Patient& patient) const {
    // Entries exist only from the first `join` on, hence the smaller of both sizes.
    for (std::size_t i = 0; i < std::min(entries.size(), spots.size()); ++i) {
        if (entries[i].patient == &patient && isTaken(entries[i])) return spots[i];
    }
    return std::nullopt;
}

// Spots without a work spot of their own fall back on the common one: with three spots and two
// work spots, the third patient is served from `getWorkPosition()`.
Vec2 Counter::workPositionFor(const Patient& patient) const {
    for (std::size_t i = 0; i < std::min(entries.size(), workSpots.size()); ++i) {
        if (entries[i].patient == &patient) return workSpots[i];
    }
    return getWorkPosition();
}

CashRegister* Counter::cashRegister() const {
    for (CashRegister* till : level().objectsOf<CashRegister>()) {
        if (std::ranges::count(till->getCounters(), this) > 0) return till;
    }
    return nullptr;
}

Character* Counter::getWorkCharacter() {
    Character* entertainer = level().entertainer.get();
    return entertainer && entertainer->selected ? entertainer : Object::getWorkCharacter();
}

void Counter::setBagsInactive() {
    for (Entry& entry : entries) clearBag(entry);
}

// The handle is emptied before the bag starts to shrink, so the calls on later ticks find nothing
// and do not restart the animation.
void Counter::clearBag(Entry& entry) {
    if (const auto bag = std::exchange(entry.bag, nullptr))
        bag->animate({{.scale = 0, .duration = bagPopMs, .remove = true}});
}

void Counter::tick(double ms) {
    Object::tick(ms);
    if (bagImage.empty()) return;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        if (!isTaken(entry) || entry.patient->state() != Patient::State::Paying) {
            clearBag(entry);
        } else if (!entry.bag) {
            // Spots are in the room's coordinates, the sprite's in the counter's. A spot at x 500
            // with offset 0, on a counter at x 450, gives 50.
            entry.bag = addSprite(bagImage, spots[i] + bagOffset - position, anchors::bottom);
            entry.bag->setScale(0);
            entry.bag->animate({{.scale = 1, .duration = bagPopMs, .ease = Ease::Over}});
        }
    }
}

namespace {

// Desks are the objects that a register accepts as an additional click. They serve to find what
// stands on them but are themselves left out, as are hidden things, characters and the mouse.
std::vector<const SpriteExt*> findInSight(const BaseLevel& level, bool withAllThatTakesTaps) {
    std::vector<const Object*> desks;
    for (const CashRegister* till : level.objectsOf<CashRegister>()) {
        for (const Object* each : level.objectsOf<Object>()) {
            if (till->hasAdditionalClick(*each)) desks.push_back(each);
        }
    }
    std::vector<const SpriteExt*> things;
    for (const SpriteExt* each : level.objectsOf<SpriteExt>()) {
        const auto* object = dynamic_cast<const Object*>(each);
        if (!each->isShown() || dynamic_cast<const Character*>(each) || dynamic_cast<const Mouse*>(each) ||
            std::ranges::count(desks, object) > 0) {
            continue;
        }
        const Rect box = each->screenBounds();
        const auto standsOn = [&box](const Object* desk) {
            // Tests the middle of the lower edge, one unit up so that it lies inside the thing's
            // box: a box from x 100 to 200 with its bottom at 400 is tested at (150, 399).
            return desk->screenBounds().contains({box.center().x, box.bottom() - 1});
        };
        const bool takesTaps = withAllThatTakesTaps && object && object->clickable;
        if (takesTaps || dynamic_cast<const CashRegister*>(each) || std::ranges::any_of(desks, standsOn)) {
            things.push_back(each);
        }
    }
    return things;
}

}  // namespace

std::vector<const SpriteExt*> findCheckoutsInSight(const BaseLevel& level) {
    return findInSight(level, false);
}

std::vector<const SpriteExt*> findWhatLinesKeepClearOf(const BaseLevel& level) {
    return findInSight(level, true);
}

}  // namespace cw
