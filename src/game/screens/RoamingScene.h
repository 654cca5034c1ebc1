#pragma once

#include "game/screens/LevelScene.h"

namespace cw {

/// A stroll outside the shifts: the heroine walks to wherever the floor is clicked, and follows the signs that the
/// room default lists in `signs` to other rooms. The default's `strollArea` and `strollStart` say where it begins.
class RoamingScene : public LevelScene {
public:
    /// The tutorial's step for walking about, and the key of its text.
    static constexpr std::string_view walkingStep = "ROAM_WALK_HINT";

    void init(const Table& desc) override;

    void onEntered() override;
    void onPointerUp(Vec2 global) override;
    /// To the map.
    void onBack() override;

protected:
    /// The way back to the map is hidden while a story is told.
    void tick(double ms) override;
    bool handleCommand(std::string_view command, GameNode& sender) override;
    /// Drops whatever the heroine is doing.
    void interruptHero();

private:
    void addSign(const Table& sign);
    void walkHeroTo(Vec2 point);
};

}  // namespace cw
