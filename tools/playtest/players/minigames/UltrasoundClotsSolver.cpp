#include <algorithm>
#include <deque>

#include "core/Curves.h"
#include "game/minigames/games/UltrasoundClots.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

constexpr Vec2 drift{110, -70};
/// How far from its middle the window shows the picture, which it magnifies; the rows of a sweep lie twice as far
/// apart, less a little.
constexpr double seenReach = 130;
constexpr double stride = 1.85 * seenReach;

/// Sweeps the lens over the picture in rows. A clot that shows in its window is remembered where it was seen, and
/// after the reaction time the lens goes back there and is held on it.
class UltrasoundClotsSolver : public SolverOf<UltrasoundClots> {
public:
    using SolverOf::SolverOf;

    /// The window is watched all the time, also while the lens moves.
    void watch(const Turn& turn) override {
        const double nowMs = turn.hand.clockMs();
        for (const UltrasoundClots::Clot& clot : game.clots()) {
            if (clot.done || !clot.sprite || !isInSight(*clot.sprite)) continue;
            const auto seen = std::ranges::find(sightings, clot.sprite.get(), &Sighting::clot);
            if (seen == sightings.end())
                sightings.push_back({clot.sprite.get(), nowMs, clot.sprite->position});
            else
                seen->at = clot.sprite->position;
        }
        std::erase_if(sightings, [&](const Sighting& each) {
            return std::ranges::none_of(game.clots(),
                                        [&](const auto& clot) { return !clot.done && clot.sprite == each.clot; });
        });
    }

    void act(const Turn& turn) override {
        if (!game.minigameStarted) return;
        const Vec2 centre = game.lens().centre();
        if (!turn.hand.isDown()) return turn.hand.press(game.toGlobal(centre));

        watch(turn);
        const double nowMs = turn.hand.clockMs();
        const double reactionMs = turn.attention.reflexes.reactionMs;
        const auto ready = std::ranges::min_element(sightings, {}, [&](const Sighting& each) {
            return nowMs - each.sinceMs < reactionMs ? INFINITY : math::distance(each.at, centre);
        });
        if (ready != sightings.end() && nowMs - ready->sinceMs >= reactionMs)
            return turn.steer(game.toGlobal(turn.slips() ? ready->at + drift : ready->at));

        if (route.empty()) planRoute(centre);
        std::vector<Vec2> ahead;
        for (const Vec2 point : route) ahead.push_back(game.toGlobal(point));
        route.erase(route.begin(), route.begin() + static_cast<std::ptrdiff_t>(turn.trace(ahead)));
    }

private:
    /// Rows across the picture, the one where the lens is first, and then outwards from there, each from its nearer
    /// end.
    void planRoute(Vec2 from) {
        const Rect area = game.localBounds();
        std::vector<double> rows;
        for (double y = area.y + seenReach; y < area.y + area.height; y += stride) rows.push_back(y);
        std::ranges::stable_sort(rows, {}, [&](double y) { return std::abs(y - from.y); });
        const double left = area.x + seenReach, right = area.x + area.width - seenReach;
        Vec2 at = from;
        for (const double y : rows) {
            const bool isLeftward = std::abs(at.x - right) < std::abs(at.x - left);
            route.emplace_back(isLeftward ? right : left, y);
            route.emplace_back(isLeftward ? left : right, y);
            at = route.back();
        }
    }

    struct Sighting {
        const Sprite* clot;
        double sinceMs;
        Vec2 at;
    };

    std::deque<Vec2> route;
    std::vector<Sighting> sightings;
};

}  // namespace

std::unique_ptr<Solver> makeUltrasoundClotsSolver(MinigameNode& game) {
    return std::make_unique<UltrasoundClotsSolver>(game);
}

}  // namespace cw::playtest
