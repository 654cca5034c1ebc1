#pragma once

#include "game/minigames/Minigame.h"
#include "game/minigames/endless/HighScores.h"

namespace cw {

class Button;
class Label;

/// The placeholder that the endless mode is opened with.
class RandomGame : public MinigameNode {};

/// The endless mode: random games, each a little faster than the last, until one earns no heart. The hearts of the run
/// then go into the high scores.
class RandomMinigame : public Minigame {
public:
    static void describe(ClassInfo<RandomMinigame>& info);
    static void open(Scene& scene);
    void init(const Table& desc) override;

    int totalScore() const { return banked; }
    void onBack() override;
    /// Whether the words on what a run is are still shown, holding the first game.
    bool isIntroShown() const { return static_cast<bool>(intro); }
    void onPointerDown(Vec2 global) override;

protected:
    /// Starts a run.
    void onShow() override;
    void endMinigame() override;
    /// Starts the current game, unless the intro holds it.
    void onShowAnimationFinished() override;
    bool handleCommand(std::string_view command, GameNode& sender) override;

private:
    void showIntro();
    void closeIntro();
    void newGame();
    void replaceGame(MinigameNode& oldGame, const std::string& oldBackground);
    void bankHeart(int index, int totalOnArrival);
    void showArrival(int total);
    void onGameOverAnimationFinished();
    void startGameOverScoreAnimation();
    void createEnormousCoinExplosion();
    void showHighscoreList();
    void onContinueButtonClicked();
    void restartGame();
    void leave();

    int maxSecretScores = 0;
    int maxScoreNameLength = 0;
    Table labels;
    Table introDesc;
    Vec2 introPanelSize;
    double introMs = 0;

    int banked = 0;
    /// The number of the game being played; at the end of a run, one more than the games played.
    int gamesPlayed = 1;
    std::optional<HighScores> secretScores;
    std::optional<std::size_t> placeOfRun;

    /// Its space is the screen's.
    Handle<GameNode> screen;
    /// All that is shown over the container at the end of a run.
    Handle<GameNode> finale;
    /// Shown once, as the mode is opened; its shade is its first child.
    Handle<GameNode> intro;
    Handle<GameNode> introShade;
    bool hasShownIntro = false;
    Handle<Label> scoreTextLabel;
    Handle<Label> totalScoreLabel;
    Handle<Button> continueButton;
};

}  // namespace cw
