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
    void tick(double ms) override;
    void layout() override;
    void draw(Canvas& canvas) const override;

private:
    void moveBars(double shown, bool animated);
    /// The middle of the bottom bar, also when the bars stay away, as they do in an interlude.
    Vec2 promptHome() const;
    void placePrompt();
    /// Without the bars the prompt lies on the room: it slides along the foot of the screen, where the bottom bar would
    /// be, off what the room's lines keep clear of, the faces, the lines themselves and the trays, to the nearest place
    /// where it hides the least of them.
    void clearPrompt();

    Handle<GameNode> prompt;
    Handle<GameNode> skipButton;
    /// From 0, off screen, to 1.
    double barsShown = 0;
    /// What the bars are on their way to.
    double barsWanted = 0;
    bool active = false;
    bool waitingForClick = false;
    double sinceClearing = 0;
};

}  // namespace cw
