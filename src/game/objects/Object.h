#pragma once

#include "game/level/Tunables.h"
#include "game/objects/SpeechBalloons.h"
#include "game/objects/SpriteExt.h"
#include "game/objects/Stock.h"
#include "game/objects/WorkStyle.h"

namespace cw {

class Character;
class Order;
class Overhead;
class Task;
class WorkTask;

/// A thing in the room that can be clicked and worked at, speak, and have tasks of its own. Characters are objects too.
///
/// A click queues a `WorkTask` on the object's work character. The task walks there and calls `startWork`, then
/// `updateWork` every frame, and last `finishWork`, or `cancelWork` when it is cut short.
class Object : public SpriteExt {
public:
    /// Callbacks set on this one object, each in place of the virtual method of its name. An event copies them, along
    /// with `handlers.onClick`, to put them back later.
    struct WorkHandlers {
        Handler<std::optional<bool>(WorkTask&)> onWorkStart;
        Handler<bool(WorkTask&, double)> onWorkUpdate;
        Handler<void(WorkTask&)> onWorkFinish;
        Handler<void(WorkTask&)> onWorkCancel;
        Handler<Character*()> getWorkCharacter;
    };

    /// Asks for a hint arrow until somebody is sent to work on the object.
    struct HintMark {
        bool isSet = false;
        double importance = 0;
    };

    struct IdleAnimation {
        static IdleAnimation fromTable(const Table& record);

        std::string name;
        double frameTime = usualFrameTime;
        int cycles = 1;
    };

    static void describe(ClassInfo<Object>& info);
    void init(const Table& desc) override;
    void onLevelInitialized() override;

    // Tasks. A description without an `actor` gets this object.

    /// Takes one description or a list of them.
    std::vector<Task*> addTasks(const Table& descriptions);
    Task* addTask(const Table& desc);
    Task* addTaskAtFront(Table desc);

    // Clicks.

    void onPointerDown(Vec2 global) override;
    void onPointerUp(Vec2 global) override;
    bool onClick() override;
    /// Answers a press with a little bounce.
    void squash() { timeSinceSquash = 0; }
    /// Shakes, with a sound, to say no.
    void refuse();
    void onClickAddWorkTask();
    /// Returns whether the level's hook handled the click instead.
    bool addWorkTaskFor(Character& character);
    /// Makes clicks on another object count as clicks on this one.
    void addObjectToController(Object& area);
    bool hasAdditionalClick(const Object& area) const;
    virtual bool allowWork(Character& actor);
    bool needsHintArrow() const { return hintMark.isSet && visible && clickable; }

    // Work: these run the handler, or else the virtual method.

    Character* chooseWorkCharacter();
    bool startWork(WorkTask& task);
    bool updateWork(WorkTask& task, double ms);
    void finishWork(WorkTask& task);
    void cancelWork(WorkTask& task);

    /// Null when nobody works on this object.
    virtual Character* getWorkCharacter();
    /// A task that will act on this object has been made.
    virtual void onAddWorkTaskOn(Task& task);
    /// False refuses the work; the task then lasts its `duration` and ends without `onWorkFinish`. No answer starts it.
    virtual std::optional<bool> onWorkStart(WorkTask& task);
    /// True ends the work early.
    virtual bool onWorkUpdate(WorkTask& task, double ms);
    virtual void onWorkFinish(WorkTask& task);
    /// Also for work that was cancelled on the way to the object.
    virtual void onWorkCancel(WorkTask& task);
    /// The entertainer has finished entertaining here.
    virtual void onEntertained(Character& entertainer);

    /// Where a character stands to work: `workPos`, or else just in front of the object.
    virtual Vec2 getWorkPosition() const;
    WorkStyle workStyle(std::string_view keyword = "work") const { return WorkStyle::of(*this, keyword); }
    void defaultOnWorkStart(WorkTask& task, std::string_view keyword = "work", std::optional<double> duration = {});
    double getWorkDurationWith(const Object* actor, std::string_view keyword) const;
    /// The actor defaults to the object itself.
    void playAnimationWithKeyword(std::string_view keyword, SpriteExt* actor = nullptr,
                                  std::optional<double> duration = {});
    /// Makes the task last as long as the refusal. Returns whether the refusal is blocking.
    bool doWrongAnimation(WorkTask& task, std::string_view animation = {});
    bool doWrongAnimationOnCharacter(SpriteExt& actor, std::string_view animation = {});
    void characterOnWorkFinish(WorkTask& task);

