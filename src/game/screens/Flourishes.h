#pragma once

#include <string>

// The small animations that the menus and dialogs share.

namespace cw {

class GameNode;

/// Grows from nothing to its present size, overshooting a little.
void popIn(GameNode& node, double delayMs = 0);
/// Falls into its place from in front of the screen, and lands with a sound and a burst of the emitter's particles.
void slamDown(GameNode& node, std::string soundId, std::string emitter, double pitch = 1);
/// Swells and shrinks without end, to draw the eye.
void pulse(GameNode& node);
/// A quick "no".
void shake(GameNode& node);

}  // namespace cw
