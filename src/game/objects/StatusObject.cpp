/*
 * Turns events from buttons, stations and stocked objects into a state, and shows each state by
 * settings named after it. The status_ handlers pass their state to statusUpdate, which drops
 * states of groups this object doesn't follow and otherwise applies fade, look, sound and
 * clickability. Since setting builds its keys from `current`, that field has to change before
 * anything is looked up.
 */
#include "game/objects/StatusObject.h"

#include "core/ClassInfo.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/Station.h"

namespace cw {
namespace {

using Status = StatusObject::Status;

constexpr double usualFadeMs = 120;

// Declares the keys that setting looks up, so a suffix newly used there belongs here too.
constexpr std::array<std::string_view, 12> settingSuffixes{
    "Alpha",     "FadeTime", "Visible",   "BaseFromIngredient", "Frame", "DoAnimation",
    "Animation", "Cycles",   "FrameTime", "WhenFinished",       "Sound", "LoopSound"};

// Relies on the order of the enum: a new state must stand within the range of its group, or it
// answers to the wrong flag.
std::string_view groupFlagOf(Status status) {
    if (status <= Status::Inactive) return "reactToProductState";
    if (status <= Status::MaxStock) return "reactToStockState";
    return status <= Status::WorkFinish ? "reactToWorkState" : "reactToPatientState";
}

}  // namespace

void StatusObject::describe(ClassInfo<StatusObject>& info) {
    info.field("startState", &StatusObject::startState);
    info.field("basePrefix", &StatusObject::basePrefix);
    info.property("curStatus", &StatusObject::curStatus);
    // A state's look: `readyAlpha`, `inactiveVisible`, `prepareAnimation` and so on.
    info.reads(enumNames(Status()), settingSuffixes);
    info.reads({"reactToProductState", "reactToStockState", "reactToWorkState", "reactToPatientState"});
}

template <class T>
T StatusObject::setting(std::string_view suffix, T fallback) const {
    // The key is the state's name and the suffix: in the state "ready", "Alpha" reads
    // "readyAlpha".
    return fieldOf<T>(extraFields, toValue(current).string() + std::string(suffix), std::move(fallback));
}

void StatusObject::init(const Table& desc) {
    Object::init(desc);
    // A lamp or a lid must not swallow the taps meant for what it shows.
    if (!desc.has("clickable") && !desc.has("initialClickable")) clickable = false;
    // Kept because showLook may swap the base for an ingredient's, and later states return to this
    // one.
    start_base = base();
    current = startState;
    // The first state appears at its alpha directly, with no fade and no sound.
    alpha = setting("Alpha", 1.0);
    showLook(nullptr, 0);
}

bool StatusObject::shouldShowState(Status status) const {
    // The group of the start state is followed without its flag; the others need theirs set to
    // true.
    return groupFlagOf(status) == groupFlagOf(startState) || extraFields[groupFlagOf(status)].isTrue();
}

void StatusObject::statusUpdate(Status status, Object* source, double duration) {
    if (!shouldShowState(status)) return;
    current = status;
    // A fade still running from the last state would pull alpha towards the old value.
    cancelAnimation("statusFade");
    animate("statusFade", {{.alpha = setting("Alpha", 1.0), .duration = setting("FadeTime", usualFadeMs)}});
    showLook(source, duration);
    // The sound belongs to the source when there is one, so a later state from the same source can
    // stop its loop.
    playSound(source ? *source : *this);
    if (source && source->hasAdditionalClick(*this)) {
        clickable = source->clickable && source->visible && source->alpha > 0;
    }
}

void StatusObject::showLook(const Object* source, double duration) {
    visible = setting("Visible", true);

    const bool followsIngredient = setting("BaseFromIngredient", false);
    require(!followsIngredient || !basePrefix.empty(), "no base Prefix set");
    const auto* button = followsIngredient ? dynamic_cast<const IngredientButton*>(source) : nullptr;
    // With prefix "cup_" and ingredient "tea" the base is "cup_tea"; without a button or an
    // ingredient name it is the starting one.
    setBase(button && !button->ingredientName.empty() ? basePrefix + button->ingredientName : start_base);

    if (const int still = setting("Frame", -1); still >= 0) frame = still;
    if (!setting("DoAnimation", false)) return;
    playAnimation(setting<std::string>("Animation", {}), {.cycles = setting("Cycles", 0),
                                                          .frameTime = setting("FrameTime", -1.0),
                                                          .whenFinished = setting("WhenFinished", WhenFinished::Stay)});
    // Has to follow playAnimation, as it stretches the playback just started.
    if (duration > 0) matchFrameTimeTo(duration);
}

void StatusObject::playSound(SpriteExt& on) {
    const auto sound = setting<std::string>("Sound", {});
    if (!sound.empty() && setting("LoopSound", false)) return on.loopSample(sound);
    on.playSample(sound);
    // Reached with an empty id too, so a state without sound still ends the loop of the one
    // before.
    on.stopLoopSample();
}

bool StatusObject::status_onStartPreparing(IngredientButton& button) {
    statusUpdate(Status::Prepare, &button);
    // False lets the button carry on with its own handling; the other handlers that return a value
    // do the same.
    return false;
}

bool StatusObject::status_onBecomeAvailable(IngredientButton& button) {
    statusUpdate(Status::Ready, &button);
    return false;
}

bool StatusObject::status_onDecay(IngredientButton& button) {
    statusUpdate(Status::Decay, &button);
    return false;
}

bool StatusObject::status_onDeactivate(IngredientButton& button) {
    statusUpdate(Status::Inactive, &button);
    return false;
}

bool StatusObject::status_onDisplayStockChange(Object& source) {
    const Stock& held = source.stock;
    if (!held.usesStock) return false;
    // Zero is tested first, so an empty stock with a maximum of 0 counts as empty, not full. With
    // a maximum of 3, counts 1 and 2 give Stocked and 3 gives MaxStock.
    statusUpdate(held.count <= 0               ? Status::StockEmpty
                 : held.count == held.maxStock ? Status::MaxStock
                                               : Status::Stocked,
                 nullptr);
    return false;
}

void StatusObject::status_onWorkStart(Object& source) {
    statusUpdate(Status::WorkStart, &source);
}

void StatusObject::status_onWorkFinish(IngredientButton& button, bool) {
    statusUpdate(Status::WorkFinish, &button);
}

void StatusObject::status_onPatientEntered(Station& station) {
    statusUpdate(Status::PatientEntered, &station);
}

void StatusObject::status_onPatientLeft(Station& station) {
    statusUpdate(Status::PatientLeft, &station);
}

}  // namespace cw
