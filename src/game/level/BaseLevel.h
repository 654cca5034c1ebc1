#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/nodes/GameNode.h"
#include "engine/tasks/TaskHost.h"
#include "game/level/ActorResolver.h"
#include "game/level/Camera.h"
#include "game/level/LevelDescription.h"
#include "game/level/Tunables.h"
#include "game/level/WalkMap.h"
#include "game/rewards/UpgradeEffects.h"

namespace cw {

class Character;
class Game;
class LevelEvent;
class RoomScene;
class Object;
class Patient;
class SpriteExt;
class Station;
class TaskSystem;

/// A room with everything in it. Its own space is the room's, and so is that of its layers. It lives in a `RoomScene`.
class BaseLevel : public GameNode, public TaskHost {
public:
    static void describe(ClassInfo<BaseLevel>& info);
    explicit BaseLevel(LevelDescription description);
    ~BaseLevel() override;
    /// Builds the room and runs the set-up, from `preInitializeLevel` to `onProductsInitialized`.
    void init(const Table& desc) override;

    Game& game() const;
    RoomScene& levelScene() const;
    const LevelId& id() const { return levelId; }
    TaskSystem& taskSystem() const { return *tasks; }

    // The layers, from back to front.

    /// Objects and characters, sorted by depth.
    GameNode& gameLayer() const { return *layers.game; }
    GameNode& topLayer() const { return *layers.top; }
    GameNode& floaterLayer() const { return *layers.floaters; }
    GameNode& balloonLayer() const { return *layers.balloons; }
    /// Holds particle effects, in front of the game layer's objects; made on first use.
    SpriteExt& particleNode();
    void setLayersVisible(bool areVisible);

    // Building and finding.

    using GameNode::add;
    /// Builds a node on the game layer; `class` defaults to "Object". A character's description is laid over its type.
    /// Null for a second heroine.
    GameNode* add(const Table& desc);
    /// As `add`, for a character; asking for the heroine again gives the one who is there.
    Character& createCharacter(const Table& desc);
    Character& createCharacterForAnimation(const Table& desc);

    SpriteExt* getSpriteExt(std::string_view spriteName) const;
    Object* getObject(std::string_view objectName) const;
    Character* getCharacter(std::string_view characterName) const;
    std::vector<SpriteExt*> getSpriteExts();
    /// Those of a class that stand directly on the game layer, in the order of their making.
    template <class T>
    std::vector<T*> objectsOf() const {
        // The players and the badges ask many times a frame, and the casts came to half of a shift's time; the layer
        // changes far less often, so each class's list is kept until it does.
        Found& found = foundOf[typeid(T)];
        if (!found.matches || found.changes != gameLayer().childrenChanges()) {
            auto matches = std::make_shared<std::vector<T*>>();
            for (GameNode* node : gameLayer().children()) {
                if (T* match = dynamic_cast<T*>(node)) matches->push_back(match);
            }
            found = {gameLayer().childrenChanges(), matches};
        }
        return *std::static_pointer_cast<std::vector<T*>>(found.matches);
    }
    /// Nodes of derived classes do not count.
    std::vector<GameNode*> getSpritesByExactType(std::string_view typeName);
    /// "hero", "cleaner", "entertainer", "game", "level", or the name of a sprite.
    GameNode* resolveSprite(std::string_view spriteName) override;
    /// Turns a name, a description or an expression text into a node of the level where it can; else gives a value
    /// back.
    Value resolveActor(const Value& actor, const ResolveOptions& options = {});
    Value resolveAnimationActor(const Value& entry, const Table& params) override;
    /// The place in the room of a point, a node or a node's name.
    Vec2 targetToWorldPos(const Value& target);
    /// A point of a node's own space, in the room.
    Vec2 toRoom(const GameNode& node, Vec2 local = {}) const { return toLocal(node.toGlobal(local)); }

    /// Offers a trigger to the event, the task system and the level, until one of them answers true.
    bool fireTrigger(std::string_view trigger, Table meta = {});

    // Walking.

    /// A shaped path round the furniture and those who sit or stand still, as they are now, both ends included.
    std::vector<Vec2> findPath(Vec2 from, Vec2 to);
    /// The point, or where it lies on the floor kept clear round furniture, the nearest free point.
    Vec2 offTheFurniture(Vec2 point);
    const WalkMap& walkMap();
    /// The floor under the feet of those who sit or stand still that a walk between the points keeps off: all but one
    /// at whose feet it sets out or stops, and one who stands where it is sent. Whoever sits in the next seat is kept
    /// off.
    std::vector<Rect> peopleInTheWay(Vec2 from, Vec2 to) const { return inTheWay(from, to, true, true); }
    /// The floor that the feet of somebody who stands still take, or none for one who walks, sits, lies or is out of
    /// the room.
    std::optional<Rect> standingFloor(const Character& stander) const;
    /// As `peopleInTheWay`, of those who sit, those who stand, or both.
    std::vector<Rect> inTheWay(Vec2 from, Vec2 to, bool withSeated, bool withStanding) const;
    /// Counts each time somebody sits down or gets up, stops or sets off, so that walks under way can go round who sits
    /// or stands now.
    std::uint64_t seatChanges() const { return seatings; }
    void countSeatChange() { ++seatings; }
    /// 1 within the room, falling to 0 just beyond its sides, where stories park their cast.
    double presenceAt(Vec2 point) const;
    /// Whether a piece of furniture drawn in front of everybody, as the ward's entrance wall is, stands over the point.
    bool isBehindForeground(Vec2 point) const;
    /// The free stations that somebody waits to be sent to (see `findAwaitedStations`), as they stood when the balloon
    /// layer's turn came this frame: after everything else in the room has moved, and before the badges and speech
    /// balloons on it, which each ask, keep clear of them.
    std::vector<const Station*> awaitedStations() const;

