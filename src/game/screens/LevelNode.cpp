/*
 * Builds a map button from the player's progress. `init` looks up whether the level is open, picks
 * the picture by that, and only then lets the button set itself up; an open level also gets its
 * number, stars and badges. The open state is kept from there, and a click reads it to choose
 * between the start dialog and a refusing shake.
 */
#include "game/screens/LevelNode.h"

#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/Progress.h"
#include "game/screens/Flourishes.h"
#include "game/screens/LevelStartDialog.h"
#include "game/shift/StarScores.h"

namespace cw {
namespace {

constexpr double starSpacing = 56;
constexpr double starY = 84;
/// How far the outer stars rise and lean, to follow the button's rim.
constexpr double outerStarRise = 16;
constexpr double outerStarLean = 0.3;
constexpr double starScale = 0.78;
constexpr Vec2 diamondPlace{72, -60};
constexpr Vec2 guineaPigPlace{-74, -62};
constexpr double badgeScale = 0.6;

}  // namespace

void LevelNode::init(const Table& desc) {
    const Progress progress(Game::of(*this));
    isOpen = progress.isOpen(level);
    name = level.name;
    anchor = anchors::center;
    const std::string kind = !level.isChallenge() ? "day" : level.room == "kitchen" ? "kitchen" : "challenge";
    // An open kitchen challenge gives "node_kitchen:map". `kind` counts only for open levels, so
    // locked challenges look alike in every room.
    setImage(std::string("node_") + (isOpen ? kind : level.isChallenge() ? "challenge_locked" : "locked") + ":map");
    Button::init(desc);
    if (!isOpen) return;

    if (!level.isChallenge()) add<Label>({{"setup", "map_day"}, {"text", std::to_string(level.day)}});
    const LevelRecord best = progress.best(level);
    addStars(best.stars);
    addBadges(best);
}

void LevelNode::addStars(int earned) {
    const int count = std::ssize(StarScores::of(engine(), level).thresholds);
    for (int index = 0; index < count; ++index) {
        // Counts from the middle of the row: three stars get sides -1, 0 and 1, so x is -56, 0 and
        // 56 and y is 68, 84 and 68. A single star gets side 0 and stands upright in the middle.
        const double side = index - (count - 1) / 2.0;
        Sprite& star =
            addSprite("star:game", {side * starSpacing, starY - std::abs(side) * outerStarRise}, anchors::center);
        star.frame = index < earned ? 0 : 1;
        star.rotation = -side * outerStarLean;
        star.setScale(starScale);
    }
}

void LevelNode::addBadges(const LevelRecord& best) {
    if (best.diamond) addSprite("diamond:start_dialog", diamondPlace, anchors::center).setScale(badgeScale);
    if (best.guineaPig) addSprite("mouse:start_dialog", guineaPigPlace, anchors::center).setScale(badgeScale);
}

bool LevelNode::onClick() {
    engine().sound().playSample(isOpen ? "button:sound" : "refuse:sound");
    if (isOpen) {
        LevelStartDialog::open(*this, level);
    } else {
        shake(*this);
    }
    return true;
}

}  // namespace cw
