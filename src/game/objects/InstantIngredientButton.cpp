/*
 * Does all its work within the click, with no task and no tray. The click fills the notify object,
 * shows the effect, takes one item from the button's own stock and moves the state on, and fires
 * the triggers last, so what they set off finds stock and state already updated.
 */
#include "game/objects/InstantIngredientButton.h"

#include "core/ClassInfo.h"
#include "core/Expression.h"
#include "core/TableOps.h"
#include "engine/Engine.h"
#include "engine/nodes/ParticleEffect.h"
#include "game/level/BaseLevel.h"
#include "game/objects/Throw.h"

namespace cw {

void InstantIngredientButton::describe(ClassInfo<InstantIngredientButton>& info) {
    using Self = InstantIngredientButton;
    info.field("trigger", &Self::trigger);
    info.field("triggerParams", &Self::triggerParams);
    info.field("fireToLevel", &Self::fireToLevel);
    info.numberedFields("objectToTrigger", 10, &Self::objectsToTrigger);
    info.field("floaterId", &Self::floaterId);
    info.field("particleEffect", &Self::particleEffect);
    info.field("emitterName", &Self::emitterName);
    info.field("particleOffset", &Self::particleOffset);
}

bool InstantIngredientButton::onClick() {
    // The click is still taken when stock has run out, but nothing else happens.
    if (!checkStock()) return true;
    if (notifyObject) fillNotifyObject();
    showEffect();
    playSample(workSoundId.value_or(""));
    if (stock.usesStock) incStock(*this, -1);
    // fillNotifyObject has just made the button inactive, and this starts the next item. Without a
    // notify object an available button stays available and can be clicked again at once.
    if (state() == State::Inactive && !deactivateOnWorkFinish) setIngredientState(State::Prepare);
    if (!trigger.empty()) fireTriggers();
    return true;
}

void InstantIngredientButton::fillNotifyObject() {
    // The target's stock rises by the full worth at once, and its display follows after the time
    // throwCopy returns. The copy is thrown before the button turns inactive and hides.
    incStock(*notifyObject, worth, throwCopy(level(), imageId(), getProductCenter(), centerInRoom(*notifyObject)));
    setIngredientState(State::Inactive);
    if (!floaterId.empty() && floaterOffset) level().createGenericFloater(floaterId, floaterPosition(), name);
}

void InstantIngredientButton::showEffect() {
    if (particleEffect.empty() || emitterName.empty()) return;
    level().add<ParticleEffect>(
        {{"position", toValue(position + particleOffset)}, {"library", particleEffect}, {"emitter", emitterName}});
}

void InstantIngredientButton::fireTriggers() {
    Table record{{"triggerObject", *this}, {"trigger", trigger}};
    const Value params = triggerParams.isString() ? tryParseAsTable(engine(), triggerParams) : Value();
    if (params.isTable()) table::copy_into(record, params.table());
    // The level's own trigger goes out before the loop below adds a target's name to the record.
    if (fireToLevel) level().fireTrigger(trigger, record);
    for (const std::string& target : objectsToTrigger) {
        if (target.empty()) continue;
        // One record serves all targets, with the name replaced each time. Targets "a", "" and "b"
        // fire two "object" triggers.
        record.set("name", target);
        level().fireTrigger("object", record);
    }
}

}  // namespace cw
