#include "playtest/players/ShiftPlayer.h"

#include <fmt/core.h>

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
#include "playtest/players/Perception.h"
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
/// What has not been looked at for this long has to be noticed afresh; a room's furniture stays in mind.
constexpr double forgetAfterMs = 5000;
/// A target that is wanted and stays covered this long is a fault of the room.
constexpr double coveredTooLongMs = 6000;
/// A target not wanted for this long is no longer watched for cover.
constexpr double coverWatchGapMs = 1000;
/// The guinea pig catches the eye once this much of its picture shows.
constexpr double guineaPigNoticedShare = 1.0 / 3;
/// The casual player goes for a guinea pig that it has spotted about this often, and lets it be otherwise.
constexpr double casualGuineaPigChance = 0.5;

}  // namespace

ShiftPlayer::ShiftPlayer(PlayerKind playerKind, std::uint64_t seed)
    : kind(playerKind),
      random(seed),
      minigames(playerKind == PlayerKind::Monkey ? PlayerKind::Expert : playerKind, seed),
      story({}, Reflexes::of(playerKind)),
      monkey(seed),
      attention(Reflexes::of(playerKind)) {}

std::optional<Vec2> ShiftPlayer::exposedPoint(const GameNode& node, const Hand& hand) {
    if (lookMs != hand.clockMs()) {
        lookMs = hand.clockMs();
        looks.clear();
    }
    const auto [found, isNew] = looks.try_emplace(&node);
    if (isNew) found->second = playtest::exposedPoint(node);
    return found->second;
}

/// A patient who is hidden by a machine or a curtain can be tapped through their station.
std::optional<Vec2> ShiftPlayer::tapPoint(const Object& object, const Hand& hand) {
    if (object.level().presenceAt(object.position) <= 0) return std::nullopt;
    if (const std::optional<Vec2> point = exposedPoint(object, hand)) return point;
    const auto* patient = dynamic_cast<const Patient*>(&object);
    return patient && patient->station() ? exposedPoint(*patient->station(), hand) : std::nullopt;
}

bool ShiftPlayer::notices(const Object& object, const Hand& hand) {
    // What a patient asks for, or that they wait to pay, is seen in their balloon.
    const bool isSeen = isLookInBalloon(object) ? isBalloonInSight(static_cast<const Patient&>(object))
                                                : tapPoint(object, hand).has_value();
    return attention.noticesLook(object, lookOf(object), isSeen, hand.clockMs());
}

bool ShiftPlayer::isGuineaPigSeen(const Mouse& mouse, const Hand& hand) {
    return mouse.isShowing() && shareInSightWithin(mouse, mouse.screenBounds()) > guineaPigNoticedShare &&
           tapPoint(mouse, hand);
}

bool ShiftPlayer::tap(const Object& object, Hand& hand) {
    return notices(object, hand) && slip(object, hand);
}

bool ShiftPlayer::slip(const Object& object, Hand& hand) {
    const std::optional<Vec2> point = tapPoint(object, hand);
    if (point) hand.tap(*point);
    return point.has_value();
}

void ShiftPlayer::act(Game& game, Hand& hand) {
    attention.forgetUnseen(hand.clockMs() - forgetAfterMs);
    if (kind == PlayerKind::Monkey) return playAsMonkey(game, hand);
    auto* level = dynamic_cast<GameLevel*>(game.level());
    if (answerInterruption(game, hand) || !level || !level->isClockRunning()) return;
    lookRound(*level, hand);
    if (kind == PlayerKind::Expert) playAsExpert(*level, hand);
    if (kind == PlayerKind::Casual) playAsCasual(*level, hand);
}

void ShiftPlayer::watch(Game& game, Hand& hand) {
    if (kind == PlayerKind::Monkey) return;
    if (MinigamePlayer::openContainer(game)) return minigames.watch(game, hand);
    auto* level = dynamic_cast<GameLevel*>(game.level());
    if (level && level->isClockRunning()) lookRound(*level, hand);
}

