#pragma once

#include "playtest/players/AutoPlayer.h"

namespace cw::playtest {

/// Follows a cutscene: reads each line and clicks it away, answers questions, and does what the scene asks for.
class StoryPlayer : public AutoPlayer {
public:
    struct Habits {
        /// Presses the skip button whenever it can.
        bool skips = false;
        /// The button with which it answers a question that has one of that name.
        const char* answer = "yes";
    };

    explicit StoryPlayer(Habits playerHabits) : habits(playerHabits) {}

    void act(Game& game, Hand& hand) override;

private:
    Habits habits;
    bool hasReadLine = false;
};

}  // namespace cw::playtest
