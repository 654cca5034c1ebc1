/*
 * Fills the room's plinths from the list of trophies and shows the details of one trophy at a
 * time. At the start init places each figurine, counts the won ones and selects the first trophy;
 * after that, clicks on the plinths call select. What is earned is asked of a Trophies object made
 * on the spot, so the scene keeps no copy of its own.
 */
#include "game/screens/TrophyScene.h"

#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/Game.h"
#include "game/level/BaseLevel.h"
#include "game/objects/SpriteExt.h"
#include "game/rewards/Trophies.h"
#include "game/screens/DayFlow.h"
#include "game/screens/Flourishes.h"
#include "game/screens/TrophyObject.h"

namespace cw {
namespace {

constexpr double plinthHeight = 68;
constexpr double figurineScale = 0.8;
constexpr Rect plinthWithFigurine{-130, -350, 260, 350};
constexpr Color unlitPlinth = Color::hex(0x9a90b0);

}  // namespace

void TrophyScene::init(const Table& desc) {
    LevelScene::init(desc);
    SpriteExt& bar = level().child<SpriteExt>("bar_igonore");
    bar.anchor = anchors::topLeft;
    bar.newChild(engine().globals["blueprints"]["trophy_details"].table());

    const Trophies trophies(Game::of(*this));
    int won = 0;
    for (const Trophy& trophy : trophies.all()) {
        const bool isWon = trophies.isEarned(trophy);
        placeOnPlinth(trophy, isWon);
        won += isWon;
    }
    const auto total = static_cast<int>(trophies.all().size());
    child<Label>("tally").setText(engine().texts().format("TROPHY_PROGRESS_FMT", {won, total}));
    // The list must not be empty, as the room always opens with a trophy selected.
    select(trophies.all().front());
    engine().sound().setMusicAndMood("map");
}

void TrophyScene::placeOnPlinth(const Trophy& trophy, bool isWon) {
    // The level needs a child named after each trophy's `figurine`.
    GameNode& plinth = level().child(trophy.figurine);
    auto& figurine = plinth.add<TrophyObject>({{"y", -plinthHeight}, {"scale", figurineScale}});
    figurine.show(trophy, isWon);
    if (!isWon) plinth.color = unlitPlinth;
    plinth.clickable = true;
    // Measured from the plinth's origin, it reaches 130 to either side and 350 up, so a click on
    // the figurine counts as well.
    plinth.hitArea = plinthWithFigurine;
    // The trophy is captured by value and so outlives the loop in init; the figurine is a child of
    // the plinth whose handler refers to it.
    plinth.handlers.onClick = [this, trophy, &figurine] {
        engine().sound().playSample("button:sound");
        shake(figurine);
        select(trophy);
    };
}

void TrophyScene::select(const Trophy& trophy) {
    const Trophies trophies(Game::of(*this));
    Texts& texts = engine().texts();
    child("spotlight").position = level().child(trophy.figurine).position;
    child<Label>("trophy_name").setTextId(trophy.id);
    child<Label>("condition").setText(texts.format(trophy.id + "_INFO", {trophy.goal}));
    // The tally's text serves again, here with the progress and the goal: 3 and 10, say.
    child<Label>("progress").setText(texts.format("TROPHY_PROGRESS_FMT", {trophies.progressOf(trophy), trophy.goal}));
    child("progress").visible = !trophies.isEarned(trophy);
    child("won").visible = trophies.isEarned(trophy);
}

void TrophyScene::onBack() {
    DayFlow::goToMap(Game::of(*this));
}

bool TrophyScene::handleCommand(std::string_view command, GameNode&) {
    if (command != "map") return false;
    onBack();
    return true;
}

}  // namespace cw
