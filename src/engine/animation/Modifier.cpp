/*
 * Advances an animation tree by passing the frame's time down from the root. Each element reports
 * whether it has ended and leaves its unused time in `ms` for whatever follows.
 */
#include "engine/animation/Modifier.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/nodes/GameNode.h"

namespace cw {

bool ModifierRoot::isRunning() const {
    return !stopped && !owner.isDeleted();
}

void ModifierRoot::advance(double ms) {
    if (!isRunning()) return;
    started = true;
    // Stays true if the content throws, so a fault stops the animation.
    bool ended = true;
    owner.engine().log.guard([&] { ended = content->advance(*this, ms); });
    if (ended) stop();
}

bool ModifierGroup::advance(const ModifierRoot& root, double& ms) {
    const double given = ms;
    bool allEnded = true;
    for (auto& member : members) {
        if (!member) continue;
        if (!root.isRunning()) return true;
        double left = order == Order::Sequential ? ms : given;
        if (member->advance(root, left)) {
            member.reset();
            // In sequence, a 10 ms delay leaves 6 of 16 ms for the next member; side by side, the
            // member that leaves least decides.
            ms = std::min(ms, left);
        } else {
            allEnded = false;
            if (order == Order::Sequential) break;
        }
    }
    return allEnded;
}

bool ModifierDelay::advance(const ModifierRoot&, double& ms) {
    const bool ends = elapsed + ms >= length;
    const double before = std::exchange(elapsed, ends ? length : elapsed + ms);
    ms = std::max(0.0, ms - (elapsed - before));
    report(elapsed);
    return ends;
}

bool ModifierRepeat::advance(const ModifierRoot& root, double& ms) {
    // An overshoot counts towards the next interval: 5 - 16 = -11, and an interval of 10 is then
    // due at once.
    remaining -= ms;
    while (remaining <= 0 && root.isRunning()) {
        const std::optional<double> interval = callback();
        if (!interval) return true;
        if (*interval <= 0) {
            remaining = 0;
            break;
        }
        remaining += *interval;
    }
    return false;
}

}  // namespace cw
