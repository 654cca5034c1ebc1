/*
 * Builds, searches, rearranges and removes the nodes of the tree, and runs their updates and
 * clicks. `newChild`, `addChild` and `addSprite` all lead to `build`, which attaches the child
 * before it copies the fields, runs `init` and lays it out. A parent owns its children; `remove`
 * and the moves both take a node out through `detach`. Callbacks may change the tree while it is
 * being walked, so the walks that run them go over snapshots and ask `isDeleted` again afterwards.
 */
#include "engine/nodes/GameNode.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/ClassRegistry.h"
#include "engine/Engine.h"
#include "engine/animation/Modifier.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenes/SceneManager.h"

namespace cw {
namespace {

Handler<void()> layoutFromData(GameNode& node, const Value& layout) {
    if (layout.isAbsent()) return {};
    if (layout.isCallable()) return [&node, layout] { layout.call(std::array{Value(node)}); };
    const auto& layouts = node.engine().scenes().layouts;
    // The name is looked up when the field is set, so an unknown one fails here and not at the
    // first layout. The handler keeps its own copy of the function.
    const auto found = layouts.find(layout.string());
    require(found != layouts.end(), "Unknown layout '" + layout.string() + "'");
    return [&node, named = found->second] { named(node); };
}

}  // namespace

void GameNode::describe(ClassInfo<GameNode>& info) {
    info.field("name", &GameNode::name);
    info.field("position", &GameNode::position);
    info.field("x", &GameNode::position, &Vec2::x);
    info.field("y", &GameNode::position, &Vec2::y);
    info.field("z", &GameNode::z);
    info.field("scaleX", &GameNode::scale, &Vec2::x);
    info.field("scaleY", &GameNode::scale, &Vec2::y);
    info.property(
        "scale", [](const GameNode& node) { return node.scale.x; }, &GameNode::setScale);
    info.field("rotation", &GameNode::rotation);
    info.field("skewX", &GameNode::skew, &Vec2::x);
    info.field("skewY", &GameNode::skew, &Vec2::y);
    info.field("anchor", &GameNode::anchor);
    info.field("pivot", &GameNode::pivot);
    info.field("flipHorizontal", &GameNode::flipHorizontal);
    info.field("flipVertical", &GameNode::flipVertical);
    info.field("roundPos", &GameNode::roundPos);
    // Reads the size in effect, which may come from the content, but a write fixes the width from
    // then on.
    info.property(
        "width", [](const GameNode& node) { return node.size().x; },
        [](GameNode& node, double width) { node.setWidth = width; });
    info.property(
        "height", [](const GameNode& node) { return node.size().y; },
        [](GameNode& node, double height) { node.setHeight = height; });
    info.field("visible", &GameNode::visible);
    info.field("alpha", &GameNode::alpha);
    info.field("color", &GameNode::color);
    info.field("tintsChildren", &GameNode::tintsChildren);
    info.field("blend", &GameNode::blend);
    info.field("clipRect", &GameNode::clipRect);
    info.field("layer", &GameNode::layer);
    info.field("sortsByDepth", &GameNode::sortsByDepth);
    info.field("floor", &GameNode::floor);
    info.field("clickable", &GameNode::clickable);
    info.field("hitArea", &GameNode::hitArea);
    info.field("obsolete", &GameNode::obsolete);
    info.property(
        "layout", [](const GameNode&) { return Value(); },
        [](GameNode& node, const Value& layout) { node.handlers.layout = layoutFromData(node, layout); });
    info.property("parent", [](const GameNode& node) { return Handle(node.parent()); });
    info.method("remove", &GameNode::remove);
    info.method("removeFromParent", &GameNode::remove);
    info.method("removeAllModifiers", &GameNode::removeAllModifiers);
    info.method("bringToFront", &GameNode::bringToFront);
}

// Both are defaulted here because the header only forward-declares `ModifierRoot`, and destroying
// a `unique_ptr` to it needs the complete type.
GameNode::GameNode() = default;
GameNode::~GameNode() = default;

void GameNode::init(const Table& desc) {
    // Components are built before children, so they stand behind them where nothing else sets the
    // order.
    for (const char* key : {"components", "children"}) {
        if (!desc.has(key)) continue;
        for (const Value& childDesc : desc[key].table().list()) newChild(childDesc.table());
    }
}

std::string GameNode::toString() const {
    return name.empty() ? std::string(className()) : fmt::format("{} '{}'", className(), name);
}

Scene* GameNode::scene() const {
    // Climbs to the node just below the root; the result is null when that node is no `Scene`.
    const GameNode* node = this;
    while (node->parentNode && node->parentNode->parentNode) node = node->parentNode;
    return dynamic_cast<Scene*>(const_cast<GameNode*>(node));
}

Table GameNode::withStyle(const Table& desc) const {
    const Value& named = desc["setup"];
    if (named.isAbsent()) return desc;
    const Value& style = named.isString() ? engine().globals["setups"][named.string()] : named;
    if (!style.isTable()) engine().log.fault(fmt::format("Unknown setup '{}'", named.toString()));

    // Styles may name a setup of their own, so the deepest is laid down first and nearer values
    // overwrite it: a style of x 1 and y 2 under a description of x 5 gives x 5 and y 2.
    Table styled = style.isTable() ? withStyle(style.table()) : Table();
    desc.forEach([&](const Value& key, const Value& value) { styled.set(key, value); });
    // Cleared so that a second pass through `withStyle` does not apply the style again.
    styled.set("setup", {});
    return styled;
}

GameNode& GameNode::newChild(const Table& desc) {
    const Table styled = withStyle(desc);
    return build(engine().classes().construct<GameNode>(fieldOf<std::string_view>(styled, "class", "Sprite")), styled);
}

GameNode& GameNode::addChild(std::unique_ptr<GameNode> child, const Table& desc) {
    if (!child->getClass()) engine().classes().adopt(*child);
    return build(std::move(child), withStyle(desc));
}

GameNode& GameNode::build(std::unique_ptr<GameNode> child, const Table& styledDesc) {
    // The child joins the tree first because `init` and the layout need the engine and may look at
    // the parent. Fields come before `init`, which may read them.
    GameNode& node = *childNodes.emplace_back(std::move(child));
    ++childChanges;
    node.context = context;
    node.parentNode = this;
    try {
        node.copySetupTable(styledDesc);
        node.init(styledDesc);
        node.runLayout();
    } catch (const Fault&) {
        // A child that fails half way is taken out again before the fault goes on to the caller.
        node.remove();
        throw;
    }
    // A parent that is already deleted keeps no living child. The returned reference stays usable
    // for now, as `remove` hands the node over instead of destroying it.
    if (isDeleted()) node.remove();
    return node;
}

Sprite& GameNode::addSprite(std::string_view imageId, Vec2 at, Anchor anchoredAt) {
    Sprite& sprite = add<Sprite>();
    sprite.setImage(imageId);
    sprite.position = at;
    sprite.anchor = anchoredAt;
    return sprite;
}

Sprite& GameNode::addSprite(const Table& desc) {
    Table completed = withStyle(desc);
    completed.setDefault("image", desc.at(1));
    const auto className = fieldOf<std::string_view>(completed, "class", "Sprite");
    return static_cast<Sprite&>(build(engine().classes().construct<Sprite>(className), completed));
}

void GameNode::setup(const Table& desc) {
    copySetupTable(withStyle(desc));
}

std::vector<GameNode*> GameNode::children() const {
    std::vector<GameNode*> nodes;
    nodes.reserve(childNodes.size());
    for (const auto& node : childNodes) nodes.push_back(node.get());
    return nodes;
}

std::vector<GameNode*> GameNode::subtree() {
    std::vector<GameNode*> nodes;
    collect(nodes, false);
    return nodes;
}

void GameNode::collect(std::vector<GameNode*>& nodes, bool skipPaused) {
    if (skipPaused && paused) return;
    nodes.push_back(this);
    for (const auto& node : childNodes) node->collect(nodes, skipPaused);
}

GameNode* GameNode::findChild(std::string_view childName) const {
    // Depth first: a match deep under the first child comes before a direct child further on.
    for (const auto& node : childNodes) {
        if (node->name == childName) return node.get();
        if (GameNode* found = node->findChild(childName)) return found;
    }
    return nullptr;
}

void GameNode::failMissingChild(std::string_view childName) const {
    throw Fault(fmt::format("{} has no fitting child '{}'", toString(), childName));
}

void GameNode::remove() {
    if (isDeleted() || !parentNode) return;
    for (GameNode* node : subtree()) {
        // The flag is set before the call, so a nested `remove` from within an `onRemove` does not
        // notify the node twice.
        if (!std::exchange(node->isBeingRemoved, true)) engine().log.guard([node] { node->onRemove(); });
    }
    // An `onRemove` may have finished the job by removing this node or one of its ancestors.
    if (isDeleted()) return;
    // The walk is made afresh, as the callbacks may have added or moved nodes since the first one.
    for (GameNode* node : subtree()) node->markDeleted();
    // Ownership goes to the scene manager's list, which keeps the memory alive for code still
    // running in this node.
    engine().scenes().removed.push_back(detach());
}

void GameNode::removeChildren() {
    for (GameNode* node : children()) node->remove();
}

std::unique_ptr<GameNode> GameNode::detach() {
    auto& siblings = parentNode->childNodes;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<GameNode>::get);
    std::unique_ptr<GameNode> self = std::move(*place);
    siblings.erase(place);
    ++parentNode->childChanges;
    parentNode = nullptr;
    return self;
}

