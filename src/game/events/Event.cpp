/*
 * Carries an event from its setup to its result. Items are built from the event's records and from
 * matching objects in the level; a "startEvent" trigger then plays the opening, after which
 * onStart() sets the event running. Finished steps and items score, report progress and thank the
 * player, until the last one wins the event. Winning and losing both end in decide(), which sets
 * the result, gives the objects back their state and tells the challenge. Once completed is set,
 * later steps, items and results are ignored, so a call that comes late or twice does no harm.
 */
#include "game/events/Event.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/sound/SoundManager.h"
#include "engine/tasks/TaskSystem.h"
#include "engine/tasks/TasksAnimation.h"
#include "game/challenges/ChallengeManager.h"
#include "game/characters/Character.h"
#include "game/level/GameLevel.h"
#include "game/objects/ProgressBar.h"
#include "game/shift/Shift.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

constexpr Vec2 fallbackFloaterPosition{512, 300};
constexpr double inactiveAfterMs = 6000;

}  // namespace

// The prefix names the animation and begins the keys of its options: "startAnimation" goes with
// "startAnimationCycles", "startAnimationFrameTime" and "startAnimationWhenFinished". Without the
// bare key there is no animation, whatever options are given.
std::optional<Event::ItemAnimation> Event::ItemAnimation::from(const Table& desc, const std::string& prefix) {
    if (!desc.has(prefix)) return {};
    ItemAnimation animation{desc[prefix].string()};
    readField(desc, prefix + "Cycles", animation.options.cycles);
    readField(desc, prefix + "FrameTime", animation.options.frameTime);
    readField(desc, prefix + "WhenFinished", animation.options.whenFinished);
    return animation;
}

void Event::describe(ClassInfo<Event>& info) {
    info.field("autoStart", &Event::autoStart);
    info.field("initObjectsHidden", &Event::initObjectsHidden);
    info.field("showItemsOnStart", &Event::showItemsOnStart);
    info.field("showHintOnStart", &Event::showHintOnStart);
    info.field("hideItemOnDone", &Event::hideItemOnDone);
    info.field("hideItemsOnWin", &Event::hideItemsOnWin);
    info.field("hideItemsOnLose", &Event::hideItemsOnLose);
    info.field("hideItemsAtEnd", &Event::hideItemsAtEnd);
    info.field("showFadeInDuration", &Event::showFadeInDuration);
    info.field("foundFadeOutDuration", &Event::foundFadeOutDuration);
    info.field("barFadeDuration", &Event::barFadeDuration);
    info.field("floatersFromHero", &Event::floatersFromHero);
    info.field("scoreOneDone", &Event::scoreOneDone);
    info.field("scoreAllDone", &Event::scoreAllDone);
    info.field("items", &Event::itemRecords);
    info.field("numItemsTodo", &Event::numItemsTodo);
    info.field("hintObject", &Event::hintObject);
    info.field("inactivityHintObject", &Event::inactivityHintObject);
    info.field("floaterPosition", &Event::floaterPosition);
    info.field("trackProgress", &Event::trackProgress);
    info.field("bar", &Event::bar);
    info.field("barPos", &Event::barPos);
    info.field("eventStartParams", &Event::eventStartParams);
    info.field("sequenceThanksParams", &Event::sequenceThanksParams);
    info.property("started", &Event::hasStarted);
    info.property("completed", &Event::isCompleted);
    info.property("won", &Event::isWon);
    info.method("showProgressBar", &Event::showProgressBar);
    info.method("hideProgressBar", &Event::hideProgressBar);
}

void Event::init(const Table& desc) {
    LevelEvent::init(desc);
    // Checked once here, because level() follows the same pointer without a test.
    require(ancestor<GameLevel>(), "An event needs a shift to run in");
    // Both the switch and the animation's name are needed.
    if (desc["playStartAnimation"].isTrue()) startAnimation = ItemAnimation::from(desc, "startAnimation");
    if (desc["playDoneAnimation"].isTrue()) doneAnimation = ItemAnimation::from(desc, "doneAnimation");
}

GameLevel& Event::level() const {
    return *ancestor<GameLevel>();
}

