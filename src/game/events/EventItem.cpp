/*
 * Ties an event's record to an object of the level, and lends that object to the event for a
 * while. Once the object is resolved, preserve() takes a snapshot and lays the record over it,
 * show() and hide() fade it, and restore() puts the snapshot back. The progress bar is a separate
 * node of the level, placed relative to the object.
 */
#include "game/events/EventItem.h"

#include <array>

#include "core/Convert.h"
#include "core/TableOps.h"
#include "engine/Engine.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/objects/ProgressBar.h"

namespace cw {
namespace {

// With the handlers, these are what restore() gives back; other keys that the record lays over the
// object stay on it.
constexpr std::string_view restoredFields[] = {"clickable",    "doHighlight", "stationaryActive", "workAnimation",
                                               "workDuration", "workPos",     "workCharacter"};
// Shared by show() and hide(), so that each cancels the other's fade; a leftover hide would end by
// making the object invisible.
constexpr std::string_view fadeAnimation = "eventFade";

void callIfPresent(std::string_view hook, GameNode& node, const Value& argument = {}) {
    if (const Value function = node.getField(hook); function.isCallable())
        function.call(std::array{Value(node), argument});
}

}  // namespace

// A missing record becomes an empty table, so `record` can always be read. `obj` is set here only
// if the record holds the object itself.
EventItem::EventItem(TablePtr itemRecord)
    : sharedRecord(itemRecord ? std::move(itemRecord) : std::make_shared<Table>()),
      record(*sharedRecord),
      obj(record["obj"].objectAs<Object>()) {}

void EventItem::resolve(BaseLevel& level) {
    if (obj) return;
    const Value& wanted = record["obj"];
    if (wanted.isString()) obj = level.getChild<Object>(wanted.string());
    if (wanted["traits"].isString()) obj = level.createCharacter(wanted.table());
}

std::string EventItem::name() const {
    return fieldOf(record, "name", obj ? obj->name : record["obj"].toString());
}

Value EventItem::setting(std::string_view key) const {
    return record.has(key) || !obj ? record[key] : obj->getField(key);
}

int EventItem::numSteps() const {
    return fromValue<std::optional<int>>(setting("numSteps")).value_or(1);
}

void EventItem::preserve() {
    // A second snapshot would take the event's settings for the object's own.
    if (saved) return;
    saved = {obj->handlers.onClick, obj->workHandlers};
    for (const std::string_view key : restoredFields) saved->fields.emplace_back(key, obj->getField(key));

    // Blanking the two keys in a deep copy leaves the record itself whole.
    const TablePtr settings = table::copy(record, table::deep);
    settings->set("obj", {});
    settings->set("name", {});
    obj->copySetupTable(*settings);
}

void EventItem::restore() {
    if (!saved || !obj) return;
    obj->handlers.onClick = saved->onClick;
    obj->workHandlers = saved->workHandlers;
    for (const auto& [key, value] : saved->fields) obj->setField(key, value);
    // Lets the next preserve() take a fresh snapshot.
    saved.reset();
}

void EventItem::reset() {
    restore();
    shownForEvent = done = false;
    stepsDone = 0;
}

GameNode* EventItem::swapObject() const {
    const Value swap = setting("swapObj");
    return swap.isString() ? obj->level().getChild(swap.string()) : swap.objectAs<GameNode>();
}

void EventItem::tellObject(std::string_view hook) const {
    if (obj) callIfPresent(hook, *obj);
}

void EventItem::show(double fadeMs) {
    obj->clickable = obj->doHighlight = true;
    obj->cancelAnimation(fadeAnimation);
    if (GameNode* swap = swapObject()) {
        swap->visible = false;
    } else if (!obj->visible) {
        // Only an invisible object without a swap object starts from zero; one caught half faded
        // goes on from its present alpha.
        obj->alpha = 0;
    }
    obj->visible = true;
    if (obj->alpha < 1) obj->animate(std::string(fadeAnimation), {{.alpha = 1, .duration = fadeMs}});
    tellObject("onEventShow");
}

void EventItem::hide(double fadeMs) {
    if (!obj) return;
    obj->clickable = false;
    obj->cancelAnimation(fadeAnimation);
    // With a swap object the two change places at once, and `fadeMs` plays no part.
    if (GameNode* swap = swapObject()) {
        obj->visible = false;
        swap->visible = true;
        callIfPresent("onEventItemHidden", *swap, *obj);
    } else {
        obj->animate(std::string(fadeAnimation), {{.alpha = 0, .duration = fadeMs}, {.visible = false}});
    }
    tellObject("onEventHide");
}

void EventItem::createProgressBar(std::string_view defaultBlueprint, Vec2 defaultOffset, double initialProgress) {
    if (!obj || bar || record["noProgressBar"].isTrue()) return;
    BaseLevel& level = obj->level();
    bar = dynamic_cast<ProgressBar*>(
        level.add(level.engine().globals["blueprints"][fieldOf(record, "bar", defaultBlueprint)].table()));
    require(bar != nullptr, "The bar of '" + name() + "' is not a progress bar");

    const auto point = [this](std::string_view key) { return fromValue<std::optional<Vec2>>(setting(key)); };
    // An absolute position wins over an offset: an object at (100, 200) with `barPos` (0, -50) has
    // its bar at (100, 150).
    bar->position = point("absBarPos").value_or(obj->position + point("barPos").value_or(defaultOffset));
    // Makes y plus floor one more for the bar than for the object: with y 200 and floor 10 against
    // a bar at y 150, the floor is 61, and 211 beats 210.
    const double justInFront = obj->position.y + obj->floor - bar->position.y + 1;
    bar->floor = fromValue<std::optional<double>>(setting("barFloor")).value_or(justInFront);
    bar->layer = std::max(obj->layer, 0);
    bar->alpha = 0;
    bar->setProgress(initialProgress);
}

void EventItem::fadeBar(double toAlpha, double ms) {
    if (!bar) return;
    bar->cancelAnimation(fadeAnimation);
    bar->animate(std::string(fadeAnimation), {{.alpha = toAlpha, .duration = ms}});
}

void EventItem::blinkBar(double fadeMs) {
    if (bar && !barBlink) barBlink = bar->front->animate({{.blink = Blink{1, 0.3, {.fade = fadeMs}}}});
}

void EventItem::stopBlinkBar() {
    const auto blink = std::exchange(barBlink, std::nullopt);
    if (!bar || !blink) return;
    bar->front->cancelAnimation(*blink);
    // A cancelled blink may leave the front partly faded.
    bar->front->alpha = 1;
}

void EventItem::removeDecals(double fadeMs) {
    stopBlinkBar();
    fadeBar(0, fadeMs);
    // The item lets go of the bar at once, so it can get a new one while the old one fades out and
    // is then removed.
    if (const auto fading = std::exchange(bar, nullptr)) fading->animate({{.delay = fadeMs, .remove = true}});
}

}  // namespace cw