void GameNode::attachAt(GameNode& newParent, const GameNode* before) {
    if (isDeleted() || before == this) return;
    // A deleted parent takes no new children, so the node shares its fate.
    if (newParent.isDeleted()) return remove();
    for (const GameNode* node = &newParent; node; node = node->parentNode) {
        require(node != this, "A node cannot be moved under itself");
    }
    // Taken out before the place is looked up, because within one parent the erase would shift
    // that place.
    std::unique_ptr<GameNode> self = detach();
    auto& siblings = newParent.childNodes;
    // A null `before` matches nothing, so the search stops at the end of the list and the node
    // lands there, last among its siblings.
    siblings.insert(std::ranges::find(siblings, before, &std::unique_ptr<GameNode>::get), std::move(self));
    ++newParent.childChanges;
    parentNode = &newParent;
}

void GameNode::moveUnder(GameNode& newParent) {
    attachAt(newParent, nullptr);
}

void GameNode::bringToFront() {
    if (parentNode) attachAt(*parentNode, nullptr);
}

void GameNode::sendToBack() {
    if (parentNode) attachAt(*parentNode, parentNode->childNodes.front().get());
}

void GameNode::moveBehind(GameNode& sibling) {
    if (sibling.parentNode) attachAt(*sibling.parentNode, &sibling);
}

