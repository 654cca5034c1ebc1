#pragma once

#include <optional>
#include <string>

#include "engine/scenes/Dialog.h"
#include "game/minigames/MinigameHeader.h"
#include "game/minigames/MinigameNode.h"
#include "game/minigames/PlayClock.h"

namespace cw {

class Patient;
class Resident;

/// The dialog in which a mini-game is played. It holds one game at a time, counts its score against its goal, keeps its
/// time, passes touches and answers on to it, works out the hearts and closes.
class Minigame : public Dialog {
public:
    /// The button of a message of the resident; with one, the message waits for its answer.
    enum class Answer { None, Ok, Yes };

    static void describe(ClassInfo<Minigame>& info);
    void init(const Table& desc) override;

    MinigameNode& game() const { return *currentGame; }
    /// The background, which the game gives its image.
    Sprite& back() const { return *backdrop; }
    void setBackground(std::string_view imageId);

    /// The patient's, or a stand-in's when there is no patient.
    std::string patientLook() const;
    std::string skinTone(std::string_view fallback = "dark") const;
    std::string gender() const;

    // How the play goes. Once it is finished, none of these changes it.

    /// Reaching the goal wins the play before this returns.
    void incMinigameScore(double amount = 1);
    void gameWon() { finish(true); }
    void gameOver() { finish(false); }
    void addPenalty(double ms);
    bool finished() const { return outcome.has_value(); }
    bool isWon() const { return outcome == true; }
    /// The share of the time limit that is used.
    double timerProgress() const { return clock.progress(); }
    /// The text that says how a finished play went: won, out of time, or lost by a mistake.
    std::string_view verdictId() const;

    // Feedback.

    /// Sparkles at the middle of a node, or at a point of the game.
    void scoreEffect(const GameNode& at, double size = 1, bool withSound = true);
    void scoreEffect(Vec2 at, double size = 1, bool withSound = true);
    void doWrongEffect();

    // The resident; Resident.h explains expressions and positions.

    /// Replaces the message she is showing. The answer reaches the game's `onResidentClick`.
    void showResidentMessage(std::string_view textId, int expression, Answer button = Answer::None,
                             std::optional<Vec2> at = {});
    /// She looks on for a moment before she goes.
    void removeResidentMessage();
    /// Once she is silent, she looks on for that moment again from now.
    void keepResidentWatching();
    /// She goes with her message.
    void hideResidentDialog();
    void setExpression(int expression);
    void setResidentEmotion(std::string_view emotion, Vec2 at = {0, 715}, double size = 1.7);
    Resident& resident() const { return *guide; }
    /// The button that answers her message; null when she waits for no answer.
    GameNode* answerButton() const;
    void onTutorialFinished();

    void onPointerDown(Vec2 global) override;
    void onPointerMove(Vec2 global) override;
    void onPointerUp(Vec2 global) override;
    void onPointerCancel() override;
    /// Escape goes to the scene, which may pause; it never gives the game up.
    void onBack() override;

    double goal = 1;
    double score = 0;
    bool tutorialActive = false;
    /// 1 at the start of a tutorial, whose later steps the game sets; 0 in a play without one.
    int tutorialState = 0;
    /// While false, a finished play does not close.
    bool allowMinigameEnd = true;
    /// Whether a click anywhere answers a message shown with `Answer::Ok`.
    bool clickAnywhereToCloseOk = true;
    Handle<Patient> patient;
    /// The treatment's record; null outside a treatment.
    TablePtr treatment;
    /// Set when a play finishes.
    int heartsToReward = 0;
    /// Hears `heartsToReward`.
    Handler<void(int hearts)> onResult;
    /// Ends the task that opened the container, while the container stays.
    bool finishTask = false;

protected:
    /// Builds a game (see `minigames::describeGame`), makes it the current one and runs its `onShow`. The game before
    /// stays where it is until the caller removes it.
    MinigameNode& setGame(const Table& desc);
    /// Starts the current game, unless it has started.
    void onShowAnimationFinished() override;
    /// The play is over and its close delay has passed. This one closes the container.
    virtual void endMinigame();
    Sprite* getHeart(int index) const { return header->getHeart(index); }

    void tick(double ms) override;
    void onRemove() override;
    void applyEffects(Canvas& canvas) const override;

    /// How fast the clock runs.
    double timeMultiplier = 1;
    bool timed = true;

private:
    /// What the press that is going on is for.
    enum class Press { None, Touch, Answer };

    /// A press on the game after its play is over.
    void answerLateTap();

    PlayClock clockFor(const MinigameNode& node) const;
    void finish(bool won);
    void runClock(double ms);
    void sayLost();
    void countDownToEnd(double ms);
    void answerMessage();
    void showTutorialOverlay(bool isShown);

    Handle<MinigameNode> currentGame;
    Handle<Sprite> backdrop;
    Handle<Resident> guide;
    std::optional<MinigameHeader> header;
    std::string residentId = "ambrel";
    bool noResident = false;

    PlayClock clock;
    /// Whether the frame in which the current game began its play, and was first drawn whole, has gone by.
    bool isPlayShown = false;
    /// Whether the play was won; absent while it goes on.
    std::optional<bool> outcome;
    /// From the end of the play until `endMinigame`.
    std::optional<double> timeToEnd;
    Answer awaitedAnswer = Answer::None;
    double messageAge = 0;
    Press press = Press::None;
    Vec2 lastTouch;
};

}  // namespace cw
