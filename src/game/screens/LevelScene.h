#pragma once

#include "game/level/RoomScene.h"

namespace cw {

/// The room's scene as the player meets it: over a shift it shows the shift's bar, and Escape or leaving the window
/// pauses the shift, also during a mini-game or a visitor's scene in it. Data names this class for every scene that
/// holds a room.
class LevelScene : public RoomScene {
public:
    void init(const Table& desc) override;

    /// Opens the pause dialog, during a shift.
    void pause();

    /// What the pause dialog's buttons do. By default the shift starts afresh, or the game goes to its first screen.
    Handler<void()> onRestart;
    Handler<void()> onGiveUp;

    void onKey(Key key) override;
    void onFocusLost() override { pause(); }
    std::vector<Rect> scoreBarOnScreen() const override;

protected:
    void onShiftEntered(GameLevel& shiftLevel) override;
    /// Also a mini-game that ended in the dark.
    bool isLeftOver(const GameNode& node) const override;

private:
    bool canPause() const;
};

}  // namespace cw