void ShiftPlayer::lookRound(GameLevel& level, const Hand& hand) {
    const double nowMs = hand.clockMs();
    if (nowMs - lastWatchMs < attention.reflexes.glanceMs) return;
    lastWatchMs = nowMs;
    // The casual player keeps their eyes on the heroine while she works, and misses the guinea pig meanwhile.
    const bool watchesHeroine = kind == PlayerKind::Casual && level.taskSystem().hasTasks(*level.hero);
    for (const Mouse* mouse : level.objectsOf<Mouse>()) {
        if (mouse->isShowing()) attention.notices(*mouse, !watchesHeroine && isGuineaPigSeen(*mouse, hand), nowMs);
    }
    // Patients, and what can be tapped: the room's furniture stays in mind as long as it is in sight.
    for (const Object* each : level.objectsOf<Object>()) {
        const bool isWatched = each->clickable || dynamic_cast<const Patient*>(each);
        if (isWatched && !dynamic_cast<const Mouse*>(each)) notices(*each, hand);
    }
}

bool ShiftPlayer::answerInterruption(Game& game, Hand& hand) {
    if (MinigamePlayer::openContainer(game)) {
        minigames.act(game, hand);
        return true;
    }
    if (GesturePlayer::trace(game, hand, attention)) return true;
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
    playForChallenge(level, attention, chores);
    while (const std::optional<Chore> next = planNextChore(level, chores, attention)) {
        if (start(*next, hand)) return;
        std::erase_if(chores, [&](const Chore& each) { return each.object == next->object; });
    }
    if (!clearTray(level, hand) && listTransfers(level).empty()) send(listSidesteps(level, attention), hand);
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
    // Looking round, this player spots the guinea pig too, if it peeps out long enough to be found, and now and then
    // goes for it.
    if (catchGuineaPig(level, hand) || send(listTransfers(level), hand)) return;
    std::vector<Chore> chores = freshChores(level);
    std::erase_if(chores,
                  [](const Chore& each) { return each.kind == Chore::Kind::Fetch && !each.patient->wantsTreatment(); });
    std::ranges::stable_partition(chores, [](const Chore& each) {
        return each.kind == Chore::Kind::Treat || each.kind == Chore::Kind::CheckOut;
    });
    // A shelf that runs short is filled when there is nothing else to do.
    std::ranges::stable_partition(chores, [](const Chore& each) { return each.kind != Chore::Kind::Restock; });
    if (!chores.empty() && random() < casualSlipChance) {
        std::vector<Object*> anything = level.objectsOf<Object>();
        std::erase_if(anything, [](const Object* each) { return !each->clickable; });
        if (slip(*random.pick(anything), hand)) return;
    }
    if (std::ranges::none_of(chores, [&](const Chore& each) { return start(each, hand); })) clearTray(level, hand);
}

std::vector<Chore> ShiftPlayer::freshChores(GameLevel& level) const {
    std::vector<Chore> chores = listChores(level, attention);
    std::erase_if(chores, [&](const Chore& each) {
        const double rest = each.kind == Chore::Kind::FollowHint ? retapHintMs : retapMs;
        return lastTapped == each.object && level.shiftTime() - lastTapTime < rest;
    });
    return chores;
}

bool ShiftPlayer::start(const Chore& chore, Hand& hand) {
    watchCover(*chore.object, hand);
    // What the chore is for has to be noticed too: the coin of the one who is to pay, the balloon of the one to fetch
    // for.
    const bool isNoticed = !chore.patient || chore.patient == chore.object || notices(*chore.patient, hand);
    if (!isNoticed || !notices(*chore.object, hand)) return false;
    // A hidden thing that has come into sight is found by searching the room for it.
    if (chore.isHidden) hand.wait(attention.reflexes.searchMs);
    if (!slip(*chore.object, hand)) return false;
    lastTapped = chore.object;
    lastTapTime = static_cast<GameLevel&>(chore.object->level()).shiftTime();
    return true;
}

