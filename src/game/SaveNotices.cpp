/*
 * Shows save trouble in two forms: a warning that slides in and leaves by itself, and a dialog for
 * a damaged profile. Flags on the player keep the notices about the start from being repeated in
 * later scenes.
 */
#include "game/SaveNotices.h"

#include "engine/scenes/SceneManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/Player.h"
#include "platform/Files.h"

namespace cw {
namespace {

constexpr double slideMs = 300;
constexpr double warningMs = 7000;

}  // namespace

void showSaveFailure(Engine& engine, std::string_view textId) {
    Scene* scene = engine.scenes().current();
    // Repeated failures do not pile up: while one warning is still there, a further one is
    // dropped.
    if (!scene || scene->getChild("save_failure")) return;
    // A folder that has become read-only since the start is no full disk.
    if (textId == "SAVE_FAILED" && checkWritable(engine.saveDir())) textId = "SAVE_FOLDER_UNWRITABLE";
    GameNode& warning = scene->newChild(engine.globals["blueprints"]["save_failure"].table());
    warning.child<Label>("message").setTextId(textId);
    warning.layer = Scene::overlayLayer;
    warning.z = -warning.size().y;
    // The warning starts its own height away from its resting place at 0, say at -80, and later
    // returns there. Its removal lets the next failure show again.
    warning.animate({{.z = 0, .duration = slideMs, .ease = Ease::Out},
                     {.delay = warningMs, .z = warning.z, .duration = slideMs, .ease = Ease::In, .remove = true}});
    engine.sound().playSample("refuse:sound");
}

void tellOfSaveTrouble(Scene& scene) {
    using Outcome = ProfileStore::Outcome;
    Game& game = Game::of(scene);
    Player& player = game.player();
    // The exchange sets the flag and yields its old value, and runs only if the folder is
    // unwritable.
    if (game.isSaveFolderUnwritable() && !std::exchange(player.knowsOfUnwritableFolder, true)) {
        showSaveFailure(game, "SAVE_FOLDER_UNWRITABLE");
    }
    const Outcome outcome = player.loadOutcome();
    if (outcome == Outcome::Loaded || outcome == Outcome::NoProfile) return;
    if (std::exchange(player.knowsOfDamage, true)) return;
    Label& message = scene.openNamedDialog("damaged_profile").child<Label>("message");
    message.setTextId(outcome == Outcome::Lost       ? "PROFILE_LOST"
                      : outcome == Outcome::Repaired ? "PROFILE_REPAIRED"
                                                     : "PROFILE_RESTORED");
    // The damaged file has been set aside; without a new one the next start would find the same trouble.
    player.save();
}

}  // namespace cw
