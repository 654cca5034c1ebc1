/*
 * Shows targets at listed points one after another, faster as the score rises, and turns a
 * well-aimed tap into a heartbeat and a darker screen. Nothing happens until begin() hands over
 * the heart; from then on onTick() brings the targets and onTouchBegin() judges the taps. The
 * container's score drives the pace, the darkness and the heroine's words, so a good tap raises it
 * before the last two are worked out. The beat that reaches the goal fades everything to black and
 * lets the task end.
 */
#include "game/minigames/boss/Heartbeat.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/scenes/Scene.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/level/BaseLevel.h"
#include "game/minigames/Resident.h"
#include "game/minigames/boss/BossHeart.h"
#include "game/minigames/boss/BossLines.h"
#include "game/objects/BalloonDialog.h"

namespace cw {
namespace {

constexpr double slowestStayMs = 1600;
constexpr double fastestStayMs = 500;
constexpr double beatsToFastest = 10;
/// The next target comes when this much of the last one's stay has passed.
constexpr double targetGapShare = 0.8;
/// Keeps some light until the last beat.
constexpr double spareBeats = 3;
constexpr double closingFadeMs = 3000;

/// What the heroine says after so many beats; without a text she falls silent.
struct Comment {
    int beats;
    BossLine line;
};
constexpr Comment comments[] = {
    {1, {}}, {3, {"yelling", "BOSS_BATTLE_32"}}, {5, {"", "BOSS_BATTLE_33"}}, {7, {"", "BOSS_BATTLE_34"}},
    {9, {}}, {11, {"", "BOSS_BATTLE_35"}},
};

}  // namespace

Heartbeat::StoryPlace Heartbeat::StoryPlace::fromTable(const Table& table) {
    return {fieldOf<int>(table, "episode"), fieldOf<int>(table, "day"), fieldOf<std::string>(table, "sceneClass")};
}

void Heartbeat::describe(ClassInfo<Heartbeat>& info) {
    info.field("goal", &Heartbeat::beatsNeeded);
    info.field("registerRadius", &Heartbeat::registerRadius);
    info.field("acceptedRadius", &Heartbeat::acceptedRadius);
    info.field("punches", &Heartbeat::punches);
    info.field("storyPlaces", &Heartbeat::storyPlaces);
}

void Heartbeat::begin(BossHeart& stoppedHeart) {
    heart = stoppedHeart;
    if (BaseLevel* level = Game::of(*this).level()) level->setMusicAndMood(level->music(), "em_scary");

    Minigame& container = minigame();
    // The cover is a sibling of the container, not its child, so it does not go when the container
    // does and onRemove() has to take it away.
    cover = container.parent()->add<GameNode>({{"layer", container.layer}});
    cover->moveInFrontOf(container);
    black = cover->add<Sprite>({{"draw", "color"}, {"alpha", 0}, {"layout", "fullScreen"}});
    black->color = colors::black;

    sayBossLine(container, {"compassionate", "BOSS_BATTLE_31"});
    container.goal = beatsNeeded;
}

void Heartbeat::onRemove() {
    if (cover) cover->remove();
}

void Heartbeat::onTick(double ms) {
    // Without a heart the timer stands still, and as it starts at 0, the first target comes on the
    // first tick after begin().
    if (heart && (whackTimer -= ms) <= 0) addTarget();
}

void Heartbeat::addTarget() {
    const double pace = std::min((minigame().score - 1) / beatsToFastest, 1.0);
    const double stayMs = math::lerp(pace, slowestStayMs, fastestStayMs);
    // At a score of 6 the pace is 0.5, so a target stays 1050 ms and the next follows after 840;
    // from 11 on it is 500 and 400. The gap is added, not assigned, so that the time a tick ran
    // over shortens the next wait.
    whackTimer += targetGapShare * stayMs;

    // The points come round in their listed order, so there has to be at least one.
    circles.show(*this, punches[whackIndex++ % punches.size()], stayMs);
}

void Heartbeat::onTouchBegin(Vec2 at) {
    GameNode* target = circles.nearest(at, registerRadius);
    // A tap out of reach of the targets counts as no miss and shows no cross.
    if (!target) return;
    circles.dismiss(*target);
    math::distance(at, target->position) < acceptedRadius ? onGoodTap(at) : showMissCross(*this, at);
}

void Heartbeat::onGoodTap(Vec2 at) {
    playSample("heartbeat:sound");
    animate({{.particle = Particle{.emitter = "flashing", .position = at, .scale = 0.4}}});
    heart->beat();

    Minigame& container = minigame();
    container.incMinigameScore();
    if (container.finished()) return closeInTheDark();
    // With a goal of 12, a score of 6 gives 6 / 15 = 0.4 and 11 gives 0.73; full black is left to
    // closeInTheDark().
    darkenTo(container.score / (container.goal + spareBeats), 800);
    comment(static_cast<int>(container.score));
}

void Heartbeat::darkenTo(double share, double ms) {
    // Drops a fade still running from the last beat, which would pull against the new one.
    black->removeAllModifiers();
    black->animate({{.alpha = share, .duration = ms}});
}

void Heartbeat::comment(int beats) {
    const Comment* found = std::ranges::find(comments, beats, &Comment::beats);
    // Only an exact count matches, so at 2 or 4 beats the earlier words stay as they are.
    if (found == std::end(comments)) return;
    if (found->line.textId.empty()) return minigame().removeResidentMessage();
    sayBossLine(minigame(), found->line);
    minigame().resident().balloon()->becomeChildOf(*cover);
}

void Heartbeat::closeInTheDark() {
    darkenTo(1, closingFadeMs);
    Minigame& container = minigame();
    // The black is complete after 3000 ms, and the container fades behind it until 6000; only then
    // is the task let go.
    container.animate({{.delay = closingFadeMs, .alpha = 0, .duration = closingFadeMs}, {.call = [this, &container] {
                           container.removeResidentMessage();
                           container.modal = false;
                           container.finishTask = true;
                           // A developer who has opened the battle elsewhere has no story to take the darkness away.
                           if (engine().getGlobal("isDebug").isTrue() && !isInStory()) container.remove();
                       }}});
}

bool Heartbeat::isInStory() const {
    const Player& player = Game::of(*this).player();
    return std::ranges::any_of(storyPlaces, [&](const StoryPlace& place) {
        return place.episode == player.episode && place.day == player.shift &&
               (place.sceneClass.empty() || place.sceneClass == scene()->className());
    });
}

}  // namespace cw
