/*
 * Builds one department's page: the hall and sign first, then a button for each of the episode's
 * levels, placed along a route that all pages share. The next level to be played also gets a glow,
 * a pulse and the heroine beside it.
 */
#include "game/screens/MapPage.h"

#include "core/Convert.h"
#include "game/Game.h"
#include "game/Progress.h"
#include "game/characters/rig/Figure.h"
#include "game/screens/Flourishes.h"
#include "game/screens/LevelNode.h"

namespace cw {
namespace {

constexpr Vec2 titlePlace{0, 0};
constexpr Vec2 heroineOffset{-148, 62};
constexpr double heroineScale = 0.72;
constexpr double waveFrameMs = 130;

}  // namespace

void MapPage::init(const Table& desc) {
    GameNode::init(desc);
    // Episodes count from 1 and the list from 0. `at` throws for an episode that has no room name.
    const std::string section =
        fieldOf<std::vector<std::string>>(engine().globals, "roomNames").at(episode - 1) + "_map";
    addSprite("hall:" + section, {}, anchors::top);
    addSprite("title:" + section, titlePlace, anchors::top).name = "sign";
    addLevels(Progress(Game::of(*this)));
}

void MapPage::addLevels(const Progress& progress) {
    const auto route = fieldOf<std::vector<Vec2>>(engine().globals, "mapRoute");
    const bool isMirrored = episode % 2 == 0;
    for (const LevelId& level : progress.levels()) {
        if (level.episode != episode) continue;
        Vec2 place = route.at(level.slot - 1);
        // The page's origin is its middle, so changing the sign of x mirrors the route: a level at
        // 300 on an odd page lies at -300 on an even one.
        if (isMirrored) place.x = -place.x;

        // Once the story is complete no level is next, and the page has neither glow nor heroine.
        const bool isNext = level.name == progress.furthest().name && !progress.isStoryComplete();
        if (isNext) pulse(addSprite("node_glow:map", place, anchors::center));
        LevelNode& node = add<LevelNode>({}, level);
        node.position = place;
        if (!isNext) continue;
        pulse(node);
        addHeroine(place, isMirrored);
    }
}

void MapPage::addHeroine(Vec2 besideNode, bool isMirrored) {
    GameNode& spot = add<GameNode>({{"scale", heroineScale}, {"layer", 1}});
    spot.position = besideNode + Vec2{isMirrored ? -heroineOffset.x : heroineOffset.x, heroineOffset.y};
    spot.addSprite("shadow:characters", {}, anchors::center);
    Figure& heroine = spot.add<Figure>({{"look", "ambrel"}});
    heroine.handlers.onTick = [&heroine, ageMs = 0.0](double ms) mutable {
        const double frame = (ageMs += ms) / waveFrameMs;
        // She waves for twice the length of "wave" and then stands: with 10 frames that is until
        // frame 20, or 2600 ms. The age lives in the handler itself, so a newly built page starts
        // the wave again.
        heroine.show(frame < 2 * heroine.frameCount("wave") ? "wave" : "stand", frame);
    };
}

}  // namespace cw
