#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

#include "core/Curves.h"
#include "engine/nodes/Button.h"
#include "game/minigames/games/Anaesthetic.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

// Speeds are in units per second.
constexpr double speedPerUnitAway = 2.5;
constexpr double fastestClimb = 450;
constexpr double toleratedSink = 110;
constexpr double slipMs = 300;

/// Pumps whenever the ball seems to sink faster than would bring it to the middle of the zone. How fast it goes is
/// judged from how far it has gone over the last glance.
class AnaestheticSolver : public SolverOf<Anaesthetic> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        watch(turn);
        const std::optional<double> speed = seenSpeed(turn);
        // The ball is followed once it has been noticed, though the tube's rim hides it now and then.
        isBallNoticed = isBallNoticed || turn.notices(game.ballPicture());
        if (!isBallNoticed || !turn.notices(game.pumpButton()) || !speed) return turn.glance();
        const double wanted =
            math::clamp((game.zoneY() - game.ballY()) * speedPerUnitAway, -fastestClimb, fastestClimb);
        if (*speed < wanted + toleratedSink) return turn.glance();
        if (turn.slips()) turn.hand.wait(slipMs);
        turn.hand.drum(game.pumpButton());
    }

    void watch(const Turn& turn) override {
        const double nowMs = turn.hand.clockMs();
        if (!looks.empty() && looks.back().atMs == nowMs) return;
        looks.push_back({nowMs, game.ballY()});
        // What was seen before the last glance is no longer needed.
        while (looks.size() > 2 && nowMs - looks[1].atMs >= turn.attention.reflexes.glanceMs) looks.pop_front();
    }

private:
    struct Look {
        double atMs;
        double y;
    };

    /// In units per second, positive downwards, from how the ball has moved over the last glance: how fast it went
    /// in each half of it, and so how it is speeding up. None before a glance has passed.
    std::optional<double> seenSpeed(const Turn& turn) const {
        const Look& then = looks.front();
        const Look& now = looks.back();
        const double spanMs = now.atMs - then.atMs;
        if (spanMs < turn.attention.reflexes.glanceMs) return std::nullopt;
        const auto middle = std::ranges::min_element(
            looks, {}, [&](const Look& each) { return std::abs(each.atMs - (then.atMs + spanMs / 2)); });
        if (middle->atMs <= then.atMs || middle->atMs >= now.atMs) return (now.y - then.y) / spanMs * 1000;
        const double early = (middle->y - then.y) / (middle->atMs - then.atMs);
        const double late = (now.y - middle->y) / (now.atMs - middle->atMs);
        const double speedUp = (late - early) / (spanMs / 2);
        return (late + speedUp * (now.atMs - middle->atMs) / 2) * 1000;
    }

    std::deque<Look> looks;
    bool isBallNoticed = false;
};

}  // namespace

std::unique_ptr<Solver> makeAnaestheticSolver(MinigameNode& game) {
    return std::make_unique<AnaestheticSolver>(game);
}

}  // namespace cw::playtest
