#include "game/shift/QueueMarks.h"

#include <algorithm>
#include <map>

#include "engine/tasks/TaskSystem.h"
#include "engine/text/Label.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/objects/Overhead.h"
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
    visible = level.isPlaying && !level.isStoryOnScreen();
    std::map<const Object*, int> marksOn;
    for (GameNode* node : level.gameLayer().children()) {
        if (!dynamic_cast<Character*>(node)) continue;
        int number = 0;
        for (WorkTask* task : level.taskSystem().tasksOf<WorkTask>(*node)) {
            const Object* object = task->workObject();
            if (!object) continue;
            const Mark& mark = markFor(*task, level.hero.get() == node);
            mark.node->position = markPosition(*object, marksOn[object]++, mark.node->size());
            const std::string text = std::to_string(++number);
            if (mark.number && mark.number->text() != text) mark.number->setText(text);
        }
    }
}

Vec2 QueueMarks::markPosition(const Object& object, int index, Vec2 markSize) const {
    if (dynamic_cast<const Character*>(&object)) return object.headPosition() + personMarkOffset + markStep * index;
    const Vec2 place = object.headPosition() + markOffset + markStep * index;
    const Overhead* sponge = object.overhead();
    if (!sponge) return place;
    // A low station's sponge reaches up over its top, and a mark on it would hide it: the marks then line up beside
    // the sponge, on the side away from the one who will clean, whom they would hide as well.
    const Rect icon = sponge->icon().bounds().moved(sponge->position);
    const Rect disc{place.x - markSize.x / 2, place.y - markSize.y / 2, markSize.x, markSize.y};
    if (!disc.overlaps(icon)) return place;
    const double beside = markSize.x / 2 + markStep.x * index;
    const bool isWorkedFromLeft = object.getWorkPosition().x < object.headPosition().x;
    return {isWorkedFromLeft ? icon.right() + beside : icon.x - beside, place.y};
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
