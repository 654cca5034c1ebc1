#pragma once

#include "game/minigames/boss/BossMinigame.h"

namespace cw {

class Massage;

/// The first variation of the boss battle: from the skin, stage by stage, down to the heart.
class ChestOpening : public BossScript {
public:
    explicit ChestOpening(BossMinigame& container) : battle(container) {}

    void handOver(int stage, MinigameNode& old) override;
    void onLastStageEnded() override { battle.endBattle(); }

private:
    void beginDisinfecting(MinigameNode& carrier);
    void beginCutting(MinigameNode& cream);
    void addScalpel(Massage& trace);
    void beginSuction();
    void beginMovingLungs(MinigameNode& suction);
    void beginTappingNests(MinigameNode& lungs);
    void beginScanning(MinigameNode& nests);
    /// Closes in on an old game, with the background it had, until it is gone; then the new one starts.
    void zoomThrough(MinigameNode& old, std::string_view background);

    BossMinigame& battle;
    /// The second stage plays inside the first.
    Handle<MinigameNode> creamGame;
    std::string skinImage;
    Handle<Sprite> disinfectArea;
};

}  // namespace cw
