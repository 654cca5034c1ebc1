#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/nodes/GameNode.h"
#include "game/shift/ShiftObserver.h"

namespace cw {

class GameLevel;
class Label;

/// Shows a shift's clock, its score on a bar with a mark for each star, and the pause button. It slides away outside
/// the shift and in story mode, and goes with its level. Its `LevelScene` knows it as "shiftHud".
class ShiftHud : public GameNode, private ShiftObserver {
public:
    explicit ShiftHud(GameLevel& shown) : level(shown) {}
    void init(const Table& desc) override;
    /// How far round the clock's hand stands, from 0 to 1: how far the day's arrivals are.
    double clockShows() const;
    /// The ribbon and the stars of the banner of a star reached, where they are drawn; none while no banner shows.
    std::optional<Rect> bannerOnScreen() const;
    /// The panel of the clock and the score, the challenge's card and the pause button, where they show; none while
    /// the bar is away.
    std::vector<Rect> partsOnScreen() const;

protected:
    void tick(double ms) override;
    void layout() override;

private:
    void onStarReached(int star) override;
    void onHeartsScored(Patient& patient, int hearts) override;

    void buildPanel();
    /// Where on the panel, and at what size, the banner hides the least of what the player needs, the score bar
    /// among it.
    std::pair<Vec2, double> clearPlaceForBanner() const;
    /// From 0 to 1. The stars stand evenly apart, whatever their scores.
    double barFraction(double score) const;
    void showScore(double ms);
    void bumpScore();

    Handle<GameLevel> level;
    Handle<Sprite> panel;
    Handle<Sprite> clockHand;
    Handle<Sprite> barFill;
    std::vector<Handle<Sprite>> stars;
    Handle<Label> scoreLabel;
    Handle<GameNode> pauseButton;
    Handle<GameNode> card;
    Handle<Sprite> banner;
    /// Counts up to the real one.
    double shownScore = 0;
    /// From 0, off the screen, to 1.
    double presence = 0;
};

}  // namespace cw
