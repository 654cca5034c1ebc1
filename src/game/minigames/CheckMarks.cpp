/*
 * Marks progress in two ways: a check mark that pops up at a point, and a row of boxes that fills
 * from the left, with `ticked` as both the count so far and the index of the next box.
 */
#include "game/minigames/CheckMarks.h"

#include "game/minigames/Minigame.h"

namespace cw {
namespace {

constexpr Vec2 firstBox{70, 80};
constexpr Vec2 boxSpacing{90, 0};

}  // namespace

Sprite& popCheckMark(GameNode& parent, Vec2 at) {
    Sprite& mark = parent.addSprite("cream_check:minigames", at, anchors::center);
    mark.setScale(0);
    // The axes peak at different times, x after 100 ms and y after 130, so the mark wobbles as it
    // grows.
    mark.animate({{.scaleX = 1.3, .duration = 100, .ease = Ease::Out},
                  {.scaleX = 0.8, .duration = 120, .ease = Ease::InOut},
                  {.scaleX = 1, .duration = 90, .ease = Ease::In}});
    mark.animate({{.scaleY = 1.3, .duration = 130, .ease = Ease::Out},
                  {.scaleY = 0.8, .duration = 80, .ease = Ease::InOut},
                  {.scaleY = 1, .duration = 80, .ease = Ease::In}});
    return mark;
}

CheckBoxRow::CheckBoxRow(MinigameNode& owner, int count) : game(&owner) {
    for (int i = 0; i < count; ++i) {
        boxes.emplace_back(
            owner.addSprite("ultrasound_checkbox:minigames", firstBox + boxSpacing * i, anchors::center));
    }
}

void CheckBoxRow::tickNext() {
    // A full row ignores further ticks, and a row without boxes returns here before its null
    // `game` is used.
    if (ticked == boxes.size()) return;
    Sprite& box = *boxes[ticked++];
    box.frame = 1;
    game->minigame().scoreEffect(box, 0.8);
}

}  // namespace cw
