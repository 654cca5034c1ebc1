#include "game/shift/QueueMarks.h"

#include <algorithm>
#include <cmath>

#include "engine/tasks/TaskSystem.h"
#include "engine/text/Label.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/level/ClearView.h"
#include "game/objects/Overhead.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

constexpr double popMs = 160;
/// From the top of an object to its first mark, which stands left of the middle.
constexpr Vec2 markOffset{-48, 22};
constexpr Vec2 personMarkOffset{-78, 50};
/// Between two marks, which must not touch: numbers that touch read as one.
constexpr double markGap = 6;
/// How often a mark that lies on another's moves a row before it gives up.
constexpr int mostRowsMoved = 12;

Rect discAt(Vec2 place, Vec2 size) {
    return {place.x - size.x / 2, place.y - size.y / 2, size.x, size.y};
}

bool touchesAny(const Rect& box, const std::vector<Rect>& parts) {
    return std::ranges::any_of(parts, [&](const Rect& part) { return box.overlaps(part); });
}

/// Lowers a mark that would reach under the panels over the room until it stands a gap below them.
Vec2 belowPanels(Vec2 place, Vec2 size, const std::vector<Rect>& panels) {
    for (const Rect& panel : panels) {
        if (discAt(place, size).grown(markGap).overlaps(panel)) place.y = panel.bottom() + markGap + size.y / 2;
    }
    return place;
}

}  // namespace

void QueueMarks::tick(double) {
    dropFinishedMarks();
    visible = level.isPlaying && !level.isStoryOnScreen();
    // The marks of each object in the order of the work, the objects in the order in which they were first marked.
    std::vector<std::pair<const Object*, std::vector<GameNode*>>> lines;
    for (GameNode* node : level.gameLayer().children()) {
        if (!dynamic_cast<Character*>(node)) continue;
        int number = 0;
        for (WorkTask* task : level.taskSystem().tasksOf<WorkTask>(*node)) {
            const Object* object = task->workObject();
            if (!object) continue;
            const Mark& mark = markFor(*task, level.hero.get() == node);
            const std::string text = std::to_string(++number);
            if (mark.number && mark.number->text() != text) mark.number->setText(text);
            auto line = std::ranges::find(lines, object, &decltype(lines)::value_type::first);
            if (line == lines.end()) line = lines.insert(line, {object, {}});
            line->second.push_back(mark.node.get());
        }
    }
    // Each object keeps its marks over itself, out from under the score bar and the challenge; where those of two
    // objects still meet, the later ones move up a row, or down one where the panels leave no room above.
    std::vector<Rect> panels;
    for (const Sight& part : clearView::neededOnScreen(level, clearView::scoreBar)) {
        panels.push_back(level.localBoundsOf(part.box));
    }
    std::vector<Rect> taken;
    for (const auto& [object, line] : lines) {
        for (int index = 0; index < std::ssize(line); ++index) {
            GameNode& disc = *line[index];
            const Vec2 size = disc.size();
            Vec2 place = belowPanels(markPosition(*object, index, size), size, panels);
            double row = -(size.y + markGap);
            for (int moved = 0; moved < mostRowsMoved; ++moved) {
                if (!touchesAny(discAt(place, size).grown(markGap / 2), taken)) break;
                if (touchesAny(discAt(place + Vec2{0, row}, size).grown(markGap), panels)) row = size.y + markGap;
                place.y += row;
            }
            taken.push_back(discAt(place, size).grown(markGap / 2));
            disc.position = place;
        }
    }
}

Vec2 QueueMarks::markPosition(const Object& object, int index, Vec2 markSize) const {
    const double step = markSize.x + markGap;
    if (dynamic_cast<const Character*>(&object))
        return object.headPosition() + personMarkOffset + Vec2{step * index, 0};
    // The marks fill rows that stay within the object's width, so that they never reach over a neighbour's, and
    // further rows stack upwards.
    const Rect box = object.localBounds();
    const double left = level.toRoom(object, box.topLeft()).x, right = level.toRoom(object, {box.right(), box.y}).x;
    const Vec2 head = object.headPosition();
    const double first = std::min(std::max(head.x + markOffset.x, left + markSize.x / 2), head.x);
    const int perRow = std::max(1, 1 + static_cast<int>(std::floor((right - markSize.x / 2 - first) / step)));
    const int column = index % perRow, row = index / perRow;
    const Vec2 place{first + step * column, head.y + markOffset.y - (markSize.y + markGap) * row};
    const Overhead* sponge = object.overhead();
    if (!sponge) return place;
    // A low station's sponge reaches up over its top, and a mark on it would hide it: the marks then line up beside
    // the sponge, on the side away from the one who will clean, whom they would hide as well.
    const Rect icon = sponge->icon().bounds().moved(sponge->position);
    if (!discAt(place, markSize).overlaps(icon)) return place;
    const double beside = markSize.x / 2 + step * index;
    const bool isWorkedFromLeft = object.getWorkPosition().x < head.x;
    return {isWorkedFromLeft ? icon.right() + beside : icon.x - beside, head.y + markOffset.y};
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
        // The number left on a mark that pops away would read as the place in line that the next one has just taken.
        if (mark.number) mark.number->visible = false;
        mark.node->removeAllModifiers();
        mark.node->animate({{.scale = 0, .duration = popMs, .remove = true}});
        return true;
    });
}

}  // namespace cw
