/*
 * Joins six separate mini-games into one continuous operation on the chest. For each stage
 * `handOver` calls a function that has the heroine speak, clears away or reuses the old game's
 * pictures, and starts the play, at once or when a transition is over. Some nodes outlive their
 * stage: the cutting game is placed inside the disinfecting game, and the lungs added during
 * suction become the ones that the next stage moves.
 */
#include "game/minigames/boss/ChestOpening.h"

#include "game/minigames/FineSprite.h"
#include "game/minigames/boss/BossLines.h"
#include "game/minigames/games/ApplyCream.h"
#include "game/minigames/games/BubbleTap.h"
#include "game/minigames/games/Massage.h"
#include "game/minigames/games/ResetJoints.h"
#include "game/minigames/games/SuckMess.h"

namespace cw {
namespace {

// The order must match the stage list, which is counted from 1.
enum Stage { Disinfect = 1, Cut, Suction, MoveLungs, TapNests, Scan };

constexpr double transitionMs = 1000;
constexpr double farAway = 9999;
constexpr Vec2 cutOrigin{503, 24};
constexpr Vec2 cutStart{768, 100};
constexpr std::string_view chestImage = "suckmess_2:minigames";

struct Lung {
    std::string_view name;
    Vec2 position;
    Vec2 pivot;
};
constexpr Lung movableLungs[] = {{"lung-left", {133.93, 0}, {400, 150}}, {"lung-right", {852.59, 0}, {200, 150}}};

Step slowBlink(double startAlpha, double endAlpha, double delay = 0) {
    return {.delay = delay, .blink = Blink{startAlpha, endAlpha, {.fade = 500}}, .ease = Ease::InOut};
}

// Uncovers the cut from its top edge at 24 down to `y`. The clamp keeps the area from turning
// inside out: a `y` of 0 gives 24 to 24, which shows nothing, and 260 gives 24 to 260.
Rect cutDownTo(double y) {
    return Rect::fromEdges(0, cutOrigin.y, farAway, std::max(y, cutOrigin.y));
}

}  // namespace

void ChestOpening::handOver(int stage, MinigameNode& old) {
    switch (stage) {
        case Disinfect:
            return beginDisinfecting(old);
        case Cut:
            return beginCutting(old);
        case Suction:
            return beginSuction();
        case MoveLungs:
            return beginMovingLungs(old);
        case TapNests:
            return beginTappingNests(old);
        case Scan:
            return beginScanning(old);
    }
}

void ChestOpening::beginDisinfecting(MinigameNode& carrier) {
    sayBossLine(battle, {"serious", "BOSS_BATTLE_4"});
    battle.startPlay();
    carrier.remove();
    // Kept for `beginSuction`, which zooms through the skin two stages later.
    skinImage = battle.back().imageId();

    Sprite& shape = *battle.stageAs<ApplyCream>().shapes().front().sprite;
    shape.animate({slowBlink(0.3, 0.7)});
    // A second copy of the shape, laid over it additively, adds a faint glow. `beginCutting` fades
    // it out through the handle.
    disinfectArea = battle.game().addSprite(shape.imageId(), shape.position);
    disinfectArea->blend = Blend::Additive;
    disinfectArea->alpha = 0;
    disinfectArea->animate({slowBlink(0, 0.1, 500)});
}

void ChestOpening::beginCutting(MinigameNode& cream) {
    sayBossLine(battle, {"breathe", "BOSS_BATTLE_5"});
    // The zoom in `beginSuction` needs this outer game; the `old` it could get there is the
    // cutting game inside it.
    creamGame = cream;
    disinfectArea->removeAllModifiers();
    disinfectArea->animate({{.alpha = 0, .duration = transitionMs, .remove = true}});

    auto& trace = battle.stageAs<Massage>();
    // From here on the cutting game is part of the cream game, so both zoom away as one.
    trace.moveUnder(cream);
    trace.position = {};
    trace.alpha = 0;
    // Play starts when the fade is over, which is also when the scalpel reaches the start of the
    // cut.
    trace.animate({{.alpha = 1, .duration = transitionMs, .call = [this] { battle.startPlay(); }}});
    addScalpel(trace);
}

void ChestOpening::addScalpel(Massage& trace) {
    Sprite& cut = trace.addSprite("boss_cut:minigames", cutOrigin);
    cut.clipRect = cutDownTo(0);

    Sprite& scalpel = addFineSprite(trace, "boss_scalpel:minigames", {1000, -150}, Anchor::at({28, 28}));
    scalpel.rotation = -0.7;
    scalpel.setScale(2);
    // The point of the blade is in the cut.
    scalpel.clipRect = Rect::fromEdges(cutStart.x, -farAway, farAway, farAway);
    scalpel.animate({{.position = cutStart, .duration = transitionMs, .ease = Ease::Out}});

    // The blade trails the finger's point by `pushDistance`: reaching y 300 with a distance of 40
    // puts it at 260, and the cut is open down to there. At full progress the clip is dropped, so
    // the whole cut shows, and the scalpel flies off.
    trace.onPushed = [&trace, &cut, &scalpel](Vec2 reached) {
        if (trace.progress() < 1) {
            scalpel.position.y = reached.y - trace.pushDistance;
            cut.clipRect = cutDownTo(scalpel.position.y);
            return;
        }
        cut.clipRect.reset();
        scalpel.animate(
            {{.alpha = 0, .position = Vec2{1800, -150}, .duration = transitionMs, .ease = Ease::In, .remove = true}});
    };
}

void ChestOpening::beginSuction() {
    sayBossLine(battle, {"worried", "BOSS_BATTLE_6"});
    // The next stage looks the lungs up by name, and finds these before the suction game's own because they lie behind
    // them. They stay hidden until then, since the two pairs are not quite in line.
    for (const Lung& lung : movableLungs) {
        Sprite& sprite = battle.game().addSprite("suckmess_" + std::string(lung.name) + ":minigames", lung.position);
        sprite.name = lung.name;
        sprite.pivot = Anchor::at(lung.pivot);
        sprite.visible = false;
        sprite.sendToBack();
    }
    // Takes the cutting game along, since it lies inside the cream game.
    zoomThrough(*creamGame, skinImage);
}

void ChestOpening::beginMovingLungs(MinigameNode& suction) {
    sayBossLine(battle, {"serious", "BOSS_BATTLE_7"});
    // Set before the suction game fades, so that the chest is what appears behind it.
    battle.setBackground(chestImage);
    for (const ResetJoints::Joint& joint : battle.stageAs<ResetJoints>().joints()) {
        // These bones are the hidden lungs of the suction game. They must leave it before it is
        // removed below, or they would go with it.
        joint.bone->moveUnder(battle.game());
        joint.bone->visible = true;
        joint.example->moveBehind(*joint.bone);
        joint.example->alpha = 0;
        joint.example->animate({{.alpha = 0.5, .duration = 80}});
    }
    dynamic_cast<SuckMess&>(suction).letGoOfNozzle();
    suction.animate({{.alpha = 0, .duration = 200, .call = [this] { battle.startPlay(); }, .remove = true}});
}

void ChestOpening::beginTappingNests(MinigameNode& lungs) {
    sayBossLine(battle, {"accusing", "BOSS_BATTLE_8", Minigame::Answer::Ok});
    // The first OK finds step 0, brings the second line and sets step 1; the next OK brings the
    // last line, which has no button. Play doesn't wait for these answers, as the zoom starts it.
    battle.game().playHandlers.onResidentClick = [this] {
        std::optional<int>& step = battle.game().boss;
        if (step == 1) return sayBossLine(battle, {"serious", "BOSS_BATTLE_10"});
        sayBossLine(battle, {"worried", "BOSS_BATTLE_9", Minigame::Answer::Ok});
        step = 1;
    };
    // The zoom carries the lungs off as they lie at their goals, not wherever the last drag left them.
    for (const ResetJoints::Joint& joint : dynamic_cast<ResetJoints&>(lungs).joints()) {
        joint.target.applyTo(*joint.bone);
        for (const Handle<Sprite>& guide : {joint.example, joint.hurt}) {
            // A joint may lack a guide, so the handle is checked first.
            if (guide) guide->animate({{.alpha = 0, .duration = 300, .remove = true}});
        }
    }
    zoomThrough(lungs, chestImage);
}

void ChestOpening::beginScanning(MinigameNode& nests) {
    sayBossLine(battle, {"happy", "BOSS_BATTLE_11"});
    // The old game stays, for its heart.
    for (const BubbleTap::Group& group : dynamic_cast<BubbleTap&>(nests).groups()) {
        for (const BubbleTap::Bubble& bubble : group.bubs) bubble.sprite->remove();
    }
    // There is no transition here, so play starts at once.
    battle.startPlay();
}

// The old game gets its own copy of the background and comes to the front, so it covers the new
// stage until it has faded. Play starts in a second step, after the full zoom, and the old game is
// removed with it.
void ChestOpening::zoomThrough(MinigameNode& old, std::string_view background) {
    old.addSprite(background, battle.game().backgroundOrigin()).sendToBack();
    old.bringToFront();
    old.animate({{.alpha = 0, .scale = 4, .duration = transitionMs, .ease = Ease::InOut},
                 {.call = [this] { battle.startPlay(); }, .remove = true}});
}

}  // namespace cw
