/*
 * Fills the dialog's labels and picture from an `Introduction`, then lets the header and the
 * picture pop in one after the other. The texts are passed on as ids, and the caller gets the
 * dialog back already running.
 */
#include "game/screens/GameplayUnlockedDialog.h"

#include "engine/Engine.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"
#include "game/screens/Dialogs.h"
#include "game/screens/Flourishes.h"

namespace cw {
namespace {

constexpr double headerDelayMs = 120;
constexpr double pictureDelayMs = 320;

}  // namespace

GameplayUnlockedDialog& GameplayUnlockedDialog::open(Scene& scene, const Introduction& introduction) {
    auto& dialog = openDialogAs<GameplayUnlockedDialog>(scene, "unlocked");
    dialog.child<Label>("HEADER").setTextId(introduction.headerId);
    dialog.child<Label>("MESSAGE").setTextId(introduction.textId);
    dialog.child<Label>("TIP").setTextId(introduction.subTextId);

    Sprite& picture = dialog.child<Sprite>("UNLOCK");
    picture.setImage(introduction.imageId);
    popIn(dialog.child("TOPHEADER"), headerDelayMs);
    popIn(picture, pictureDelayMs);
    // Waits as long as the picture's own pop, so that the particles burst just as it begins to
    // grow.
    picture.animate({{.delay = pictureDelayMs, .particle = Particle{.emitter = "flashing", .scale = 2}}});
    scene.engine().sound().playSample("event_complete:sound");
    return dialog;
}

bool GameplayUnlockedDialog::handleCommand(std::string_view command, GameNode& sender) {
    // The button's name is translated into the command for closing, and other commands reach
    // `Dialog` unchanged.
    return Dialog::handleCommand(command == "BUTTON_OK" ? "close" : command, sender);
}

}  // namespace cw
