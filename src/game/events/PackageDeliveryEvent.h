#pragma once

#include "core/Convert.h"
#include "game/events/Event.h"

namespace cw {

class ProgressBar;

/// A courier comes in again and again with a package and waits a while. Clicked in time, they hand it to the heroine,
/// who puts it away.
class PackageDeliveryEvent : public Event {
public:
    static void describe(ClassInfo<PackageDeliveryEvent>& info);
    void init(const Table& desc) override;

    /// Null unless a package is waiting to be clicked.
    Character* waitingCourier() const {
        return eventState == State::WaitingForPickup ? &getDeliveryCharacter() : nullptr;
    }
    double getProgress() const override;

    /// Hears of each courier who starts to wait.
    Handler<void(Character&)> onWaitingForPickup;

protected:
    void onStart() override;
    void advance(double ms) override;
    int getNumItemsTodoTotal() const override { return numDeliveriesNeeded; }
    Vec2 getFloaterPosition(const Object* object) const override;
    void eventEnd() override;
    void releaseObjects() override;

private:
    void showPatience(const Character& courier);
    /// Stands the bar where it hides the least of the faces in the room, the heroine's where she will come to take the
    /// parcel, and what takes taps, on the screen.
    void placePatience(const Character& courier);
    /// How much of those the bar hides where it stands, on the screen, with what of it lies off the screen.
    double hiddenByPatience(const Character& courier) const;
    void hidePatience();
    enum class State { WaitForNextDelivery, MakingDelivery, WaitingForPickup, DeliveryClicked, Returning, AllAccepted };

    /// How the heroine takes a package.
    struct Taking {
        std::string animation = "work";
        Direction direction = Direction::Up;
        double duration = 500;
        int cycles = 1;
        double frameTime = 100;
        std::string whenFinished = "default";
        Direction directionAfter = Direction::Down;
    };

    void gatherCouriers();
    void addCourier(const Value& actor);
    /// They take turns.
    Character& getDeliveryCharacter() const { return *couriers[tripsFinished % couriers.size()]; }
    /// The entry for this trip of a list of icons or emotions.
    const std::string& variantOf(const std::vector<std::string>& variants, std::string_view what,
                                 std::string_view field) const;
    Object* getStorageObject() const;

    void beginTrip();
    void waitForPickup(Character& courier);
    void onCourierClick(Character& courier);
    /// Where the heroine stands to take the package from the courier.
    Vec2 takingPosition(const Character& courier) const;
    void queueTaking(Character& hero, const Character& courier, bool goesOnToStorage);
    void queueStoring(Character& hero, Object& storage);
    void onDeliveryPickedUp(Character& courier);
    void returnFromDelivery(Character& courier, bool success);
    void carryDelivery(Character& carrier, bool carry);
    /// Queues a call that is dropped if the event has gone by then.
    void queueCall(Character& actor, Handler<void()> call);

    std::vector<Value> deliveryCharacters;
    Value deliveryCharacter;
    Value deliveryCharacterDesc;
    bool deliveryCharacterWalks = true;
    std::vector<std::string> deliveryIcons;
    std::optional<double> deliveryIconFrameTime;
    std::vector<std::string> deliveryEmotions;
    std::string deliveryAppearance;
    std::vector<std::string> deliveryAppearances;
    std::string deliveryDeliveredEmotion;
    std::string deliveryMissedEmotion;
    std::string deliverySound = "balloon_pops_up:sound";
    int numDeliveriesNeeded = 1;
    int numDeliveryAppearances = 1;
    bool matchOfferedPackagesToProgress = true;
    Range timeBetweenDeliveries;
    double deliveryWaitTime = 0;
    Vec2 deliveryStartPosition;
    Vec2 deliveryPosition;
    std::optional<Vec2> pickupPosition;
    /// Where the heroine stands to take a package from a courier without a `workPos` of its own, from where it waits.
    Vec2 deliveryCharacterWorkPosOffset;
    Direction deliveryDirection = Direction::Down;
    Taking taking;
    std::string storageObject;
    std::vector<std::string> storageObjects;
    std::optional<Vec2> storagePosition;
    std::string workFinishSound;
    bool walkToHeroPositionWhenDone = false;

    std::vector<Handle<Character>> couriers;
    State eventState = State::WaitForNextDelivery;
    /// Until the next trip, or until the waiting package goes back.
    double timer = 0;
    /// Over a courier who waits to be met: the time left before they take the parcel away again.
    Handle<ProgressBar> patience;
    /// Where the bar stands, from the courier's position, once it has found its place.
    std::optional<Vec2> patienceAt;
    double sincePatiencePlaced = 0;
    int tripsFinished = 0;
    int numDeliveriesAccepted = 0;
    /// Which icon and emotion the current trip has, counted from 0.
    int variant = 0;
};

}  // namespace cw
