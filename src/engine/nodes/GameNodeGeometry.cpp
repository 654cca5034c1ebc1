/*
 * Works out where nodes stand, moves them without a visible jump, and uses the same maps to draw
 * and hit-test them. It all rests on `localTransform`, worked out anew from the fields at each
 * call, which `globalTransform` multiplies up to the root. `drawTree` goes back to front, while
 * `pick` and `pictureAt` take the same order in reverse and ask the children before the node, so
 * what is drawn last is found first. Clip rectangles lie in the parent's space, so they come
 * before the node's own transform.
 */
#include <algorithm>
#include <ranges>

#include "core/Curves.h"
#include "engine/Canvas.h"
#include "engine/nodes/GameNode.h"

namespace cw {
namespace {

// Transforms two edges instead of four corners, and adds their negative parts to the corner. A box
// of 10 by 4 at the origin, turned a quarter clockwise, has edges (0, 10) and (-4, 0), which gives
// x -4, y 0, width 4 and height 10.
Rect boundsAfter(const Transform& transform, const Rect& box) {
    const Vec2 corner = transform.apply(box.topLeft());
    const Vec2 across = transform.xAxis * box.width;
    const Vec2 down = transform.yAxis * box.height;
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Transform mirrorWithin(const Rect& box, bool horizontally, bool vertically) {
    return Transform::scalingAbout(box.center(), horizontally ? -1 : 1, vertically ? -1 : 1);
}

}  // namespace

Vec2 GameNode::contentSize() const {
    return {};
}

Vec2 GameNode::size() const {
    const Vec2 content = setWidth && setHeight ? Vec2() : contentSize();
    return {setWidth.value_or(content.x), setHeight.value_or(content.y)};
}

void GameNode::setSize(Vec2 newSize) {
    setWidth = newSize.x;
    setHeight = newSize.y;
}

Rect GameNode::localBounds() const {
    const Vec2 box = size();
    return Rect{0, 0, box.x, box.y}.moved(-anchor.within(box));
}

Rect GameNode::bounds() const {
    return boundsAfter(localTransform(), localBounds());
}

Rect GameNode::screenBounds() const {
    return screenBoundsOf(localBounds());
}

Rect GameNode::screenBoundsOf(const Rect& local) const {
    return boundsAfter(globalTransform(), local);
}

Rect GameNode::localBoundsOf(const Rect& onScreen) const {
    return boundsAfter(globalTransform().inverse(), onScreen);
}

Transform GameNode::localTransform() const {
    // The order is stretch, shear, turn; `becomeChildOf` takes a map apart on the same terms.
    Transform result{{scale.x, skew.y * scale.x}, {skew.x * scale.y, scale.y}};
    if (rotation != 0) result = Transform::rotation(rotation) * result;
    result.origin = {position.x, position.y + z};
    if (pivot) {
        const Vec2 box = size();
        const Vec2 fixedPoint = pivot->within(box) - anchor.within(box);
        // Moves the origin so that the pivot stays where it was before the stretch and turn: a
        // pivot 10 right of the anchor at scale 2 would land at 20, so the origin goes 10 left.
        result.origin += fixedPoint - result.applyToVector(fixedPoint);
    }
    return result;
}

Transform GameNode::globalTransform() const {
    return parentNode ? parentNode->globalTransform() * localTransform() : localTransform();
}

bool GameNode::isInside(Vec2 global) const {
    const Transform transform = globalTransform();
    // A node squeezed to nothing has no inverse, and no point is inside it.
    if (transform.determinant() == 0) return false;
    return (hitArea ? *hitArea : localBounds()).contains(transform.inverse().apply(global));
}

bool GameNode::isShown() const {
    return visible && (!parentNode || parentNode->isShown());
}

void GameNode::becomeChildOf(GameNode& newParent) {
    // Taken before the move, while the old parent still counts in `globalTransform`.
    const Transform wanted = newParent.globalTransform().inverse() * globalTransform();
    moveUnder(newParent);

    // Of the two ways to split the map into a turn and a stretch, take the one that keeps a mirrored x mirrored.
    const Vec2 forward = wanted.xAxis * math::sign(scale.x);
    rotation = std::atan2(forward.y, forward.x);
    // With the turn taken out, the x axis lies flat, so `skew.y` can be 0 and `skew.x` holds the
    // rest.
    const Transform unturned = Transform::rotation(-rotation) * wanted;
    scale = {unturned.xAxis.x, unturned.yAxis.y};
    skew = {scale.y == 0 ? 0 : unturned.yAxis.x / scale.y, 0};
    // Corrected last, because with a pivot the origin depends on the new turn, scale and skew.
    position += wanted.origin - localTransform().origin;
}

void GameNode::relocateAnchor(Anchor newAnchor) {
    // From the top left to the middle of a 100 by 40 box the shift is (50, 20), so a child at (60,
    // 30) moves to (10, 10) in the node's new space.
    const Vec2 shift = newAnchor.within(size()) - anchor.within(size());
    const Vec2 wanted = localTransform().apply(shift);
    anchor = newAnchor;
    position += wanted - localTransform().origin;
    if (hitArea) hitArea = hitArea->moved(-shift);
    for (const auto& node : childNodes) {
        node->position -= shift;
        if (node->clipRect) node->clipRect = node->clipRect->moved(-shift);
    }
}

bool GameNode::hasOwnDrawOrder() const {
    return sortsByDepth || std::ranges::any_of(childNodes, [](const auto& node) { return node->layer != 0; });
}

std::vector<GameNode*> GameNode::drawOrder() const {
    std::vector<GameNode*> nodes = children();
    if (!hasOwnDrawOrder()) return nodes;
    std::ranges::stable_sort(nodes, {}, [this](const GameNode* node) {
        return std::pair(node->layer, sortsByDepth ? node->position.y + node->floor : 0);
    });
    return nodes;
}

GameNode* GameNode::pick(Vec2 global) {
    if (!visible) return nullptr;
    if (clipRect && parentNode && !clipRect->contains(parentNode->toLocal(global))) return nullptr;
    const std::vector<GameNode*> backToFront = drawOrder();
    for (GameNode* node : backToFront | std::views::reverse) {
        if (GameNode* found = node->pick(global)) return found;
    }
    return wantsPointer(global) ? this : nullptr;
}

const GameNode* GameNode::pictureAt(Vec2 global, const GameNode* wanted) const {
    double opacity = 1;
    for (const GameNode* node = parentNode; node; node = node->parentNode) {
        if (!node->visible) return nullptr;
        opacity *= std::clamp(node->alpha, 0.0, 1.0);
    }
    return pictureAt(global, wanted, opacity, parentNode ? parentNode->globalTransform() : Transform{});
}

const GameNode* GameNode::pictureAt(Vec2 global, const GameNode* wanted, double opacity,
                                    const Transform& parentTransform) const {
    constexpr double seenOpacity = 0.5;
    constexpr double hidingOpacity = 0.9;
    opacity *= std::clamp(alpha, 0.0, 1.0);
    // Opacity never grows further down, so the whole branch can be left: 0.7 inside 0.7 is 0.49.
    if (!visible || opacity < seenOpacity) return nullptr;
    if (clipRect && parentNode && !clipRect->contains(parentTransform.inverse().apply(global))) return nullptr;
    const Transform transform = parentTransform * localTransform();
    if (hasOwnDrawOrder()) {
        for (const GameNode* node : drawOrder() | std::views::reverse) {
            if (const GameNode* found = node->pictureAt(global, wanted, opacity, transform)) return found;
        }
    } else {
        for (const auto& node : childNodes | std::views::reverse) {
            if (const GameNode* found = node->pictureAt(global, wanted, opacity, transform)) return found;
        }
    }
    if (transform.determinant() == 0) return nullptr;
    // Mirrored as in `drawTree`, so `paintsAt` gets the point in the space that `draw` paints in.
    const Vec2 local =
        mirrorWithin(localBounds(), flipHorizontal, flipVertical).apply(transform.inverse().apply(global));
    if (!paintsAt(local)) return nullptr;
    if (opacity >= (isPlainFill() ? 1.0 : hidingOpacity)) return this;
    // Between the two limits the picture counts only for `wanted`; otherwise null lets the search
    // go on to what lies behind.
    for (const GameNode* node = this; node; node = node->parentNode) {
        if (node == wanted) return this;
    }
    return nullptr;
}

void GameNode::drawTree(Canvas& canvas) const {
    if (!visible || alpha <= 0) return;
    const Canvas::Scope scope(canvas);
    Canvas::State& state = canvas.state;
    if (clipRect) canvas.clip(*clipRect);
    canvas.concat(localTransform());
    // Rounded once the parents' transforms are in, and before the children, which start from the
    // rounded origin.
    if (roundPos) state.transform.origin = {std::round(state.transform.origin.x), std::round(state.transform.origin.y)};
    if (blend == Blend::Additive) state.blend = blend;
    // Alpha goes into the inherited tint, so it reaches the children too; `color` stays out unless
    // `tintsChildren` is set.
    state.tint.a *= std::min(alpha, 1.0);
    applyEffects(canvas);

    const Color tinted = state.tint * color;
    {
        // This inner scope ends before the children are drawn, so the flip does not reach them.
        const Canvas::Scope ownPicture(canvas);
        state.tint = tinted;
        if (flipHorizontal || flipVertical) canvas.concat(mirrorWithin(localBounds(), flipHorizontal, flipVertical));
        draw(canvas);
    }

    if (tintsChildren) state.tint = tinted;
    if (hasOwnDrawOrder()) {
        for (const GameNode* node : drawOrder()) node->drawTree(canvas);
    } else {
        for (const auto& node : childNodes) node->drawTree(canvas);
    }
}

void GameNode::draw(Canvas&) const {}

bool GameNode::paintsAt(Vec2) const {
    return false;
}

void GameNode::applyEffects(Canvas&) const {}

}  // namespace cw
