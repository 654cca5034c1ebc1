#include <algorithm>
#include <deque>
#include <optional>
#include <ranges>
#include <utility>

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
/// The scanner's ping, which comes quicker and sounds higher the nearer the lens is to a clot.
constexpr std::string_view pingSound = "start_ultrasound";
/// The laser's buzz, which the lens makes while it is right on a clot.
constexpr std::string_view laserSound = "laser_loop";
/// Pings that come this close together are quicker than far away: a clot is near. So is one higher than the last by
/// this many steps that are heard apart.
constexpr double quickPingMs = 600;
constexpr int nearSteps = 3;
/// A search moves the window about twice its width from one quick ping to the next, so that the pings tell the way;
/// a sweep goes twice as fast, and not every clot that its window passes is noticed.
constexpr double searchUnitsPerSecond = 1000;
constexpr double sweepUnitsPerSecond = 2 * searchUnitsPerSecond;
/// Longer than the slowest pings are apart, and a glance: the lens is silent.
constexpr double silenceMs = 1500;
/// How far the pings may stay as high along one way of the search before it turns across.
constexpr double evenReach = 3 * seenReach;
/// How far one way a search goes at most before it turns.
constexpr double legReach = 700;
/// A search that has turned this often without finding anything gives up, and is not taken up again for a while.
constexpr int mostTurns = 8;
constexpr double restFromSearchMs = 4000;

/// The lens in a window that shows the picture only round it: it is swept over the picture in rows, quickly, while the
/// scanner's pings come slowly. Where they quicken it slows down and follows the pings' pitch: on in a line while they
/// rise, back to the middle of where they were highest once they fall, and then across. A buzz of the laser stops it.
/// A clot that has been in the window for the reaction time is noticed, and the lens is taken to it and held on it.
class UltrasoundClotsSolver : public SolverOf<UltrasoundClots> {
public:
    using SolverOf::SolverOf;

    /// The window is watched, and the pings listened to, all the time, also while the lens moves.
    void watch(const Turn& turn) override {
        listen(turn);
        for (const UltrasoundClots::Clot& clot : game.clots()) {
            if (clot.done || !clot.sprite || !turn.notices(*clot.sprite, search.has_value())) continue;
            const auto found = std::ranges::find(known, clot.sprite.get(), &Known::clot);
            if (found == known.end())
                known.push_back({clot.sprite.get(), clot.sprite->position});
            else
                found->at = clot.sprite->position;
        }
        std::erase_if(known, [&](const Known& each) {
            return std::ranges::none_of(game.clots(),
                                        [&](const auto& clot) { return !clot.done && clot.sprite == each.clot; });
        });
    }

