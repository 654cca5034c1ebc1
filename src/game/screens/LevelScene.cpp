#include "game/screens/LevelScene.h"

#include <algorithm>

#include "engine/scenes/SceneManager.h"
#include "game/Game.h"
#include "game/level/GameLevel.h"
#include "game/level/StoryMode.h"
#include "game/minigames/Minigame.h"
#include "game/screens/PauseDialog.h"
#include "game/screens/ShiftHud.h"

namespace cw {

void LevelScene::init(const Table& desc) {
    RoomScene::init(desc);
    const Table again{{"class", "LevelScene"}, {"level", desc["level"]}, {"startShift", true}};
    onRestart = [this, again] { engine().scenes().gotoScene(again); };
    onGiveUp = [this] { Game::of(*this).start(); };
}

void LevelScene::onShiftEntered(GameLevel& shiftLevel) {
    add<ShiftHud>({{"name", "shiftHud"}, {"layer", hudLayer}}, shiftLevel);
}

std::vector<Rect> LevelScene::scoreBarOnScreen() const {
    const auto* hud = getChild<ShiftHud>("shiftHud");
    return hud ? hud->partsOnScreen() : std::vector<Rect>();
}

bool LevelScene::isLeftOver(const GameNode& node) const {
    return RoomScene::isLeftOver(node) || dynamic_cast<const Minigame*>(&node);
}

bool LevelScene::canPause() const {
    const bool isPaused = std::ranges::any_of(children(), [](GameNode* node) {
        const auto* dialog = dynamic_cast<PauseDialog*>(node);
        return dialog && dialog->phase() != Dialog::Phase::Closing;
    });
    return hasLevel() && level().isPlaying && !isPaused && !engine().scenes().isChangingScene();
}

void LevelScene::pause() {
    if (canPause()) openNamedDialog(PauseDialog::dialogName);
}

void LevelScene::onKey(Key key) {
    // Escape answers what is in front first: a card closes and a story told over the shift is skipped, as they are
    // before it. The shift itself takes a tea break, also in a mini-game or a visitor's scene, which is a part of it
    // and plays in full: its own skip button passes it.
    if (key != Key::Escape || !canPause()) return Scene::onKey(key);
    if (const Dialog* front = topDialog(); front && front->modal && !dynamic_cast<const Minigame*>(front)) {
        return Scene::onKey(key);
    }
    if (storyMode().isActive() && !isInterlude()) return storyMode().onSkip();
    pause();
}

}  // namespace cw
