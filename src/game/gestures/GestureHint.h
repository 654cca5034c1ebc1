#pragma once

#include "engine/nodes/GameNode.h"
#include "game/gestures/Gesture.h"

namespace cw {

/// Shows how a gesture goes: arrows, a hand that draws it, a line of text, and a ring that fills.
class GestureHint : public GameNode {
public:
    static constexpr double ringRadius = 230;
    /// How far the hint reaches from its middle, the text included.
    static constexpr Vec2 reach{380, 340};

    explicit GestureHint(Gesture shown) : gesture(std::move(shown)) {}
    void init(const Table& desc) override;

    double progress = 0;
    /// The hand steps aside while the player traces.
    bool isTracing = false;

protected:
    void tick(double ms) override;
    void draw(Canvas& canvas) const override;

private:
    void addArrows();
    /// `round` runs from 0 to 1.
    Vec2 handPosition(double round) const;

    Gesture gesture;
    Handle<GameNode> arrows;
    Handle<Sprite> hand;
    double age = 0;
    double shownProgress = 0;
};

}  // namespace cw
