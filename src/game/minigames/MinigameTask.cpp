/*
 * Turns a MinigameRequest into an open container and waits for it. start opens the dialog and
 * listens for its result, update ends the task once the dialog has gone or sets `finishTask`, and
 * skip and cancel both work by removing the dialog.
 */
#include "game/minigames/MinigameTask.h"

#include "core/ClassInfo.h"
#include "engine/scenes/SceneManager.h"
#include "game/Game.h"
#include "game/minigames/Minigame.h"

namespace cw {

void MinigameTask::describe(ClassInfo<MinigameTask>& info) {
    info.field("minigameClassName", &MinigameTask::request, &MinigameRequest::className);
    info.field("variation", &MinigameTask::request, &MinigameRequest::variation);
    info.field("tutorial", &MinigameTask::request, &MinigameRequest::tutorial);
    info.field("timed", &MinigameTask::request, &MinigameRequest::timed);
    info.field("patient", &MinigameTask::request, &MinigameRequest::patient);
    info.field("treatment", &MinigameTask::request, &MinigameRequest::treatment);
}

bool MinigameTask::start() {
    skippable = false;
    // A name is replaced by its node before the description is made, so that the container
    // receives the patient and not a string.
    if (request.patient.isString()) {
        GameNode* patient = resolve(fromValue<NodeRef>(request.patient));
        require(patient, "Patient not found: '" + request.patient.string() + "'");
        request.patient = *patient;
    }
    Scene& scene = *engine().scenes().current();
    dialog = dynamic_cast<Minigame*>(&scene.openDialog(minigames::describeContainer(Game::of(scene), request)));
    require(dialog != nullptr, "The container of '" + request.className + "' is not a Minigame");
    // The dialog may outlast the task when `finishTask` ends it early, so the callback holds the
    // task by a handle and does nothing once it has gone.
    dialog->onResult = [self = Handle(*this), container = dialog](int hearts) {
        if (!self) return;
        self->heartsWon = hearts;
        self->verdictId = container->verdictId();
    };
    return true;
}

bool MinigameTask::update(double) {
    return !dialog || dialog->finishTask;
}

bool MinigameTask::skip() {
    cancel();
    return true;
}

void MinigameTask::cancel() {
    if (dialog) dialog->remove();
}

}  // namespace cw
