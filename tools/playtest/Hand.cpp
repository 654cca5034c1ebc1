#include "playtest/Hand.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Viewport.h"
#include "engine/nodes/GameNode.h"
#include "playtest/Options.h"

namespace cw::playtest {
namespace {

constexpr double tapHoldMs = 50;
constexpr double longFrameMs = 100;
constexpr double nearbyTapIntervalMs = 450;

/// Takes as much of `needed` from `available` as there is, and gives what was taken.
double spend(double& available, double needed) {
    const double spent = std::min(available, needed);
    available -= spent;
    return spent;
}

}  // namespace

Pace Pace::of(PlayerKind player) {
    if (player == PlayerKind::Expert) {
        return {.tapIntervalMs = 250, .unitsPerSecond = 2500, .drumIntervalMs = 250, .aimUnitsPerSecond = 5000};
    }
    if (player == PlayerKind::Monkey) {
        return {.tapIntervalMs = 60, .unitsPerSecond = 6000, .drumIntervalMs = 60, .aimUnitsPerSecond = 20000};
    }
    return {.tapIntervalMs = 1000, .unitsPerSecond = 1200, .drumIntervalMs = 360, .aimUnitsPerSecond = 3000};
}

Hand::Hand(Engine& target, Pace handPace) : pace(handPace), engine(target), place(target.unitSize() / 2) {}

void Hand::tap(Vec2 at) {
    press(at);
    wait(tapHoldMs);
    release();
}

void Hand::tap(const GameNode& node) {
    tap(node.toGlobal(node.hitArea.value_or(node.localBounds()).center()));
}

void Hand::drum(const GameNode& node) {
    press(node.screenBounds().center());
    wait(tapHoldMs);
    releaseAndRest(pace.drumIntervalMs);
}

void Hand::tapNearby(Vec2 at) {
    press(at);
    wait(tapHoldMs);
    releaseAndRest(std::min(pace.tapIntervalMs, nearbyTapIntervalMs));
}

void Hand::dragAlong(const std::vector<Vec2>& path) {
    if (path.empty()) return;
    press(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) moveTo(path[i]);
    release();
}

void Hand::wait(double ms) {
    motions.emplace_back([ms](double& msLeft) mutable { return (ms -= spend(msLeft, ms)) <= 0; });
}

void Hand::press(Vec2 at) {
    travelTo(at);
    motions.emplace_back([this, at](double& msLeft) {
        place = at;
        down = Rect{0, 0, engine.getUnitWidth(), engine.getUnitHeight()}.contains(at);
        if (down) {
            send(InputEvent::Type::PointerMove);
            send(InputEvent::Type::PointerDown);
        }
        // The game gets a frame to see the press before the hand goes on, unless a whole tap fits into that frame.
        if (msLeft <= longFrameMs) msLeft = 0;
        msSincePress = msLeft;
        return true;
    });
}

void Hand::moveTo(Vec2 to) {
    motions.emplace_back([this, to](double& msLeft) {
        const double neededMs = math::distance(place, to) / pace.unitsPerSecond * 1000;
        const double spentMs = spend(msLeft, neededMs);
        const bool arrives = spentMs == neededMs;
        place = arrives ? to : math::lerp(spentMs / neededMs, place, to);
        send(InputEvent::Type::PointerMove);
        return arrives;
    });
}

void Hand::waitUntil(double clockMs) {
    motions.emplace_back([this, clockMs](double& msLeft) {
        // The frame's time that the motions before have used is already past.
        const double neededMs = std::max(0.0, clockMs - (lifeMs - msLeft));
        return spend(msLeft, neededMs) >= neededMs;
    });
}

void Hand::travelTo(Vec2 to) {
    motions.emplace_back([this, to, from = place, totalMs = -1.0, spentMs = 0.0](double& msLeft) mutable {
        // A finger that is down is dragging, which `moveTo` does.
        if (down) return true;
        if (totalMs < 0) {
            from = place;
            const bool followsRest = lifeMs - msLeft - restEndedAtMs <= longFrameMs;
            const double creditMs = followsRest ? restCreditMs : 0;
            totalMs = std::max(math::distance(place, to) / pace.aimUnitsPerSecond * 1000 - creditMs, 0.0);
        }
        spentMs += spend(msLeft, totalMs - spentMs);
        const bool arrives = spentMs >= totalMs;
        place = arrives ? to : math::lerp(spentMs / totalMs, from, to);
        if (Rect{0, 0, engine.getUnitWidth(), engine.getUnitHeight()}.contains(place))
            send(InputEvent::Type::PointerMove);
        return arrives;
    });
}

void Hand::release() {
    releaseAndRest(pace.tapIntervalMs);
}

void Hand::releaseAndRest(double intervalMs) {
    motions.emplace_back([this](double&) {
        if (down) send(InputEvent::Type::PointerUp);
        down = false;
        return true;
    });
    motions.emplace_back([this, intervalMs, heldMs = -1.0](double& msLeft) mutable {
        if (heldMs < 0) heldMs = msSincePress;
        if (msSincePress < intervalMs) return false;
        restEndedAtMs = lifeMs - msLeft;
        restCreditMs = std::max(intervalMs - heldMs, 0.0);
        return true;
    });
}

void Hand::update(double ms) {
    double msLeft = ms;
    msSincePress += ms;
    lifeMs += ms;
    while (msLeft > 0 && !motions.empty() && motions.front()(msLeft)) motions.pop_front();
}

void Hand::send(InputEvent::Type type) {
    engine.handleInput({.type = type, .position = engine.viewport().unitsToPixels().apply(place)});
}

}  // namespace cw::playtest
