/*
 * Opens the dialog with its texts and hands it back, so that the caller can set the handlers it
 * needs before the player answers.
 */
#include "game/screens/YesNoDialog.h"

#include "engine/nodes/Button.h"
#include "engine/text/Label.h"
#include "game/screens/Dialogs.h"

namespace cw {

YesNoDialog& YesNoDialog::ask(Scene& scene, std::string_view headerId, std::string_view messageId, bool yesThrowsAway) {
    auto& dialog = openDialogAs<YesNoDialog>(scene, "yes_no");
    dialog.child<Label>("header").setTextId(headerId);
    dialog.child<Label>("message").setTextId(messageId);
    if (yesThrowsAway) {
        Button& yes = dialog.child<Button>("button_yes");
        Button& no = dialog.child<Button>("button_no");
        // This has to be a copy, since the next line changes the image of `yes`.
        const std::string safe = yes.imageId();
        yes.setImage(no.imageId());
        no.setImage(safe);
    }
    return dialog;
}

bool YesNoDialog::handleCommand(std::string_view command, GameNode&) {
    // The dialog closes before its handler runs, yet the handlers are still read from it
    // afterwards.
    close();
    if (command == "button_yes") {
        onYes();
    } else if (command == "button_no") {
        onNo();
    } else {
        onDismissed();
    }
    return true;
}

}  // namespace cw
