/*
 * One flag from the description decides whether the button shows and takes clicks after a
 * deactivation, and `canBeUsedInChain` in turn depends on its being clickable.
 */
#include "game/objects/TapButton.h"

#include "core/ClassInfo.h"

namespace cw {

void TapButton::describe(ClassInfo<TapButton>& info) {
    info.field("activateOnBecomeAvailable", &TapButton::activateOnBecomeAvailable);
}

bool TapButton::status_onDeactivate(IngredientButton&) {
    visible = clickable = activateOnBecomeAvailable;
    return false;
}

bool TapButton::canBeUsedInChain() const {
    return clickable && (state() == State::Inactive || state() == State::Available) && checkStock();
}

}  // namespace cw