    // What a status object hears from the objects that name it.

    virtual void status_onWorkStart(Object& source);
    /// True ends the source's own handling.
    virtual bool status_onDisplayStockChange(Object& source);

    // Stock.

    /// Sets the count and, unless it is to catch up later, what is displayed.
    void setStock(int count, bool alsoDisplayed = true);
    void setDisplayStock(int count);
    virtual void onStockChange() {}
    virtual void onDisplayStockChange();
    /// The frames of an object that uses stock run from empty to full.
    virtual void updateAppearance();

    /// The tunable value `id`: the object's own field, or else the level's value, or else `fallback`; with the object's
    /// and the level's modifiers and the player's upgrades applied.
    double calcValue(std::string_view id, double fallback = 0) const;
    int calcValueI(std::string_view id, int fallback = 0) const;

    // Above the object.

    /// Where balloons and overheads point at, in the object's own space and in the room.
    virtual Vec2 headTop() const;
    Vec2 headPosition() const;
    /// In the room: the object's place moved by its `floaterOffset`, or else the head's.
    Vec2 floaterPosition() const;
    /// Replaces the icon over the object; Overhead.h has the description.
    Overhead& createOverhead(const Table& desc);
    void removeOverhead(bool animated = true);
    Overhead* overhead() const { return shownOverhead.get(); }
    /// Replaces the object's order with an empty one.
    Order& createOrder();
    Order* order() const { return ownOrder.get(); }
    /// A button of one of the object's speech balloons was clicked; true means handled.
    virtual bool onMessageClick(std::string_view answer, std::string_view dialogId);

    WorkHandlers workHandlers;
    SpeechBalloons balloons{*this};
    Stock stock;
    Refusal wrong;
    HintMark hintMark;
    ValueModifiers valueModifiers;

    /// In room units.
    std::optional<Vec2> workPos;
    /// From the object's position; data gives it as `floaterPosition`, which reads back as the point in the room.
    std::optional<Vec2> floaterOffset;
    /// Played by the working character. An empty one, unlike none, silences what an event would play.
    std::optional<std::string> workSoundId;
    bool workSoundLooping = false;
    bool isDoingWrongAnimation = false;
    /// The object brightens under the pointer.
    bool doHighlight = true;
    bool selected = false;
    /// Above 0, it takes a press before whatever of a lower priority lies in front of it.
    int isInsidePriority = 0;
    /// Clicked as soon as it is pressed, rather than on a release that a hand sliding on, or a drag, may take
    /// elsewhere; for what is there to be tapped for a short while only.
    bool answersPress = false;
    std::vector<Handle<Object>> statusObjects;
    std::vector<IdleAnimation> idleAnimations{{"idle1"}, {"idle2"}, {"idle3"}, {"idle4"}};

protected:
    void tick(double ms) override;
    void draw(Canvas& canvas) const override;
    void applyEffects(Canvas& canvas) const override;
    void onHover(bool isOver) override { isHovered = isOver; }
    /// Whether the pointer over it brightens it; something that cannot be used now must not look as if it could.
    virtual bool glowsUnderPointer() const { return doHighlight && clickable; }
    void onRemove() override;

private:
    void resolveAdditionalClicks();
    void resolveStatusObjects();
    void restock(double ms);

    /// Each is a name until it is resolved, and then the object.
    Value workCharacter;
    std::vector<Value> additionalClicks;
    std::vector<Value> statusObjectNames;
    Handle<Overhead> shownOverhead;
    Handle<Order> ownOrder;
    bool isHovered = false;
    std::optional<double> timeSinceSquash;
    std::optional<double> timeSinceRefusal;
};

}  // namespace cw