TaskSystem& Event::tasks() const {
    return level().taskSystem();
}

ChallengeManager& Event::challengeManager() const {
    return level().challengeManager();
}

std::unique_ptr<EventItem> Event::makeItem(TablePtr record) const {
    return std::make_unique<EventItem>(std::move(record));
}

void Event::onInitialized() {
    // Resolved at once, so that the next loop can recognise objects that a record already names.
    for (const Value& record : itemRecords) itemList.emplace_back(makeItem(record.tablePtr()))->resolve(level());
    for (GameNode* node : level().getSpritesByExactType(matchingItemType())) {
        // An object that a record describes keeps that item; only the others get one made, with a
        // record that holds nothing but the object.
        if (!determineItem(node)) itemList.push_back(makeItem(std::make_shared<Table>(Table{{"obj", node}})));
    }
    for (const auto& item : itemList) {
        // An object may still be missing at this point. Only onStart() insists on it.
        if (initObjectsHidden && item->obj) item->obj->visible = false;
    }
    // Runs before the challenge is set up, so that a derived event can add up here what its own
    // count is made of.
    onItemsGathered();
    if (!trackProgress) trackProgress = getNumStepsTodo() == 1;
    setupChallenge();
}

void Event::setupChallenge() {
    // The target is at least 1, also for an event with nothing to do.
    challengeManager().setupEventChallenge(std::max(1, getNumStepsTodo()), EventMeasure::Count);
}

void Event::onShiftStart() {
    // Goes through the trigger, so an automatic start plays the same opening as one from a script.
    if (autoStart) level().fireTrigger("startEvent");
}

void Event::afterAnimation(std::string_view id, const Table& params, Handler<void()> callback) {
    TasksAnimation* animation = tasks().createAnimation(id, params);
    // An empty animation would set the music's mood and the player's selection aside for nothing.
    if (!animation) return void(after(0, callback));
    // The event may be gone by the time the animation ends. The handle tells, and the callback,
    // which uses the event, is dropped then.
    animation->atEnd([self = Handle(*this), callback = std::move(callback)] {
        if (self) callback();
    });
}

void Event::onStart() {
    for (const auto& item : itemList) {
        // Looks again, since objects may have been created after the event was initialized, for
        // instance by the opening.
        item->resolve(level());
        // From here on items are used without a test for their object, as in the loop that plays
        // the start animation.
        require(item->obj != nullptr, "Could not find event item: '" + item->name() + "'");
    }
    started = true;
    if (showItemsOnStart) showItems();
    if (showHintOnStart) showHint();
    if (!startAnimation) return;
    for (const auto& item : itemList) item->obj->playAnimation(startAnimation->name, startAnimation->options);
}

void Event::onTick(double ms) {
    // A stopped clock holds up both the derived event's timers and the wait for the inactivity
    // hint.
    if (!isRunning() || !level().isClockRunning()) return;
    watchForInactivity(ms);
    advance(ms);
}

void Event::watchForInactivity(double ms) {
    // Any task of the hero's starts the wait over.
    idleMs = tasks().hasTasks(*level().hero) ? 0 : idleMs + ms;
    // The idle time isn't reset here, so the hint is asked for on every tick until the hero has
    // something to do.
    if (idleMs >= inactiveAfterMs && inactivityHintObject.isTrue()) showHint(inactivityHintObject);
}

bool Event::handleTrigger(std::string_view trigger, Table& meta) {
    if (trigger == "startEvent") {
        // The event's own parameters replace those of the trigger rather than being merged with
        // them.
        afterAnimation("eventStart", eventStartParams ? *eventStartParams : meta, [this] {
            // Asked after the opening, because a second trigger may have come, or the event may
            // have been decided, while it played.
            if (!started && !completed) onStart();
        });
    } else if (trigger == "eventStep") {
        // The step goes to the first unfinished item in the list, so items are completed in their
        // order.
        const auto next = std::ranges::find_if(itemList, [](const auto& item) { return !item->done; });
        if (next != itemList.end()) stepDone(**next);
    } else if (trigger == "endEvent") {
        onShiftFinish();
    } else if (trigger == "showEventItems") {
        showItems();
    } else if (trigger == "showEventItem") {
        showItemByTrigger(meta);
    } else if (trigger == "showHint") {
        const EventItem* item = determineItem(meta);
        // When no item matches, the name is passed on as it is, so a hint can point at something
        // that isn't an item. With no name either, showHint() falls back on the object it already
        // has.
        showHint(item ? Value(item->obj.get()) : meta["name"]);
    }
    return false;
}

