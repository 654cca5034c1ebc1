#pragma once

#include "game/objects/IngredientButton.h"
#include "game/objects/StatusListener.h"

namespace cw {

/// A cooker's `cookerButton`: it follows the cooker's deactivation, and hints count it as usable while it is inactive.
class TapButton : public IngredientButton, public StatusListener {
public:
    static void describe(ClassInfo<TapButton>& info);

    bool status_onDeactivate(IngredientButton& button) override;
    bool canBeUsedInChain() const override;

private:
    /// Whether it shows and takes clicks once the cooker has deactivated.
    bool activateOnBecomeAvailable = false;
};

}  // namespace cw
