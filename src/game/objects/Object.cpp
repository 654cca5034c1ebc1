/*
 * Gives a thing in the room its clicks, stock, tunable values and the marks shown over it. A click
 * picks the work character, asks `allowWork` and queues a task for that character; other objects
 * can pass their clicks on to this one. Stock has a real count and a displayed one, and the
 * picture follows the displayed one. `tick` restocks and advances two effect timers, which
 * `applyEffects` turns into a bounce and a shake. `init` has to come before `onLevelInitialized`,
 * which turns names into objects.
 */
#include "game/objects/Object.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "core/TableOps.h"
#include "engine/Canvas.h"
#include "engine/tasks/TaskSystem.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/level/Order.h"
#include "game/objects/Overhead.h"
#include "game/tasks/EntertainTask.h"

namespace cw {
namespace {

constexpr std::size_t maxAdditionalClicks = 5;
constexpr std::size_t maxStatusObjects = 10;
constexpr double hoverGlow = 0.16;
constexpr double squashMs = 220;
/// In units, so that small things squash more than large ones; but never by more than the share.
constexpr double squashDepth = 24;
constexpr double deepestSquash = 0.18;
constexpr double refusalMs = 380;
constexpr double refusalSwing = 14;
constexpr Color refusalTint{1, 0.55, 0.55};

// An empty timer means that the effect is off, and stays empty. At 210 ms of a 220 ms squash, a
// step of 16 gives 226 and clears it.
void runOut(std::optional<double>& timer, double ms, double lengthMs) {
    if (timer && (*timer += ms) >= lengthMs) timer.reset();
}

}  // namespace

Object::IdleAnimation Object::IdleAnimation::fromTable(const Table& record) {
    return {fieldOf<std::string>(record, "a"), fieldOf(record, "f", usualFrameTime), fieldOf(record, "c", 1)};
}

void Object::describe(ClassInfo<Object>& info) {
    info.field("workPos", &Object::workPos);
    info.field("workCharacter", &Object::workCharacter);
    info.field("workSoundId", &Object::workSoundId);
    info.field("workSoundLooping", &Object::workSoundLooping);
    info.field("isInsidePriority", &Object::isInsidePriority);
    info.field("doHighlight", &Object::doHighlight);
    info.field("selected", &Object::selected);
    info.field("idleAnimations", &Object::idleAnimations);
    info.field("statusObjects", &Object::statusObjects);
    info.numberedFields("statusObject", maxStatusObjects, &Object::statusObjectNames);
    info.numberedFields("additionalClick", maxAdditionalClicks, &Object::additionalClicks);
    info.field("valueMultipliers", &Object::valueModifiers, &ValueModifiers::multipliers);
    info.field("valueAdders", &Object::valueModifiers, &ValueModifiers::adders);
    info.property(
        "floaterPosition", [](const Object& self) { return std::optional(self.floaterPosition()); },
        [](Object& self, std::optional<Vec2> offset) { self.floaterOffset = offset; });

    info.reads(std::array{"work"}, WorkStyle::suffixes);
    // A present in the staff lounge: the upgrade that brings it, what stands there until then, and what is said of it.
    info.reads({"upgradeGroup", "boxImage", "remarkId"});
    info.field("wrongDuration", &Object::wrong, &Refusal::duration);
    info.field("wrongAnimation", &Object::wrong, &Refusal::animation);
    info.field("wrongCycles", &Object::wrong, &Refusal::cycles);
    info.field("wrongWhenFinished", &Object::wrong, &Refusal::whenFinished);
    info.field("wrongFrameTime", &Object::wrong, &Refusal::frameTime);
    info.field("wrongIsBlocking", &Object::wrong, &Refusal::isBlocking);
    info.field("wrongDirection", &Object::wrong, &Refusal::direction);
    info.field("wrongSoundId", &Object::wrong, &Refusal::soundId);

    info.field("usesStock", &Object::stock, &Stock::usesStock);
    info.field("maxStock", &Object::stock, &Stock::maxStock);
    info.field("restockInterval", &Object::stock, &Stock::restockInterval);
    info.field("restockActive", &Object::stock, &Stock::restockActive);
    info.field("restockPos", &Object::stock, &Stock::restockPos);
    info.property(
        "stock", [](const Object& self) { return self.stock.count; },
        [](Object& self, int count) { self.setStock(count); });
}

void Object::init(const Table& desc) {
    SpriteExt::init(desc);
    readField(desc, "initialClickable", clickable);
    // Without a `stock` in the data the object starts full. The counts are set directly, so no
    // change hook runs.
    if (!desc.has("stock")) stock.count = stock.displayed = stock.maxStock;
    Object::updateAppearance();
}

void Object::onLevelInitialized() {
    resolveAdditionalClicks();
    resolveStatusObjects();
}

void Object::resolveAdditionalClicks() {
    for (Value& entry : additionalClicks) {
        Object* area = entry.isString() ? level().getObject(entry.string()) : entry.objectAs<Object>();
        if (!area) continue;
        // The object takes the place of its name, which lets `hasAdditionalClick` compare by
        // identity. A name that finds nothing stays as it is.
        entry = area;
        // Copied once, as things stand now; later changes reach the area only through the check in
        // its click handler.
        area->clickable = clickable && visible && alpha > 0;
        addObjectToController(*area);
    }
}

// Adds to the handles that the data gave directly. The names are kept, so a second call would add
// the same objects again.
void Object::resolveStatusObjects() {
    for (const Value& entry : statusObjectNames) {
        if (!entry.isString()) continue;
        if (Object* status = level().getObject(entry.string())) statusObjects.emplace_back(status);
    }
}

std::vector<Task*> Object::addTasks(const Table& descriptions) {
    const BaseLevel* room = ancestor<BaseLevel>();
    if (!room) return {};
    // Copied two levels deep, the list and its descriptions, so that the default actor is not
    // written into the caller's tables.
    const TablePtr list = table::copy(TaskSystem::wrapSingleTable(descriptions), 2);
    for (const Value& desc : list->list()) desc.table().setDefault("actor", *this);
    return room->taskSystem().addTasks(*list);
}

Task* Object::addTask(const Table& desc) {
    const std::vector<Task*> tasks = addTasks(desc);
    return tasks.empty() ? nullptr : tasks.front();
}

Task* Object::addTaskAtFront(Table desc) {
    desc.setDefault("actor", *this);
    return level().taskSystem().addTaskAtFront(desc);
}

void Object::onPointerDown(Vec2 global) {
    squash();
    if (answersPress && wantsPointer(global)) click();
}

// With `answersPress` the press has already made the click, so the release is not passed on.
void Object::onPointerUp(Vec2 global) {
    if (!answersPress) SpriteExt::onPointerUp(global);
}

bool Object::onClick() {
    onClickAddWorkTask();
    return true;
}

void Object::onClickAddWorkTask() {
    Character* character = chooseWorkCharacter();
    // Without a character, or when the work is not allowed, the click ends here and queues
    // nothing.
    if (!character || !allowWork(*character)) return;
    if (level().entertainer == character) {
        level().taskSystem().queue<EntertainTask>(*character, *this);
    } else {
        addWorkTaskFor(*character);
    }
}

bool Object::addWorkTaskFor(Character& character) {
    if (level().hooks.beforeAddWorkTaskOnClick(level(), this, character)) return true;
    level().taskSystem().queue<WorkTask>(character, *this);
    return false;
}

void Object::addObjectToController(Object& area) {
    // The handle makes the click do nothing once the owner is gone. This replaces whatever click
    // handler the area had.
    area.handlers.onClick = [owner = Handle(*this)] {
        if (owner && owner->clickable) owner->click();
    };
}

bool Object::hasAdditionalClick(const Object& area) const {
    return std::ranges::any_of(additionalClicks, [&](const Value& entry) { return entry.object() == &area; });
}

bool Object::allowWork(Character&) {
    return true;
}

bool Object::onMessageClick(std::string_view, std::string_view) {
    return false;
}

void Object::status_onWorkStart(Object&) {}

bool Object::status_onDisplayStockChange(Object&) {
    return false;
}

void Object::setStock(int count, bool alsoDisplayed) {
    // The new count is in place before the hook runs, and setting the same count again runs no
    // hook.
    const bool hasChanged = std::exchange(stock.count, count) != count;
    if (hasChanged && isBuilt) onStockChange();
    if (alsoDisplayed) setDisplayStock(count);
}

void Object::setDisplayStock(int count) {
    if (std::exchange(stock.displayed, count) != count && isBuilt) onDisplayStockChange();
}

void Object::onDisplayStockChange() {
    updateAppearance();
}

void Object::updateAppearance() {
    if (!stock.usesStock || stock.maxStock <= 0 || frameCount() < 2) return;
    // Rounding up keeps the empty frame for no stock at all.
    const double share = math::clamp(static_cast<double>(stock.displayed) / stock.maxStock, 0, 1);
    // With 4 frames and room for 10, a displayed stock of 1 gives 0.1 * 3 = 0.3 and so frame 1; 0
    // gives frame 0, and 10 gives frame 3.
    frame = static_cast<int>(std::ceil(share * (frameCount() - 1)));
}

void Object::restock(double ms) {
    if (!stock.restockActive || stock.isFull()) {
        // Time spent full or switched off does not count towards the next unit.
        stock.timeRestocking = 0;
        return;
    }
    stock.timeRestocking += ms;
    const double intervalMs = calcValue("restockInterval");
    // One long step can bring several units: 2500 ms at an interval of 1000 adds two and keeps 500
    // for later. An interval of 0 fills the stock in one step.
    while (stock.timeRestocking >= intervalMs && !stock.isFull()) {
        stock.timeRestocking -= intervalMs;
        setStock(stock.count + 1);
    }
}

double Object::calcValue(std::string_view id, double fallback) const {
    const BaseLevel& room = level();
    const Value own = getField(id);
    const Value& given = own.isNumber() ? own : (*room.values)[id];
    // The level's modifiers come first, then the object's own, then the upgrades; adders and
    // multipliers mix, so another order could give another result.
    const double value = room.valueModifiers.apply(id, given.isNumber() ? given.number() : fallback);
    const bool isHero = room.hero.get() == this, isCleaner = room.cleaner.get() == this;
    // Upgrades find the hero and the cleaner by their role, whatever their names are, and other
    // objects by name.
    const std::string_view role = isHero ? "hero" : isCleaner ? "cleaner" : std::string_view(name);
    return room.upgradeEffects.apply(role, id, valueModifiers.apply(id, value));
}

// Rounds to the nearest whole number, with halves away from zero: 2.5 becomes 3.
int Object::calcValueI(std::string_view id, int fallback) const {
    return static_cast<int>(std::lround(calcValue(id, fallback)));
}

Vec2 Object::headTop() const {
    const Rect box = localBounds();
    return {box.center().x, box.y};
}

Vec2 Object::headPosition() const {
    return level().toRoom(*this, headTop());
}

Vec2 Object::floaterPosition() const {
    return floaterOffset ? level().toRoom(*this) + *floaterOffset : headPosition();
}

Overhead& Object::createOverhead(const Table& desc) {
    removeOverhead(false);
    Overhead& icon = level().balloonLayer().add<Overhead>({}, *this, desc);
    shownOverhead = icon;
    return icon;
}

// The handle is emptied first, so `overhead()` is already null while the old icon is still popping
// out, and a new icon can take its place.
void Object::removeOverhead(bool animated) {
    Overhead* icon = std::exchange(shownOverhead, nullptr).get();
    if (icon) animated ? icon->popOut() : icon->remove();
}

Order& Object::createOrder() {
    if (ownOrder) ownOrder->remove();
    ownOrder = level().balloonLayer().add<Order>({}, *this);
    return *ownOrder;
}

void Object::tick(double ms) {
    SpriteExt::tick(ms);
    restock(ms);
    runOut(timeSinceSquash, ms, squashMs);
    runOut(timeSinceRefusal, ms, refusalMs);
}

void Object::refuse() {
    timeSinceRefusal = 0;
    playSample("refuse:sound");
}

void Object::applyEffects(Canvas& canvas) const {
    if (timeSinceSquash) {
        const Rect box = localBounds();
        const double f = *timeSinceSquash / squashMs;
        // A box 240 high squashes by 24 / 240 = 0.1, while one 100 high would reach 0.24 and is
        // held at 0.18. The cosine starts at full depth, passes zero after a third of the time and
        // then stretches the object a little, and the last factor fades it to nothing. Scaling
        // about the bottom middle keeps the object standing on its place.
        const double depth = std::min(squashDepth / box.height, deepestSquash) * std::cos(1.5 * pi * f) * (1 - f);
        canvas.concat(Transform::scalingAbout({box.center().x, box.bottom()}, 1 + depth, 1 - depth));
    }
    if (timeSinceRefusal) {
        // Runs from 1 down to 0, so the sine makes three swings that shrink as they go, starting
        // and ending at the object's own place. The tint fades back along with it.
        const double left = 1 - *timeSinceRefusal / refusalMs;
        canvas.concat(Transform::translation({refusalSwing * left * std::sin(6 * pi * left), 0}));
        canvas.state.tint = canvas.state.tint * math::lerp(left, colors::white, refusalTint);
    }
}

void Object::draw(Canvas& canvas) const {
    SpriteExt::draw(canvas);
    if (!isHovered || !glowsUnderPointer()) return;
    // Puts the blend and the tint back afterwards, so that the glow does not spill onto what is
    // drawn next.
    const Canvas::Scope scope(canvas);
    canvas.state.blend = Blend::Additive;
    canvas.state.tint.a *= hoverGlow;
    // The glow is the picture once more, without the shadow that SpriteExt adds.
    Sprite::draw(canvas);  // NOLINT(bugprone-parent-virtual-call)
}

// The icon lives in the level's balloon layer and not under this object, so it has to be taken
// away here.
void Object::onRemove() {
    removeOverhead(false);
}

}  // namespace cw
