#include "playtest/players/ShiftPlayer.h"

#include <algorithm>
#include <array>

#include "engine/scenes/SceneManager.h"
#include "engine/tasks/TaskSystem.h"
#include "game/Game.h"
#include "game/characters/Patient.h"
#include "game/level/GameLevel.h"
#include "game/level/Tray.h"
#include "game/objects/Mouse.h"
#include "game/objects/Station.h"
#include "game/screens/PauseDialog.h"
#include "game/shift/Shift.h"
#include "game/tasks/WorkTask.h"
#include "playtest/Hand.h"
#include "playtest/Options.h"
#include "playtest/players/GesturePlayer.h"
#include "playtest/players/shift/ChallengeTactics.h"
#include "playtest/players/shift/Planner.h"

namespace cw::playtest {
namespace {

constexpr double retapMs = 300;
constexpr double retapHintMs = 1500;
constexpr double casualLookMs = 600;
constexpr double casualSlipChance = 0.06;
constexpr double casualDragChance = 0.3;
constexpr int monkeyTurnsPerDialog = 40;
/// Now and then the monkey is lent one thought of the expert's.
constexpr int monkeyTurnsPerThought = 50;
/// The expert has patients entertained who are down to this many hearts.
constexpr int fewHearts = 2;

/// A point of the screen at which a press reaches the node; none while it is covered or off the screen.
std::optional<Vec2> exposedPoint(const GameNode& node) {
    static constexpr std::array shares{0.5, 0.3, 0.7, 0.12, 0.88};
    Scene& scene = *node.scene();
    const Rect box = node.screenBounds();
    for (const double down : shares) {
        for (const double across : shares) {
            const Vec2 point{box.x + across * box.width, box.y + down * box.height};
            if (scene.localBounds().contains(point) && scene.pick(point) == &node) return point;
        }
    }
    return std::nullopt;
}

/// A patient who is hidden by a machine or a curtain can be tapped through their station.
std::optional<Vec2> tapPoint(const Object& object) {
    if (const std::optional<Vec2> point = exposedPoint(object)) return point;
    const auto* patient = dynamic_cast<const Patient*>(&object);
    return patient && patient->station() ? exposedPoint(*patient->station()) : std::nullopt;
}

bool tap(const Object& object, Hand& hand) {
    const std::optional<Vec2> point = object.level().presenceAt(object.position) > 0 ? tapPoint(object) : std::nullopt;
    if (point) hand.tap(*point);
    return point.has_value();
}

}  // namespace

ShiftPlayer::ShiftPlayer(PlayerKind playerKind, std::uint64_t seed)
    : kind(playerKind),
      random(seed),
      minigames(playerKind == PlayerKind::Monkey ? PlayerKind::Expert : playerKind, seed),
      monkey(seed) {}

void ShiftPlayer::act(Game& game, Hand& hand) {
    if (kind == PlayerKind::Monkey) return playAsMonkey(game, hand);
    auto* level = dynamic_cast<GameLevel*>(game.level());
    if (answerInterruption(game, hand) || !level || !level->isClockRunning()) return;
    if (kind == PlayerKind::Expert) playAsExpert(*level, hand);
    if (kind == PlayerKind::Casual) playAsCasual(*level, hand);
}

bool ShiftPlayer::answerInterruption(Game& game, Hand& hand) {
    if (MinigamePlayer::openContainer(game)) {
        minigames.act(game, hand);
        return true;
    }
    if (GesturePlayer::trace(game, hand)) return true;
    const Scene* scene = game.scenes().current();
    if (hand.isDown()) {
        hand.release();
    } else if (const auto* pause = dynamic_cast<PauseDialog*>(scene->topDialog())) {
        hand.tap(pause->child("resume"));
    } else if (game.level() && (game.level()->isStoryMode() || game.level()->taskSystem().wantsClick())) {
        story.act(game, hand);
    } else {
        return false;
    }
    return true;
}

/// The monkey does not leave the shift, and is helped out of the dialogs that it would take for ever to get through.
/// It is also lent a thought of the expert's now and then: a patient parked on a seat where nobody loses heart would
/// otherwise wait there until random taps happened to pick her and then a place for her, and the shift never ended.
void ShiftPlayer::playAsMonkey(Game& game, Hand& hand) {
    const Scene& scene = *game.scenes().current();
    turnsInterrupted = scene.hasModalDialog() ? turnsInterrupted + 1 : 0;
    const bool needsHelp = turnsInterrupted > monkeyTurnsPerDialog || dynamic_cast<PauseDialog*>(scene.topDialog());
    hand.pace = Pace::of(needsHelp ? PlayerKind::Expert : PlayerKind::Monkey);
    if (needsHelp && answerInterruption(game, hand)) return;
    auto* level = dynamic_cast<GameLevel*>(game.level());
    const bool thinks = ++monkeyTurns % monkeyTurnsPerThought == 0 && level && level->isClockRunning() &&
                        !scene.hasModalDialog() && !hand.isDown();
    thinks ? playAsExpert(*level, hand) : monkey.act(game, hand);
}

void ShiftPlayer::playAsExpert(GameLevel& level, Hand& hand) {
    if (catchGuineaPig(level, hand) || entertain(level, hand) || send(listTransfers(level), hand)) return;
    std::vector<Chore> chores = freshChores(level);
    playForChallenge(level, chores);
    while (const std::optional<Chore> next = planNextChore(level, chores)) {
        if (start(*next, hand)) return;
        std::erase_if(chores, [&](const Chore& each) { return each.object == next->object; });
    }
    if (!clearTray(level, hand) && listTransfers(level).empty()) send(listSidesteps(level), hand);
}

void ShiftPlayer::playAsCasual(GameLevel& level, Hand& hand) {
    const bool isMidSending = level.shift().sending.selected() != nullptr;
    if (isMidSending && send(listTransfers(level), hand)) return;
    // This player watches the heroine until she is done, and only then looks round for what is next.
    const bool isBusy = level.taskSystem().hasTasks(*level.hero);
    if (isBusy || !std::exchange(hasLookedRound, true)) {
        hasLookedRound = !isBusy;
        if (!isBusy) hand.wait(casualLookMs);
        return;
    }
    if (send(listTransfers(level), hand)) return;
    std::vector<Chore> chores = freshChores(level);
    std::erase_if(chores, [](const Chore& each) {
        return each.kind == Chore::Kind::Restock ||
               (each.kind == Chore::Kind::Fetch && !each.patient->wantsTreatment());
    });
    std::ranges::stable_partition(chores, [](const Chore& each) {
        return each.kind == Chore::Kind::Treat || each.kind == Chore::Kind::CheckOut;
    });
    if (!chores.empty() && random() < casualSlipChance) {
        std::vector<Object*> anything = level.objectsOf<Object>();
        std::erase_if(anything, [](const Object* each) { return !each->clickable; });
        if (tap(*random.pick(anything), hand)) return;
    }
    if (std::ranges::none_of(chores, [&](const Chore& each) { return start(each, hand); })) clearTray(level, hand);
}

std::vector<Chore> ShiftPlayer::freshChores(GameLevel& level) const {
    std::vector<Chore> chores = listChores(level);
    std::erase_if(chores, [&](const Chore& each) {
        const double rest = each.kind == Chore::Kind::FollowHint ? retapHintMs : retapMs;
        return lastTapped == each.object && level.shiftTime() - lastTapTime < rest;
    });
    return chores;
}

bool ShiftPlayer::start(const Chore& chore, Hand& hand) {
    if (!tap(*chore.object, hand)) return false;
    lastTapped = chore.object;
    lastTapTime = static_cast<GameLevel&>(chore.object->level()).shiftTime();
    return true;
}

bool ShiftPlayer::send(const std::vector<Transfer>& transfers, Hand& hand) {
    for (const Transfer& transfer : transfers) {
        if (transfer.patient->selected && tap(*transfer.station, hand)) return true;
    }
    for (const auto& [patient, station] : transfers) {
        const std::optional<Vec2> from = exposedPoint(*patient), to = exposedPoint(*station);
        if (!to || patient->selected || patient->level().presenceAt(patient->position) < 1) continue;
        if (kind == PlayerKind::Casual && from && random() < casualDragChance) {
            hand.drag(*from, *to);
            return true;
        }
        if (tap(*patient, hand)) return true;
    }
    return false;
}

bool ShiftPlayer::clearTray(GameLevel& level, Hand& hand) {
    const int place = placeToClear(level);
    if (place >= 0) hand.tap(level.getTray(*level.hero)->placeCenter(place));
    return place >= 0;
}

bool ShiftPlayer::catchGuineaPig(GameLevel& level, Hand& hand) {
    return std::ranges::any_of(level.objectsOf<Mouse>(),
                               [&](const Mouse* each) { return each->isShowing() && tap(*each, hand); });
}

bool ShiftPlayer::entertain(GameLevel& level, Hand& hand) {
    Character* entertainer = level.entertainer.get();
    if (!entertainer || !level.taskSystem().tasksOf<WorkTask>(*entertainer).empty()) return false;
    for (const Patient* patient : level.patients()) {
        if (!patient->isUnderCare() || patient->isWalking() || patient->hearts.count > fewHearts || !tapPoint(*patient))
            continue;
        return entertainer->selected ? tap(*patient, hand) : tap(*entertainer, hand);
    }
    return entertainer->selected && tap(*entertainer, hand);
}

}  // namespace cw::playtest
