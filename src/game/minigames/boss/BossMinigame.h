#pragma once

#include <memory>
#include <vector>

#include "game/minigames/Minigame.h"

namespace cw {

/// What makes one operation out of the stages of a variation of the boss battle.
class BossScript {
public:
    virtual ~BossScript() = default;
    /// Leads from one game to the next, which has just been built: it deals with the old game, gives the heroine her
    /// line and starts the play. Stages are counted from 1.
    virtual void handOver(int stage, MinigameNode& old) = 0;
    /// The last stage is over.
    virtual void onLastStageEnded() {}
    /// The game class that plays a stage of class "Sprite", which has no game of its own.
    virtual std::string_view ownStageClass() const { return "MinigameNode"; }
};

/// The container of the boss battle: an operation played as a chain of mini-games, without a time limit.
class BossMinigame : public Minigame {
public:
    /// Starts the current stage, unless it has started.
    void startPlay() { onShowAnimationFinished(); }
    /// Closes, as any container does after its play.
    void endBattle() { Minigame::endMinigame(); }

    template <class GameClass>
    GameClass& stageAs() const {
        return dynamic_cast<GameClass&>(game());
    }
    const Table& stageDesc(int stage) const { return games.at(stage - 1); }

protected:
    void onShow() override;
    void endMinigame() override;

private:
    void nextGame();

    std::vector<Table> games;
    int gameIdx = 0;
    std::unique_ptr<BossScript> script;
};

}  // namespace cw
