#pragma once

#include "engine/nodes/GameNode.h"
#include "game/challenges/Challenge.h"

namespace cw {

class ChallengeManager;
class Label;

/// The challenge's place in the HUD: what to do, how far it has come, and its diamond.
class ChallengeCard : public GameNode {
public:
    explicit ChallengeCard(ChallengeManager& shown) : manager(shown) {}
    void init(const Table& desc) override;

protected:
    void tick(double ms) override;

private:
    void balanceLines();
    void showProgress(const Challenge& challenge, double ms);
    void showOutcome(bool isWon);

    Handle<ChallengeManager> manager;
    Handle<Label> task;
    Handle<Label> tally;
    Handle<Sprite> fill;
    Handle<Sprite> prize;
    Challenge::State shownState = Challenge::State::Open;
    double shownProgress = 0;
    double ageMs = 0;
    int shownTextRevision = -1;
};

}  // namespace cw
