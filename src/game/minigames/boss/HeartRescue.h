#pragma once

#include "game/minigames/boss/BossMinigame.h"

namespace cw {

class BossHeart;

/// The second variation of the boss battle: the worms are destroyed, the heart they tore is stitched, and it is beaten
/// back to life. The stage game's `boss` counts the steps of what the heroine says.
class HeartRescue : public BossScript {
public:
    explicit HeartRescue(BossMinigame& container) : battle(container) {}

    void handOver(int stage, MinigameNode& old) override;
    /// The heart is beaten back to life in a stage of the battle's own.
    std::string_view ownStageClass() const override { return "Heartbeat"; }

private:
    void beginHunt(MinigameNode& carrier);
    void onHuntAnswer();
    void showFirstWorm();
    void showMoreWorms();
    void onWormDropped();
    /// Lets a wound of the stitching stage, counted from 1, open ahead of its time.
    void addWound(int number);

    void beginStitching(MinigameNode& hunt);

    void beginRevival(MinigameNode& stitching);
    void onRevivalAnswer();

    std::optional<int>& step() const { return battle.game().boss; }

    BossMinigame& battle;
    Handle<BossHeart> heart;
    std::vector<Handle<Sprite>> tempWounds;
};

}  // namespace cw
