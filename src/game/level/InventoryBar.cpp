/*
 * Keeps a row of icons, oldest first, on a plate that is resized to the number of slots. Adding an
 * icon drops old ones if there is a limit, then lays out the whole row again; showing the bar
 * moves it as a whole and uses the plate's current width to find where it is out of sight.
 */
#include "game/level/InventoryBar.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scenes/Scene.h"

namespace cw {
namespace {

constexpr double slotPitch = 160;
constexpr double iconSize = 110;
constexpr double padding = 24;
/// Below the upper story bar.
constexpr Vec2 shownAt{30, 190};
constexpr double slideMs = 300;
constexpr double popMs = 300;

// Slot 0 is centred at (104, 104) and slot 1 at (264, 104).
Vec2 slotCentre(std::size_t slot) {
    return {padding + (static_cast<double>(slot) + 0.5) * slotPitch, padding + slotPitch / 2};
}

}  // namespace

InventoryBar& InventoryBar::of(Scene& scene) {
    InventoryBar* existing = scene.getChild<InventoryBar>("inventory");
    return existing ? *existing : scene.add<InventoryBar>({{"name", "inventory"}, {"layer", Scene::hudLayer}});
}

void InventoryBar::init(const Table& desc) {
    GameNode::init(desc);
    plate = newChild(engine().globals["blueprints"]["balloon_painter"].table());
    slots = add<GameNode>();
    visible = false;
}

void InventoryBar::addIcon(std::string_view imageId, int maxItems) {
    const auto limit = static_cast<std::size_t>(std::max(maxItems, 0));
    // A loop, since the limit may be lower than last time: with five icons and a limit of 3, three
    // go and the new one makes three again.
    while (limit > 0 && items.size() >= limit) {
        items.front()->remove();
        items.erase(items.begin());
    }
    Sprite& icon = addSprite(imageId, {}, anchors::center);
    // The longer side decides: a 220 by 110 image gets scale 0.5. The 1.0 prevents division by
    // zero.
    const double fit = iconSize / std::max({icon.size().x, icon.size().y, 1.0});
    icon.setScale(0);
    // On a hidden bar the pop waits as long as the slide takes, so that it can be seen if
    // `showFor` follows at once.
    icon.animate({{.delay = visible ? 0 : slideMs, .scale = fit, .duration = popMs, .ease = Ease::Over}});
    items.emplace_back(icon);
    arrange(std::max(limit, items.size()));
}

void InventoryBar::showFor(double ms) {
    const double hiddenX = -plate->size().x;
    // Only a hidden bar is put at the edge. One that is already showing carries on from where it
    // is, and cancelling its old slide keeps that from hiding it too early.
    if (!std::exchange(visible, true)) position = {hiddenX, shownAt.y};
    cancelAnimation("slide");
    animate("slide", {{.x = shownAt.x, .duration = slideMs, .ease = Ease::Out},
                      {.delay = ms, .x = hiddenX, .duration = slideMs, .ease = Ease::In},
                      {.visible = false}});
}

std::vector<std::string> InventoryBar::icons() const {
    std::vector<std::string> ids;
    for (const Handle<Sprite>& item : items) ids.push_back(item->imageId());
    return ids;
}

void InventoryBar::arrange(std::size_t slotCount) {
    // The icons are children of the bar, not of `slots`, so they survive this and only need new
    // positions.
    slots->removeChildren();
    for (std::size_t i = 0; i < slotCount; ++i) slots->addSprite("hud_tray_slot:game", slotCentre(i), anchors::center);
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->position = slotCentre(i);
    plate->setSize({static_cast<double>(slotCount) * slotPitch + 2 * padding, slotPitch + 2.5 * padding});
}

}  // namespace cw
