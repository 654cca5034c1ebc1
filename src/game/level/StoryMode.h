#pragma once

#include "engine/nodes/GameNode.h"

namespace cw {

/// What frames a story on screen: the letterbox bars, the click-to-continue prompt and the skip button.
class StoryMode : public GameNode {
public:
    static constexpr double barHeight = 110;

    void init(const Table& desc) override;

    void start(bool barsAnimated, bool showBars);
    void end(bool barsAnimated);
    bool isActive() const { return active; }
    /// From 0, off screen, to 1.
    double bars() const { return barsShown; }
    const GameNode& skip() const { return *skipButton; }

    void showClickToContinue(double delayMs);
    void hideClickToContinue();

    Handler<void()> onSkip;

protected:
    void layout() override;
    void draw(Canvas& canvas) const override;

private:
    void moveBars(double shown, bool animated);
    void placePrompt();

    Handle<GameNode> prompt;
    Handle<GameNode> skipButton;
    /// From 0, off screen, to 1.
    double barsShown = 0;
    /// What the bars are on their way to.
    double barsWanted = 0;
    bool active = false;
    bool waitingForClick = false;
};

}  // namespace cw
