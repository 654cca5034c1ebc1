/*
 * Turns a fraction into a clip rectangle over the fill image and into the label's text. Setting
 * the progress drives both, while a bare update redoes the clip alone. The fill and the label are
 * optional in the description, so the code checks for them before use.
 */
#include "game/objects/ProgressBar.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/ClassInfo.h"
#include "engine/text/Label.h"

namespace cw {

void ProgressBar::describe(ClassInfo<ProgressBar>& info) {
    info.property("progress", &ProgressBar::getProgress, &ProgressBar::setProgress);
    info.field("maxPercentage", &ProgressBar::maxPercentage);
    info.field("horizontal", &ProgressBar::horizontal);
    info.field("startClip", &ProgressBar::startClip);
    info.field("endClip", &ProgressBar::endClip);
    info.method("setProgress", &ProgressBar::setProgress);
    info.method("finish", &ProgressBar::finish);
    info.method("update", &ProgressBar::update);
}

void ProgressBar::init(const Table& desc) {
    SpriteExt::init(desc);
    if (desc["back"].isTable()) back = newChild(desc["back"].table());
    if (desc["front"].isTable()) front = newChild(desc["front"].table());
    if (desc["label"].isTable()) label = add<Label>(desc["label"].table());
    setProgress(progress);
}

void ProgressBar::setProgress(double fraction) {
    progress = std::max(fraction, 0.0);
    if (label) updateLabel();
    update();
}

void ProgressBar::updateLabel() {
    if (progress >= 1) {
        label->setText("100%");
    } else if (progress <= 0) {
        label->setText("0%");
    } else if (maxPercentage) {
        // The cap keeps rounding from claiming a full bar early: at 0.996 the text would round to
        // 100%, but the default cap of 99 holds it at 99%.
        label->setText(fmt::format("{:.0f}%", std::min(*maxPercentage, progress * 100)));
    }
}

void ProgressBar::update() {
    if (!front) return;
    if (progress >= 1) return front->clipRect.reset();
    const Rect box = front->localBounds().moved(front->position);
    if (horizontal) {
        // The left margin counts as shown even at 0. A fill 200 wide with margins of 10 shows 10 +
        // 180 * 0.5 = 100 at half.
        front->clipRect = Rect{box.x, box.y, startClip + (box.width - startClip - endClip) * progress, box.height};
    } else {
        // A vertical bar grows upwards, so here the bottom margin is the one added in full.
        const double shown = endClip + (box.height - startClip - endClip) * progress;
        front->clipRect = Rect{box.x, box.bottom() - shown, box.width, shown};
    }
}

}  // namespace cw
