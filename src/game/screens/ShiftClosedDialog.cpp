/*
 * Plays the banner on a timeline worked out once, when it is shown: the backing grows in, the text
 * follows, both shrink away together, and the dialog closes itself.
 */
#include "game/screens/ShiftClosedDialog.h"

#include "core/ClassInfo.h"
#include "engine/Engine.h"

namespace cw {

void ShiftClosedDialog::describe(ClassInfo<ShiftClosedDialog>& info) {
    info.field("initDelay", &ShiftClosedDialog::initDelay);
    info.field("appearDuration", &ShiftClosedDialog::appearDuration);
    info.field("textDelay", &ShiftClosedDialog::textDelay);
    info.field("showDuration", &ShiftClosedDialog::showDuration);
    info.field("removeDuration", &ShiftClosedDialog::removeDuration);
}

void ShiftClosedDialog::onShow() {
    // Counted from the moment of showing, as the text, the later part, needs `textDelay` too. With
    // delays of 200 and 100, 300 to appear and 1000 to show, both leave at 1600.
    const double leaveAtMs = initDelay + textDelay + appearDuration + showDuration;
    for (const auto& [part, delay] : {std::pair{"back", initDelay}, {"level_closed", initDelay + textDelay}}) {
        GameNode& picture = child(part);
        // Hidden by scale until its delay has passed.
        picture.setScale(0);
        picture.animate({{.delay = delay, .scale = 1, .duration = appearDuration, .ease = Ease::Over}});
        picture.animate(
            {{.delay = leaveAtMs, .alpha = 0, .scale = 0.4, .duration = removeDuration, .ease = Ease::Back}});
    }
    after(leaveAtMs + removeDuration, [this] { close(); });
}

void ShiftClosedDialog::layout() {
    setSize(engine().unitSize());
    for (GameNode* picture : children()) picture->position = size() / 2;
}

}  // namespace cw
