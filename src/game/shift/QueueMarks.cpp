#include "game/shift/QueueMarks.h"

#include <algorithm>
#include <map>

#include "engine/tasks/TaskSystem.h"
#include "engine/text/Label.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

constexpr double popMs = 160;
/// From the top of an object, and from one mark to the next on the same object.
constexpr Vec2 markOffset{-48, 22};
constexpr Vec2 personMarkOffset{-78, 50};
constexpr Vec2 markStep{44, 0};

}  // namespace

void QueueMarks::tick(double) {
    dropFinishedMarks();
    visible = level.isPlaying && !level.isStoryMode();
    std::map<const Object*, int> marksOn;
    for (GameNode* node : level.gameLayer().children()) {
        if (!dynamic_cast<Character*>(node)) continue;
        int number = 0;
        for (WorkTask* task : level.taskSystem().tasksOf<WorkTask>(*node)) {
            const Object* object = task->workObject();
            if (!object) continue;
            const Mark& mark = markFor(*task, level.hero.get() == node);
            const Vec2 offset = dynamic_cast<const Character*>(object) ? personMarkOffset : markOffset;
            mark.node->position = object->headPosition() + offset + markStep * marksOn[object]++;
            const std::string text = std::to_string(++number);
            if (mark.number && mark.number->text() != text) mark.number->setText(text);
        }
    }
}

QueueMarks::Mark& QueueMarks::markFor(WorkTask& task, bool isNumbered) {
    const auto known = std::ranges::find_if(marks, [&](const Mark& mark) { return mark.task == &task; });
    if (known != marks.end()) return *known;

    Sprite& disc = addSprite(isNumbered ? "queue_mark:game" : "tick_mark:game", {}, anchors::center);
    disc.setScale(0.4);
    disc.animate({{.scale = 1, .duration = popMs, .ease = Ease::Over}});
    Label* number = isNumbered ? &disc.add<Label>({{"setup", "outline40"}, {"anchor", "center"}}) : nullptr;
    return marks.emplace_back(Mark{task, disc, number});
}

void QueueMarks::dropFinishedMarks() {
    std::erase_if(marks, [](const Mark& mark) {
        if (mark.task) return false;
        mark.node->removeAllModifiers();
        mark.node->animate({{.scale = 0, .duration = popMs, .remove = true}});
        return true;
    });
}

}  // namespace cw
