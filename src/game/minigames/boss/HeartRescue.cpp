#include "game/minigames/boss/HeartRescue.h"

#include <utility>

#include "game/minigames/boss/BossHeart.h"
#include "game/minigames/boss/BossLines.h"
#include "game/minigames/boss/Heartbeat.h"
#include "game/minigames/games/Stitch.h"
#include "game/minigames/games/UltrasoundClots.h"

namespace cw {
namespace {

constexpr auto ok = Minigame::Answer::Ok;

enum Stage { Hunt = 1, Stitching, Revival };
// The order matters: answers advance the step by one, and from `FirstSetback` on the distance to
// it is an index into `setbacks`.
enum HuntStep { Dismay, Doubt, Regret, Idea, Injecting, FirstWorm, MoreWorms, Hunting, FirstSetback };
enum RevivalStep { Stopped, Reviving, Waiting, Pleading, Beating };

/// What goes wrong once so many worms are destroyed; one for each step from `FirstSetback` on.
struct Setback {
    int score;
    BossLine line;
    double shakeMs;
    double shakeStrength;
    // Counted from 1 in the stitching stage's list of wounds.
    int wound;
};
// Scores must rise, because a setback is considered only after the one before it has happened.
constexpr Setback setbacks[] = {
    {4, {"worried", "BOSS_BATTLE_24"}, 2000, 8, 3},
    {10, {"serious", "BOSS_BATTLE_25"}, 3000, 12, 4},
    {20, {"panic", "BOSS_BATTLE_26"}, 5000, 14, 2},
};

void popWormUp(Sprite& worm, double delay) {
    // Set at once, so that the worm doesn't show during the delay.
    worm.setScale(0);
    worm.animate({{.delay = delay, .scale = 1, .duration = 300, .ease = Ease::Over}});
}

}  // namespace

void HeartRescue::handOver(int stage, MinigameNode& old) {
    switch (stage) {
        case Hunt:
            return beginHunt(old);
        case Stitching:
            return beginStitching(old);
        case Revival:
            return beginRevival(old);
    }
}

// Doesn't call `startPlay`: the hunt begins when `onHuntAnswer` sets `minigameStarted` at the end
// of the talk.
void HeartRescue::beginHunt(MinigameNode& carrier) {
    sayBossLine(battle, {"serious", "BOSS_BATTLE_16", ok});
    auto& hunt = battle.stageAs<UltrasoundClots>();
    hunt.playHandlers.onResidentClick = [this] { onHuntAnswer(); };
    hunt.onClotDropped = [this] { onWormDropped(); };
    heart = hunt.add<BossHeart>({{"x", 275}, {"y", -14}});
    heart->clipRect = hunt.pictureArea();
    heart->sendToBack();
    carrier.remove();
}

void HeartRescue::onHuntAnswer() {
    // The step moves on before the case runs, so `FirstWorm` becomes `MoreWorms` before
    // `showMoreWorms` is called, and the next OK starts the hunt.
    switch ((*step())++) {
        case Dismay:
            return sayBossLine(battle, {"think-stressed", "BOSS_BATTLE_17", ok});
        case Doubt:
            return sayBossLine(battle, {"sorry", "BOSS_BATTLE_18", ok});
        case Regret:
            return sayBossLine(battle, {"", "BOSS_BATTLE_19", ok});
        case Idea:
            sayBossLine(battle, {"arrogant", "BOSS_BATTLE_20"});
            // A chain of callbacks: the syringe goes in, the heart shakes for 3000 ms, then the
            // first worm appears. Another shake in between would break it, since a replaced shake
            // never calls its `onDone`.
            return heart->addSyringe([this] { heart->shake(3000, 8, [this] { showFirstWorm(); }); });
        case FirstWorm:
            return showMoreWorms();
        case MoreWorms:
            sayBossLine(battle, {"serious", "BOSS_BATTLE_23"});
            addWound(1);
            battle.stageAs<UltrasoundClots>().minigameStarted = true;
    }
}

void HeartRescue::showFirstWorm() {
    auto& hunt = battle.stageAs<UltrasoundClots>();
    battle.removeResidentMessage();
    hunt.addParasite(Vec2{810, 492});
    hunt.bringInThePeriscope(false);
    hunt.lens().fadeView(1, 120);
    hunt.after(600, [this] {
        sayBossLine(battle, {"enthusiastic", "BOSS_BATTLE_21", ok});
        // Set together with the button, so the OK that follows is taken as the answer to this
        // line.
        step() = FirstWorm;
    });
}

void HeartRescue::showMoreWorms() {
    auto& hunt = battle.stageAs<UltrasoundClots>();
    popWormUp(hunt.addParasite(Vec2{717.74, 531.32}), 0);
    popWormUp(hunt.addParasite(Vec2{862.92, 561.57}), 150);
    hunt.after(300, [this] { battle.setResidentEmotion("worried"); });
    // Her face changes at 300 ms and the words come at 900; the empty emotion keeps that face.
    hunt.after(900, [this] { sayBossLine(battle, {"", "BOSS_BATTLE_22", ok}); });
}

// The first drop ends her talk and shakes the heart lightly. Later drops trigger at most one
// setback each: at step `FirstSetback` with a score of 4 the index is 0, so the first one happens,
// and the next waits for a score of 10. After the third the index is 3 and nothing more happens.
// It must not be called before `Hunting`, where the index would be negative.
void HeartRescue::onWormDropped() {
    if (step() == Hunting) {
        step() = FirstSetback;
        battle.removeResidentMessage();
        return heart->shake(1000, 5);
    }
    const int next = *step() - FirstSetback;
    if (next >= std::ssize(setbacks) || battle.score < setbacks[next].score) return;
    const Setback& setback = setbacks[next];
    ++*step();
    sayBossLine(battle, setback.line);
    heart->shake(setback.shakeMs, setback.shakeStrength);
    addWound(setback.wound);
}

void HeartRescue::addWound(int number) {
    const auto wounds = fieldOf<std::vector<Stitch::WoundDesc>>(battle.stageDesc(Stitching), "wounds");
    Sprite& wound = wounds.at(number - 1).addSpriteTo(battle.game());
    wound.alpha = 0;
    wound.animate({{.alpha = 1, .duration = 3000, .ease = Ease::InOut}});
    // Placed in the game first, then given to the heart, so that it shakes along.
    wound.becomeChildOf(*heart);
    tempWounds.emplace_back(wound);
}

void HeartRescue::beginStitching(MinigameNode& hunt) {
    for (const Handle<Sprite>& wound : std::exchange(tempWounds, {})) wound->remove();
    sayBossLine(battle, {"worried", "BOSS_BATTLE_26a", ok});
    auto& stitch = battle.stageAs<Stitch>();
    stitch.playHandlers.onResidentClick = [this, &stitch] {
        // Accepts one answer; without this a later click would repeat the line and reveal the
        // markers again.
        if (step() != 0) return;
        step() = 1;
        sayBossLine(battle, {"worried", "BOSS_BATTLE_27"});
        stitch.revealMarkers();
    };
    battle.startPlay();
    stitch.hideMarkers();
    // The order counts: the heart must leave the hunt before that is removed, and must take its
    // syringe along before `takeSyringeOut` lets go of the handle.
    heart->moveInto(stitch);
    heart->takeSyringeOut();
    hunt.remove();
}

void HeartRescue::beginRevival(MinigameNode& stitching) {
    // The old game stays and holds the heart; its seams now move with it.
    for (const Stitch::Wound& wound : dynamic_cast<Stitch&>(stitching).wounds()) wound.sprite->becomeChildOf(*heart);
    sayBossLine(battle, {"calm-down", "BOSS_BATTLE_28", ok});
    battle.game().playHandlers.onResidentClick = [this] { onRevivalAnswer(); };
    battle.startPlay();
}

// The first OK moves the step to `Reviving`, which has no case, and the syringe's arrival sets
// `Waiting`. Two more OKs bring the plea and then withdraw the syringe and start the heartbeat.
void HeartRescue::onRevivalAnswer() {
    switch ((*step())++) {
        case Stopped:
            return heart->addSyringe([this] {
                sayBossLine(battle, {"earnest", "BOSS_BATTLE_29", ok});
                step() = Waiting;
            });
        case Waiting:
            return sayBossLine(battle, {"accusing", "BOSS_BATTLE_30", ok});
        case Pleading:
            heart->takeSyringeOut();
            return battle.stageAs<Heartbeat>().begin(*heart);
    }
}

}  // namespace cw
