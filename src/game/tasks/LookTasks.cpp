/*
 * Instant steps that change how the actor looks or is animated. Each makes its change in `perform`
 * and ends; except for `VisibleTask`, they reach the actor through `actorAs`, mostly as a
 * `SpriteExt`.
 */
#include "game/tasks/LookTasks.h"

#include "core/ClassInfo.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/characters/Character.h"

namespace cw {

void PlayDefaultAnimationTask::perform() {
    actorAs<SpriteExt>().playDefaultAnimation();
}

void EmotionTask::describe(ClassInfo<EmotionTask>& info) {
    info.field("emotion", &EmotionTask::emotion);
}

void EmotionTask::perform() {
    actorAs<SpriteExt>().emotion = emotion;
}

void VisibleTask::describe(ClassInfo<VisibleTask>& info) {
    info.field("visible", &VisibleTask::visible);
}

void VisibleTask::perform() {
    // A missing actor is passed over here.
    if (actor) actor->visible = visible;
}

void BaseTask::describe(ClassInfo<BaseTask>& info) {
    info.field("base", &BaseTask::base);
    info.field("section", &BaseTask::section);
}

void BaseTask::perform() {
    actorAs<SpriteExt>().setBase(base, section);
}

void SetAppearanceTask::describe(ClassInfo<SetAppearanceTask>& info) {
    info.field("appearanceId", &SetAppearanceTask::appearanceId);
    info.field("appearanceValue", &SetAppearanceTask::appearanceValue);
    info.field("selectionId", &SetAppearanceTask::selectionId);
    info.field("appearanceWorth", &SetAppearanceTask::appearanceWorth);
}

void SetAppearanceTask::perform() {
    // The value can stand in for the id: with only `appearanceValue` "hat", the id is "hat" too.
    // With neither, the step fails.
    const std::string& id = appearanceId.empty() ? appearanceValue : appearanceId;
    require(!id.empty(), "A SetAppearanceTask needs an appearanceId or an appearanceValue");
    // The player is asked only when a `selectionId` is given. An empty answer falls back to
    // `appearanceValue` below, so a step can name its default look there.
    const std::string selection = selectionId.empty() ? "" : game().player().getUpgradeVariations(selectionId);
    actorAs<SpriteExt>().setAppearance(id, selection.empty() ? appearanceValue : selection, appearanceWorth);
}

void RemoveAppearanceTask::describe(ClassInfo<RemoveAppearanceTask>& info) {
    info.field("appearanceId", &RemoveAppearanceTask::appearanceId);
}

void RemoveAppearanceTask::perform() {
    actorAs<SpriteExt>().removeAppearance(appearanceId);
}

void AllowIdleAnimationsTask::describe(ClassInfo<AllowIdleAnimationsTask>& info) {
    info.field("playIdleAnimations", &AllowIdleAnimationsTask::playIdleAnimations);
}

void AllowIdleAnimationsTask::perform() {
    // Set by field name, so the actor need only be a `GameNode` here.
    actorAs<GameNode>().setField("playIdleAnimations", playIdleAnimations);
}

}  // namespace cw
