#include "game/screens/PauseDialog.h"

#include "game/screens/LevelScene.h"
#include "game/screens/YesNoDialog.h"

namespace cw {

bool PauseDialog::handleCommand(std::string_view command, GameNode& sender) {
    // Both throw the shift away, and sit close to Resume, so each asks first. The dialog stays while the scene
    // changes, so that the shift does not run on; a "no" leaves the player on the tea break.
    if (command == "restart") {
        YesNoDialog::ask(*scene(), "RESTART_HEADER", "QUESTION_RESTART", true).onYes = [this] {
            ancestor<LevelScene>()->onRestart();
        };
    } else if (command == "give_up") {
        YesNoDialog::ask(*scene(), "GIVE_UP_HEADER", "QUESTION_GIVE_UP", true).onYes = [this] {
            ancestor<LevelScene>()->onGiveUp();
        };
    } else if (command == "settings") {
        scene()->openNamedDialog("settings");
    } else if (command == "resume" || command == "close") {
        resume();
    } else {
        return Dialog::handleCommand(command, sender);
    }
    return true;
}

void PauseDialog::resume() {
    close();
    // A player who has pressed Resume plays on at once: a tap made as the dialog fades is meant for the room.
    modal = false;
    pausesScene = false;
}

}  // namespace cw
