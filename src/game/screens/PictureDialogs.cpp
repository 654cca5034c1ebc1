/*
 * Stretches the dialog over the whole screen with its picture in the middle, and closes it on
 * whatever command arrives.
 */
#include "game/screens/PictureDialogs.h"

#include "engine/Engine.h"
#include "engine/services/Services.h"

namespace cw {
namespace {

constexpr double cornerMargin = 10;

}  // namespace

void InformationDialog::setPicture(std::string_view imageId) {
    child<Sprite>("content").setImage(imageId);
}

void InformationDialog::layout() {
    // The size comes first, since both places below are worked out from it.
    setSize(engine().unitSize());
    child("content").position = size() / 2;
    child("close").position = {size().x - cornerMargin, cornerMargin};
}

bool InformationDialog::handleCommand(std::string_view, GameNode&) {
    close();
    return true;
}

bool AdvertisementDialog::handleCommand(std::string_view command, GameNode& sender) {
    // Only the picture's command opens the page; the base class then closes the dialog for this
    // command as for the others.
    if (command == "content") engine().services().links.openInBrowser("crosssellURL", "cross_sell");
    return InformationDialog::handleCommand(command, sender);
}

}  // namespace cw
