#pragma once

#include "game/Profile.h"
#include "game/screens/LevelScene.h"

namespace cw {

class GameLevel;

/// Leads through one day: the opening story, the unlock dialogs that are due, the shift, the day-ends banner, the
/// level-done dialog, the closing story, and back to the map. The result is saved the moment the shift ends.
class DayScene : public LevelScene {
public:
    enum class Phase { OpeningStory, Introductions, Shift, Results, ClosingStory, Leaving };

    static void describe(ClassInfo<DayScene>& info);
    void init(const Table& desc) override;

    Phase phase() const { return dayPhase; }
    /// Outside the shift, Escape skips the story.
    void onBack() override;

protected:
    void tick(double ms) override;

private:
    /// Null while the story is in another room.
    GameLevel* shiftLevel() const;
    bool isStoryOver() const;

    void followOpeningStory();
    void introduceNextFeature();
    void finishDay(GameLevel& played);
    void showResults();
    void continueAfterResults();
    void playClosingStory();
    void restart();
    void leave();

    Phase dayPhase = Phase::OpeningStory;
    bool skipsStory = false;
    LevelRecord shiftResult;
    bool isDiamondShortOfStar = false;
    bool wasPassedBefore = false;
};

}  // namespace cw
