#include "game/level/BaseLevel.h"

#include <algorithm>

#include "core/ClassRegistry.h"
#include "core/Curves.h"
#include "engine/sound/SoundManager.h"
#include "engine/tasks/TaskSystem.h"
#include "engine/tasks/TasksAnimation.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/characters/Character.h"
#include "game/characters/Patient.h"
#include "game/level/Floater.h"
#include "game/level/LevelEvent.h"
#include "game/level/PathShaping.h"
#include "game/level/RoomLayout.h"
#include "game/level/RoomScene.h"
#include "game/level/StoryMode.h"
#include "game/objects/Station.h"
#include "game/tasks/WalkToTask.h"

namespace cw {
namespace {

/// Stories park their cast 99 units or more beside the room, which a wide screen shows.
constexpr double fadeOutFrom = 10;
constexpr double fadeOutUntil = 95;
/// The floor round the feet of somebody who stands: to either side, behind the heels and before the toes.
constexpr double standingHalfWidth = 36;
constexpr double standingDepth = 16;
constexpr double standingToes = 4;
/// Feet this near to those of somebody who stands are on their toes.
constexpr double onTheirToes = 12;
/// The longest step that a walk takes to one side of somebody who stands by where it starts or ends.
constexpr double stepAside = 90;

std::string moodNamed(const std::string& mood) {
    return mood == "-" ? "" : mood;
}

}  // namespace

void BaseLevel::describe(ClassInfo<BaseLevel>& info) {
    info.reads({"section", "objects", "extraObjects", "overrides", "initPos", "healthClasses", "eventDesc"});
    // Read by the rooms' own hooks.
    info.reads({"levelAppearance", "minigamePatientTraits", "nightmareSteps"});
    info.ignores({"decoId"});
    info.field("values", &BaseLevel::values);
    info.field("valueMultipliers", &BaseLevel::valueModifiers, &ValueModifiers::multipliers);
    info.field("valueAdders", &BaseLevel::valueModifiers, &ValueModifiers::adders);
    info.field("walkable", &BaseLevel::walkable);
    info.field("roomSize", &BaseLevel::roomSize);
    info.field("areas", &BaseLevel::camera, &Camera::areas);
    info.field("entrances", &BaseLevel::entrances);
    info.field("exits", &BaseLevel::exits);
    info.field("gameplayCharacterId", &BaseLevel::heroName);
    info.field("heroName", &BaseLevel::heroName);
    info.field("heroPos", &BaseLevel::heroPos);
    info.field("residentSpot", &BaseLevel::residentSpot);
    info.field("music", &BaseLevel::musicName);
    info.property("musicMood", &BaseLevel::musicMood);
    info.property("isPlaying", [](const BaseLevel& self) { return self.isPlaying; });
    info.property("event", [](const BaseLevel& self) { return self.event; });
    info.property("cleaner", [](const BaseLevel& self) { return self.cleaner; });
    info.property("entertainer", [](const BaseLevel& self) { return self.entertainer; });
    info.method("debugHeroWalkTo", &BaseLevel::debugHeroWalkTo);
    info.method("disableAllClickable", &BaseLevel::disableAllClickable);
}

BaseLevel::BaseLevel(LevelDescription description)
    : hooks(std::move(description.hooks)), levelId(std::move(description.id)), ownFields(description.fields) {}

BaseLevel::~BaseLevel() = default;

void BaseLevel::init(const Table& desc) {
    GameNode::init(desc);
    game().runningLevel = *this;
    tasks = std::make_unique<TaskSystem>(engine(), *this);
    copySetupTable(*ownFields);
    layout();
    buildRoom();
    setMusicAndMood(musicName, {});

    preInitializeLevel();
    initializeLevel();
    onLevelInitialized();
    onProductsInitialized();
}

void BaseLevel::buildRoom() {
    layers.game = add<GameNode>({{"name", "gameLayer"}, {"sortsByDepth", true}});
    layers.top = add<GameNode>({{"name", "topLayer"}});
    layers.floaters = add<GameNode>({{"name", "floaterLayer"}});
    layers.balloons = add<GameNode>({{"name", "balloonLayer"}});
    layers.balloons->handlers.onTick = [this](double) {
        const std::vector<Station*> found = findAwaitedStations(*this);
        awaited.assign(found.begin(), found.end());
    };
    floorPlan.setFloor(walkable, roomSize);
    seatedPlan.setFloor(walkable, roomSize);
    crowdedPlan.setFloor(walkable, roomSize);

    Log& log = engine().log;
    objects = selectRoomObjects(*ownFields, levelId, [this](const auto& id) { return game().player().hasUpgrade(id); });
    for (const Table& object : objects) {
        if (!object["onDemand"].isTrue()) log.guard([&] { add(object); });
    }
    populate();
    const TablePtr eventDesc = (*ownFields)["eventDesc"].tablePtr();
    if (eventDesc) {
        log.guard([&] {
            auto built = engine().classes().construct<LevelEvent>(fieldOf<std::string>(*eventDesc, "class"));
            event = *built;
            addChild(std::move(built), *eventDesc);
        });
    }
}

void BaseLevel::preInitializeLevel() {
    broadcast(&SpriteExt::onPreInitializeLevel);
    engine().log.guard([this] { hooks.preInitializeLevel(*this); });
}

void BaseLevel::onLevelInitialized() {
    isInitialized = true;
    broadcast(&SpriteExt::onLevelInitialized);
    engine().log.guard([this] { hooks.onInitialized(*this); });
    if (event) engine().log.guard([this] { event->onInitialized(); });
}

void BaseLevel::broadcast(void (SpriteExt::*method)(), bool includeObsolete) {
    forEachDescendant<SpriteExt>([&](SpriteExt& sprite) {
        if (includeObsolete || !sprite.obsolete) engine().log.guard([&] { (sprite.*method)(); });
    });
}

Game& BaseLevel::game() const {
    return Game::of(*this);
}

RoomScene& BaseLevel::levelScene() const {
    RoomScene* holder = ancestor<RoomScene>();
    require(holder, "The level is not in a level scene");
    return *holder;
}

SpriteExt& BaseLevel::particleNode() {
    if (!layers.particles) layers.particles = gameLayer().add<SpriteExt>({{"name", "particleNode"}, {"layer", 1}});
    return *layers.particles;
}

void BaseLevel::setLayersVisible(bool areVisible) {
    for (GameNode* node : children()) node->visible = areVisible;
}

bool BaseLevel::fireTrigger(std::string_view trigger, Table meta) {
    if (event && event->handleTrigger(trigger, meta)) return true;
    return tasks->handleTrigger(trigger, meta) || handleTrigger(trigger, meta);
}

bool BaseLevel::handleTrigger(std::string_view, Table&) {
    return false;
}

const WalkMap& BaseLevel::walkMap() {
    std::vector<Rect> footprints;
    for (const GameNode* node : gameLayer().children()) {
        const auto* sprite = dynamic_cast<const SpriteExt*>(node);
        if (const std::optional<Rect> blocked = sprite ? sprite->blockedFloor() : std::nullopt) {
            footprints.push_back(*blocked);
        }
    }
    furnitureFootprints = footprints;
    floorPlan.setFootprints(std::move(footprints));
    return floorPlan;
}

std::optional<Rect> BaseLevel::standingFloor(const Character& stander) const {
    if (stander.isWalking() || !stander.visible || stander.station() || presenceAt(stander.position) < 1)
        return std::nullopt;
    // One who lies in a bed or stands at a piece of furniture, on the floor that walks keep clear round it, takes no
    // more than that.
    const auto isAt = [&](const Rect& footprint) { return WalkMap::keptClear(footprint).contains(stander.position); };
    if (std::ranges::any_of(furnitureFootprints, isAt)) return std::nullopt;
    // One who stands takes about the width of the hips; walks keep the usual clearance round that, so that nobody is
    // drawn on top of them at their depth.
    return Rect::fromEdges(stander.position.x - standingHalfWidth, stander.position.y - standingDepth,
                           stander.position.x + standingHalfWidth, stander.position.y + standingToes);
}

std::vector<Rect> BaseLevel::inTheWay(Vec2 from, Vec2 to, bool withSeated, bool withStanding) const {
    std::vector<Rect> people;
    for (const GameNode* node : gameLayer().children()) {
        std::optional<Rect> feet;
        // The walk keeps off the floor round the feet of all but one at whose feet it starts or ends, as the heroine's
        // walk to the one whom she treats may, or one who stands beside where it starts, as one who stopped just as it
        // came by. It only ends as near as that to one who stands where it is sent, on their toes, and steps aside
        // from them to the end. One who leaves the next seat, or comes to it, steps off or on the floor round the feet
        // of whoever sits there, rather than walk over them.
        bool isPassed = false;
        const auto* seat = withSeated ? dynamic_cast<const Station*>(node) : nullptr;
        const auto* stander = withStanding ? dynamic_cast<const Character*>(node) : nullptr;
        if (seat) {
            feet = seat->seatedFloor();
            isPassed = feet && !feet->contains(from) && !feet->contains(to);
        }
        if (stander) {
            feet = standingFloor(*stander);
            isPassed = feet && !WalkMap::keptClear(*feet).contains(from) && !feet->grown(onTheirToes).contains(to);
        }
        if (isPassed) people.push_back(*feet);
    }
    return people;
}

std::vector<Vec2> BaseLevel::findPath(Vec2 from, Vec2 to) {
    const WalkMap& furniture = walkMap();
    // Where those who stand shut a way off, it is walked past them; where those who sit do, as if they were not
    // there, rather than not at all. A step aside from one who stands by an end is no more than a short one.
    const auto joins = [&](const WalkMap& plan, Vec2 end) {
        return math::distance(plan.nearestFreePoint(end), furniture.nearestFreePoint(end)) <= stepAside;
    };
    const auto tryPlan = [&](WalkMap& plan, const std::vector<Rect>& people) -> const WalkMap* {
        if (people.empty()) return nullptr;
        plan.setFootprints(furnitureFootprints, people);
        return joins(plan, from) && joins(plan, to) ? &plan : nullptr;
    };
    const WalkMap* plan = tryPlan(crowdedPlan, peopleInTheWay(from, to));
    if (!plan) plan = tryPlan(seatedPlan, inTheWay(from, to, true, false));
    if (!plan) plan = &furniture;
    return shapePath(plan->findPath(from, to), fieldOf<PathSettings>(engine().globals, "pathSettings"));
}

Vec2 BaseLevel::offTheFurniture(Vec2 point) {
    const bool isIn = std::ranges::any_of(
        furnitureFootprints, [point](const Rect& footprint) { return WalkMap::keptClear(footprint).contains(point); });
    return isIn ? walkMap().nearestFreePoint(point) : point;
}

double BaseLevel::presenceAt(Vec2 point) const {
    const double beyondSide = std::max(-point.x, point.x - roomSize.x);
    return math::clamp(math::inv_lerp(beyondSide, fadeOutUntil, fadeOutFrom), 0, 1);
}

bool BaseLevel::isBehindForeground(Vec2 point) const {
    return std::ranges::any_of(gameLayer().children(), [point](const GameNode* node) {
        const auto* piece = dynamic_cast<const SpriteExt*>(node);
        return piece && piece->layer > 0 && piece->blockedFloor() && piece->bounds().contains(point);
    });
}

std::vector<const Station*> BaseLevel::awaitedStations() const {
    std::vector<const Station*> stations;
    for (const Handle<Station>& station : awaited) {
        if (station) stations.push_back(station.get());
    }
    return stations;
}

void BaseLevel::startStory(bool barsAnimated, bool showBars) {
    levelScene().storyMode().start(barsAnimated, showBars && !levelScene().isInterlude());
}

void BaseLevel::endStory(bool barsAnimated) {
    levelScene().storyMode().end(barsAnimated);
}

bool BaseLevel::isStoryMode() const {
    return levelScene().storyMode().isActive();
}

bool BaseLevel::isStoryOnScreen() const {
    return isStoryMode() && !levelScene().isInterlude();
}

bool BaseLevel::isClockHeld() const {
    return isStoryMode() || levelScene().hasModalDialog();
}

void BaseLevel::showClickToContinue(double delayMs) {
    // A press that was already down when the line came up was meant for the room, or for the line before.
    levelScene().dropPressOnRoom();
    levelScene().noteLineShown();
    levelScene().storyMode().showClickToContinue(delayMs);
}

void BaseLevel::hideClickToContinue() {
    levelScene().storyMode().hideClickToContinue();
}

void BaseLevel::onAnimationStarted(TasksAnimation& animation) {
    animation.musicMoodEnd_original = moodName;
    if (animation.musicMoodStart) setMusicAndMood(musicName, *animation.musicMoodStart);
    if (selectedObject) wasSelected = std::exchange(selectedObject->selected, false);
}

void BaseLevel::onAnimationFinished(TasksAnimation& animation) {
    setMusicAndMood(musicName, animation.musicMoodEnd.value_or(animation.musicMoodEnd_original));
    // What the story selected meanwhile is put back too: the player left the room as it was before the story.
    if (selectedObject) selectedObject->selected = std::exchange(wasSelected, false);
    if (animation.id != "postShift") resetEmotions(animation);
}

void BaseLevel::resetEmotions(TasksAnimation& animation) {
    const std::string& whose = animation.resetEmotionsOnFinish;
    if (whose == "none") return;
    std::vector<GameNode*> actors{hero.get(), cleaner.get(), entertainer.get()};
    if (whose != "default") actors = whose == "all" ? animation.getActors() : std::vector{resolveSprite(whose)};
    for (GameNode* actor : actors) {
        if (auto* sprite = dynamic_cast<SpriteExt*>(actor)) sprite->emotion.clear();
    }
}

void BaseLevel::setMusicAndMood(std::string newMusic, const std::string& newMood, bool quickFade) {
    musicName = std::move(newMusic);
    moodName = moodNamed(newMood);
    engine().sound().setMusicAndMood(musicName, moodName, quickFade);
}

void BaseLevel::fadeMusic(std::optional<double> volume, double ms) {
    engine().sound().fadeMusic(volume.value_or(0), ms);
}

void BaseLevel::stopAllMusic() {
    engine().sound().stopAllMusic();
}

double BaseLevel::calcValue(std::string_view valueId, double fallback) const {
    return upgradeEffects.apply({}, valueId, valueModifiers.apply(valueId, fieldOf(*values, valueId, fallback)));
}

int BaseLevel::calcValueI(std::string_view valueId, int fallback) const {
    return static_cast<int>(std::lround(calcValue(valueId, fallback)));
}

double BaseLevel::getDifficultyValue(const Value& table) const {
    return game().player().getDifficultyValue(table);
}

GameNode& BaseLevel::createFloater(const Table& desc) {
    return floaterLayer().add<Floater>({}, desc);
}

GameNode& BaseLevel::createGenericFloater(std::string_view textId, Vec2 at, std::string_view group) {
    return createFloater(
        {{"textId", textId}, {"x", at.x}, {"y", at.y}, {"align", "center"}, {"name", group}, {"keepNear", true}});
}

void BaseLevel::debugHeroWalkTo(double x, double y) {
    if (!hero) return;
    hooks.beforeAddWorkTaskOnClick(*this, nullptr, *hero);
    WalkToTask& walk = taskSystem().queue<WalkToTask>(*hero);
    walk.setTarget({x, y});
    walk.playDefaultOnFinish = true;
}

void BaseLevel::disableAllClickable() {
    for (GameNode* node : subtree()) node->clickable = false;
}

GameNode* BaseLevel::pick(Vec2 global) {
    Object* preferred = nullptr;
    gameLayer().forEachDescendant<Object>([&](Object& each) {
        const bool ranksHigher = each.isInsidePriority > (preferred ? preferred->isInsidePriority : 0);
        if (ranksHigher && each.isShown() && each.wantsPointer(global)) preferred = &each;
    });
    if (preferred) return preferred;
    GameNode* found = GameNode::pick(global);
    Patient* walker = walkerJustSeenAt(global, found);
    return walker ? walker : found;
}

Patient* BaseLevel::walkerJustSeenAt(Vec2 global, const GameNode* found) const {
    // What lies over the room comes first, and so does anybody under the pointer now, a patient or the courier.
    const GameNode* piece = found == this ? nullptr : found;
    while (piece && piece->parent() != &gameLayer()) piece = piece->parent();
    if ((found && found != this && !piece) || dynamic_cast<const Character*>(piece)) return nullptr;
    // While a patient waits to be placed, a place pressed is the place meant.
    if (piece && selectedObject && selectedObject->selected && dynamic_cast<const Station*>(piece)) return nullptr;
    Patient* seen = nullptr;
    double seenDepth = 0;
    for (Patient* patient : objectsOf<Patient>()) {
        if (!patient->clickable || !patient->isWalking() || !patient->isShown()) continue;
        // Over the floor the press may be anywhere on the box round them; over what can be pressed itself, it is
        // meant for them only on their figure, drawn in front of it.
        const std::optional<double> depth = patient->depthJustSeenAt(global, piece != nullptr);
        if (!depth || (seen && *depth <= seenDepth)) continue;
        if (piece && std::pair(patient->layer, *depth) <= std::pair(piece->layer, piece->position.y + piece->floor))
            continue;
        seen = patient;
        seenDepth = *depth;
    }
    return seen;
}

void BaseLevel::tick(double ms) {
    tasks->update(ms);
}

void BaseLevel::layout() {
    camera.show(camera.view());
}

void BaseLevel::onRemove() {
    if (tasks) tasks->cancelAll();
}

}  // namespace cw
