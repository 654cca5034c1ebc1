/*
 * Shows new trophies as a chain: award one, slide its notice in and out, then call the same
 * function for the next until none is left.
 */
#include "game/screens/TrophyNotice.h"

#include <algorithm>

#include "engine/scenes/Scene.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/rewards/Trophies.h"
#include "game/screens/TrophyObject.h"

namespace cw {
namespace {

constexpr double slideMs = 350;
constexpr double noticeMs = 3200;
/// Between the notice and what it stops below.
constexpr double gap = 16;

}  // namespace

void announceNewTrophies(Scene& scene, GameNode* below) {
    // The notice doubles as the lock. While one is up, a further call awards nothing, and the
    // running chain comes to the later trophies.
    if (scene.getChild("trophy_notice")) return;
    Game& game = Game::of(scene);
    const std::optional<Trophy> trophy = Trophies(game).awardNext();
    if (!trophy) return;

    GameNode& notice = scene.newChild(game.globals["blueprints"]["trophy_notice"].table());
    notice.layer = Scene::overlayLayer;
    notice.child<Label>("trophy_name").setTextId(trophy->id);
    notice.child<TrophyObject>("figurine").show(*trophy, true);
    const auto makeWay = [&scene, &notice, keptClear = Handle<GameNode>(below)] {
        // The old notice must go first, or the check at the top would find it and end the chain.
        notice.remove();
        announceNewTrophies(scene, keptClear.get());
    };
    // The sizes read below need a finished layout.
    notice.layoutTree();
    const Rect sign = below ? below->screenBounds() : Rect{};
    // With the sign's bottom at 200 and the notice's own top at 0, it stops at 216.
    const double stop = below ? std::max(0.0, scene.toLocal({sign.x, sign.bottom()}).y + gap - notice.bounds().y) : 0;
    notice.z = -notice.size().y;
    notice.animate({{.z = stop, .duration = slideMs, .ease = Ease::Out},
                    {.delay = noticeMs, .z = notice.z, .duration = slideMs, .ease = Ease::In, .call = makeWay}});
    game.sound().playSample("star_reached:sound");
}

}  // namespace cw
