#include "game/minigames/Minigame.h"

#include <utility>

#include "core/ClassInfo.h"
#include "engine/Canvas.h"
#include "engine/nodes/ParticleEffect.h"
#include "engine/scenes/Scene.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/characters/Patient.h"
#include "game/level/BaseLevel.h"
#include "game/level/RoomScene.h"
#include "game/minigames/Resident.h"
#include "game/objects/BalloonDialog.h"

namespace cw {
namespace {

constexpr int usualMaxHearts = 4;
/// A player who is still tapping away should not dismiss a message unread.
constexpr double minReadingMs = 400;
constexpr double residentLingerMs = 900;
/// The middle of the game area, where "time's up" is said.
constexpr Vec2 stageMiddle{812, 696};
/// How long a player who was tapping at the game goes on after it has gone, before seeing the room back; a player who
/// taps on in the same beat goes on longer, but not past the longer time.
constexpr double lateTapsMs = 400;
constexpr double longestLateTapsMs = 1200;

}  // namespace

void Minigame::describe(ClassInfo<Minigame>& info) {
    info.field("timed", &Minigame::timed);
    info.field("tutorialActive", &Minigame::tutorialActive);
    info.field("clickAnywhereToCloseOk", &Minigame::clickAnywhereToCloseOk);
    info.field("patient", &Minigame::patient);
    info.field("treatment", &Minigame::treatment);
    info.field("residentId", &Minigame::residentId);
    info.field("noResident", &Minigame::noResident);
}

void Minigame::init(const Table& desc) {
    Dialog::init(desc);
    backdrop = child<Sprite>("back");
    guide = child<Resident>("resident");
    guide->setLook(residentId);
    child("tutorial_ok").handlers.onClick = [this] { answerMessage(); };
    header.emplace(child("gui"));
    // The hearts and the time left are what a player glances at while being taught, so she talks clear of them.
    for (const char* bar : {"bar", "timebar"}) {
        if (GameNode* part = getChild(bar)) guide->keepInView(*part);
    }
    if (patient) {
        header->showPatient(*patient);
    } else if (const Value& person = desc["storyPatient"]; person.isTable()) {
        header->showPerson(person["look"].string(), std::string(engine().texts().getText(person["textId"].string())));
    }

    if (tutorialActive) {
        tutorialState = 1;
        timed = false;
    }
    // Games map screen points from `onShow` on, so the container takes its place first.
    layout();
    setGame(desc["gameDesc"].table());
}

MinigameNode& Minigame::setGame(const Table& desc) {
    auto* node = dynamic_cast<MinigameNode*>(&child("stage").newChild(desc));
    require(node, "'" + desc["class"].toString() + "' is not a mini-game");
    currentGame = node;
    node->container = this;

    if (GameNode* notice = getChild("time_up")) notice->remove();
    goal = 1;
    score = 0;
    heartsToReward = 0;
    allowMinigameEnd = true;
    outcome.reset();
    timeToEnd.reset();
    press = Press::None;
    isPlayShown = false;
    clock = clockFor(*node);
    header->showGoal(node->headerId);
    header->resetTime(clock);

    node->onShow();
    node->onLayout();
    return *node;
}

PlayClock Minigame::clockFor(const MinigameNode& node) const {
    const BaseLevel* level = Game::of(*this).level();
    if (!level) return {node.hearts, usualMaxHearts, 1};
    return PlayClock(node.hearts, level->calcValueI("maxMinigameHearts", usualMaxHearts),
                     level->calcValue("minigameTimeMultiplier", 1));
}

void Minigame::onShowAnimationFinished() {
    if (!currentGame || std::exchange(game().started, true)) return;
    engine().sound().playSample("minigame_start:sound");
    game().onStart();
}

void Minigame::setBackground(std::string_view imageId) {
    back().setImage(MinigameNode::imageOf(imageId));
}

std::string Minigame::patientLook() const {
    return patient ? patient->base() : "room1_normal_female";
}

std::string Minigame::skinTone(std::string_view fallback) const {
    return patient ? patient->skinTone : std::string(fallback);
}

std::string Minigame::gender() const {
    return patient ? patient->gender : "female";
}

void Minigame::incMinigameScore(double amount) {
    if (finished() || amount == 0) return;
    score += amount;
    if (score >= goal) finish(true);
}

void Minigame::addPenalty(double ms) {
    if (finished() || !timed) return;
    header->flashPenalty();
    runClock(ms);
}

void Minigame::runClock(double ms) {
    clock.advance(ms);
    header->showTime(clock);
    if (!clock.hasRunOut() || finished()) return;
    finish(false);
}

std::string_view Minigame::verdictId() const {
    if (isWon()) return "MINIGAME_WELL_DONE";
    return clock.hasRunOut() ? "MINIGAME_TIME_UP" : "MINIGAME_LOST";
}

void Minigame::sayLost() {
    // Without it the game just stops, and the next tap, meant for the game, lands on the room once it has gone.
    const char* image = clock.hasRunOut() ? "time_up:minigames" : "lost:minigames";
    auto& notice = addSprite({{"name", "time_up"}, {"image", image}, {"anchor", "center"}, {"layer", 1}});
    notice.position = stageMiddle;
    notice.setScale(0);
    notice.animate({{.scale = 1.15, .duration = 160, .ease = Ease::Out}, {.scale = 1, .duration = 120}});
}

void Minigame::finish(bool won) {
    if (finished()) return;
    outcome = won;
    heartsToReward = won ? clock.heartsLeft() : 0;
    timeToEnd = won ? game().closeDelayWon : game().closeDelayLost;
    header->showResult(heartsToReward);
    engine().sound().playSample(won ? "minigame_won:sound" : "minigame_lost:sound");
    if (!won) {
        doWrongEffect();
        sayLost();
    }
    Game::of(*this).hints.removeAllArrows();
    onResult(heartsToReward);
    game().onFinish();
    // A lost tutorial has no closing message to end it; it will be shown again next time.
    if (!won && std::exchange(tutorialActive, false)) hideResidentDialog();
}

void Minigame::tick(double ms) {
    Dialog::tick(ms);
    messageAge += ms;
    if (!currentGame || !game().hasStarted()) return;
    if (finished()) return countDownToEnd(ms);
    // Play begins in the frame whose drawing first shows the game whole, with its time bar full; the clock counts
    // from the next one.
    if (timed && std::exchange(isPlayShown, true)) runClock(ms * timeMultiplier);
}

void Minigame::countDownToEnd(double ms) {
    if (!timeToEnd || tutorialActive) return;
    *timeToEnd -= ms;
    if (*timeToEnd > 0 || !allowMinigameEnd) return;
    timeToEnd.reset();
    endMinigame();
}

void Minigame::endMinigame() {
    hideResidentDialog();
    close();
}

void Minigame::applyEffects(Canvas& canvas) const {
    Dialog::applyEffects(canvas);
    // As it comes and goes, the game is one picture over the room, not a stack of see-through layers.
    canvas.fadeAsOne();
}

void Minigame::onRemove() {
    Dialog::onRemove();
    Game::of(*this).hints.removeAllArrows();
    if (auto* room = dynamic_cast<RoomScene*>(scene())) room->withholdRoomTaps(lateTapsMs, longestLateTapsMs);
}

void Minigame::scoreEffect(const GameNode& at, double size, bool withSound) {
    scoreEffect(game().toLocal(at.toGlobal(at.localBounds().center())), size, withSound);
}

void Minigame::scoreEffect(Vec2 at, double size, bool withSound) {
    auto& sparkles = add<ParticleEffect>({{"emitter", "minigame_good"}, {"layer", 1}});
    sparkles.position = toLocal(game().toGlobal(at));
    sparkles.setScale(std::sqrt(size));
    if (withSound) engine().sound().playSample("minigame_good:sound");
}

void Minigame::doWrongEffect() {
    if (!finished()) engine().sound().playSample("minigame_wrong:sound");
    GameNode& glow = child("wrong_glow");
    glow.removeAllModifiers();
    glow.animate({{.alpha = 1, .duration = 60}, {.alpha = 0, .duration = 380, .ease = Ease::In}});
}

void Minigame::showResidentMessage(std::string_view textId, int expression, Answer button, std::optional<Vec2> at) {
    if (noResident) return;
    awaitedAnswer = button;
    messageAge = 0;
    // While a step withholds touches, the answer is the one thing to do, and gets a large button of its own.
    const bool usesOverlay = button == Answer::Ok && !game().acceptsTouches();
    const bool hasButton = button != Answer::None && !usesOverlay;
    showTutorialOverlay(usesOverlay);
    guide->setExpression(expression);
    guide->say(textId, at,
               !hasButton             ? ""
               : button == Answer::Ok ? "BUTTON_OK"
                                      : "BUTTON_YES",
               [this] { answerMessage(); });
}

void Minigame::showTutorialOverlay(bool isShown) {
    GameNode& overlay = child("tutorial");
    overlay.removeAllModifiers();
    child("tutorial_ok").clickable = isShown;
    overlay.animate({{.visible = true}, {.alpha = isShown ? 1 : 0, .duration = 150}, {.visible = isShown}});
}

void Minigame::removeResidentMessage() {
    awaitedAnswer = Answer::None;
    showTutorialOverlay(false);
    guide->fallSilent(residentLingerMs);
}

void Minigame::keepResidentWatching() {
    if (!guide->balloon()) guide->fallSilent(residentLingerMs);
}

void Minigame::hideResidentDialog() {
    removeResidentMessage();
    guide->fallSilent(0);
}

void Minigame::setExpression(int expression) {
    guide->setExpression(expression);
}

void Minigame::setResidentEmotion(std::string_view emotion, Vec2 at, double size) {
    if (!noResident) guide->setEmotion(emotion, at, size);
}

GameNode* Minigame::answerButton() const {
    if (awaitedAnswer == Answer::None || !guide->balloon()) return nullptr;
    GameNode* own = guide->balloon()->getChild("ok");
    return own ? own : &child("tutorial_ok");
}

void Minigame::answerMessage() {
    if (awaitedAnswer == Answer::None) return;
    removeResidentMessage();
    MinigameNode& node = game();
    node.playHandlers.onResidentClick ? node.playHandlers.onResidentClick() : node.onResidentClick();
}

void Minigame::onTutorialFinished() {
    if (!std::exchange(tutorialActive, false)) return;
    hideResidentDialog();
    Game::of(*this).player().markTutorialSeen(game().className());
}

void Minigame::onPointerDown(Vec2 global) {
    press = Press::None;
    if (!currentGame || !game().hasStarted()) return;
    if (phase() == Phase::Closing) return answerLateTap();
    if (awaitedAnswer == Answer::Ok && clickAnywhereToCloseOk) {
        if (messageAge >= minReadingMs) press = Press::Answer;
        return;
    }
    if (finished()) return answerLateTap();
    if (!game().acceptsTouches()) return;
    press = Press::Touch;
    MinigameNode& node = game();
    lastTouch = node.toLocal(global);
    node.playHandlers.onTouchBegin ? node.playHandlers.onTouchBegin(lastTouch) : node.onTouchBegin(lastTouch);
}

void Minigame::answerLateTap() {
    // The play is over, but the tap was seen: what tells the result jumps again, and the game closes in its own time.
    if (GameNode* notice = getChild("time_up")) {
        notice->removeAllModifiers();
        notice->animate({{.scale = 1.08, .duration = 80, .ease = Ease::Out}, {.scale = 1, .duration = 120}});
    }
    header->nudgeResult();
}

void Minigame::onPointerMove(Vec2 global) {
    if (press != Press::Touch || !currentGame || !game().acceptsTouches()) return;
    lastTouch = game().toLocal(global);
    game().onTouchMove(lastTouch);
}

void Minigame::onPointerUp(Vec2 global) {
    if (press == Press::Answer) answerMessage();
    if (currentGame) lastTouch = game().toLocal(global);
    onPointerCancel();
}

void Minigame::onPointerCancel() {
    if (std::exchange(press, Press::None) == Press::Touch && currentGame) game().onTouchEnd(lastTouch);
}

void Minigame::onBack() {
    scene()->onBack();
}

}  // namespace cw