void ShiftPlayer::watchCover(const Object& wanted, const Hand& hand) {
    const double nowMs = hand.clockMs();
    std::erase_if(covered, [&](const Covered& each) { return !each.object || nowMs - each.lastMs > coverWatchGapMs; });
    const auto found = std::ranges::find(covered, &wanted, [](const Covered& each) { return each.object.get(); });
    if (!wanted.isShown() || wanted.level().presenceAt(wanted.position) <= 0 || tapPoint(wanted, hand)) {
        if (found != covered.end()) covered.erase(found);
        return;
    }
    if (found == covered.end()) return covered.push_back({const_cast<Object&>(wanted), nowMs, nowMs});
    found->lastMs = nowMs;
    if (found->isReported || nowMs - found->sinceMs < coveredTooLongMs) return;
    found->isReported = true;
    const Vec2 middle = wanted.screenBounds().center();
    const GameNode* cover = wanted.scene()->pictureAt(middle, &wanted);
    wanted.engine().log.fault(fmt::format("{} is wanted but has been covered for {:.0f} s{}", wanted.toString(),
                                          coveredTooLongMs / 1000, cover ? ", by " + cover->toString() : ""));
}

bool ShiftPlayer::send(const std::vector<Transfer>& transfers, Hand& hand) {
    // Once a patient is picked the place to send them to is wanted, and before that the patient.
    for (const Transfer& transfer : transfers) {
        if (!transfer.patient->selected) continue;
        watchCover(*transfer.station, hand);
        if (tap(*transfer.station, hand)) return true;
    }
    for (const auto& [patient, station] : transfers) {
        watchCover(*patient, hand);
        const std::optional<Vec2> from = exposedPoint(*patient, hand), to = exposedPoint(*station, hand);
        const bool canDrag = from && to && notices(*patient, hand) && notices(*station, hand);
        if (kind == PlayerKind::Casual && canDrag && random() < casualDragChance) {
            hand.drag(*from, *to);
            return true;
        }
        if (tap(*patient, hand)) return true;
    }
    return false;
}

bool ShiftPlayer::clearTray(GameLevel& level, Hand& hand) {
    const int place = placeToClear(level, attention);
    if (place >= 0) hand.tap(level.getTray(*level.hero)->placeCenter(place));
    return place >= 0;
}

bool ShiftPlayer::catchGuineaPig(GameLevel& level, Hand& hand) {
    return std::ranges::any_of(level.objectsOf<Mouse>(), [&](const Mouse* each) {
        if (!attention.notices(*each, isGuineaPigSeen(*each, hand), hand.clockMs())) {
            if (foundGuineaPig == each) foundGuineaPig = nullptr;
            return false;
        }
        if (guineaPigLetBe == each && letBeShowing == each->showCount()) return false;
        if (foundGuineaPig != each && kind == PlayerKind::Casual && random() >= casualGuineaPigChance) {
            guineaPigLetBe = const_cast<Mouse&>(*each);
            letBeShowing = each->showCount();
            return false;
        }
        // A small animal that peeks out somewhere in the room is found by searching the picture for it, and then
        // tapped if it is still there.
        if (foundGuineaPig != each) {
            foundGuineaPig = const_cast<Mouse&>(*each);
            hand.wait(attention.reflexes.searchMs);
            return true;
        }
        return slip(*each, hand);
    });
}

bool ShiftPlayer::entertain(GameLevel& level, Hand& hand) {
    Character* entertainer = level.entertainer.get();
    if (!entertainer || !level.taskSystem().tasksOf<WorkTask>(*entertainer).empty()) return false;
    for (const Patient* patient : level.patients()) {
        // Only the hearts that the badge shows are counted.
        const std::optional<int> hearts = seenHeartCount(*patient);
        if (!patient->isUnderCare() || patient->isWalking() || !hearts || *hearts > fewHearts ||
            !tapPoint(*patient, hand))
            continue;
        return entertainer->selected ? tap(*patient, hand) : tap(*entertainer, hand);
    }
    return entertainer->selected && tap(*entertainer, hand);
}

}  // namespace cw::playtest
