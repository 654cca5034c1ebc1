#pragma once

#include "playtest/players/AutoPlayer.h"
#include "playtest/players/Perception.h"

namespace cw::playtest {

/// Follows a cutscene: reads each line and clicks it away, answers questions, and does what the scene asks for. What it
/// is asked to find in the room is tapped only where it shows, once noticed and searched for.
class StoryPlayer : public AutoPlayer {
public:
    struct Habits {
        /// Presses the skip button whenever it can.
        bool skips = false;
        /// The button with which it answers a question that has one of that name.
        const char* answer = "yes";
    };

    /// With an expert's eyes.
    explicit StoryPlayer(Habits playerHabits);
    StoryPlayer(Habits playerHabits, Reflexes reflexes) : habits(playerHabits), attention(reflexes) {}

    void act(Game& game, Hand& hand) override;

private:
    Habits habits;
    /// For what the story asks to be found in the room.
    Attention attention;
    bool hasReadLine = false;
};

}  // namespace cw::playtest
