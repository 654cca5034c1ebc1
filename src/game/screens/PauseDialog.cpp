#include "game/screens/PauseDialog.h"

#include "game/level/LevelScene.h"

namespace cw {

bool PauseDialog::handleCommand(std::string_view command, GameNode& sender) {
    // The dialog stays while the scene changes, so that the shift does not run on.
    if (command == "restart") {
        ancestor<LevelScene>()->onRestart();
    } else if (command == "give_up") {
        ancestor<LevelScene>()->onGiveUp();
    } else if (command == "settings") {
        scene()->openNamedDialog("settings");
    } else {
        return Dialog::handleCommand(command == "resume" ? "close" : command, sender);
    }
    return true;
}

}  // namespace cw
