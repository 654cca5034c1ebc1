/*
 * Plays a single cutscene in the level it belongs to and reports how it went. The id decides the
 * level; progress is opened up to it, and the scene starts with the cutscene. An automatic player
 * then clicks the story along while a check, run again and again until the end, looks at walks,
 * staging and balloons, collects the lines and works out what comes next. Faults go to the
 * engine's log, not into the result.
 */
#include "playtest/story/Cutscenes.h"

#include <algorithm>
#include <cstdio>

#include "core/Strings.h"
#include "engine/Modules.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/TaskSystem.h"
#include "engine/tasks/TasksAnimation.h"
#include "engine/text/Label.h"
#include "game/Progress.h"
#include "game/level/BaseLevel.h"
#include "game/level/StoryMode.h"
#include "game/objects/BalloonDialog.h"
#include "game/objects/Object.h"
#include "game/screens/LevelScene.h"
#include "playtest/Hand.h"
#include "playtest/PlayRun.h"
#include "playtest/WalkWatch.h"
#include "playtest/players/MinigamePlayer.h"
#include "playtest/story/StageWatch.h"

namespace cw::playtest {
namespace {

/// From the top of a head to the middle of the face.
constexpr Vec2 toFace{0, 70};

/// "ep1_4_end" belongs to a story day, "ep1_ch2_start" and "ep1_c2_steal1" to a challenge, the rest to the first day.
LevelId levelOf(const Game& game, const std::string& id) {
    // These values stay where a pattern does not match. "ep1_4_end" gives day 4, and its "4" stops
    // the second pattern, so the challenge stays 0. In "ep1_ch2_start" the "c" stops the first
    // pattern after the episode, and the second one skips "ch" and reads challenge 2.
    int episode = 1;
    int day = 1;
    int challenge = 0;
    std::sscanf(id.c_str(), "ep%d_%d", &episode, &day);
    std::sscanf(id.c_str(), "ep%*d_%*[ch]%d", &challenge);
    const std::vector<LevelId> levels = LevelId::all(game.globals);
    const auto found = std::ranges::find_if(levels, [&](const LevelId& level) {
        // A challenge is found by its episode and number, whatever its day. For story days, a day
        // of 0 counts as the first.
        const bool isDue = challenge > 0 || level.day == std::max(day, 1);
        return level.episode == episode && level.challenge == challenge && isDue;
    });
    require(found != levels.end(), "The cutscene '" + id + "' belongs to no level");
    return *found;
}

/// Follows the story, and plays the mini-games within it.
class Audience : public AutoPlayer {
public:
    explicit Audience(StoryPlayer::Habits habits) : story(habits) {}

    void act(Game& game, Hand& hand) override {
        // Mini-games come first, as they may need the hand held down from one call to the next.
        if (MinigamePlayer::openContainer(game)) return minigames.act(game, hand);
        // A hand still down from a mini-game is let go before the story gets its turn, and that
        // takes up this whole call.
        hand.isDown() ? hand.release() : story.act(game, hand);
    }

private:
    StoryPlayer story;
    MinigamePlayer minigames{PlayerKind::Expert, 1};
};

/// Notes each line once, when its balloon or prompt appears.
class LineWatcher {
public:
    void watch(BaseLevel& level, double barHeight) {
        for (GameNode* node : level.balloonLayer().children()) {
            const auto* balloon = dynamic_cast<const BalloonDialog*>(node);
            // The place is checked at every look, not just the first, because a balloon may still
            // be growing when it is first seen.
            if (balloon && !balloon->isAnimating()) checkPlace(*balloon, barHeight);
            if (std::ranges::find(seen, node, &Handle<GameNode>::get) != seen.end()) continue;
            // Nodes of other kinds are remembered too, though they add no line. Handles are kept
            // so that a new node at a freed address does not pass for an old one.
            seen.emplace_back(node);
            if (balloon || dynamic_cast<const Label*>(node)) lines.push_back(node->getField("textId").toString());
        }
    }