    void act(const Turn& turn) override {
        if (!game.minigameStarted) return;
        const Vec2 centre = game.lens().centre();
        if (!turn.hand.isDown()) return turn.hand.press(game.toGlobal(centre));

        watch(turn);
        const auto nearest =
            std::ranges::min_element(known, {}, [&](const Known& each) { return math::distance(each.at, centre); });
        if (nearest != known.end()) {
            // What the pings say from here on is of the clots that are left.
            search.reset();
            pings.clear();
            clearedMs = turn.hand.clockMs();
            return turn.steer(game.toGlobal(turn.slips() ? nearest->at + drift : nearest->at));
        }

        // The lens is on something: it is held there until that shows.
        if (buzzedAt) {
            search.reset();
            return turn.steer(game.toGlobal(*std::exchange(buzzedAt, std::nullopt)));
        }

        const double nowMs = turn.hand.clockMs();
        // Once a clot is gone, the lens is held still until the pings tell whether another is near.
        const bool isListening = nowMs - clearedMs < silenceMs &&
                                 (pings.empty() || (pings.size() < 2 && nowMs - pings.back().heard.atMs < quickPingMs));
        if (isListening) return turn.glance();
        const bool isSilent = pings.empty() || nowMs - pings.back().heard.atMs > silenceMs;
        if (isSilent) search.reset();
        // A ping much higher than the last is as telling as quick ones, when the lens goes fast.
        const bool isNear = pace() <= quickPingMs ||
                            (pings.size() == 2 && Hearing::stepsHigher(pings[1].heard, pings[0].heard) >= nearSteps);
        if (!search && !isSilent && isNear && nowMs >= restUntilMs) beginSearch(centre);
        if (search) return followPings(turn, centre);

        if (route.empty()) planRoute(centre);
        std::vector<Vec2> ahead;
        for (const Vec2 point : route) ahead.push_back(game.toGlobal(point));
        // Where nothing is heard, the window is watched all the more closely.
        const std::size_t reached =
            turn.trace(ahead, isSilent ? slowly(turn) : std::min(turn.hand.pace.unitsPerSecond, sweepUnitsPerSecond));
        route.erase(route.begin(), route.begin() + static_cast<std::ptrdiff_t>(reached));
    }

private:
    struct Known {
        const Sprite* clot;
        Vec2 at;
    };
    struct Ping {
        Heard heard;
        /// Where the lens was.
        Vec2 at;
    };
    /// One way of the search, from the point where the pings were highest.
    struct Leg {
        Vec2 from;
        Vec2 direction;
        /// This way, the first at `from`.
        std::vector<Ping> heard;
        bool hasTurnedBack = false;
        /// On the way back to `from`, where nothing new is heard.
        bool isReturning = false;
        int turns = 0;
    };

    void listen(const Turn& turn) {
        for (Heard& heard : hearing.listen(game.engine(), turn.hand.clockMs())) {
            if (heard.sound == laserSound) buzzedAt = game.lens().centre();
            if (heard.sound != pingSound) continue;
            pings.push_back({std::move(heard), game.lens().centre()});
            if (pings.size() > 2) pings.pop_front();
            if (search) hear(pings.back(), turn.hand.clockMs());
        }
    }

    /// The time between the last two pings.
    double pace() const { return pings.size() < 2 ? INFINITY : pings[1].heard.atMs - pings[0].heard.atMs; }

    /// The way that the last two pings rose, or else the way that the sweep goes, along the nearer of the picture's
    /// sides.
    void beginSearch(Vec2 centre) {
        const Ping &before = pings.front(), &last = pings.back();
        Vec2 heading = route.empty() ? Vec2{1, 0} : route.front() - centre;
        if (Hearing::isHigher(last.heard, before.heard)) heading = last.at - before.at;
        if (Hearing::isHigher(before.heard, last.heard)) heading = before.at - last.at;
        const bool isLevel = std::abs(heading.x) >= std::abs(heading.y);
        const Vec2 direction = isLevel ? Vec2{heading.x < 0 ? -1.0 : 1.0, 0} : Vec2{0, heading.y < 0 ? -1.0 : 1.0};
        search = Leg{.from = last.at, .direction = direction, .heard = {last}};
    }

    void hear(const Ping& ping, double nowMs) {
        Leg& leg = *search;
        if (leg.isReturning) return;
        leg.heard.push_back(ping);
        const Ping& highest =
            *std::ranges::max_element(leg.heard, {}, [](const Ping& each) { return each.heard.pitch; });
        const auto asHigh = [&](const Ping& each) { return !Hearing::isHigher(highest.heard, each.heard); };
        if (!asHigh(ping)) return turnAround(nowMs);
        // Pings that stay as high for long come from beside the way.
        const auto first = std::ranges::find_if(leg.heard, asHigh);
        if (std::distance(first, leg.heard.end()) >= 3 && math::distance(first->at, ping.at) >= evenReach)
            turnAround(nowMs);
    }

