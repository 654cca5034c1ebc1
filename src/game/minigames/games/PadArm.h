#pragma once

#include <optional>

#include "core/Geometry.h"
#include "core/Handle.h"

namespace cw {

class GameNode;
class Sprite;

/// One arm of the sparring partner in `WhackPunch`. It bends at the shoulder and the elbow so that its pad lies on a
/// given point. All points are in the space of her figure, whose origin is the middle of its bottom edge.
class PadArm {
public:
    enum class Side { Left, Right };

    /// Adds the upper arm behind the figure's body and the rest in front of it, with the pad at `rest`.
    PadArm(GameNode& figure, Side whichSide, Vec2 rest);

    /// Lifts a point that lies below the outline of her head and shoulders onto it.
    static Vec2 makeValidY(Vec2 point);

    /// Sends the pad as near to the point as the outline and the arm's reach allow.
    void recordPadPos(Vec2 point, double ms);
    void updatePad(double ms);
    /// Gives way under a punch.
    void recoil();
    const Sprite& pad() const { return *padSprite; }

private:
    void pose(Vec2 padCentre);

    Side side;
    Handle<Sprite> upperArm;
    /// Turns with the upper arm, and carries the forearm in front of the body.
    Handle<Sprite> carrier;
    Handle<Sprite> forearm;
    Handle<Sprite> padSprite;

    Vec2 padPos;
    Vec2 sourcePos;
    /// The last point on the way of a movement.
    std::optional<Vec2> curPos;
    double progress = 0;
    double duration = 0;
};

}  // namespace cw
