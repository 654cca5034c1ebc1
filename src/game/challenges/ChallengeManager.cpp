/*
 * Creates the challenge of a level's day, feeds it with frames and event reports, and settles it
 * when the shift ends. Other shift happenings reach a story challenge directly, as an observer.
 */
#include "game/challenges/ChallengeManager.h"

#include "core/ClassRegistry.h"
#include "core/Curves.h"
#include "engine/Modules.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/level/GameLevel.h"
#include "game/shift/Shift.h"

namespace cw {

std::unique_ptr<Challenge> ChallengeManager::challengeOf(Game& game, const LevelId& day) {
    if (!game.globals.has("storyChallenges")) game.modules().dofile("script/Scores");
    const Value& days = game.globals["storyChallenges"].table().at(day.episode);
    if (day.isChallenge() || !days.isTable() || !days.table().at(day.day).isTable()) return nullptr;

    // The goal is replaced in a copy, so the shared table keeps its list for a later call at
    // another difficulty.
    Table record = days.table().at(day.day).table();
    if (const TablePtr goals = record["goal"].tablePtr()) {
        const double difficulty = math::clamp(game.player().difficultyFrac, 0, 1);
        // The fraction picks the nearest entry: from 4, 6, 8 a difficulty of 0.2 gives 4, and 0.5
        // gives 6.
        record.set("goal", goals->list()[std::lround(difficulty * (goals->list().size() - 1))]);
    }
    auto challenge = game.classes().construct<Challenge>(record["class"].string());
    challenge->copySetupTable(record);
    return challenge;
}

void ChallengeManager::init(const Table& desc) {
    GameNode::init(desc);
    running = challengeOf(level.game(), level.id());
    // Settled before any event can add a challenge of its own, so that one earns no diamond.
    isStoryChallenge = running != nullptr;
    if (running) level.shift().addObserver(*running);
}

void ChallengeManager::tick(double) {
    if (running && level.isPlaying) running->watch(level);
}

void ChallengeManager::setupEventChallenge(double total, EventMeasure measure) {
    // A story challenge is not replaced. If it is of another class, the cast gives null and the
    // event's reports are passed over.
    if (!running) running = engine().classes().construct<Challenge>("EventChallenge");
    if (eventChallenge()) eventChallenge()->setUp(total, measure);
}

void ChallengeManager::onEventProgress(double progress) {
    if (eventChallenge()) eventChallenge()->setProgress(progress);
}

void ChallengeManager::onEventCompleted() {
    if (eventChallenge()) eventChallenge()->decide(true);
}

void ChallengeManager::onEventFailed() {
    if (eventChallenge()) eventChallenge()->decide(false);
}

void ChallengeManager::onShiftEnd() {
    if (!running) return;
    // Frames are watched only during play, so a last look takes in the final state before open
    // challenges are closed.
    running->watch(level);
    running->onShiftEnd();
    // A challenge that asks only to hold out is not won by treating nobody.
    const bool isWon = running->state() == Challenge::State::Won;
    if (isStoryChallenge && isWon && !isWaitingForStar()) level.shift().awardDiamond();
}

bool ChallengeManager::isWaitingForStar() const {
    return isStoryChallenge && running && running->state() == Challenge::State::Won &&
           level.shift().result().stars == 0;
}

}  // namespace cw
