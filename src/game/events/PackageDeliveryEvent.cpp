/*
 * Sends couriers into the room in turn, each offering a package for a limited time, and has the
 * heroine fetch and store what the player clicks. `eventState` says which step the trip is in, and
 * one `timer` serves both the gap between trips and the courier's wait. `advance` acts on that
 * timer only in those two states; the other steps are moved on by clicks and by calls queued
 * behind the walks and animations of the courier or the heroine. Accepted packages, finished trips
 * and completed items are counted apart, so a missed trip is followed by another.
 */
#include "game/events/PackageDeliveryEvent.h"

#include <limits>

#include <fmt/core.h>

#include "core/ClassInfo.h"
#include "core/Serializer.h"
#include "engine/Engine.h"
#include "engine/sound/SoundManager.h"
#include "engine/tasks/TaskSystem.h"
#include "game/characters/Character.h"
#include "game/characters/Patient.h"
#include "game/characters/PatientBadge.h"
#include "game/level/ClearView.h"
#include "game/level/GameLevel.h"
#include "game/level/RoomScene.h"
#include "game/objects/Overhead.h"
#include "game/objects/ProgressBar.h"
#include "game/tasks/PlayAnimationTask.h"
#include "game/tasks/RoomTasks.h"

namespace cw {
namespace {

/// Data gives these as one text or as a list of them.
void appendTexts(std::vector<std::string>& list, const Value& given) {
    if (given.isString()) list.push_back(given.string());
    if (!given.isTable()) return;
    for (const Value& entry : given.table().list()) list.push_back(entry.string());
}

/// The courier's patience bar stands this far above their head, over the parcel that they show, in front of the room,
/// unless there it would hide a face or something that takes taps. Then it stands beside them, or at their feet.
constexpr double patienceAboveHead = 150;
constexpr double patienceGap = 12;
constexpr double patienceFadeMs = 200;
/// Of the bar, what may lie off the screen counts this many times over what it hides in the room.
constexpr double offScreenWeight = 4;
/// How often the bar looks again at what it may be hiding.
constexpr double replaceMs = 300;
/// How long the courier stays once his bar has run out: a player who saw its last sliver and pressed him a moment later
/// still gets the parcel.
constexpr double lastMomentMs = 400;

// `rests` is false for walks that lead straight into an animation at the target, so that the
// walker does not drop into the default one between.
void queueWalk(Character& walker, Vec2 target, bool rests, std::optional<Direction> facing = {}) {
    WalkToTask& walk = walker.level().taskSystem().queue<WalkToTask>(walker);
    walk.setTarget(target);
    walk.playDefaultOnFinish = rests;
    walk.directionOnFinish = facing;
}

void queueTurn(Character& actor, Direction facing) {
    actor.level().taskSystem().queue<DirectionTask>(actor, facing);
}

}  // namespace

void PackageDeliveryEvent::describe(ClassInfo<PackageDeliveryEvent>& info) {
    // No member is bound to these keys here; `init` reads them itself.
    info.reads({"deliveryEmotion", "deliveryIcon", "deliveryWaitTime", "numDeliveriesInTotal", "numDeliveriesNeeded",
                "timeBeforeFirstDelivery", "timeBetweenDeliveriesMin", "timeBetweenDeliveriesMax"});
    using Self = PackageDeliveryEvent;
    info.field("deliveryCharacters", &Self::deliveryCharacters);
    info.field("deliveryCharacter", &Self::deliveryCharacter);
    info.field("deliveryCharacterDesc", &Self::deliveryCharacterDesc);
    info.field("deliveryCharacterWalks", &Self::deliveryCharacterWalks);
    info.field("deliveryIconFrameTime", &Self::deliveryIconFrameTime);
    info.field("deliveryAppearance", &Self::deliveryAppearance);
    info.field("deliveryAppearances", &Self::deliveryAppearances);
    info.field("deliveryDeliveredEmotion", &Self::deliveryDeliveredEmotion);
    info.field("deliveryMissedEmotion", &Self::deliveryMissedEmotion);
    info.field("deliverySound", &Self::deliverySound);
    info.field("matchOfferedPackagesToProgress", &Self::matchOfferedPackagesToProgress);
    info.field("deliveryStartPosition", &Self::deliveryStartPosition);
    info.field("deliveryPosition", &Self::deliveryPosition);
    info.field("pickupPosition", &Self::pickupPosition);
    info.field("deliveryCharacterWorkPosOffset", &Self::deliveryCharacterWorkPosOffset);
    info.field("deliveryDirection", &Self::deliveryDirection);
    // The data keeps these keys flat, while the members sit together in `Taking`.
    info.field("deliveryAnimation", &Self::taking, &Taking::animation);
    info.field("deliveryAnimationDirection", &Self::taking, &Taking::direction);
    info.field("deliveryTaskDuration", &Self::taking, &Taking::duration);
    info.field("deliveryTaskCycles", &Self::taking, &Taking::cycles);
    info.field("deliveryFrameTime", &Self::taking, &Taking::frameTime);
    info.field("deliveryWhenFinished", &Self::taking, &Taking::whenFinished);
    info.field("deliveryWhenFinishedDirection", &Self::taking, &Taking::directionAfter);
    info.field("storageObject", &Self::storageObject);
    info.field("storageObjects", &Self::storageObjects);
    info.field("storagePosition", &Self::storagePosition);
    info.field("workFinishSound", &Self::workFinishSound);
    info.field("walkToHeroPositionWhenDone", &Self::walkToHeroPositionWhenDone);
}

void PackageDeliveryEvent::init(const Table& desc) {
    Event::init(desc);
    // The plural key comes first, and the singular one adds to it, so an entry's place in the list
    // counts across both.
    for (const char* key : {"deliveryIcons", "deliveryIcon"}) appendTexts(deliveryIcons, desc[key]);
    for (const char* key : {"deliveryEmotions", "deliveryEmotion"}) appendTexts(deliveryEmotions, desc[key]);
    require(!deliveryIcons.empty(), "A delivery needs its deliveryIcon");
    // `numDeliveriesNeeded` wins where both are given: 3 needed and 5 in total make 3.
    numDeliveriesNeeded =
        fieldOf<int>(desc, desc.has("numDeliveriesNeeded") ? "numDeliveriesNeeded" : "numDeliveriesInTotal");
    // At least 1, because `beginTrip` takes a remainder by it.
    numDeliveryAppearances = std::max(1, fieldOf(desc, "numDeliveryAppearances", numDeliveriesNeeded));
    timeBetweenDeliveries = {fieldOf<double>(desc, "timeBetweenDeliveriesMin"),
                             fieldOf<double>(desc, "timeBetweenDeliveriesMax")};
    deliveryWaitTime = fieldOf<double>(desc, "deliveryWaitTime");
    // The range has to be read before this, as it supplies the first wait when none is given.
    timer = fieldOf(desc, "timeBeforeFirstDelivery", engine().random(timeBetweenDeliveries));
}

double PackageDeliveryEvent::getProgress() const {
    // With 2 of 5 done this is 0.4. A need of 0 takes the other branch, which also keeps the
    // division off zero.
    return itemsDone < numDeliveriesNeeded ? static_cast<double>(itemsDone) / numDeliveriesNeeded : 1;
}

Vec2 PackageDeliveryEvent::getFloaterPosition(const Object* courier) const {
    // By the time of the win the courier has left the room.
    return floaterPosition.value_or((courier ? *courier : *level().hero).floaterPosition());
}

void PackageDeliveryEvent::onStart() {
    // Must come first: `getDeliveryCharacter` takes a remainder by the number of couriers, and
    // gathering them makes sure that there is one. `variant` is still 0 here, so the first courier
    // is given the first entry's emotion.
    gatherCouriers();
    Event::onStart();
    carryDelivery(getDeliveryCharacter(), true);
}

void PackageDeliveryEvent::gatherCouriers() {
    // Turns follow the order in which couriers are added here. One who is added twice gets two
    // turns in a round.
    for (const Value& actor : deliveryCharacters) addCourier(actor);
    // A table with list entries names several couriers. Any other value, such as a table that
    // describes a single one, goes to `addCourier` whole.
    const bool isList = deliveryCharacter.isTable() && !deliveryCharacter.table().list().empty();
    for (const Value& actor : isList ? deliveryCharacter.table().list() : std::vector{deliveryCharacter})
        addCourier(actor);
    addCourier(deliveryCharacterDesc);
    require(!couriers.empty(), "Problem fetching delivery character(s)");
}

void PackageDeliveryEvent::addCourier(const Value& actor) {
    // Only a table may create somebody new. What does not resolve to a character is passed over,
    // and `gatherCouriers` complains only if nobody is left.
    auto* courier = level().resolveActor(actor, {.allowCreate = actor.isTable()}).objectAs<Character>();
    if (!courier) return;
    courier->position = deliveryStartPosition;
    // Clicks stay off until `waitForPickup` turns them on.
    courier->playIdleAnimations = courier->clickable = false;
    couriers.emplace_back(courier);
}

const std::string& PackageDeliveryEvent::variantOf(const std::vector<std::string>& variants, std::string_view what,
                                                   std::string_view field) const {
    // A single entry serves every trip. Otherwise there must be one for each value of `variant`,
    // which runs from 0 to `numDeliveryAppearances` - 1: with 3 appearances, 2 icons throw, and of
    // 4 the last is not used. An empty list throws too, so callers check for that first. The fault
    // comes when the entry is wanted, not in `init`.
    if (variants.size() == 1) return variants.front();
    if (static_cast<int>(variants.size()) >= numDeliveryAppearances) return variants[variant];
    throw Fault(fmt::format("Not enough delivery {}: {}", what, serialize(field, toValue(variants))));
}

void PackageDeliveryEvent::advance(double ms) {
    // While the room takes no taps, nobody can reach him, so his patience holds.
    const auto* room = dynamic_cast<const RoomScene*>(level().scene());
    const bool isOutOfReach = eventState == State::WaitingForPickup && room && room->isWithholdingTaps();
    if (!isOutOfReach) timer -= ms;
    if (eventState == State::WaitingForPickup && patience && deliveryWaitTime > 0) {
        // Held at 0, since the timer runs on below it for the last moment. With a wait of 6000 ms
        // and 1500 left the bar shows 0.25.
        patience->setProgress(std::max(timer, 0.0) / deliveryWaitTime);
        // Somebody may come to stand or lie under it while the courier waits.
        if ((sincePatiencePlaced += ms) >= replaceMs) {
            sincePatiencePlaced = 0;
            if (hiddenByPatience(getDeliveryCharacter()) > 0) placePatience(getDeliveryCharacter());
        }
    }
    // In the states not named below a spent timer does nothing; it is set afresh when the courier
    // starts to wait and when he is back. While he waits, a timer of -250 means an empty bar and a
    // click that still counts, and at -400 he leaves.
    if (timer > 0) return;
    if (eventState == State::WaitForNextDelivery) {
        beginTrip();
    } else if (eventState == State::WaitingForPickup && timer <= -lastMomentMs) {
        hideHintArrow();
        returnFromDelivery(getDeliveryCharacter(), false);
    }
}

void PackageDeliveryEvent::beginTrip() {
    eventState = State::MakingDelivery;
    // Going by accepted packages, a missed one is offered again; going by trips, the next one
    // comes regardless. With 3 appearances, after two trips of which one was missed, the first way
    // gives 1 and the second 2.
    variant = (matchOfferedPackagesToProgress ? numDeliveriesAccepted : tripsFinished) % numDeliveryAppearances;
    Character& courier = getDeliveryCharacter();
    carryDelivery(courier, true);
    if (!deliveryAppearances.empty()) {
        // These looks go by trips even where the packages go by progress: with two looks, the
        // third trip wears the first again.
        courier.setAppearance("deliver_appearance", deliveryAppearances[tripsFinished % deliveryAppearances.size()]);
    }
    // Takes off the look that `returnFromDelivery` may have put on this courier on an earlier
    // trip.
    courier.removeAppearance("deliver_delivered");
    if (deliveryCharacterWalks) queueWalk(courier, deliveryPosition, true);
    queueTurn(courier, deliveryDirection);
    // Queued behind the walk and the turn, so the wait, and with it the timer, starts only on
    // arrival.
    queueCall(courier, [this, &courier] { waitForPickup(courier); });
}

void PackageDeliveryEvent::waitForPickup(Character& courier) {
    // The event may have been completed while the courier was on the way in.
    if (isCompleted()) return returnFromDelivery(courier, false);
    eventState = State::WaitingForPickup;
    timer = deliveryWaitTime;
    courier.createOverhead({{"image", variantOf(deliveryIcons, "icons", "self.deliveryIcons")},
                            {"soundId", deliverySound},
                            {"frameTime", toValue(deliveryIconFrameTime)}});
    courier.playSample("event_person_ask_for_attention:sound");
    courier.playSample(fromValue<std::string>(courier.getField("soundId")));
    courier.clickable = true;
    // A player in a hurry taps the package as the hand goes on, or drags it towards where it is to go.
    courier.answersPress = true;
    courier.handlers.onClick = [this, &courier] { onCourierClick(courier); };
    // The flag is cleared as it is read, so later couriers bring no hint unless it is set again.
    if (std::exchange(showHintOnStart, false)) showHint();
    showPatience(courier);
    onWaitingForPickup(courier);
}

void PackageDeliveryEvent::showPatience(const Character& courier) {
    hidePatience();
    // Without a wait time there is no bar, and `advance` does not divide by it either.
    if (deliveryWaitTime <= 0) return;
    patience = dynamic_cast<ProgressBar*>(level().add(engine().globals["blueprints"]["progressbar_default"].table()));
    if (!patience) return;
    patience->name = "courier_patience";
    patience->layer = 1;
    // The last offset was found for another visit; without it `placePatience` starts its choice
    // from nothing.
    patienceAt.reset();
    sincePatiencePlaced = 0;
    placePatience(courier);
    patience->setProgress(1);
    patience->alpha = 0;
    patience->animate({{.alpha = 1, .duration = patienceFadeMs}});
}

double PackageDeliveryEvent::hiddenByPatience(const Character& courier) const {
    // Callers make sure that there is a bar. The result is an area on the screen, so each
    // rectangle is brought to screen bounds before it is compared.
    const Rect bar = patience->back ? patience->back->screenBounds() : patience->screenBounds();
    BaseLevel& room = level();
    using namespace clearView;
    // The patients' hearts and balloons, the register, what else takes taps, the score bar and the tray.
    std::vector<Sight> covered = clearView::neededOnScreen(room, registers | hints | badges | taps | scoreBar | tray);
    // The faces of those who keep still in the room, and the heroine's where she stands to take the parcel and on her
    // own spot. One who walks under the bar passes it by, and it need not jump aside.
    for (const Character* person : room.objectsOf<Character>()) {
        if (person != &courier && person->isShown() && !person->isWalking()) {
            covered.push_back({room.screenBoundsOf(person->faceBounds())});
        }
    }
    if (const Character* hero = room.hero.get()) {
        const Rect face = hero->faceBounds();
        // Her face is shifted from where she is to where she will be: at x 100 now and 400 for the
        // taking, it moves by 300.
        covered.push_back({room.screenBoundsOf(face.moved(takingPosition(courier) - hero->position))});
        if (room.heroPos) covered.push_back({room.screenBoundsOf(face.moved(*room.heroPos - hero->position))});
    }
    // And the parcel that the courier shows.
    if (const Overhead* parcel = courier.overhead()) covered.push_back({parcel->screenBounds()});

    const double hidden = clearView::hiddenBy(bar, covered);
    const Rect screen = room.screenBoundsOf(room.camera.visibleRect());
    // A bar of 100 by 20 with 1500 of its 2000 on the screen adds 4 times 500, which is 2000, to
    // what it hides.
    return hidden + offScreenWeight * (bar.width * bar.height - bar.sharedArea(screen));
}

void PackageDeliveryEvent::placePatience(const Character& courier) {
    const Rect body = courier.localBounds();
    const Vec2 head = courier.headTop();
    const Vec2 half = (patience->back ? patience->back->bounds() : patience->localBounds()).size() / 2;
    const double chest = (head.y + body.bottom()) / 2;
    // Offsets from the courier's position, in order of preference: above, right, left, below. Half
    // the bar's size is added so that the gap is kept from its edge: a body that ends at 40 and a
    // bar 100 wide give 40 + 12 + 50 = 102.
    const Vec2 places[] = {
        {0, head.y - patienceAboveHead},
        {body.right() + patienceGap + half.x, chest},
        {body.x - patienceGap - half.x, chest},
        {0, body.bottom() + patienceGap + half.y},
    };
    // Where it stands already it stays unless another place hides less by a whole unit of area, so that rounding never
    // decides and it never wavers.
    Vec2 best = patienceAt.value_or(places[0]);
    patience->position = courier.position + best;
    // Infinity lets the first place in on any finite score. After that a place needs a full unit
    // less: against 200, 199.5 loses and 199 wins.
    double leastHidden = patienceAt ? hiddenByPatience(courier) : std::numeric_limits<double>::infinity();
    for (const Vec2& place : places) {
        // The bar is really moved to each place, because `hiddenByPatience` measures it where it
        // stands.
        patience->position = courier.position + place;
        if (const double hidden = hiddenByPatience(courier); hidden + 1 <= leastHidden) {
            leastHidden = hidden;
            best = place;
        }
    }
    patienceAt = best;
    // The loop leaves the bar at the last place tried, so it has to be put back at the chosen one.
    patience->position = courier.position + best;
}

void PackageDeliveryEvent::hidePatience() {
    // The handle is emptied at once, so the rest of the code counts the bar as gone while the node
    // fades out and removes itself. A second call finds nothing to do.
    if (GameNode* bar = std::exchange(patience, nullptr).get()) {
        bar->animate({{.alpha = 0, .duration = patienceFadeMs, .remove = true}});
    }
}

Object* PackageDeliveryEvent::getStorageObject() const {
    if (Object* shared = level().getObject(storageObject)) return shared;
    // Counts on `numDeliveriesAccepted` having gone up already: the first package gets entry 0. At
    // 0 accepted the unsigned value wraps to a huge one and fails the check below.
    const std::size_t place = numDeliveriesAccepted - 1;
    return place < storageObjects.size() ? level().getObject(storageObjects[place]) : nullptr;
}

void PackageDeliveryEvent::onCourierClick(Character& courier) {
    if (eventState != State::WaitingForPickup) return;
    // Leaving the waiting state first keeps a second click from counting and `advance` from
    // sending the courier off.
    eventState = State::DeliveryClicked;
    ++numDeliveriesAccepted;
    courier.clickable = courier.answersPress = false;
    hideHintArrow();
    hidePatience();

    Character& hero = *level().hero;
    // Looked up after the count has gone up, as the entry depends on it.
    Object* storage = getStorageObject();
    // From here on things are only queued, and the heroine works through them in this order: take,
    // hand over, carry, store, put down, report. A storage object counts as going on to storage; a
    // bare `storagePosition` does not.
    queueTaking(hero, courier, storage);
    queueCall(hero, [this, &courier] { onDeliveryPickedUp(courier); });
    carryDelivery(hero, true);
    if (storage) {
        queueStoring(hero, *storage);
    } else if (storagePosition) {
        queueWalk(hero, *storagePosition, true);
    }
    carryDelivery(hero, false);
    queueCall(hero, [this] { engine().sound().playSample(workFinishSound); });
    tasks().queuePause(hero, 500);
    if (walkToHeroPositionWhenDone && level().heroPos) queueWalk(hero, *level().heroPos, true, Direction::Down);
    // `itemsDone` went up at the handover; this call waits until the package is put away.
    queueCall(hero, [this] { onItemDone(nullptr); });
}

Vec2 PackageDeliveryEvent::takingPosition(const Character& courier) const {
    // The first one given wins: the event's own position, the courier's, then the offset from
    // where he waits. The patience bar uses the same answer to keep clear of her face there.
    return pickupPosition.value_or(courier.workPos.value_or(deliveryPosition + deliveryCharacterWorkPosOffset));
}

void PackageDeliveryEvent::queueTaking(Character& hero, const Character& courier, bool goesOnToStorage) {
    queueWalk(hero, takingPosition(courier), false, taking.direction);
    // With neither a duration nor cycles she only walks up, and the turn at the end is left out as
    // well.
    if (taking.duration <= 0 && taking.cycles <= 0) return;
    auto& take = tasks().queue<PlayAnimationTask>(hero);
    take.wait = true;
    take.animation = taking.animation;
    take.options.cycles = taking.cycles;
    take.duration = taking.duration;
    take.options.frameTime = taking.frameTime;
    // The closing pose and turn are for a heroine who stays; on the way to a storage object the
    // next walk follows at once.
    if (!goesOnToStorage) take.options.whenFinished = fromValue<WhenFinished>(taking.whenFinished);
    if (!goesOnToStorage) queueTurn(hero, taking.directionAfter);
}

void PackageDeliveryEvent::queueStoring(Character& hero, Object& storage) {
    const WorkStyle style = storage.workStyle();
    queueWalk(hero, storage.getWorkPosition(), false, style.direction);
    // An unset duration compares as not above 0, so it takes cycles to get in here without one.
    if (style.duration > 0 || style.play.cycles > 0) {
        auto& store = tasks().queue<PlayAnimationTask>(hero);
        store.wait = true;
        store.animation = style.animation.empty() ? "work" : style.animation;
        // Without cycles of its own the animation loops until the duration ends it: 800 ms and 0
        // cycles play endlessly for 800 ms.
        store.options.cycles = style.play.cycles > 0 ? style.play.cycles : endless;
        store.duration = style.duration.value_or(0);
        store.options.frameTime = style.play.frameTime > 0 ? style.play.frameTime : 100;
    }
    queueCall(hero, [&hero, stored = Handle(storage)] {
        // Each package moves the storage on by one picture, up to the last: with 4 frames, 2
        // becomes 3 and 3 stays. The handle is weak because the object may be gone by the time she
        // has finished.
        if (stored) stored->frame = std::min(stored->frame + 1, stored->frameCount() - 1);
        hero.playDefaultAnimation();
    });
}

void PackageDeliveryEvent::onDeliveryPickedUp(Character& courier) {
    // If the event was completed while she was on her way, nothing is scored, but the courier
    // still has to be sent back.
    if (!isCompleted()) {
        ++itemsDone;
        scoreItemDone(&courier);
        level().hooks.onEventStepDone(*this, nullptr);
        onProgress();
        engine().sound().playSample("event_item_complete:sound");
    }
    returnFromDelivery(courier, true);
}

void PackageDeliveryEvent::returnFromDelivery(Character& courier, bool success) {
    eventState = State::Returning;
    hidePatience();
    // From here `getDeliveryCharacter` names the next courier, so the rest keeps to the `courier`
    // passed in.
    ++tripsFinished;
    courier.clickable = courier.answersPress = false;
    courier.handlers.onClick = nullptr;
    courier.removeOverhead();
    const std::string& look = success ? deliveryDeliveredEmotion : deliveryMissedEmotion;
    if (!look.empty()) courier.setAppearance("deliver_delivered", look);
    // After a miss he keeps the package's emotion and look and takes them away with him.
    if (success) carryDelivery(courier, false);
    tasks().queuePause(courier, 200);
    if (deliveryCharacterWalks) queueWalk(courier, deliveryStartPosition, true, Direction::Down);
    queueCall(courier, [this] {
        // Set once he is back, so the gap between trips counts from then. Accepted packages
        // decide, not trips: with 3 needed and 2 accepted after five trips, a sixth follows. After
        // `AllAccepted`, `advance` starts nothing more.
        eventState = numDeliveriesAccepted < numDeliveriesNeeded ? State::WaitForNextDelivery : State::AllAccepted;
        timer = engine().random(timeBetweenDeliveries);
    });
}

void PackageDeliveryEvent::eventEnd() {
    // Only a courier who is waiting needs sending off; one still walking in is turned round by
    // `waitForPickup`.
    if (Character* courier = waitingCourier()) returnFromDelivery(*courier, false);
}

void PackageDeliveryEvent::releaseObjects() {
    // That handler holds a plain `this`, so it must not outlast the event.
    if (Character* courier = waitingCourier()) courier->handlers.onClick = nullptr;
}

void PackageDeliveryEvent::carryDelivery(Character& carrier, bool carry) {
    const bool hasEmotion = !deliveryEmotions.empty();
    // The entry is picked now and applied when the queue gets there, so a later change of
    // `variant` does not alter what the carrier shows.
    const std::string emotion =
        carry && hasEmotion ? variantOf(deliveryEmotions, "emotions", "self.deliveryEmotions") : "";
    queueCall(carrier, [this, &carrier, carry, hasEmotion, emotion] {
        if (hasEmotion) carrier.emotion = emotion;
        if (deliveryAppearance.empty()) return;
        // The look's name serves as its key too, which is how it can be taken off again.
        carry ? carrier.setAppearance(deliveryAppearance, deliveryAppearance)
              : carrier.removeAppearance(deliveryAppearance);
    });
}

void PackageDeliveryEvent::queueCall(Character& actor, Handler<void()> call) {
    // The weak handle is checked before the call runs, which is what lets callers capture a plain
    // `this`.
    tasks().queueCall(actor, [self = Handle(*this), call = std::move(call)] {
        if (self) call();
    });
}

}  // namespace cw
