#pragma once

#include "game/objects/Object.h"

namespace cw {

class BaseLevel;
class CashRegister;
class Patient;

/// Where patients queue by themselves: to be served, when its `kind` is a treatment's station, and to pay.
class Counter : public Object {
public:
    static void describe(ClassInfo<Counter>& info);

    /// Those who stand here or are on their way, by their spot.
    std::vector<Patient*> queue() const;
    bool isFull() const { return queue().size() >= spots.size(); }
    /// Gives the patient, whose place this is from now on, the first free spot.
    Vec2 join(Patient& patient);
    /// The spot that the patient stands at or walks to, if they are in the queue.
    std::optional<Vec2> spotOf(const Patient& patient) const;
    /// Where the patient is served from.
    Vec2 workPositionFor(const Patient& patient) const;
    /// The one that serves this counter, if any.
    CashRegister* cashRegister() const;
    /// Clears away what stands wrapped for those who are about to pay.
    void setBagsInactive();

    /// The level's entertainer while that is selected.
    Character* getWorkCharacter() override;

    std::string kind;
    bool takesPayment = true;
    /// Where patients stand, in the room, the front one first.
    std::vector<Vec2> spots;
    /// For each spot, where it is served from; by default `workPos`.
    std::vector<Vec2> workSpots;
    Direction queueDirection = Direction::Down;
    /// Those who queue here show their balloons below their faces, as on a `Station` that says so.
    bool balloonBelow = false;

protected:
    void tick(double ms) override;

private:
    struct Entry {
        Handle<Patient> patient;
        Handle<Sprite> bag;
    };

    bool isTaken(const Entry& entry) const;
    static void clearBag(Entry& entry);

    /// One for each spot that has been used.
    std::vector<Entry> entries;
    /// An image that stands before each paying patient, and its offset from their spot.
    std::string bagImage;
    Vec2 bagOffset;
};

/// What the player has to see of a checkout over those who wait at it: the shown registers and what stands on their
/// desks.
std::vector<const SpriteExt*> findCheckoutsInSight(const BaseLevel& level);
/// What those who wait in a line keep their hearts and balloons off: the checkouts in sight, and all else that takes
/// taps but the registers' desks, which the lines stand at. The guinea pig, which peeks out wherever it hides, is left
/// out.
std::vector<const SpriteExt*> findWhatLinesKeepClearOf(const BaseLevel& level);

}  // namespace cw
