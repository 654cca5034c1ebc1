/*
 * Spreads the loading over the ticks: each loads at most one section and then moves the bar on,
 * and the tick that fills the bar asks for the next scene.
 */
#include "game/screens/LoadingScene.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"

namespace cw {
namespace {

constexpr double quickestFillMs = 700;

}  // namespace

void LoadingScene::describe(ClassInfo<LoadingScene>& info) {
    info.field("sections", &LoadingScene::sections);
    info.field("next", &LoadingScene::next);
}

void LoadingScene::tick(double ms) {
    if (shownFraction >= 1) return;
    if (loadedCount < sections.size()) engine().resources().preload(sections[loadedCount++]);
    // Time moves the bar, but loading caps it: with three sections the cap is 2/4 after the first
    // and 1 only after the last. The added ones also let an empty list work, with a cap of 1 from
    // the start.
    shownFraction = std::min(shownFraction + ms / quickestFillMs, (loadedCount + 1.0) / (sections.size() + 1.0));

    GameNode& bar = child("bar");
    Rect filled = bar.bounds();
    filled.width *= shownFraction;
    bar.clipRect = filled;
    if (shownFraction >= 1) engine().scenes().gotoScene(engine().scenes().createScene(next));
}

}  // namespace cw