    std::vector<std::string> lines;

private:
    /// The bars count as the edge of the screen while they are out.
    void checkPlace(const BalloonDialog& balloon, double barHeight) {
        // The check repeats while a balloon is up, so the last key that was flagged is kept to
        // stop the same fault from filling the log. Balloons without an owner are passed over.
        if (!balloon.owner || balloon.textId == lastFlagged) return;
        const Rect body = balloon.bodyOnScreen();
        const Vec2 screen = balloon.engine().unitSize();
        const bool isCutOff =
            body.x < 0 || body.y < barHeight || body.right() > screen.x || body.bottom() > screen.y - barHeight;
        const bool hidesSpeaker = body.contains(balloon.owner->toGlobal(balloon.owner->headTop() + toFace));
        if (!isCutOff && !hidesSpeaker) return;
        lastFlagged = balloon.textId;
        // A balloon with both faults is reported as cut off.
        balloon.engine().log.fault("The balloon " + lastFlagged + (isCutOff ? " is cut off" : " hides its speaker"));
    }

    std::vector<Handle<GameNode>> seen;
    std::string lastFlagged;
};

}  // namespace

std::vector<std::string> cutsceneIds(Game& game) {
    // Running the modules is what fills `animationsDesc`, so it comes before the table is read.
    for (const std::string& module : game.modules().list("script/animations")) game.modules().dofile(module);
    std::vector<std::string> ids;
    game.globals["animationsDesc"].table().forEach(
        [&](const Value&, const Value& entry) { ids.push_back(entry["id"].string()); });
    // Natural order puts "ep1_2" before "ep1_10".
    std::ranges::sort(ids, [](const auto& a, const auto& b) { return strings::naturalCompare(a, b) < 0; });
    return ids;
}

CutsceneResult playCutscene(PlayRun& playRun, const std::string& id, StoryPlayer::Habits habits) {
    Game& game = playRun.game;
    const LevelId level = levelOf(game, id);
    Progress(game).openUpTo(level);
    Progress(game).enter(level);
    const Handle<LevelScene> scene = game.scenes().showScene<LevelScene>({{"level", level.name}, {"animation", id}});
    // Taken straight after the scene is shown, while the cutscene is still the newest animation.
    // The handle turns empty when the animation is gone, which is how the end is noticed.
    const Handle<TasksAnimation> cutscene = scene->level().taskSystem().animations().back();
    playRun.player = std::make_unique<Audience>(habits);

    CutsceneResult result;
    LineWatcher watcher;
    const BaseLevel* watched = nullptr;
    std::optional<WalkWatch> walks;
    std::optional<StageWatch> stage;
    const auto isOver = [&] {
        BaseLevel& level = scene->level();
        // The scene may swap its level during the run. The watches are tied to one level, so they
        // are made anew for the next.
        if (watched != &level) {
            watched = &level;
            walks.emplace(level);
            stage.emplace(level);
        }
        const double bars = scene->storyMode().bars();
        walks->look();
        stage->look(bars);
        // Bars that are 0.9 out or less count as absent, and the screen's own edges apply. At 0.95
        // the limit is 95 % of the full bar height.
        watcher.watch(level, bars > 0.9 ? StoryMode::barHeight * bars : 0);
        // Kept once true, since play may have stopped again by the last look.
        result.startedShift |= scene->level().isPlaying;
        if (scene->level().isPlaying) result.next = "game";
        if (!scene->upcomingCutscene().empty()) result.next = scene->upcomingCutscene();
        // The later checks win: a coming cutscene replaces "game", and a scene change replaces
        // both.
        if (game.scenes().isChangingScene()) result.next = "map";
        // "game" or another cutscene does not end the run by itself; the animation has to be gone.
        return !cutscene || result.next == "map";
    };
    result.finished = playRun.runUntil(isOver, {.progress = [&] { return double(watcher.lines.size()); }});
    // Moved out after the run, because the callbacks count and add to these lines until then.
    result.lines = std::move(watcher.lines);
    return result;
}

}  // namespace cw::playtest