    /// From the middle of the stretch where the pings were highest: back the other way if they fell at once, and
    /// otherwise across.
    void turnAround(double nowMs) {
        Leg& leg = *search;
        const Ping highest =
            *std::ranges::max_element(leg.heard, {}, [](const Ping& each) { return each.heard.pitch; });
        const auto asHigh = [&](const Ping& each) { return !Hearing::isHigher(highest.heard, each.heard); };
        const Vec2 firstHigh = std::ranges::find_if(leg.heard, asHigh)->at;
        const Vec2 lastHigh = std::ranges::find_if(leg.heard | std::views::reverse, asHigh)->at;
        const bool hasRisen = Hearing::isHigher(highest.heard, leg.heard.front().heard);
        if (!hasRisen && !leg.hasTurnedBack) {
            leg.direction = -leg.direction;
            leg.hasTurnedBack = true;
        } else {
            leg.direction = {-leg.direction.y, leg.direction.x};
            leg.hasTurnedBack = false;
            if (++leg.turns > mostTurns) {
                search.reset();
                restUntilMs = nowMs + restFromSearchMs;
                return;
            }
        }
        leg.from = math::lerp(0.5, firstHigh, lastHigh);
        // What was heard there is what the next way is weighed against.
        leg.heard = {{highest.heard, leg.from}};
        leg.isReturning = true;
    }

    /// As fast as a search is heard, and no faster than what crosses the middle of the window is noticed when it is
    /// looked for.
    static double slowly(const Turn& turn) {
        const double noticedUnitsPerSecond = 2 * seenReach / (turn.attention.reflexes.reactionMs / 2) * 1000;
        return std::min({searchUnitsPerSecond, noticedUnitsPerSecond, turn.hand.pace.unitsPerSecond});
    }

    void followPings(const Turn& turn, Vec2 centre) {
        if (search->isReturning && math::distance(centre, search->from) < 1) search->isReturning = false;
        const Rect area = scanned();
        const Vec2 end = search->from + search->direction * legReach;
        const Vec2 far{std::clamp(end.x, area.x, area.x + area.width), std::clamp(end.y, area.y, area.y + area.height)};
        if (!search->isReturning && math::distance(centre, far) < 1) {
            // As far as it goes, and no fall heard: the pings are taken to fall beyond.
            turnAround(turn.hand.clockMs());
            return turn.glance();
        }
        // The way back is known, and nothing is listened for on it.
        if (search->isReturning) return static_cast<void>(turn.trace({game.toGlobal(search->from)}));
        turn.trace({game.toGlobal(far)}, slowly(turn));
    }

    /// Where the lens's middle goes: a window's reach within the picture.
    Rect scanned() const {
        const Rect area = game.localBounds();
        return {area.x + seenReach, area.y + seenReach, area.width - 2 * seenReach, area.height - 2 * seenReach};
    }

    /// Rows across the picture, the one where the lens is first, and then outwards from there, each from its nearer
    /// end.
    void planRoute(Vec2 from) {
        const Rect area = scanned();
        std::vector<double> rows;
        for (double y = area.y; y < area.y + area.height + seenReach; y += stride) rows.push_back(y);
        std::ranges::stable_sort(rows, {}, [&](double y) { return std::abs(y - from.y); });
        const double left = area.x, right = area.x + area.width;
        Vec2 at = from;
        for (const double y : rows) {
            const bool isLeftward = std::abs(at.x - right) < std::abs(at.x - left);
            route.emplace_back(isLeftward ? right : left, y);
            route.emplace_back(isLeftward ? left : right, y);
            at = route.back();
        }
    }

    Hearing hearing;
    std::optional<Vec2> buzzedAt;
    std::deque<Ping> pings;
    std::optional<Leg> search;
    double restUntilMs = 0;
    double clearedMs = -INFINITY;
    std::deque<Vec2> route;
    std::vector<Known> known;
};

}  // namespace

std::unique_ptr<Solver> makeUltrasoundClotsSolver(MinigameNode& game) {
    return std::make_unique<UltrasoundClotsSolver>(game);
}

}  // namespace cw::playtest
