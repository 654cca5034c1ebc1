/*
 * Ties the gesture dialog to the task queue. `start` completes `setup` from the numbered fields
 * and opens the dialog, `update` waits for it, and `finish` passes on whether the tracing was
 * quick.
 */
#include "game/gestures/GestureTask.h"

#include "core/ClassInfo.h"
#include "engine/scenes/Scene.h"
#include "game/characters/Character.h"
#include "game/gestures/Gestures.h"

namespace cw {
namespace {

/// As many as `describe` lists.
constexpr int maxNumberedGestures = 4;

}  // namespace

void GestureTask::describe(ClassInfo<GestureTask>& info) {
    info.field("name", &GestureTask::dialogName);
    info.field("gesturePos", &GestureTask::setup, &GestureSetup::gesturePos);
    info.field("gestureScale", &GestureTask::setup, &GestureSetup::gestureScale);
    info.field("workDirection", &GestureTask::setup, &GestureSetup::workDirection);
    info.reads(std::array{"gesture1_", "gesture2_", "gesture3_", "gesture4_"}, Gesture::keys);
}

void GestureTask::init(const Table& desc) {
    Task::init(desc);
    skippable = false;
}

// Strips the prefix, so that `gesture1_shape` becomes `shape` in the record for
// `Gesture::fromTable`, and appends to whatever code has put into `setup`.
void GestureTask::readNumberedGestures() {
    for (int number = 1; number <= maxNumberedGestures; ++number) {
        const std::string prefix = "gesture" + std::to_string(number) + "_";
        Table record;
        for (const auto& [key, value] : extraFields.fields()) {
            if (key.isString() && key.string().starts_with(prefix))
                record.set(key.string().substr(prefix.size()), value);
        }
        // The first number without a shape ends the list: with `gesture2_shape` absent,
        // `gesture3_shape` is not looked at.
        if (!record.has("shape")) return;
        setup.gestures.push_back(Gesture::fromTable(record));
    }
}

bool GestureTask::start() {
    readNumberedGestures();
    // `Gestures::init` begins the first gesture at once and needs one to be there.
    require(!setup.gestures.empty(), "No gestures found!");
    Character& character = actorAs<Character>();
    dialog = character.scene()->openDialog<Gestures>({{"name", dialogName}}, setup, character);
    return true;
}

bool GestureTask::update(double) {
    return !dialog || dialog->isFinished();
}

bool GestureTask::skip() {
    cancel();
    return true;
}

void GestureTask::finish() {
    // A dialog that is gone counts as not quick.
    onTraced(dialog && dialog->wasQuick());
}

void GestureTask::cancel() {
    if (dialog) dialog->remove();
}

}  // namespace cw
