/*
 * Starts the trailer when shown, places itself by the screen's width and closes on whatever
 * command it gets.
 */
#include "game/screens/VQDialog.h"

#include "engine/Engine.h"
#include "engine/services/Services.h"
#include "engine/video/TheoraVideo.h"

namespace cw {
namespace {

constexpr double narrowestScreen = 2048;

}  // namespace

void VQDialog::onShow() {
    child<TheoraVideo>("video").play();
}

void VQDialog::layout() {
    const double widening = engine().getUnitWidth() / narrowestScreen;
    // At 2048 units wide x is 700 + 325 = 1025; at 4096 it is 1400 + 1300 = 2700.
    position.x = 700 * widening + 325 * widening * widening;
}

bool VQDialog::handleCommand(std::string_view command, GameNode&) {
    if (command != "close") engine().services().links.openInBrowser("crosssellURL", "up", "vq3");
    close();
    return true;
}

}  // namespace cw
