#pragma once

#include "engine/nodes/GameNode.h"
#include "game/characters/Direction.h"

namespace cw {

class Character;
class ShakeGenerator;

/// Somebody in a `Nightmare`. This node is the carrier, which glides to its `target`; the figure bobs within it, with a
/// glowing ghost of itself laid over it. It is hidden until its alpha is raised.
class DreamFigure : public GameNode {
public:
    static constexpr double arcMs = 2000;

    /// Builds the figure of that look. What bobs it is added to `layer`.
    void dress(const std::string& look, Direction facing, GameNode& layer);

    Character& figure() const { return *body; }
    Character& ghost() const { return *glow; }

    /// Each takes `arcMs`: down from above, swinging out to the right; and up to the left, fading, to be removed.
    void swoopIn();
    void floatAway();

    Vec2 target;

protected:
    void tick(double ms) override;

private:
    void addShaker(GameNode& layer);

    Handle<Character> body;
    Handle<Character> glow;
    Handle<ShakeGenerator> shaker;
    Vec2 speed;
};

}  // namespace cw
