#pragma once

#include "game/characters/Character.h"
#include "game/characters/Hearts.h"
#include "game/characters/Treatment.h"
#include "game/characters/TreatmentFlow.h"

namespace cw {

class Counter;
class GameLevel;
class PatientBadge;

/// Somebody who has come to be treated. Once admitted, a patient finds a waiting place or a counter alone, is sent to
/// stations by the player, has the needs of `todo` met one by one, pays and leaves.
///
/// Patient.cpp has who they are and how they answer the player, PatientVisit.cpp the course of the visit.
class Patient : public Character {
public:
    enum class State {
        /// Only acts in a story.
        Absent,
        /// Waits beyond the entrance, unseen and unworn, until there is room.
        Outside,
        /// At a place that cannot meet the next need, or on the way to one.
        Waiting,
        /// On the way to where the next need is met.
        Approaching,
        /// There: waits for the heroine, or is being treated.
        Placed,
        /// Has no needs left, and is on the way to the checkout or waits for room there.
        Cured,
        Paying,
        Leaving,
    };

    static void describe(ClassInfo<Patient>& info);
    void init(const Table& desc) override;
    double currentWalkSpeed() const override;
    GameLevel& gameLevel() const;

    // The visit.

    void admit();
    State state() const { return currentState; }
    /// In the room, and not yet leaving.
    bool isUnderCare() const { return currentState > State::Outside && currentState < State::Leaving; }
    /// Null when none is left.
    const Treatment* need() const { return currentNeed ? &*currentNeed : nullptr; }
    /// What the need still takes from a tray.
    const std::vector<std::string>& missingProducts() const;
    /// The `productSettings` of the last product that the patient has had; null before the first.
    const Table* lastProductSettings() const;
    /// The station or counter where the patient is, or is going.
    Object* place() const { return currentPlace.get(); }
    /// On the shift's clock, in ms, since the patient began to wait for what they wait for now.
    double timeWaited() const { return waitedMs; }

    /// The next need takes a station that the player has yet to choose.
    bool canBeSent() const;
    /// A tap would have the heroine come to treat them.
    bool wantsTreatment() const;
    /// One that meets the next need, free or not.
    Station* suitableStation() const;
    void sendTo(Station& target);
    /// A `StartSendToStationTask` has been queued, and its `PlaceInStationTask` has run.
    void onSentTo(Station& target);
    void onArrived();
    void finishNeed();
    void handlePatientPay(double delayMs);
    /// Drops all the patient's tasks and walks out, after those before them in the group. `exit` is a point, an index
    /// into the level's exits counted from 0, or absent for the nearest.
    void leaveRoom(int placeInGroup = 0, const Value& exit = {});

    // Hearts.

    /// Returns how many did not fit.
    int gainHearts(int count);
    /// Until the next heart goes, in ms; infinite while none will.
    double timeUntilHeartLost() const;
    bool acceptsSpecialTreat(std::string_view productName) const;

    // The player.

    /// Draws the eye to what the patient asks for.
    void remind();
    /// Their hearts and balloon, while the patient is in the room.
    const PatientBadge* badge() const { return shownBadge.get(); }
    void onPointerDown(Vec2 global) override;
    void onPointerMove(Vec2 global) override;
    void onPointerUp(Vec2 global) override;
    void onPointerCancel() override;
    bool onClick() override;

    Character* getWorkCharacter() override;
    Vec2 getWorkPosition() const override;
    std::optional<bool> onWorkStart(WorkTask& task) override;
    bool onWorkUpdate(WorkTask& task, double ms) override;
    void onWorkFinish(WorkTask& task) override;
    void onEntertained(Character& entertainer) override;

    /// Treatment and product ids that are still needed, in order.
    std::vector<std::string> todo;
    /// They start as the spawn entry's `hearts`, or else `startHealth`.
    Hearts hearts;
    TreatmentFlow treatment{*this};
    double healthDropTime = 9000;
    bool dropHealth = true;
    /// Held by the lessons of a first shift while another patient is being taught, so that nobody walks out meanwhile.
    bool heartsHeld = false;
    bool quickBonus = false;
    /// How many of the needs of `todo` have been met.
    int needsMet = 0;
    bool noGold = false;
    /// The patient waits at the stations whose `queue` this is.
    std::string enterQueue;

    /// For the patient's card. Both are drawn as the patient arrives, the age between `minAge` and `maxAge`.
    std::string displayName;
    int age = 0;

    std::string skinTone = "light";
    std::string selectSound;
    std::vector<std::string> positiveSoundIds;

protected:
    void tick(double ms) override;

private:
    void enter(State next);
    void readNeed();
    /// By the level's `placeChances`.
    bool drawsCounter();
    /// Does what the patient can do about the next need without the player.
    void moveOn();
    void seekWaitingPlace();
    void seekCheckout();
    /// Joins the shortest of those queues that have room; returns whether there was one.
    bool joinCounter(const Handler<bool(const Counter&)>& suits, State onTheWay);
    bool isServedAt(const Object* where) const;
    /// In ms, as things stand; infinite while the patient does not mind waiting.
    double heartDuration() const;
    void wearHearts(double ms);
    void stormOut();
    void showMood();
    bool beginTreatment(WorkTask& task);

    State currentState = State::Absent;
    std::optional<Treatment> currentNeed;
    Handle<Object> currentPlace;
    Handle<PatientBadge> shownBadge;
    /// For the needs that both a counter and a station can meet.
    bool prefersCounter = false;
    std::string lastProduct;
    double waitedMs = 0;
    /// The work of somebody who has come before the patient has.
    Handle<WorkTask> earlyWork;
};

}  // namespace cw
