/*
 * Sets up the menu from the global flags, keeps its sky moving and turns the buttons' commands
 * into actions. The tick moves the sunbeams and clouds by the time that has passed, so their speed
 * does not depend on the frame rate. The quit button and onBack take the same way out, through a
 * question.
 */
#include "game/screens/TitleScene.h"

#include "core/Convert.h"
#include "core/Curves.h"
#include "engine/services/Services.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/Game.h"
#include "game/SaveNotices.h"
#include "game/minigames/endless/RandomMinigame.h"
#include "game/screens/DayFlow.h"
#include "game/screens/Flourishes.h"
#include "game/screens/YesNoDialog.h"

namespace cw {
namespace {

constexpr double logoDelayMs = 200;
constexpr double beamTurnPerMs = 0.00004;
/// For a cloud of scale 1; smaller ones are further off and slower.
constexpr double cloudUnitsPerMs = 0.018;
/// Clouds come round again once they are this far from the middle.
constexpr double skyReach = 1700;

}  // namespace

void TitleScene::init(const Table& desc) {
    Scene::init(desc);
    // The flags only show or hide the buttons; handleCommand does not check them again.
    child("like").visible = fieldOf<bool>(engine().globals, "doFacebook");
    child("more_games").visible = fieldOf<bool>(engine().globals, "doMoreGames");
    popIn(child("logo"), logoDelayMs);
    pulse(child("play"));
    pulse(child("beacon"));
    engine().sound().setMusicAndMood("map");
}

void TitleScene::onEntered() {
    tellOfSaveTrouble(*this);
}

void TitleScene::tick(double ms) {
    child("sunbeams").rotation += beamTurnPerMs * ms;
    for (GameNode* cloud : child("clouds").children()) {
        // A cloud of scale 0.5 drifts 0.009 units per millisecond, which is 9 units a second.
        const double drifted = cloud->position.x + cloudUnitsPerMs * cloud->scale.x * ms;
        // The shift by `skyReach` makes the range start at zero for the modulo. A cloud at 1710
        // becomes 3410, wraps to 10 and comes back in at -1690.
        cloud->position.x = math::mod(drifted + skyReach, 2 * skyReach) - skyReach;
    }
    // The language can change under the open settings.
    child<Label>("version").setText(engine().texts().format("VERSION_FMT", {CRESSWYN_VERSION}));
}

void TitleScene::onBack() {
    // The handler goes on the dialog that ask returns, and only a yes gets one here.
    YesNoDialog::ask(*this, "QUIT_HEADER", "QUESTION_QUIT").onYes = [this] { engine().quit(); };
}

bool TitleScene::handleCommand(std::string_view command, GameNode&) {
    Links& links = engine().services().links;
    if (command == "play") {
        DayFlow::enterGame(Game::of(*this));
    } else if (command == "settings") {
        openNamedDialog("settings");
    } else if (command == "quit") {
        onBack();
    } else if (command == "beacon") {
        RandomMinigame::open(*this);
    } else if (command == "like") {
        links.openInBrowser("facebookLikeURL", "like", fieldOf<std::string>(engine().globals, "onlineGameName"));
    } else if (command == "more_games") {
        links.openInBrowser("moreGamesURL", "cross_sell");
    } else {
        return false;
    }
    return true;
}

}  // namespace cw
