/*
 * Fills the lounge according to what the player owns: each present is either brought to life or
 * put in a box with its price. A click on a box leads to `unwrap`, which buys through `Presents`,
 * reveals the object and then updates the ribbon count. `animateUpgrade` serves both presents
 * owned on arrival and those just bought, so the fish tank comes to life in the same way in either
 * case.
 */
#include "game/screens/DiamondScene.h"

#include <algorithm>

#include "core/Curves.h"
#include "engine/nodes/Button.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/Progress.h"
#include "game/level/BaseLevel.h"
#include "game/objects/ShakeGenerator.h"
#include "game/rewards/Presents.h"
#include "game/rooms/Swim.h"
#include "game/screens/Flourishes.h"
#include "game/screens/TrophyNotice.h"

namespace cw {
namespace {

constexpr std::string_view fishTank = "diamond4";
constexpr Rect tankWaters = Rect::fromEdges(540, 241, 780, 568);
constexpr Rect tankGlass{562, 175, 240, 469};
constexpr Vec2 newFishSpot{621, 375};
/// Towards the left a fish turns away into the depth of the tank.
constexpr double farSkew = -0.8;
constexpr double farWidth = 0.6;
constexpr double bobHeight = 3;
constexpr Range bobFrequency{1.0, 1.2};
// Both ends are the same, a fixed 100 seconds, which keeps the random jolts of the generator out
// of the gentle bobbing.
constexpr Range neverMs{100'000, 100'000};
constexpr double unwrapMs = 250;
constexpr double captionFadeMs = 800;
/// "Not enough ribbons" stands over the box, which is anchored at its bottom.
constexpr double shortfallY = -260;
constexpr double shortfallWidth = 420;

}  // namespace

void DiamondScene::init(const Table& desc) {
    RoamingScene::init(desc);
    Game& game = Game::of(*this);
    level().hooks.removeBoxes(level());
    const Presents presents(game);
    for (const Present& present : presents.all())
        presents.owns(present) ? animateUpgrade(present.upgrade) : addBox(present);
    showRibbons();

    const Progress progress(game);
    const int diamonds = progress.totals().diamonds;
    child<Label>("diamonds").setText(std::to_string(diamonds));
    // Challenge levels are left out of the count: the caption appears when there are as many
    // diamonds as ordinary levels.
    if (diamonds == std::ranges::count(progress.levels(), false, &LevelId::isChallenge)) {
        child("all_clear").animate({{.alpha = 1, .duration = captionFadeMs}});
    }
}

void DiamondScene::addBox(const Present& present) {
    const Object& thing = level().child<Object>(present.name);
    Button& box = level().gameLayer().add<Button>({{"name", present.name + "_box"},
                                                   {"setup", "present_box"},
                                                   {"image", thing.getField("boxImage")},
                                                   {"text", std::to_string(present.price)}});
    box.position = thing.position;
    // The present is held by copy, since the click comes long after the loop in `init` has ended.
    box.handlers.onClick = [this, present, &box] { unwrap(present, box); };
}

void DiamondScene::unwrap(const Present& present, GameNode& box) {
    // A failed purchase changes nothing in the room: the box stays clickable, and the price can be
    // tried again later.
    if (!Presents(Game::of(*this)).buy(present)) {
        engine().sound().playSample("refuse:sound");
        shake(box);
        shake(child("ribbons_info"));
        sayShortfall(box, "PRESENTS_NOT_ENOUGH_RIBBONS", shortfallY, shortfallWidth);
        return;
    }
    // The box takes 250 ms to fade, and a second click in that time must not buy again.
    box.clickable = false;
    box.animate({{.alpha = 0, .scale = 1.5, .duration = unwrapMs, .remove = true}});
    Object& thing = level().child<Object>(present.name);
    slamDown(thing, "event_complete:sound", "minigame_good");
    animateUpgrade(present.upgrade);
    interruptHero();
    level().hooks.animateBuy(level(), thing.getField("remarkId").string(), thing);
    showRibbons();
    announceNewTrophies(*this);
}

void DiamondScene::showRibbons() {
    const Presents presents(Game::of(*this));
    child<Label>("ribbons").setText(std::to_string(presents.ribbons()));
    // Once everything is owned there is nothing left to spend ribbons on, so their display goes
    // away.
    child("ribbons_info").visible = presents.ownedCount() < std::ssize(presents.all());
}

void DiamondScene::animateUpgrade(std::string_view upgrade) {
    if (upgrade != fishTank) return;
    for (const char* swimmerName : {"fish1", "fish2", "diamond4"}) addSwimmer(swimmerName);
}

void DiamondScene::addSwimmer(const std::string& swimmerName) {
    GameNode* fish = level().getSpriteExt(swimmerName);
    // A fish that the level already holds is used as it is; otherwise it is added at a fixed spot
    // inside the waters.
    if (!fish) {
        fish = level().add({{"class", "SpriteExt"},
                            {"name", swimmerName},
                            {"base", swimmerName + "_upgrade"},
                            {"section", "diamond_scene"},
                            {"position", toValue(newFishSpot)}});
    }
    fish->anchor = anchors::center;
    // The swim's state lives in the handler itself, which is why the lambda is mutable.
    fish->handlers.onTick = [fish, swim = Swim(*fish, tankWaters)](double ms) mutable {
        swim(ms);
        // Runs from 0 at the left edge to 1 at the right. Midway, at x = 660 between 540 and 780,
        // it is 0.5, which gives a skew of -0.4 and a width of 0.8. This is set on each tick,
        // after the swim has moved the fish.
        const double nearness = math::inv_lerp(fish->position.x, tankWaters.x, tankWaters.right());
        fish->skew.y = math::lerp(nearness, farSkew, 0.0);
        fish->scale.x = math::lerp(nearness, farWidth, 1.0);
    };

    auto& current = fish->parent()->add<ShakeGenerator>({{"autoStart", true}});
    // The generator moves itself and the fish hangs under it. So the bobbing adds to the swimming,
    // instead of both writing the position of the same node.
    current.object = current;
    current.xAxis.randomStrength = 0;
    current.xAxis.randomDelay = neverMs;
    // Each fish draws its own frequency, so that they do not bob in step.
    current.yAxis = {.waveAmp = bobHeight, .waveFreq = engine().decorationRandom(bobFrequency), .randomDelay = neverMs};
    current.clipRect = tankGlass;
    fish->moveUnder(current);
}

}  // namespace cw