void GameNode::moveInFrontOf(GameNode& sibling) {
    if (isDeleted()) return;
    // Goes in two steps: with siblings S, X and this node, the first gives this, S, X and the
    // second S, this, X.
    moveBehind(sibling);
    sibling.moveBehind(*this);
}

void GameNode::update(double ms) {
    if (obsolete) return remove();
    // Animation callbacks and `tick` may each remove the node, hence the check after both.
    if (!animations.empty()) advanceAnimations(ms);
    if (!isDeleted()) tick(ms);
    if (isDeleted()) return;
    handlers.onTick ? handlers.onTick(ms) : onTick(ms);
}

void GameNode::runLayout() {
    handlers.layout ? handlers.layout() : layout();
}

void GameNode::layoutTree() {
    for (GameNode* node : subtree()) {
        if (!node->isDeleted()) engine().log.guard([node] { node->runLayout(); });
    }
}

void GameNode::click() {
    if (handlers.onClick) return handlers.onClick();
    onClick();
}

bool GameNode::sendCommand(std::string_view command, GameNode& sender) {
    // The parent is read after the handler returns, so a node that removes itself and returns
    // false ends the climb.
    for (GameNode* node = this; node; node = node->parentNode) {
        if (node->handleCommand(command, sender)) return true;
    }
    return false;
}

bool GameNode::wantsPointer(Vec2 global) const {
    return clickable && isInside(global);
}

void GameNode::onPointerUp(Vec2 global) {
    // Asks again at the release point, so a press dragged off the node ends without a click.
    if (wantsPointer(global)) click();
}

bool GameNode::onClick() {
    return false;
}

bool GameNode::handleCommand(std::string_view, GameNode&) {
    return false;
}

void GameNode::onPointerDown(Vec2) {}
void GameNode::onPointerMove(Vec2) {}
void GameNode::onPointerCancel() {}
void GameNode::onHover(bool) {}
void GameNode::tick(double) {}
void GameNode::onTick(double) {}
void GameNode::layout() {}
void GameNode::onRemove() {}

}  // namespace cw