// Accepts the many ways in which scripts point at an item: its number counted from 1, its name,
// its object or that object's name, its record, or a table that holds one of these. The first item
// in the list that fits in any way wins, and null means that none does.
EventItem* Event::determineItem(const Value& designation) const {
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        EventItem& item = *itemList[i];
        if (designation == i + 1 || designation == item.name()) return &item;
        if (item.obj && (designation == item.obj->name || designation == *item.obj)) return &item;
        if (designation.tablePtr().get() == &item.record) return &item;
    }
    // A name that no item goes by may still be that of an item's object.
    if (designation.isString()) {
        SpriteExt* named = level().getSpriteExt(designation.string());
        // Searches again with the object itself in place of its name, which finds the item that
        // owns it.
        return named ? determineItem(Value(*named)) : nullptr;
    }
    if (!designation.isTable()) return nullptr;
    // A trigger's table may wrap the designation several times, as in {meta = {name = "vase"}};
    // each level is opened by another call.
    for (const char* key : {"params", "meta", "name"}) {
        if (EventItem* item = determineItem(designation[key])) return item;
    }
    return nullptr;
}

void Event::showItemByTrigger(const Table& meta) {
    EventItem* item = determineItem(meta);
    if (!item) return;
    // Has to come before showItem(), which passes over an item already marked as shown.
    if (meta["resetShowForEvent"].isTrue()) item->reset();
    showItem(*item);
    const auto* swap = dynamic_cast<Object*>(item->obj ? item->swapObject() : nullptr);
    // Only work on the swapped object is broken off, and only when the trigger asks for it.
    if (swap && meta["cancelTasks"].isTrue()) level().abortWorkTasksOn(*swap);
}

void Event::showItems() {
    for (const auto& item : itemList) showItem(*item);
}

void Event::showItem(EventItem& item) {
    // The mark is set last in this test, so an item without an object, or one asked for after the
    // end, isn't marked as shown.
    if (!item.obj || completed || std::exchange(item.shownForEvent, true)) return;
    // Keeps the object's state before showing changes it, for restoreItem() to bring back.
    item.preserve();
    item.show(showFadeInDuration);
    onItemShown(item);
}

void Event::restoreItem(EventItem& item) {
    item.restore();
    item.removeDecals(barFadeDuration);
}

void Event::restoreItems() {
    for (const auto& item : itemList) restoreItem(*item);
}

void Event::onRemove() {
    // The handlers on the room's objects capture the event, so they go with it.
    restoreItems();
    // Gives derived events a chance to return what restoring the items doesn't cover, such as a
    // click handler they have replaced.
    releaseObjects();
    LevelEvent::onRemove();
}

int Event::getNumStepsTodo() const {
    int steps = 0;
    for (const auto& item : itemList) steps += item->numSteps();
    // A number set for the event overrides the items. Otherwise items of 2 and 3 steps make 5, and
    // without any steps the count of the derived event is used.
    return numItemsTodo.value_or(steps > 0 ? steps : getNumItemsTodoTotal());
}

double Event::getProgress() const {
    int steps = 0;
    for (const auto& item : itemList) steps += item->stepsDone;
    const int todo = getNumStepsTodo();
    // Two steps out of 5 give 0.4. Finished items are counted only while no item has recorded a
    // step, and an event with nothing to do counts as complete.
    return todo <= 0 ? 1 : static_cast<double>(steps > 0 ? steps : itemsDone) / todo;
}

void Event::onProgress() {
    challengeManager().onEventProgress(getProgress());
}

