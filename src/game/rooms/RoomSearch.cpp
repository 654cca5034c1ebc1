#include "game/rooms/RoomSearch.h"

#include "engine/Engine.h"
#include "engine/nodes/ParticleEffect.h"
#include "engine/tasks/TaskSystem.h"
#include "engine/text/Label.h"
#include "game/level/BaseLevel.h"
#include "game/level/LevelScene.h"
#include "game/objects/Object.h"

namespace cw {
namespace {

constexpr double promptRise = 150;
constexpr double promptFadeMs = 300;
constexpr Blink promptBlink{.endAlpha = 0.3, .timing = {.fadeIn = 500, .fadeOut = 500, .fadedOut = 1500}};
constexpr double sparkleScale = 1.4;

/// The walk to a thing and the work at it, as the thing's own fields describe them.
Table stepsToExamine(const Value& seeker, Object& thing) {
    const auto fieldOr = [&](const char* key, const Value& usual) {
        const Value given = thing.getField(key);
        return given.isAbsent() ? usual : given;
    };
    Table steps;
    steps.push(Table{{"class", "WalkToTask"},
                     {"actor", seeker},
                     {"target", thing},
                     {"directionOnFinish", thing.getField("workDirection")}});
    steps.push(Table{{"class", "PlayAnimationTask"},
                     {"actor", seeker},
                     {"animation", fieldOr("workAnimation", "work")},
                     {"frameTime", thing.getField("workFrameTime")},
                     {"cycles", fieldOr("workCycles", endless)},
                     {"duration", thing.getField("workDuration")},
                     {"whenFinished", "default"},
                     {"wait", true}});
    steps.push(Table{{"class", "DirectionTask"}, {"actor", seeker}, {"direction", "down"}});
    steps.push(Table{{"class", "PlayDefaultAnimationTask"}, {"actor", seeker}});
    return steps;
}

}  // namespace

BaseLevel& RoomSearch::level() const {
    return *ancestor<BaseLevel>();
}

void RoomSearch::offerMethod(std::string_view methodName, Handler<void(const Value&)> body) {
    level().setField(methodName, Value::function([self = Handle(*this), body](Arguments arguments) {
                         if (self) body(arguments.size() > 1 ? arguments[1] : Value());
                         return Value();
                     }));
}

void RoomSearch::showPrompt(std::string_view textId) {
    endPrompt();
    Label& label = level().levelScene().add<Label>(
        {{"setup", "outline60"}, {"textId", textId}, {"anchor", "center"}, {"alpha", 0}});
    label.handlers.layout = [&label] {
        const Vec2 screen = label.engine().unitSize();
        label.position = {screen.x / 2, screen.y - promptRise};
    };
    label.layoutTree();
    label.animate({{.alpha = 1, .duration = promptFadeMs}, {.blink = promptBlink, .ease = Ease::InOut}});
    prompt = label;
    level().setField("lbl", label);
}

void RoomSearch::endPrompt() {
    GameNode* label = std::exchange(prompt, nullptr).get();
    if (!label) return;
    label->removeAllModifiers();
    label->animate({{.alpha = 0, .duration = promptFadeMs, .remove = true}});
}

void RoomSearch::offer(Object& thing) {
    offered.emplace_back(thing);
    thing.clickable = thing.clickableDuringStory = true;
    thing.handlers.onClick = [self = Handle(*this), &thing] {
        if (self) self->onThingClicked(thing);
    };
    publish();
}

void RoomSearch::reset() {
    offered.clear();
    waiting.clear();
    foundCount = 0;
    isSeekerBusy = false;
    hasClicks = false;
    publish();
}

void RoomSearch::onThingClicked(Object& thing) {
    thing.clickable = false;
    hasClicks = true;
    if (isSeekerBusy) waiting.emplace_back(thing);
    publish();
    if (!isSeekerBusy) beginTurn(thing);
}

void RoomSearch::sendSeeker(std::string_view seeker, Object& thing, const Table& lastSteps) {
    isSeekerBusy = true;
    publish();
    Table steps = stepsToExamine(seeker, thing);
    for (const Value& step : lastSteps.list()) steps.push(step);
    const Value finish = Value::function([self = Handle(*this), found = Handle(thing)](Arguments) {
        if (self && found) self->finishTurn(*found);
        return Value();
    });
    steps.push(Table{{"class", "CallTask"}, {"func", finish}});
    level().taskSystem().createSequentialAnimation(steps);
}

void RoomSearch::finishTurn(Object& thing) {
    if (!level().taskSystem().isSkipping()) {
        auto& sparkles = level().gameLayer().add<ParticleEffect>(
            {{"emitter", "minigame_good"}, {"scale", sparkleScale}, {"layer", 1}, {"removeWhenFinished", true}});
        sparkles.position = level().toRoom(thing, thing.localBounds().center());
        thing.playSample("minigame_good");
    }
    thing.remove();
    ++foundCount;
    // Until the search is made ready again, the seeker stays busy, and what is clicked waits for good.
    if (!onFound()) return publish();

    while (!waiting.empty()) {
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
            if (thing && thing->clickable && endsSearch(*thing) == isEnding) onThingClicked(*thing);
        }
    }
}

void RoomSearch::onRemove() {
    if (prompt) prompt->remove();
}

}  // namespace cw
