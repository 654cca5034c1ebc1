#pragma once

#include <deque>
#include <vector>

#include "core/Geometry.h"
#include "core/Handler.h"
#include "platform/InputEvent.h"

namespace cw {
class Engine;
class GameNode;
}  // namespace cw

namespace cw::playtest {

enum class PlayerKind;

/// How quick a hand is.
struct Pace {
    static Pace of(PlayerKind player);

    /// The least time from one press to the next.
    double tapIntervalMs;
    /// While dragging.
    double unitsPerSecond;
    /// The same, for one button tapped again and again.
    double drumIntervalMs = 250;
    /// While moving to each press, or to `hover`.
    double aimUnitsPerSecond = 5000;
};

/// The only way a player acts: pointer events at screen points, no faster than a person's. Gestures queue up and
/// play out over the frames that follow. A press beside the screen does nothing.
class Hand {
public:
    /// The pointer starts in the middle of the screen, where the same point of a room lies at any size of window.
    Hand(Engine& target, Pace handPace);

    void tap(Vec2 at);
    /// Aims at the middle of the node as it stands now; whatever covers it gets the tap.
    void tap(const GameNode& node);
    /// Taps one button again, which takes no aiming.
    void drum(const GameNode& node);
    /// Taps one of several things that lie close together, which takes little aiming.
    void tapNearby(Vec2 at);
    void drag(Vec2 from, Vec2 to) { dragAlong({from, to}); }
    void dragAlong(const std::vector<Vec2>& path);
    void wait(double ms);
    /// Waits until the player's clock (`clockMs`) shows that time; at once if it is past.
    void waitUntil(double clockMs);
    /// Moves the pointer to a point without pressing, to be ready there.
    void hover(Vec2 at) { travelTo(at); }

    // The parts of a gesture, for one that is steered while it goes on.

    void press(Vec2 at);
    void moveTo(Vec2 to);
    /// Lets go, and rests until the next press is allowed.
    void release();

    /// Whether all gestures have been played.
    bool isIdle() const { return motions.empty(); }
    bool isDown() const { return down; }
    Vec2 position() const { return place; }
    /// The time that the hand has lived through, which is the player's own clock.
    double clockMs() const { return lifeMs; }

    void update(double ms);

    Pace pace;

private:
    /// Uses up some of the frame's time that is left, and returns whether it has ended.
    using Motion = Handler<bool(double& msLeft)>;

    void releaseAndRest(double intervalMs);
    void send(InputEvent::Type type);
    /// Moves the pointer without pressing.
    void travelTo(Vec2 to);

    Engine& engine;
    std::deque<Motion> motions;
    Vec2 place;
    bool down = false;
    double msSincePress = 0;
    double lifeMs = 0;
    /// When the last rest after a tap ended on the hand's clock, and how much of it the hand could have spent moving.
    double restEndedAtMs = -1;
    double restCreditMs = 0;
};

}  // namespace cw::playtest