void Event::stepDone(EventItem& item) {
    if (completed || item.done) return;
    // The last step is left to itemDone(), which scores, sounds and reports by itself. Of 3 steps,
    // the first two are therefore handled below and the third there, and none is scored twice.
    if (++item.stepsDone >= item.numSteps()) return itemDone(item);
    scoreItemDone(item.obj.get());
    onProgress();
    engine().sound().playSample("event_item_complete:sound");
    sayThanks(&item);
}

void Event::itemDone(EventItem& item) {
    // Marking the item in the test itself keeps it from being finished again by anything called
    // further down.
    if (completed || std::exchange(item.done, true)) return;
    // Remembered for the floater of the whole event, which has no object of its own to appear
    // over.
    lastItemDone = &item;
    ++itemsDone;
    // The object's own pointer would promise work that is over.
    if (item.obj && !item.obj->getField("useCustomCursor").isAbsent()) item.obj->setField("useCustomCursor", false);
    item.tellObject("onEventItemDone");
    if (item.bar) item.bar->finish();
    scoreItemDone(item.obj.get());
    onEventStepDone(item);
    level().hooks.onEventStepDone(*this, item.obj.get());
    if (doneAnimation && item.obj) item.obj->playAnimation(doneAnimation->name, doneAnimation->options);
    hideHintArrow();
    // Restoring comes before hiding, so that the object's former state can't undo the hiding.
    restoreItem(item);
    if (hideItemOnDone) item.hide(foundFadeOutDuration);
    onProgress();
    engine().sound().playSample("event_item_complete:sound");
    // Stays last, because it may decide the event, and the item's own score and progress have to
    // be in by then.
    onItemDone(&item);
}

void Event::onItemDone(EventItem* item) {
    // Something called while the item was being finished may have ended the event already.
    if (completed) return;
    areAllItemsDone() ? eventWon() : sayThanks(item);
}

void Event::sayThanks(const EventItem* item) {
    // Only an item of several steps tells its step; a one-step item thanks like any item done.
    const bool tellsStep = item && item->numSteps() > 1;
    // The second one-step item to be done gives "eventThanks2"; the first step of a longer item,
    // with none done before it, gives "eventThanks0_1".
    const std::string id =
        "eventThanks" + std::to_string(itemsDone) + (tellsStep ? "_" + std::to_string(item->stepsDone) : "");
    // Where the exact name has no animation, the general one is tried.
    if (!tasks().createAnimation(id, sequenceThanksParams))
        tasks().createAnimation("eventThanks", sequenceThanksParams);
}

// Goes from the most specific place to the least: the object's own offset, the event's position,
// the hero, the object, the last item done, and at last a fixed point. The bonus for the whole
// event passes no object and so starts at the event's position.
Vec2 Event::getFloaterPosition(const Object* object) const {
    if (object && object->floaterOffset) return object->floaterPosition();
    if (floaterPosition) return *floaterPosition;
    if (floatersFromHero) return level().hero->floaterPosition();
    // Over the object's head rather than over another item's: a step of one item is not the last item done.
    if (object) return object->floaterPosition();
    if (lastItemDone && lastItemDone->obj) return lastItemDone->obj->floaterPosition();
    engine().log.info("Could not figure out a floater position. Picking the middle of the screen...");
    return fallbackFloaterPosition;
}

void Event::scoreItemDone(const Object* object, int count) {
    // With no points for single items there is no floater either.
    if (scoreOneDone <= 0) return;
    const Vec2 at = getFloaterPosition(object);
    // The count covers several things done in one go: 3 at 20 points each appear as a single
    // floater of 60.
    awardScore(scoreOneDone * count, {{"textId", "EVENT_SCORE_ONE_DONE"},
                                      {"x", at.x},
                                      {"y", at.y},
                                      {"bonus", Table{{"textId", "EVENT_SCORE_ONE_DONE_FMT"}}}});
}

void Event::awardScore(int points, Table floater) {
    floater.set("name", "challenge");
    floater.set("bonusScore", points);
    level().createFloater(floater);
    // Adds the same number that the floater shows, so the two have to be changed together.
    level().shift().addScore(points);
    level().hooks.ZQ_eventScore(level(), points);
}

