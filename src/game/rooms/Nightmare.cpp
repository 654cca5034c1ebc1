/*
 * Turns a list of steps into a chain of tasks, built in full before the dream plays. Starting it
 * darkens the room and borrows the heroine from her parent; each step then appends its tasks
 * behind `tail`. `onStage` therefore tells who will be there at that point of the chain, not who
 * can be seen now. Every way out leads through `wake`, which gives the heroine back before the
 * node removes itself.
 */
#include "game/rooms/Nightmare.h"

#include <algorithm>

#include "core/Convert.h"
#include "core/Fault.h"
#include "engine/tasks/CallTask.h"
#include "engine/tasks/TaskSystem.h"
#include "engine/tasks/TasksAnimation.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/rooms/DreamFigure.h"
#include "game/tasks/MessageTasks.h"
#include "game/tasks/PlayAnimationTask.h"
#include "game/tasks/RoomTasks.h"

namespace cw {
namespace {

constexpr Vec2 stagePosition{418, 803};
constexpr double gloomAlpha = 0.57;
constexpr double figureAlpha = 0.7;
constexpr double rushMs = 1000;
constexpr double rushScale = 10;

// The node must have a parent. Null means that it is the last child.
GameNode* nodeAfter(const GameNode& node) {
    const std::vector<GameNode*> siblings = node.parent()->children();
    const auto next = std::ranges::find(siblings, &node) + 1;
    return next == siblings.end() ? nullptr : *next;
}

}  // namespace

Nightmare& Nightmare::start(BaseLevel& level, const Table& steps) {
    auto& dream = level.add<Nightmare>({}, level);
    dream.darken();
    TasksAnimation& chain = level.taskSystem().newAnimation();
    // An empty task, so that the first step has something to be appended to.
    dream.tail = chain.add<Task>(nullptr);
    try {
        for (const Value& step : steps.list()) dream.addStep(step.table());
    } catch (const Fault&) {
        // The chain goes first, because its callbacks refer to figures that are removed with the
        // dream.
        level.taskSystem().cancelTask(chain);
        dream.wake();
        throw;
    }
    return dream;
}

void Nightmare::darken() {
    heroine = level.getObject("ambrel");
    require(static_cast<bool>(heroine), "A nightmare needs the heroine");
    level.setField("inNightmare", true);
    // Parent and neighbour are noted before the heroine moves into the dream; afterwards they
    // could no longer be read from her.
    home = heroine->parent();
    neighbour = nodeAfter(*heroine);

    layer = level.balloonLayer().layer;
    moveBehind(level.balloonLayer());
    blackOut = newChild({{"draw", "color"}, {"x", -999}, {"y", -999}, {"width", 9999}, {"height", 9999}, {"alpha", 0}});
    blackOut->color = colors::black;
    blackOut->animate({{.alpha = gloomAlpha, .duration = 1000, .ease = Ease::InOut}});
    // The order of adding matters: first the darkness, then the heroine, then the stage with the
    // figures.
    heroine->becomeChildOf(*this);
    stage = add<GameNode>();
    stage->position = stagePosition;
}

void Nightmare::addStep(const Table& step) {
    const std::string verb = step.at(1).string();
    if (verb == "delay") {
        appendPause(fromValue<std::optional<double>>(step.at(2)).value_or(0));
        return;
    }
    const std::string who = step.at(2).string();
    if (verb == "enter") return enter(who, step);
    require(onStage.contains(who), "'" + who + "' is not in the nightmare");
    direct(verb, *onStage[who], step.at(3));
    // The name is free from here on: a later "enter" may use it again, while any other step for it
    // is a fault.
    if (verb == "exit" || verb == "scale") onStage.erase(who);
}

void Nightmare::enter(const std::string& who, const Table& step) {
    require(!onStage.contains(who), "'" + who + "' is in the nightmare already");
    // The figure is made while the chain is being built, but stays at alpha 0 until the call below
    // has its turn.
    auto& dreamt = stage->add<DreamFigure>();
    dreamt.dress(who, fromValue<Direction>(step.at(3)), *this);
    // Without a place the target stays at the origin of the stage.
    if (!step.at(4).isAbsent()) dreamt.target = fromValue<Vec2>(step.at(4));
    onStage[who] = &dreamt;
    appendCall([&dreamt] {
        dreamt.swoopIn();
        dreamt.animate({{.alpha = figureAlpha, .duration = DreamFigure::arcMs}});
    });
    appendPause(DreamFigure::arcMs);
}

void Nightmare::direct(const std::string& verb, DreamFigure& dreamt, const Value& argument) {
    if (verb == "text") {
        append<MessageTask>(&dreamt.figure()).textId = fromValue<std::string>(argument);
    } else if (verb == "pos") {
        require(!argument.isAbsent(), "A nightmare's 'pos' needs a place");
        appendCall([&dreamt, place = fromValue<Vec2>(argument)] { dreamt.target = place; });
    } else if (verb == "animation") {
        const auto pose = fromValue<std::string>(argument);
        append<PlayAnimationTask>(&dreamt.figure()).animation = pose;
        // The ghost takes the pose alongside the figure. `tail` stays on the figure's task, so the
        // next step follows that one.
        tail->also<PlayAnimationTask>(&dreamt.ghost()).animation = pose;
    } else if (verb == "direction") {
        const auto facing = fromValue<std::optional<Direction>>(argument);
        append<DirectionTask>(&dreamt.figure(), facing).also<DirectionTask>(&dreamt.ghost(), facing);
    } else if (verb == "exit") {
        appendCall([&dreamt] { dreamt.floatAway(); });
    } else {
        require(verb == "scale", "A nightmare has no verb '" + verb + "'");
        rushAtViewer(dreamt);
    }
}

void Nightmare::rushAtViewer(DreamFigure& dreamt) {
    // Two animations, because growing and fading ease differently over the same second.
    appendCall([&dreamt] {
        dreamt.figure().animate({{.scale = rushScale, .duration = rushMs, .ease = Ease::Out}});
        dreamt.figure().animate({{.alpha = 0, .duration = rushMs, .ease = Ease::In}});
    });
    // Halfway through the rush, after 500 ms, the figure is taken away and the dream ends.
    appendPause(rushMs / 2);
    appendCall([this, &dreamt] {
        dreamt.figure().remove();
        // When the player skips, the dream ends at once instead of playing the flash.
        level.taskSystem().isSkipping() ? wake() : flash();
    });
}

void Nightmare::appendPause(double ms) {
    append<Task>(nullptr).duration = ms;
}

void Nightmare::appendCall(Handler<void()> callback) {
    append<CallTask>(nullptr).callback = std::move(callback);
}

// Full black is reached after 100 ms and `inNightmare` drops at 300 ms, still under the black. The
// light then returns over 4 seconds, and only after that does the dream wake.
void Nightmare::flash() {
    blackOut->animate({{.alpha = 1, .duration = 100, .ease = Ease::In},
                       {.delay = 200, .call = [this] { level.setField("inNightmare", false); }},
                       {.alpha = 0.3, .duration = 1000},
                       {.alpha = 0, .duration = 3000, .ease = Ease::Out, .call = [this] { wake(); }}});
}

void Nightmare::wake() {
    // Set here too, since a failed start and a skipped dream come here without the flash.
    level.setField("inNightmare", false);
    if (heroine) {
        heroine->becomeChildOf(*home);
        // She regains her old place among the siblings only if the neighbour still exists and
        // still has the same parent.
        if (neighbour && neighbour->parent() == home.get()) heroine->moveBehind(*neighbour);
    }
    remove();
}

}  // namespace cw
