/*
 * Fills in the hooks of the rooms in which the heroine roams: unwrapping a present in the lounge,
 * tutorial lines in the hallway and a kit check in the ambulance. Walks, poses and remarks are
 * tasks in the level's task system, so the functions here return before anything has played. What
 * must last is kept elsewhere: the object to fetch with the hero, and the tutorials seen and
 * upgrades owned with the player.
 */
#include "game/rooms/Roaming.h"

#include "core/Convert.h"
#include "engine/tasks/TaskSystem.h"
#include "engine/tasks/TasksAnimation.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/tasks/MessageTasks.h"
#include "game/tasks/PlayAnimationTask.h"
#include "game/tasks/WalkToTask.h"

namespace cw::roaming {
namespace {

constexpr int openPackageIdx = 999912;
constexpr const char* openPackageId = "openPackageAnim";
constexpr Vec2 middleOfLounge{1015, 1024};
constexpr double remarkMs = 6000;
constexpr double tutorialMs = 5000;

Table listOf(std::initializer_list<Value> items) {
    Table list;
    for (const Value& item : items) list.push(item);
    return list;
}

// Hands back the step it was given, so that it can be wrapped round the call that adds one.
template <class T>
T& scripted(T& step) {
    step.isScripted = true;
    return step;
}

// Such a line needs no click and goes by itself after 6 seconds.
void prepareRemark(MessageTask& line, std::string_view textId) {
    line.look = {{"offset", toValue(Vec2{})}};
    line.textId = textId;
    line.needsClick = false;
    line.duration = remarkMs;
}

void prepareWalk(WalkToTask& walk, Vec2 target, Direction direction) {
    walk.setTarget(target);
    walk.playDefaultOnFinish = true;
    walk.directionOnFinish = direction;
}

/// The heroine walks up to the present, unwraps it with delight and a word, and walks back to the middle.
void unwrap(TaskGroup& animation, GameNode* heroine, std::string_view textId, const Object& present) {
    // A present's own field wins over the fallback. The fallback's type also decides how the field
    // is read, hence a `std::string` and 2000.0 rather than a bare literal and 2000.
    const auto own = [&]<class T>(const char* key, T fallback) {
        return fromValue<std::optional<T>>(present.getField(key)).value_or(fallback);
    };
    auto& walkUp = scripted(animation.add<WalkToTask>(heroine));
    prepareWalk(walkUp, present.getWorkPosition(), own("workDirection", Direction::Down));

    // Pose and remark share a group, so that the walk back can be chained behind the group and not
    // behind one of them.
    auto& opening = walkUp.atEnd<TaskGroup>(nullptr);
    auto& delight = scripted(opening.add<PlayAnimationTask>(heroine));
    delight.animation = own("workAnimation", std::string("greet-overdone"));
    delight.options.cycles = own("workCycles", 2);
    delight.duration = own("workDuration", 2000.0);
    delight.options.frameTime = own("workFrameTime", 150.0);
    delight.options.whenFinished = own("workWhenFinished", WhenFinished::Default);
    delight.wait = false;
    prepareRemark(scripted(delight.also<MessageTask>(heroine)), textId);

    prepareWalk(scripted(opening.atEnd<WalkToTask>(heroine)), middleOfLounge, Direction::Down);
}

void animateBuy(BaseLevel& level, std::string_view textId, Object& present) {
    const Value heroine = level.resolveAnimationActor("ambrel", {});
    require(!heroine.isAbsent(), "\"ambrel\" is not a value (1)");
    TasksAnimation& animation = level.taskSystem().newAnimation(
        {{"id", openPackageId}, {"idx", openPackageIdx}, {"name", openPackageId}}, listOf({heroine}));
    unwrap(animation, level.resolveSprite("ambrel"), textId, present);
}

void removeBoxes(BaseLevel& level) {
    for (SpriteExt* sprite : level.getSpriteExts()) {
        const Value group = sprite->getField("upgradeGroup");
        // This only hides: sprites without a group, and those of an owned upgrade, keep the
        // visibility they had.
        if (group.isString() && !level.game().player().hasUpgrade(group.string())) sprite->visible = false;
    }
}

void say(Character& speaker, std::string_view textId) {
    TaskSystem& tasks = speaker.level().taskSystem();
    // Whatever the speaker was still doing is dropped, or the new line would wait behind it.
    tasks.cancelAllTasksFor(speaker);
    prepareRemark(tasks.queue<MessageTask>(speaker), textId);
}

// One round of the kit check: forgets the items that are gone, asks for the first that is left and
// waits for it to go. With three items she asks at most three times and then says that all is
// done. An item that vanishes out of turn is never asked for.
void askForNext(Character& asker, std::vector<Handle<Object>> kit) {
    std::erase_if(kit, [](const Handle<Object>& item) { return !item; });
    if (kit.empty()) return say(asker, "ROAM_FETCH_DONE");
    const Handle<Object> wanted = kit.front();
    asker.level().hero->fetchObject = wanted->name;
    // The arrow stays over the item until the hero's `fetchObject` is empty again.
    wanted->addSprite("hint_arrow:game", wanted->headTop(), anchors::bottom)
        .animate({{.delayWhile = [&asker] { return !asker.level().hero->fetchObject.empty(); }, .remove = true}});
    say(asker, wanted->getField("requestId").string());
    // The next round starts from this animation once the item is gone, so the calls do not nest.
    // It gets the same list, from which the round itself strikes what has vanished.
    asker.animate({{.delayWhile = [wanted] { return static_cast<bool>(wanted); },
                    .call = [&asker, kit] { askForNext(asker, kit); }}});
}

void startKitCheck(BaseLevel& level) {
    std::vector<Handle<Object>> kit;
    for (GameNode* node : level.getSpritesByExactType("FetchObject")) {
        // The items are shown only when the check begins.
        node->visible = true;
        kit.emplace_back(static_cast<Object&>(*node));
    }
    askForNext(level.createCharacter(level.getField("kitChecker").table()), kit);
}

/// The heroine says the step's text, once in a profile's life.
void quarn_handleTutorial(BaseLevel& level, std::string_view stepId) {
    Player& player = level.game().player();
    // Without a hero the step is not marked, so it can still be said in a later level.
    if (!level.hero || player.hasSeenTutorial(stepId)) return;
    // Marked before the line is spoken, so the same step coming again meanwhile does not queue it
    // twice.
    player.markTutorialSeen(stepId);
    MessageTask& line = level.taskSystem().queue<MessageTask>(*level.hero);
    line.textId = stepId;
    line.needsClick = false;
    line.duration = tutorialMs;
}

}  // namespace

void addLoungeHooks(LevelDescription& description) {
    // These hooks are assigned, not chained, so they replace whatever the description had there.
    description.hooks.animateBuy = animateBuy;
    description.hooks.removeBoxes = removeBoxes;
}

void addHallwayHooks(LevelDescription& description) {
    description.hooks.handleTutorial = quarn_handleTutorial;
}

void addToiletHooks(LevelDescription& description) {
    // Takes each step without saying it or marking it as seen.
    description.hooks.handleTutorial = [](BaseLevel&, std::string_view) {};
    description.hooks.preInitializeLevel = [](BaseLevel& level) { level.engine().log.info(level.id().room); };
}

void addAmbulanceHooks(LevelDescription& description) {
    description.hooks.onRoamingStarted = startKitCheck;
}

}  // namespace cw::roaming
