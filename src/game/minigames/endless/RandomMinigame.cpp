/*
 * Plays randomly drawn minigames in one container, each faster than the last, until one ends with
 * no hearts to reward. newGame() draws a game and swaps it in; endMinigame() banks its hearts and
 * has newGame() called again, or starts the finale, where the run is saved, the total is shown
 * large, hearts burst out and the high scores appear. Continuing leads through restartGame() back
 * to onShow(). While `intro` is set, it also holds back the start of play.
 */
#include "game/minigames/endless/RandomMinigame.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "engine/nodes/Button.h"
#include "engine/scenes/Scene.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/SaveNotices.h"
#include "game/minigames/MinigameCatalog.h"
#include "game/minigames/endless/HighScoreBoard.h"

namespace cw {
namespace {

constexpr int gamesPerEpisode = 3;
constexpr int episodeCount = 6;
constexpr double speedUpPerGame = 1.02;
constexpr double msPerBankedHeart = 300;
// Reached at 1351 banked hearts, where 7 + 1351 / 7 is 200.
constexpr double maxBurstHearts = 200;
// Counted from the start of the score show, like spotlightMs; the 950 ms between them are the
// shortest wait from the burst to the list.
constexpr double coinBurstDelayMs = 1200;
/// From the start of the score show until the spotlit score has gone.
constexpr double spotlightMs = 2150;

/// Glides to a point of the screen and fades, while it shrinks to `dip` and then grows to `peak`.
void spotlight(Label& label, GameNode& stage, Vec2 target, double dip, double peak) {
    label.becomeChildOf(stage);
    // Centred before it moves, so that the target is where the label's middle ends up and it grows
    // evenly about that point.
    label.relocateAnchor(anchors::center);
    label.maxWidth.reset();
    // The steps add up to 500 + 1500 + 100 = 2100 ms, just within spotlightMs. A longer show would
    // still be standing there when the list comes.
    label.animate(
        {{.position = target, .duration = 500, .ease = Ease::InOut}, {.delay = 1500, .alpha = 0, .duration = 100}});
    label.animate(
        {{.scale = dip, .duration = 250, .ease = Ease::InOut}, {.scale = peak, .duration = 250, .ease = Ease::InOut}});
}

}  // namespace

void RandomMinigame::describe(ClassInfo<RandomMinigame>& info) {
    info.field("maxSecretScores", &RandomMinigame::maxSecretScores);
    info.field("maxScoreNameLength", &RandomMinigame::maxScoreNameLength);
    info.field("labels", &RandomMinigame::labels);
    info.field("intro", &RandomMinigame::introDesc);
    info.field("introPanel", &RandomMinigame::introPanelSize);
    info.field("introMs", &RandomMinigame::introMs);
}

void RandomMinigame::open(Scene& scene) {
    // "RandomGame" only holds the place of a game until onShow() has a real one drawn.
    scene.openDialog(minigames::describeContainer(Game::of(scene), {"RandomGame"}));
}

void RandomMinigame::init(const Table& desc) {
    Minigame::init(desc);
    screen = newChild(desc["buttons"].table());
    // Cancels the container's own offset, so that what hangs on `screen` is placed from the
    // screen's corner. The handler uses continueButton, which therefore has to be set before the
    // first layout.
    screen->handlers.layout = [this] {
        screen->position = toLocal({});
        continueButton->position = engine().unitSize() - Vec2{170, 18};
    };
    continueButton = screen->child<Button>("continue");
}

// Runs again for each new run, through restartGame(). The labels are made anew because the finale
// took the earlier ones away with it.
void RandomMinigame::onShow() {
    banked = 0;
    gamesPlayed = 1;
    scoreTextLabel = add<Label>(labels["caption"].table());
    totalScoreLabel = add<Label>(labels["total"].table());
    totalScoreLabel->setText(engine().texts().toNumberString(0));
    // The intro has to be up before newGame(), whose first swap calls onShowAnimationFinished() at
    // once and would otherwise start play behind it.
    if (!std::exchange(hasShownIntro, true)) showIntro();
    newGame();
}

void RandomMinigame::showIntro() {
    introShade = screen->newChild({{"draw", "color"}, {"color", 0}, {"alpha", 0.6}, {"layout", "fullScreen"}});
    intro = screen->newChild(introDesc);
    GameNode& panel = intro->newChild(engine().globals["blueprints"]["default_painter"].table());
    panel.setSize(introPanelSize);
    panel.position = -introPanelSize / 2;
    panel.sendToBack();
    intro->layoutTree();
    // If a tap has closed the intro by then, closeIntro() finds none and returns.
    after(introMs, [this] { closeIntro(); });
}

void RandomMinigame::closeIntro() {
    if (!intro) return;
    for (GameNode* part : {intro.get(), introShade.get()}) {
        if (part) part->animate({{.alpha = 0, .duration = 200, .remove = true}});
    }
    // The parts are still fading and alive, so the handles are cleared by hand; otherwise the call
    // below would still see an intro and hold play back.
    intro = nullptr;
    introShade = nullptr;
    onShowAnimationFinished();
}

void RandomMinigame::onShowAnimationFinished() {
    if (!intro) Minigame::onShowAnimationFinished();
}

void RandomMinigame::onPointerDown(Vec2 global) {
    if (!intro) return Minigame::onPointerDown(global);
    // Only once the container has opened, so that the tap that opened it does not also close the intro.
    if (phase() == Phase::Open) closeIntro();
}

void RandomMinigame::newGame() {
    Game& hospital = Game::of(*this);
    std::vector<std::string> classNames = minigames::minigameClassNames(hospital);
    // Keeps the first 3 names for each unlocked episode: 6 at episode 2, 18 at episode 6. The
    // catalog has to hold that many, for resize() would fill up a shorter list with empty names.
    classNames.resize(gamesPerEpisode * std::clamp(hospital.player().unlockedEpisode, 1, episodeCount));
    const std::string& drawn = hospital.random.pick(classNames);
    Table fields = hospital.random.pick(minigames::variationsOf(hospital, drawn)).table();
    fields.set("variation", {});

    // The old game and its background are noted before setGame() puts the new ones in their place.
    MinigameNode& oldGame = game();
    const std::string oldBackground = back().imageId();
    // The first game already runs at 1.02, and the tenth at 1.02 to the tenth power, about 1.22.
    timeMultiplier = std::pow(speedUpPerGame, gamesPlayed);
    setGame(minigames::describeGame(hospital, drawn, fields));
    replaceGame(oldGame, oldBackground);
}

void RandomMinigame::replaceGame(MinigameNode& oldGame, const std::string& oldBackground) {
    // The placeholder of a fresh run goes without a fade. A real game fades for 300 ms, and play
    // starts only after that.
    if (dynamic_cast<RandomGame*>(&oldGame)) {
        oldGame.remove();
        return onShowAnimationFinished();
    }
    oldGame.moveInFrontOf(game());
    // The container now keeps the new game's score, which the old one must not add to while it fades.
    oldGame.handlers.onTick = [](double) {};
    // Stops the old game's animations and clicks, so that it does nothing more than fade.
    for (GameNode* part : oldGame.subtree()) {
        part->removeAllModifiers();
        part->clickable = false;
    }
    oldGame.animate({{.alpha = 0,
                      .scale = 1,
                      .duration = 300,
                      .ease = Ease::InOut,
                      .call = [this] { onShowAnimationFinished(); },
                      .remove = true}});

    Sprite& oldBack = addSprite(oldBackground, back().position);
    oldBack.moveBehind(oldGame);
    // Takes 700 ms longer than the old game's own fade, so the scenery is still changing when play
    // begins.
    oldBack.animate({{.alpha = 0, .duration = 1000, .ease = Ease::InOut, .remove = true}});
}

void RandomMinigame::endMinigame() {
    ++gamesPlayed;
    if (heartsToReward == 0) return onGameOverAnimationFinished();
    // `banked` is raised at once, while each heart carries the total to show when it lands. With 4
    // banked and 3 won, the label goes to 5, 6 and 7.
    for (int i = 0; i < heartsToReward; ++i) bankHeart(i, ++banked);
    // Three hearts give 900 ms, but the last one sets off at 400 and lands at 1400, so the next
    // game comes in while hearts are still in flight.
    after(heartsToReward * msPerBankedHeart, [this] { newGame(); });
}

void RandomMinigame::bankHeart(int index, int totalOnArrival) {
    const Sprite& mark = *getHeart(index);
    // A copy of the mark flies, as a child of the container and not of the game, so the swap of
    // games does not take it away.
    Sprite& heart = addSprite(mark.imageId(), toLocal(mark.toGlobal({})), anchors::center);
    heart.frame = mark.frame;
    const Step pulse{.sequence = {{.scale = 1.8, .duration = 500, .ease = Ease::InOut},
                                  {.scale = 0.8, .duration = 500, .ease = Ease::InOut}}};
    heart.animate({{.delay = 200.0 * index, .particle = Particle{.emitter = "flashing", .scale = 0.3}},
                   {.jump = Jump{totalScoreLabel}, .duration = 1000, .together = {pulse}},
                   {.call = [this, totalOnArrival] { showArrival(totalOnArrival); }},
                   {.particle = Particle{.emitter = "event_done_blast"}},
                   {.alpha = 0, .duration = 200, .remove = true}});
}

void RandomMinigame::showArrival(int total) {
    totalScoreLabel->setText(engine().texts().toNumberString(total));
    totalScoreLabel->animate({{.scaleX = 0.8, .scaleY = 1.2, .duration = 100, .ease = Ease::In},
                              {.scaleX = 1.2, .scaleY = 0.8, .duration = 100, .ease = Ease::InOut},
                              {.scaleX = 0.8, .scaleY = 1.2, .duration = 100, .ease = Ease::InOut},
                              {.scaleX = 1, .scaleY = 1, .duration = 100, .ease = Ease::InOut}});
    engine().sound().playSample("heart_gained:sound");
}

void RandomMinigame::onGameOverAnimationFinished() {
    secretScores.emplace(engine().saveDir(), maxSecretScores, maxScoreNameLength, engine().log);
    // A run without hearts is not entered. The name stays empty until it is typed on the board.
    placeOfRun = banked > 0 ? secretScores->add({"", banked, gamesPlayed}) : std::nullopt;
    if (secretScores->save(engine().log)) showSaveFailure(engine());
    animate({{.particle = Particle{"flashing", size() / 2, 1.5}},
             {.delay = 150, .call = [this] { startGameOverScoreAnimation(); }}});
}

void RandomMinigame::startGameOverScoreAnimation() {
    finale = screen->add<GameNode>({{"name", "finale"}});
    // Behind the other children of `screen`, so that the buttons stay above the darkness.
    finale->sendToBack();
    GameNode& darkness = finale->newChild(
        {{"draw", "color"}, {"color", 0}, {"alpha", 0}, {"clickable", true}, {"layout", "fullScreen"}});
    darkness.animate({{.alpha = 0.85, .duration = 400}});
    // The banner of the lost game has been read; the score and the list take its place.
    if (GameNode* notice = getChild("time_up")) notice->animate({{.alpha = 0, .duration = 300, .remove = true}});

    const Vec2 centre = engine().unitSize() / 2;
    spotlight(*scoreTextLabel, *finale, centre - Vec2{0, 1.5 * totalScoreLabel->size().y}, 0.5, 1);
    spotlight(*totalScoreLabel, *finale, centre, 0.8, 3);
    after(coinBurstDelayMs, [this] { createEnormousCoinExplosion(); });
}

void RandomMinigame::createEnormousCoinExplosion() {
    // The show has a generator of its own, so it does not disturb the sequence that draws the
    // games.
    Random& random = engine().decorationRandom;
    const Vec2 centre = engine().unitSize() / 2;
    // 21 banked hearts give a burst of 10, and 10 give 8.43, of which the loop makes 8.
    const double count = std::min(7 + banked / 7.0, maxBurstHearts);
    const double arc = 2 * pi / count;
    for (int i = 1; i <= count; ++i) {
        Sprite& heart = finale->addSprite({{"image", "golden_heart:game"},
                                           {"frameTime", 80},
                                           {"scale", 0.2},
                                           {"anchor", "center"},
                                           {"visible", false}});
        heart.position = centre;
        heart.frame = static_cast<int>(random.index(heart.frameCount()));
        // Each heart gets its own slice of the circle and a random place within it, so the burst
        // reaches all round without looking regular.
        const double angle = arc * i + random.fraction(0, arc);
        const double delay = random(0, count * 12);
        // Stretches the circle to an ellipse that touches the screen's edges.
        const Vec2 target{centre.x * (std::sin(angle) + 1), centre.y * (std::cos(angle) + 1)};
        heart.animate(
            {{.delay = delay, .position = target, .scale = 1.3, .visible = true, .duration = 500, .ease = Ease::Out}});
        // Begins 300 ms into the flight and takes 200, so the heart is gone just as it arrives.
        heart.animate({{.delay = delay + 300, .alpha = 0, .duration = 200, .remove = true}});
    }
    engine().sound().playSample("golden_heart:sound");
    // The list comes once the spotlit score has faded, which would stand on its middle.
    after(std::max(200 + 8 * count, spotlightMs - coinBurstDelayMs), [this] { showHighscoreList(); });
}

void RandomMinigame::showHighscoreList() {
    // The board renames entries in `secretScores` itself, so that object must not be replaced
    // while the board is up.
    finale->add<HighScoreBoard>({}, *secretScores, placeOfRun, maxScoreNameLength);
    continueButton->enabled = true;
    continueButton->animate({{.alpha = 0, .visible = true}, {.delay = 400, .alpha = 1, .duration = 400}});
}

void RandomMinigame::onContinueButtonClicked() {
    // Saves a second time, now with the name typed on the board.
    if (secretScores->save(engine().log)) showSaveFailure(engine());
    // A second press must not restart the run twice, and a fade-in that is still running would
    // work against the fade-out.
    continueButton->enabled = false;
    continueButton->removeAllModifiers();
    continueButton->animate({{.alpha = 0, .duration = 100}, {.visible = false}});
    finale->animate({{.alpha = 0, .duration = 100, .remove = true}});
    after(50, [this] { restartGame(); });
}

void RandomMinigame::restartGame() {
    game().remove();
    // With the placeholder back, the newGame() that onShow() calls swaps without a fade.
    setGame(minigames::describeGame(Game::of(*this), "RandomGame"));
    onShow();
}

bool RandomMinigame::handleCommand(std::string_view command, GameNode& sender) {
    if (command == "continue") {
        onContinueButtonClicked();
    } else if (command == "leave") {
        leave();
    } else {
        return Minigame::handleCommand(command, sender);
    }
    return true;
}

void RandomMinigame::onBack() {
    leave();
}

void RandomMinigame::leave() {
    // The run was saved as it ended; only continuing puts a typed name to it.
    close();
}

}  // namespace cw
