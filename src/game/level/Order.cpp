/*
 * Keeps the products an owner still waits for, matches them against a tray, and draws them in a
 * balloon over the owner's head. A delivery works out what the tray can cover, takes that from the
 * tray and from the open list, redraws a visible balloon, and then tells the level. Pictures pass
 * from product names to image ids to full ids, and the balloon is rebuilt when those full ids
 * change. Each tick places the node anew, or removes it once the owner is gone.
 */
#include "game/level/Order.h"

#include <algorithm>
#include <utility>

#include "engine/resources/Image.h"
#include "game/level/GameLevel.h"
#include "game/level/Products.h"
#include "game/level/Tray.h"
#include "game/objects/Object.h"

namespace cw {
namespace {

// In the balloon's picture.
constexpr Vec2 tailTip{34, 168};
constexpr Vec2 iconCenter{86, 72};
constexpr double iconSize = 110;
constexpr double balloonPitch = 140;

}  // namespace

Order::Order(Object& orderer) : owner(orderer) {}

void Order::addProduct(std::string product) {
    open.push_back(std::move(product));
}

void Order::setProducts(std::vector<std::string> products) {
    open = std::move(products);
}

int Order::countProduct(std::string_view product) const {
    return static_cast<int>(std::ranges::count(open, product));
}

std::vector<std::string> Order::deliverable(const Tray& tray) const {
    std::vector<std::string> matches;
    // What is matched so far counts as used up, so duplicates are paired one for one: with two
    // "#a" and one "#b" open, a tray holding one of each yields "#a", "#b".
    for (const std::string& product : open) {
        if (std::ranges::count(matches, product) < tray.countProduct(product)) matches.push_back(product);
    }
    return matches;
}

int Order::countItemsToDeliver(const Tray& tray) const {
    return static_cast<int>(deliverable(tray).size());
}

bool Order::deliver(Tray& tray) {
    const std::vector<std::string> delivered = deliverable(tray);
    // Nothing to hand over leaves the tray untouched, yet an order that was already empty still
    // reports true.
    if (delivered.empty() || !owner) return open.empty();
    tray.takeProducts(delivered, *owner);
    // Erases one entry per delivered product, so a second open order for the same product stays.
    for (const std::string& product : delivered) open.erase(std::ranges::find(open, product));
    if (balloon) updateOrderOverhead();
    // Comes after the list and the balloon are up to date, since the level is handed this order
    // and may read what is left.
    if (auto* shift = ancestor<GameLevel>()) shift->onDeliver(*this, delivered, *owner);
    return open.empty();
}

void Order::updateOrderOverhead() {
    std::vector<std::string> imageIds;
    for (const std::string& product : open) {
        if (std::ssize(imageIds) < orderMaxSlotCount) imageIds.push_back(productImage(*ancestor<BaseLevel>(), product));
    }
    showIcons(imageIds);
}

void Order::showIcons(const std::vector<std::string>& imageIds) {
    std::vector<std::string> wanted;
    for (const std::string& id : imageIds) wanted.push_back(roomImage(*ancestor<BaseLevel>(), id));
    // Equal pictures keep the balloon, so it does not pop up again: with six of one product open
    // and one delivered, the same four icons show.
    if (wanted == shown) return;
    shown = std::move(wanted);
    // The handle is cleared first, so the old balloon can shrink away by itself while a new one is
    // built, and a null handle means that nothing shows.
    if (GameNode* old = std::exchange(balloon, nullptr).get()) {
        old->removeAllModifiers();
        old->animate({{.scale = 0, .duration = 140, .ease = Ease::In, .remove = true}});
    }
    if (!shown.empty()) buildBalloon();
    follow();
}

void Order::buildBalloon() {
    balloon = add<GameNode>({{"scale", 0}});
    Vec2 at{-balloonPitch * (static_cast<double>(shown.size()) - 1) / 2, 0};
    for (const std::string& id : shown) {
        balloon->addSprite("order_balloon:game", at, Anchor::at(tailTip));
        Sprite& icon = balloon->addSprite(id, at + iconCenter - tailTip, anchors::center);
        // Shrinks large icons and never enlarges small ones: 220 wide gives 110 / 220 = 0.5, while
        // 80 by 60 gives 110 / 110 = 1.
        icon.setScale(iconSize / std::max({icon.size().x, icon.size().y, iconSize}));
        icon.layer = 1;
        at.x += balloonPitch;
    }
    balloon->animate({{.scale = 1, .duration = 260, .ease = Ease::Over}});
}

void Order::follow() {
    if (!owner) return;
    visible = owner->isShown() && !owner->level().isStoryOnScreen();
    position = owner->headPosition() + offset;
    alpha = owner->level().presenceAt(owner->position);
    if (!balloon) return;
    // A balloon beside a wall moves in, so that what it shows stays on the screen.
    const double spread = balloonPitch * (static_cast<double>(shown.size()) - 1) / 2;
    // With three balloons the spread is 140, so x stays between 174 and the room's width less 280.
    // The left limit comes second and wins in a room too narrow for both.
    position.x = std::min(position.x, owner->level().roomSize.x - spread - balloonPitch);
    position.x = std::max(position.x, spread + tailTip.x);
    position.y = std::max(position.y, tailTip.y);
}

void Order::tick(double) {
    owner ? follow() : remove();
}

}  // namespace cw
