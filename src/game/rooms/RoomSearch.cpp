/*
 * Plays a search as a chain of scripted tasks. A click starts a turn at once if the seeker is free
 * and joins a queue if not; a turn walks the seeker to the thing, has it worked at and ends in a
 * callback that removes the thing and takes the next from the queue. The flag isSeekerBusy decides
 * between the two, and publish mirrors the state to level fields for the cutscene to read. While
 * tasks are being skipped, tick does the clicking.
 */
#include "game/rooms/RoomSearch.h"

#include "core/Convert.h"
#include "engine/Engine.h"
#include "engine/nodes/ParticleEffect.h"
#include "engine/tasks/CallTask.h"
#include "engine/tasks/TaskSystem.h"
#include "engine/tasks/TasksAnimation.h"
#include "engine/text/Label.h"
#include "game/level/BaseLevel.h"
#include "game/level/RoomScene.h"
#include "game/objects/Object.h"
#include "game/tasks/LookTasks.h"
#include "game/tasks/MessageTasks.h"
#include "game/tasks/PlayAnimationTask.h"
#include "game/tasks/RoomTasks.h"

namespace cw {
namespace {

constexpr double promptRise = 150;
constexpr double promptFadeMs = 300;
constexpr Blink promptBlink{.endAlpha = 0.3, .timing = {.fadeIn = 500, .fadeOut = 500, .fadedOut = 1500}};
constexpr double sparkleScale = 1.4;

// Returns the step under its own type, so that the fields of a WalkToTask or a MessageTask can
// still be set on the result.
template <class T>
T& scripted(T& step) {
    step.isScripted = true;
    return step;
}

/// The walk to a thing and the work at it, as the thing's own fields describe them; returns the last step.
Task& examine(TaskGroup& animation, GameNode* seeker, Object& thing) {
    // The type of `usual` decides how the field is read, which is why the usual animation is
    // passed as a std::string and not as a literal.
    const auto fieldOr = [&]<class T>(const char* key, T usual) {
        return fromValue<std::optional<T>>(thing.getField(key)).value_or(usual);
    };
    auto& walk = scripted(animation.add<WalkToTask>(seeker));
    walk.target = Value(thing);
    walk.directionOnFinish = fromValue<std::optional<Direction>>(thing.getField("workDirection"));

    auto& work = scripted(walk.atEnd<PlayAnimationTask>(seeker));
    work.animation = fieldOr("workAnimation", std::string("work"));
    // The fallbacks for frame time and duration are the task's own defaults, read before they are
    // overwritten, so a thing that sets only workAnimation keeps both.
    work.options.frameTime = fieldOr("workFrameTime", work.options.frameTime);
    work.options.cycles = fieldOr("workCycles", endless);
    work.duration = fieldOr("workDuration", work.duration);
    work.options.whenFinished = WhenFinished::Default;
    work.wait = true;

    auto& turn = scripted(work.atEnd<DirectionTask>(seeker, Direction::Down));
    return scripted(turn.atEnd<PlayDefaultAnimationTask>(seeker));
}

}  // namespace

BaseLevel& RoomSearch::level() const {
    return *ancestor<BaseLevel>();
}

// In a call with a colon the level itself arrives as argument 0, so the body gets argument 1, or
// an empty Value if there is none. The function is kept in a field of the level and may outlive
// this node; the Handle keeps the body, which may use the search, from running after that.
void RoomSearch::offerMethod(std::string_view methodName, Handler<void(const Value&)> body) {
    level().setField(methodName, Value::function([self = Handle(*this), body = std::move(body)](Arguments arguments) {
                         if (self) body(arguments.size() > 1 ? arguments[1] : Value());
                         return Value();
                     }));
}

void RoomSearch::showPrompt(std::string_view textId) {
    // Without this, a second call would leave the earlier label blinking with nothing left to end
    // it.
    endPrompt();
    Label& label = level().levelScene().add<Label>(
        {{"setup", "outline60"}, {"textId", textId}, {"anchor", "center"}, {"alpha", 0}});
    label.handlers.layout = [&label] {
        const Vec2 screen = label.engine().unitSize();
        // On a screen 1000 units high the line is centred at y 850.
        label.position = {screen.x / 2, screen.y - promptRise};
    };
    label.layoutTree();
    label.animate({{.alpha = 1, .duration = promptFadeMs}, {.blink = promptBlink, .ease = Ease::InOut}});
    prompt = label;
    level().setField("lbl", label);
}

void RoomSearch::endPrompt() {
    // The member is emptied at once, so a second call finds no label and does nothing.
    GameNode* label = std::exchange(prompt, nullptr).get();
    if (!label) return;
    // The blink drives alpha too, so it has to go before the fade to 0, at the end of which the
    // label is removed.
    label->removeAllModifiers();
    label->animate({{.alpha = 0, .duration = promptFadeMs, .remove = true}});
}

// Offer a thing once per search: a second entry would raise offered.size() but could not be found
// separately, and isEverythingFound would stay false.
void RoomSearch::offer(Object& thing) {
    offered.emplace_back(thing);
    thing.clickable = thing.clickableDuringStory = true;
    thing.handlers.onClick = [self = Handle(*this), &thing] {
        if (self) self->onThingClicked(thing);
    };
    publish();
}

// Clearing isSeekerBusy is what lets clicks start turns again after an onFound that returned
// false. The prompt and the things' own click settings are left as they are.
void RoomSearch::reset() {
    offered.clear();
    waiting.clear();
    foundCount = 0;
    isSeekerBusy = false;
    hasClicks = false;
    publish();
}

void RoomSearch::onThingClicked(Object& thing) {
    // A thing gets one turn, so further clicks on it are shut out before anything else happens.
    thing.clickable = false;
    hasClicks = true;
    // If A, B and C are clicked in quick succession, A's turn begins at once and the queue becomes
    // B, C; when A is finished, B is taken and C stays.
    if (isSeekerBusy) waiting.emplace_back(thing);
    publish();
    if (!isSeekerBusy) beginTurn(thing);
}

void RoomSearch::sendSeeker(std::string_view seeker, Object& thing, std::string_view remarkId) {
    isSeekerBusy = true;
    publish();
    GameNode* actor = level().resolveSprite(seeker);
    Task* last = &examine(level().taskSystem().createSequentialAnimation({}), actor, thing);
    if (!remarkId.empty()) {
        auto& remark = scripted(last->atEnd<MessageTask>(actor));
        remark.textId = remarkId;
        last = &remark;
    }
    // The callback runs long after this method has returned, and by then the search or the thing
    // may be gone, hence a Handle to each.
    scripted(last->atEnd<CallTask>(nullptr)).callback = [self = Handle(*this), found = Handle(thing)] {
        if (self && found) self->finishTurn(*found);
    };
}

void RoomSearch::finishTurn(Object& thing) {
    if (!level().taskSystem().isSkipping()) {
        auto& sparkles = level().gameLayer().add<ParticleEffect>(
            {{"emitter", "minigame_good"}, {"scale", sparkleScale}, {"layer", 1}, {"removeWhenFinished", true}});
        // The position is taken from the thing, so this has to come before thing.remove().
        sparkles.position = level().toRoom(thing, thing.localBounds().center());
        thing.playSample("minigame_good");
    }
    thing.remove();
    ++foundCount;
    // Until the search is made ready again, the seeker stays busy, and what is clicked waits for good.
    if (!onFound()) return publish();

    while (!waiting.empty()) {
        // The handle is copied, because pop_front destroys the entry that front refers to. A thing
        // that has left the room while it waited is passed over.
        const Handle<Object> next = waiting.front();
        waiting.pop_front();
        if (!next) continue;
        publish();
        // A turn that sends nobody, such as the one that ends a search, leaves the seeker busy as well.
        return beginTurn(*next);
    }
    isSeekerBusy = false;
    publish();
}

// An empty Value stands for "nothing yet": the count is unset rather than 0, and the queue is
// unset until the first click, after which it is a list even when empty.
void RoomSearch::publish() {
    const auto listOf = [](const auto& things) {
        Table list;
        for (const Handle<Object>& thing : things) list.push(thing.get());
        return list;
    };
    BaseLevel& room = level();
    room.setField(names.offered, offered.empty() ? Value() : Value(listOf(offered)));
    room.setField(names.waiting, hasClicks ? Value(listOf(waiting)) : Value());
    room.setField(names.foundCount, foundCount > 0 ? Value(foundCount) : Value());
    room.setField(names.isBusy, isSeekerBusy);
}

void RoomSearch::tick(double) {
    if (!level().taskSystem().isSkipping()) return;
    // Whatever ends the search comes last, so that a skip finds as much as a player who looks everywhere.
    for (const bool isEnding : {false, true}) {
        for (const Handle<Object>& thing : offered) {
            // This runs in each frame of a skip, and the clickable test, which onThingClicked
            // turns false, keeps a thing from being clicked twice. The first click sends the
            // seeker, and the others queue up behind it.
            if (thing && thing->clickable && endsSearch(*thing) == isEnding) onThingClicked(*thing);
        }
    }
}

void RoomSearch::onRemove() {
    // The prompt hangs from the level's scene and not from this node, so it would not go along
    // with the search.
    if (prompt) prompt->remove();
}

}  // namespace cw
