#pragma once

#include "game/objects/IngredientButton.h"

namespace cw {

/// Acts at a click, without the heroine: its worth flies into its notify object's stock, and it may show an effect and
/// fire triggers. Unless it is single-fire, it then prepares its next item.
class InstantIngredientButton : public IngredientButton {
public:
    static void describe(ClassInfo<InstantIngredientButton>& info);
    bool onClick() override;

private:
    void fillNotifyObject();
    void showEffect();
    void fireTriggers();

    std::string trigger;
    /// Expression text for further fields of the trigger's record.
    Value triggerParams;
    bool fireToLevel = false;
    std::vector<std::string> objectsToTrigger;
    std::string floaterId;
    std::string particleEffect;
    std::string emitterName;
    Vec2 particleOffset;
};

}  // namespace cw