    // Stories.

    void startStory(bool barsAnimated = true, bool showBars = true);
    void endStory(bool barsAnimated = true);
    bool isStoryMode() const override;
    /// Whether a story has the screen: not an interlude (see `RoomScene::playInterlude`), whose room stays in view.
    bool isStoryOnScreen() const;
    /// Tasks queued while a story is told belong to it, unless it is an interlude.
    bool storyOwnsNewTasks() const override { return isStoryOnScreen(); }
    /// A story or a dialog has the player's attention, so the room's timers stand still.
    bool isClockHeld() const;
    /// The prompt fades in after `delayMs`.
    void showClickToContinue(double delayMs);
    void hideClickToContinue();
    void onAnimationStarted(TasksAnimation& animation) override;
    void onAnimationFinished(TasksAnimation& animation) override;

    // Music. A mood plays in place of the music; "" and "-" name none, as does the music "none".

    void setMusicAndMood(std::string newMusic, const std::string& newMood, bool quickFade = true);
    /// Without a volume, to silence.
    void fadeMusic(std::optional<double> volume, double ms);
    void stopAllMusic();
    const std::string& music() const { return musicName; }
    const std::string& musicMood() const { return moodName; }

    // Tunable values.

    /// The entry of `values`, or else `fallback`, with the level's modifiers and the player's upgrades applied.
    double calcValue(std::string_view valueId, double fallback = 0) const;
    int calcValueI(std::string_view valueId, int fallback = 0) const;
    double getDifficultyValue(const Value& table) const;

    /// Floater.h has the description.
    GameNode& createFloater(const Table& desc);
    /// A place's word, such as a refusal, which keeps near the place.
    GameNode& createGenericFloater(std::string_view textId, Vec2 at, std::string_view group);

    void debugHeroWalkTo(double x, double y);
    void disableAllClickable();
    /// A press on a patient who walks finds him where he was drawn a moment ago, ahead of what stands behind.
    GameNode* pick(Vec2 global) override;

    LevelHooks hooks;
    Camera camera{*this};
    Handle<LevelEvent> event;
    Handle<Character> hero;
    Handle<Character> cleaner;
    Handle<Character> entertainer;
    Handle<Object> selectedObject;
    /// From the start of a shift to its end.
    bool isPlaying = false;

    TablePtr values = std::make_shared<Table>();
    ValueModifiers valueModifiers;
    UpgradeEffects upgradeEffects;

    /// The descriptions of the layout that hold for this level, also those that are only built on demand.
    std::vector<Table> objects;
    std::vector<Rect> walkable;
    Vec2 roomSize = Camera::wholeRoom.size();
    std::optional<std::vector<Vec2>> entrances;
    std::vector<Vec2> exits;
    /// The character whom the player guides.
    std::string heroName = "ambrel";
    std::optional<Vec2> heroPos;
    /// Where a character made for an animation under test is put.
    std::optional<Vec2> residentSpot;

protected:
    /// Adds what the layout does not list, before the set-up.
    virtual void populate() {}
    virtual void preInitializeLevel();
    virtual void initializeLevel() {}
    virtual void onLevelInitialized();
    virtual void onProductsInitialized() {}
    /// The last step of the trigger chain.
    virtual bool handleTrigger(std::string_view trigger, Table& meta);
    /// Calls a method on every sprite; a fault in one does not keep it from the others.
    void broadcast(void (SpriteExt::*method)(), bool includeObsolete = false);

    void tick(double ms) override;
    void layout() override;
    void onRemove() override;

private:
    /// The walking patient, if any, whom a press at the point was aimed at where he was drawn a moment ago, rather than
    /// at what the pointer finds there now.
    Patient* walkerJustSeenAt(Vec2 global, const GameNode* found) const;

    struct Layers {
        Handle<GameNode> game;
        Handle<GameNode> top;
        Handle<GameNode> floaters;
        Handle<GameNode> balloons;
        Handle<SpriteExt> particles;
    };

    void buildRoom();
    void resetEmotions(TasksAnimation& animation);

    /// A class's nodes on the game layer, as they stood after so many changes of it.
    struct Found {
        std::uint64_t changes = 0;
        std::shared_ptr<void> matches;
    };

    mutable std::unordered_map<std::type_index, Found> foundOf;
    LevelId levelId;
    TablePtr ownFields;
    std::unique_ptr<TaskSystem> tasks;
    Layers layers;
    WalkMap floorPlan;
    std::vector<Rect> furnitureFootprints;
    std::uint64_t seatings = 0;
    std::vector<Handle<Station>> awaited;
    /// The floor plan with those who sit in the way as well, and with those who stand there too.
    WalkMap seatedPlan;
    WalkMap crowdedPlan;
    std::string musicName;
    std::string moodName;
    bool wasSelected = false;
    bool isInitialized = false;
};

}  // namespace cw