void Event::eventWon() {
    if (completed) return;
    if (scoreAllDone > 0) {
        const Vec2 at = getFloaterPosition(nullptr);
        // Placed 60 lower and, when single items score as well, held back by 800, which keeps it
        // apart from the floater of the item that won the event.
        awardScore(scoreAllDone, {{"textId", "EVENT_SCORE_ALL_DONE"},
                                  {"x", at.x},
                                  {"y", at.y + 60},
                                  {"bonus", Table{{"textId", "EVENT_SCORE_ALL_DONE_FMT"}}},
                                  {"delayBeforeFloaterStarts", scoreOneDone > 0 ? 800 : 0}});
        level().topLayer().animate({{.delay = 200, .particle = Particle{"event_done_blast", at}}});
    }
    engine().sound().playSample("event_complete:sound");
    decide(true);
}

void Event::eventLost() {
    if (!completed) decide(false);
}

void Event::decide(bool isWin) {
    // Both flags are set before anything is called, so that the steps below see the result and
    // can't decide the event a second time.
    won = isWin;
    completed = true;
    // Lets a derived event put its own affairs in order while the items are still as the event
    // left them.
    eventEnd();
    hideHintArrow();
    // As with a single item, restoring precedes hiding, or hidden items could come back.
    restoreItems();
    won ? challengeManager().onEventCompleted() : challengeManager().onEventFailed();
    // Items are hidden either after any result or only after the one whose own setting asks for
    // it.
    if (hideItemsAtEnd || (won ? hideItemsOnWin : hideItemsOnLose)) {
        for (const auto& item : itemList) item->hide(foundFadeOutDuration);
    }
    tasks().createAnimation(won ? "eventWon" : "eventLost");
}

void Event::onShiftFinishStart() {
    if (won && started) return eventWon();
    // An event still undecided when the shift begins to finish is lost; one that is already
    // decided stays as it is.
    eventLost();
}

// The "endEvent" trigger leads here too. This clears up and plays an ending by the result so far,
// but doesn't itself decide the event.
void Event::onShiftFinish() {
    hideHintArrow();
    restoreItems();
    const std::string_view id = isWon() ? "eventWonAtEnd" : "eventLostAtEnd";
    // The emotions are removed only if there is an ending animation to play.
    if (tasks().createAnimation(id)) level().removeSpecialEmotions(id);
}

void Event::showProgressBar() {
    // The first item's bar stands for the whole event.
    if (!itemList.empty()) itemList.front()->fadeBar(1, barFadeDuration);
}

void Event::hideProgressBar() {
    if (!itemList.empty()) itemList.front()->fadeBar(0, barFadeDuration);
}

void Event::showHint(const Value& object) {
    // A different object becomes the event's hint from now on. The old arrow has to go first,
    // since it is removed by the object still stored in hintObject.
    if (object.isTrue() && object != hintObject) {
        hideHintArrow();
        hintObject = object;
    }
    level().placeHintArrow(hintObject);
}

void Event::hideHintArrow() {
    level().removeHintArrow(hintObject);
}

void Event::playWork(const Object& object, WorkTask& task, std::optional<Direction> defaultFacing) {
    Character& worker = task.worker();
    task.duration = object.getWorkDurationWith(&worker, "work");
    // Work without a duration is over at once, so the worker keeps their direction and animation.
    if (task.duration <= 0) return;
    WorkStyle style = object.workStyle();
    // A style with no number of cycles loops, and the animation then lasts until something else
    // replaces it, as onWorkFinish() of a deliver event does.
    if (style.play.cycles == 0) style.play.cycles = endless;
    // The object's style decides first, then the caller's default; with neither, the worker goes
    // on facing the same way.
    worker.direction = style.direction.value_or(defaultFacing.value_or(worker.direction));
    worker.playAnimation(style.animation.empty() ? "work" : style.animation, style.play);
}

bool Event::isWorkPendingOn(Object& object) const {
    // Looks only at the character who would be chosen for this object now; if there is none, no
    // work counts as pending.
    const Character* worker = object.chooseWorkCharacter();
    return worker && std::ranges::any_of(tasks().tasksOf<WorkTask>(*worker),
                                         [&](const WorkTask* task) { return task->workObject() == &object; });
}

}  // namespace cw
