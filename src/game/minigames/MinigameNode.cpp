/*
 * Gives the mini-games their shared link to the container: tutorial steps, the resident's
 * messages, hint arrows and positions relative to the background. Most methods pass straight on to
 * `minigame()`, so they need the container to be set. One number names both a tutorial text and an
 * arrow, through tutorialId.
 */
#include "game/minigames/MinigameNode.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "game/Game.h"
#include "game/minigames/Minigame.h"
#include "game/minigames/Resident.h"

namespace cw {

void MinigameNode::describe(ClassInfo<MinigameNode>& info) {
    info.field("hearts", &MinigameNode::hearts);
    info.field("inputBlockingTutorialStates", &MinigameNode::inputBlockingTutorialStates);
    info.field("variation", &MinigameNode::variation);
    info.field("boss", &MinigameNode::boss);
    info.field("headerId", &MinigameNode::headerId);
    info.field("closeDelayWon", &MinigameNode::closeDelayWon);
    info.field("closeDelayLost", &MinigameNode::closeDelayLost);
}

bool MinigameNode::acceptsTouches() const {
    // An empty list blocks nothing, and outside a tutorial isTutorialStep is false for any step,
    // so touches are accepted in both cases.
    return std::ranges::none_of(inputBlockingTutorialStates, [this](int step) { return isTutorialStep(step); });
}

Vec2 MinigameNode::backgroundOrigin() const {
    return toLocal(minigame().back().toGlobal({}));
}

Rect MinigameNode::pictureArea() const {
    const Vec2 backSize = minigame().back().size();
    // With a background 1028 high, the rectangle runs from -4 to 994.
    return {0, -4, backSize.x, backSize.y - 30};
}

// "drip" becomes "drip:minigames", while "heart:game" stays as it is.
std::string MinigameNode::imageOf(std::string_view id) {
    return std::string(id) + (id.find(':') == std::string_view::npos ? ":minigames" : "");
}

void MinigameNode::playSample(std::string_view id, SampleSettings settings) const {
    engine().sound().playSample(id, settings);
}

bool MinigameNode::isTutorialStep(int step) const {
    return minigame().tutorialActive && minigame().tutorialState == step;
}

std::string MinigameNode::tutorialId(int number) const {
    // For the class "Stitch" and the number 2 this gives "Stitch_tutorial2".
    return std::string(className()) + "_tutorial" + std::to_string(number);
}

void MinigameNode::tell(int number, int expression, std::optional<Vec2> at) const {
    minigame().showResidentMessage(tutorialId(number), expression, Minigame::Answer::None, at);
}

void MinigameNode::tellAndWait(int number, int expression, std::optional<Vec2> at) const {
    minigame().showResidentMessage(tutorialId(number), expression, Minigame::Answer::Ok, at);
}

void MinigameNode::onResidentClick() {
    minigame().onTutorialFinished();
}

void MinigameNode::keepInView(GameNode& node) const {
    minigame().resident().keepInView(node);
}

void MinigameNode::placeArrow(int number, GameNode& target, Vec2 offset, double shadowAlpha) const {
    Game::of(*this).hints.placeArrow({target, tutorialId(number), offset, shadowAlpha});
}

// The id is the sole link to the arrow, so the number must be the one given to placeArrow.
void MinigameNode::removeArrow(int number) const {
    Game::of(*this).hints.removeArrow(tutorialId(number));
}

}  // namespace cw
