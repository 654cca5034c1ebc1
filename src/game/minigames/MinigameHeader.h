#pragma once

#include <string_view>
#include <vector>

#include "engine/nodes/Sprite.h"

namespace cw {

class Patient;
class Label;
class PlayClock;

/// Fills the top of the mini-game container: what to do, who the patient is, and the time bar with a mark for each
/// heart.
class MinigameHeader {
public:
    /// `gui` is the container's component of that name.
    explicit MinigameHeader(GameNode& gui) : parts(gui) {}

    /// An empty key shows no text.
    void showGoal(std::string_view textId);
    void showPatient(const Patient& patient);
    /// For a patient of the story, who has only a face and a name.
    void showPerson(std::string_view look, const std::string& displayName);
    /// Lays the marks out anew, for the clock of a new game.
    void resetTime(const PlayClock& clock);
    void showTime(const PlayClock& clock);
    /// Empties the marks beyond the hearts that were won, and lets the others beat.
    void showResult(int heartsWon);
    /// Makes the hearts won jump again, for a tap after the end.
    void nudgeResult();
    void flashPenalty();

    /// Counted from 0; the first is the last to be lost.
    Sprite* getHeart(int index) const;

private:
    void loseHeartsBeyond(int count);
    /// The seconds that are left, on the end of the fill, over the last few of them.
    void countDown(const PlayClock& clock, double fillEnd);

    GameNode& parts;
    std::vector<Handle<Sprite>> marks;
    Handle<Label> seconds;
};

}  // namespace cw
