#pragma once

#include "engine/nodes/Sprite.h"

namespace cw {

/// The patient's heart, which is handed from stage to stage in the second variation of the boss battle.
class BossHeart : public Sprite {
public:
    void init(const Table& desc) override;

    /// Swells to its strength, in units, and dies away. It replaces a running shake, whose `onDone` is then never
    /// called.
    void shake(double ms, double strength, Handler<void()> onDone = {});
    void beat();

    /// Slides a syringe in, which stands right in front of the heart.
    void addSyringe(Handler<void()> onIn);
    /// Does nothing without a syringe.
    void takeSyringeOut();
    /// Moves to the back of another game, with its syringe.
    void moveInto(GameNode& stage);

private:
    Vec2 origin;
    Handle<Sprite> syringe;
    /// The part of the syringe that slides.
    Handle<Sprite> syringeBody;
};

}  // namespace cw
