/*
 * Lets the player fill a clock by pressing. `HoldTask` puts a `HoldSpot` and a prompt on the
 * balloon layer and polls the spot; the spot's pointer handlers only switch `isHeld`, and its
 * `tick` counts the time. `finish` fades both out, also after a cancel.
 */
#include "game/tasks/HoldTask.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/nodes/Sprite.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"
#include "game/level/BaseLevel.h"
#include "game/level/RoomScene.h"

namespace cw {
namespace {

constexpr double spotRadius = 220;
constexpr Vec2 clockPlace{0, -260};
constexpr Vec2 fingertip{44, 6};
constexpr double pressedScale = 0.85;
constexpr double promptAboveBottom = 170;
constexpr double fadeMs = 250;

}  // namespace

void HoldSpot::init(const Table& desc) {
    GameNode::init(desc);
    clickable = true;
    hitArea = Rect().grown(spotRadius);
    clock = addSprite("work_clock:game", clockPlace, anchors::center);
    // Anchored at the fingertip, so that this point of the hand lies on the middle of the spot.
    hand = addSprite("gesture_hand:game", {}, Anchor::at(fingertip));
}

void HoldSpot::onPointerDown(Vec2) {
    isHeld = true;
    engine().sound().playSample("button");
}

void HoldSpot::onPointerUp(Vec2) {
    isHeld = false;
}

void HoldSpot::onPointerCancel() {
    isHeld = false;
}

void HoldSpot::tick(double ms) {
    hand->setScale(isHeld ? pressedScale : 1);
    // Stopping once done lets the closing sound play a single time. It also keeps a needed time of
    // 0 from reaching the division below.
    if (!isHeld || isDone()) return;
    heldMs = std::min(heldMs + ms, neededMs);
    // With 9 frames and 500 of 1000 ms held, this is frame 4. The last frame appears only when the
    // time is full.
    clock->frame = static_cast<int>(heldMs / neededMs * (clock->frameCount() - 1));
    if (isDone()) engine().sound().playSample("gesture_done");
}

void HoldTask::describe(ClassInfo<HoldTask>& info) {
    info.field("textId", &HoldTask::textId);
    info.field("holdDuration", &HoldTask::holdDuration);
    info.field("offset", &HoldTask::offset);
}

bool HoldTask::start() {
    if (isSkipping()) return false;
    GameNode& layer = level().balloonLayer();
    spot = layer.add<HoldSpot>({{"alpha", 0}}, holdDuration);
    // Taken once; the spot does not follow an actor who moves later.
    spot->position = actorAs<GameNode>().position + offset;
    prompt = layer.add<Label>({{"setup", "outline60"}, {"textId", textId}, {"anchor", "center"}, {"alpha", 0}});
    prompt->position = layer.toLocal({engine().unitSize().x / 2, engine().unitSize().y - promptAboveBottom});
    spot->animate({{.alpha = 1, .duration = fadeMs}});
    prompt->animate({{.alpha = 1, .duration = fadeMs}});
    return true;
}

bool HoldTask::update(double) {
    // A spot that has vanished counts as done, or the step would never end.
    return !spot || spot->isDone();
}

void HoldTask::finish() {
    for (GameNode* node : {static_cast<GameNode*>(spot.get()), prompt.get()}) {
        // Both are null if `start` returned early in a skip.
        if (!node) continue;
        // Keeps the spot from taking presses while it fades.
        node->clickable = false;
        node->removeAllModifiers();
        node->animate({{.alpha = 0, .duration = fadeMs, .remove = true}});
    }
}

}  // namespace cw
