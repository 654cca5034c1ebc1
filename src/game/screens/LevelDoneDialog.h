#pragma once

#include <vector>

#include "engine/scenes/Dialog.h"
#include "game/Profile.h"

namespace cw {

struct LevelId;

/// The score window after a shift. The score counts up along the bar, each star lands as its mark is passed, and the
/// rewards follow. A click hurries the count.
class LevelDoneDialog : public Dialog {
public:
    /// `isShortOfStar`: the challenge was met, but without a star its diamond is not earned.
    static LevelDoneDialog& open(Scene& scene, const LevelId& level, const LevelRecord& shiftResult,
                                 bool isShortOfStar = false);

    /// Whether everything has been counted and has landed.
    bool isSettled() const { return hasCounted && !isAnimating(); }
    bool onClick() override;
    /// Escape leaves the window up: it has no close button, and the day goes on only by one of its own.
    void onBack() override {}

    Handler<void()> onContinue;
    Handler<void()> onReplay;

protected:
    void tick(double ms) override;
    bool handleCommand(std::string_view command, GameNode& sender) override;

private:
    /// One of the three places along the bar, when it is in use.
    struct Mark {
        std::string number;
        int score = 0;
        /// How far along the bar it is.
        double fraction = 0;
    };

    void setMarks(const std::vector<int>& thresholds);
    double barFraction(double score) const;
    void showScore();
    void showRewards();
    void showMoney();

    LevelRecord result;
    bool isShortOfStar = false;
    std::vector<Mark> marks;
    double shownScore = 0;
    int starsLanded = 0;
    /// The count rests while a star lands.
    double restMs = 0;
    double speed = 1;
    bool hasCounted = false;
};

}  // namespace cw
