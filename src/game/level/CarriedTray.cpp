/*
 * Follows the carrier's hand on each tick and draws the plate with the tray's icons in a row on
 * it.
 */
#include "game/level/CarriedTray.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "game/characters/Character.h"
#include "game/characters/rig/Figure.h"
#include "game/level/Tray.h"

namespace cw {
namespace {

constexpr double itemSize = 58;
/// The width over which the items of a full tray are spread.
constexpr double loadWidth = 132;

}  // namespace

CarriedTray::CarriedTray(Tray& shown) : tray(shown) {}

void CarriedTray::tick(double) {
    // The node must stand below a `Character`, since the result is used unchecked.
    Figure& figure = ancestor<Character>()->figure();
    // One value sets both, so the figure's carrying and the sight of the tray change together.
    visible = figure.carrying = tray && tray->isOnShow() && !tray->icons().empty();
    if (!visible) return;
    position = figure.localTransform().apply(figure.trayPosition());
}

void CarriedTray::draw(Canvas& canvas) const {
    if (!tray) return;
    const Image& plate = engine().resources().image("tray:game");
    canvas.drawImage(plate, 0, {-plate.size.x / 2, -plate.size.y / 2, plate.size.x, plate.size.y});

    const std::vector<const Sprite*> icons = tray->icons();
    // Up to three items stand 44 apart, so three lie at -44, 0 and 44. Six stand 22 apart and
    // overlap, being 58 wide.
    const double pitch = loadWidth / std::max<double>(icons.size(), 3);
    double x = -pitch * (static_cast<double>(icons.size()) - 1) / 2;
    for (const Sprite* icon : icons) {
        // An icon without an image leaves its place in the row empty.
        if (icon->image()) canvas.drawImage(*icon->image(), 0, {x - itemSize / 2, 4 - itemSize, itemSize, itemSize});
        x += pitch;
    }
}

}  // namespace cw
