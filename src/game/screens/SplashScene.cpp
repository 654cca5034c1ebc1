/*
 * The end of the card's animation, a click and Escape all lead to goOn, and only the first of them
 * to get there changes the scene.
 */
#include "game/screens/SplashScene.h"

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/scenes/SceneManager.h"

namespace cw {

void SplashScene::describe(ClassInfo<SplashScene>& info) {
    info.field("next", &SplashScene::next);
}

void SplashScene::init(const Table& desc) {
    Scene::init(desc);
    clickable = true;
    const auto fadeMs = fieldOf<double>(engine().globals, "SPLASH_FADE_TIME");
    const auto displayMs = fieldOf<double>(engine().globals, "SPLASH_DISPLAY_TIME");
    GameNode& card = child("card");
    card.alpha = 0;
    card.animate({{.alpha = 1, .duration = fadeMs},
                  {.delay = displayMs, .alpha = 0, .duration = fadeMs, .call = [this] { goOn(); }}});
}

bool SplashScene::onClick() {
    goOn();
    return true;
}

void SplashScene::goOn() {
    // The exchange returns the old flag, so a click during the fade-out and the animation's own
    // call cannot create the next scene twice.
    if (!std::exchange(isLeaving, true)) engine().scenes().gotoScene(engine().scenes().createScene(next));
}

}  // namespace cw
