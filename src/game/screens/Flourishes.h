#pragma once

#include <string>
#include <string_view>

// The small animations that the menus and dialogs share.

namespace cw {

class GameNode;

/// Grows from nothing to its present size, overshooting a little.
void popIn(GameNode& node, double delayMs = 0);
/// Falls into its place from in front of the screen, and lands with a sound and a burst of the emitter's particles.
void slamDown(GameNode& node, const std::string& soundId, std::string emitter, double pitch = 1);
/// Swells and shrinks without end, to draw the eye.
void pulse(GameNode& node);
/// A quick "no".
void shake(GameNode& node);
/// Says on the node, centred at its point `y`, what the player is short of, such as "not enough coins", and lets the
/// line float off after a moment. One line at a time: a few quick taps do not stack them up.
void sayShortfall(GameNode& on, std::string_view textId, double y, double maxWidth);

}  // namespace cw
