#pragma once

#include "engine/tasks/Task.h"
#include "game/minigames/MinigameCatalog.h"

namespace cw {

class Minigame;

/// Opens a mini-game and lasts until its container has gone, or says that the task may end.
class MinigameTask : public Task {
public:
    static void describe(ClassInfo<MinigameTask>& info);
    MinigameTask() { skippable = false; }

    /// Its `patient` may be a name.
    MinigameRequest request;
    /// What the play has earned; known when the task ends.
    int heartsWon = 0;
    /// The text that says how it went (see `Minigame::verdictId`); empty until the play has finished.
    std::string verdictId;

protected:
    bool start() override;
    bool update(double ms) override;
    bool skip() override;
    void cancel() override;

private:
    Handle<Minigame> dialog;
};

}  // namespace cw
