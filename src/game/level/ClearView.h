#pragma once

#include <cstddef>
#include <vector>

#include "core/Geometry.h"

namespace cw {

class BaseLevel;

/// Something that the player needs to see, on the screen, and how much it matters that it shows.
struct Sight {
    Rect box;
    double weight = 1;
};

/// What the player needs to see of a room, and where something laid over it may stand without covering that: the
/// speech balloons, the courier's patience bar, the banner of a star reached, the floaters and the lesson all ask
/// here, each for what it must keep clear of.
namespace clearView {

/// The kinds of things that the player needs, to be joined with `|`.
enum Needs : unsigned {
    /// In a shift, or while somebody waits to pay, the register and what else takes its taps, such as its desk. They
    /// count twice, since the player's hand goes back to them after every patient.
    registers = 1u << 0,
    /// What a hint points at, and the arrows.
    hints = 1u << 1,
    /// In a shift, what makes the products that those under care wait for.
    makers = 1u << 2,
    /// The balloons and the hearts over the patients, and where the coins of those on the way to pay will pop up.
    badges = 1u << 3,
    /// The faces of those who keep still.
    faces = 1u << 4,
    /// Whatever else takes taps in the shift, the stations, shelves and machines, at half the weight: the player
    /// looks for them in turn.
    taps = 1u << 5,
    /// The panel of the clock and the score, the challenge and the pause button, while they show; they count twice.
    scoreBar = 1u << 6,
    /// What is on the tray, while it shows.
    tray = 1u << 7,
    /// Where the guinea pig may peep out.
    hideouts = 1u << 8,
    /// The lesson's panel, while it shows.
    lesson = 1u << 9,
    /// The free stations that somebody waits to be sent to, which count twice.
    awaited = 1u << 10,
    /// As `badges`, of those only who keep still: one who walks under what is laid over the room passes it by.
    stillBadges = 1u << 11,
};

/// What the player needs of those kinds, on the screen.
std::vector<Sight> neededOnScreen(const BaseLevel& level, unsigned needs);
/// How much of what is needed `box` covers, by area and weight.
double hiddenBy(const Rect& box, const std::vector<Sight>& needed);
/// Which of `places` covers the least of what is needed: `current` unless another covers less by a whole unit of area,
/// so that rounding never decides and an overlay never wavers; of two that cover as little, the earlier.
std::size_t leastHiding(const std::vector<Rect>& places, const std::vector<Sight>& needed, std::size_t current = 0);

}  // namespace clearView
}  // namespace cw
