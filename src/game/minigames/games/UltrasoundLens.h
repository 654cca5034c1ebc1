#pragma once

#include <string_view>

#include "engine/nodes/Sprite.h"

namespace cw {

/// The scanner of `UltrasoundClots`: a window on a rod that shows a magnified scan of what lies under it.
class UltrasoundLens {
public:
    /// Adds its nodes to `game`. The scan picture has its top left corner at `scanOrigin`.
    UltrasoundLens(GameNode& game, std::string_view scanImage, Vec2 scanOrigin, double scanScale);

    Vec2 centre() const { return glass->position; }
    /// Moves the lens, and its window with it.
    void positionScan(Vec2 to);
    /// Brings the window to a lens that slides by itself.
    void followLens();
    /// Whether a screen point is on its frame or its handle.
    bool isInside(Vec2 global) const { return glass->isInside(global) || handle->isInside(global); }
    /// Slides back until its centre lies in the area; moving it meanwhile ends that.
    void returnInto(const Rect& area);
    void fadeView(double toAlpha, double ms);
    /// Sends a ring towards the middle, and returns how long it lives.
    double addPulse(bool isOnTarget);

    /// The lowest of the lens's nodes; it keeps the view within the game.
    Handle<GameNode> clipClip;
    /// What is seen in the window; its children stand in the game's units.
    Handle<GameNode> clip;
    Handle<Sprite> glass;
    Handle<Sprite> handle;
};

}  // namespace cw
