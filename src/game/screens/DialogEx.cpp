/*
 * Turns the names of a dialog's components into actions, and leaves commands it does not know to
 * `Dialog`. Confirming reads the address field, if the dialog has one, and either closes or
 * refuses.
 */
#include "game/screens/DialogEx.h"

#include "core/Convert.h"
#include "engine/Engine.h"
#include "engine/services/Services.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/InputLabel.h"
#include "game/SaveNotices.h"
#include "game/screens/Flourishes.h"

namespace cw {

void DialogEx::onShow() {
    // The button is optional, and the global switch decides whether it shows.
    if (GameNode* like = getChild("like")) like->visible = fieldOf<bool>(engine().globals, "doFacebook");
}

bool DialogEx::handleCommand(std::string_view command, GameNode& sender) {
    if (command == "ok" || command == "input_email") {
        confirm();
    } else if (command == "like") {
        const auto gameName = fieldOf<std::string>(engine().globals, "onlineGameName");
        engine().services().links.openInBrowser("facebookLikeURL", "like", gameName);
    } else {
        return Dialog::handleCommand(command, sender);
    }
    return true;
}

void DialogEx::confirm() {
    auto* field = getChild<InputLabel>("input_email");
    // The address is voluntary: with no field, or an empty one, confirming just closes the dialog.
    if (!field || field->text().empty()) return close();
    // A malformed address keeps the dialog open, with the text still there to be corrected.
    if (!Newsletter::isAddress(field->text())) {
        engine().sound().playSample("refuse:sound");
        return shake(*field);
    }
    if (engine().services().newsletter.signUp(field->text())) showSaveFailure(engine());
    close();
}

}  // namespace cw
