#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Handler.h"
#include "core/TesselObject.h"
#include "engine/animation/Step.h"
#include "engine/nodes/Anchor.h"

namespace cw {

class Canvas;
class Engine;
class Modifier;
class ModifierRoot;
class Scene;
class Sprite;

/// Names a running animation; see `GameNode::cancelAnimation`.
using AnimationHandle = int;

/// A node of the scene tree.
///
/// A node has a box of `size()`. Its `anchor` is the point of that box which lies at `position` in the parent's space,
/// and is the origin of the node's own space, in which its children stand. It scales and turns round its `pivot`.
///
/// The tree owns its nodes. A removed node reads as deleted at once, through every `Handle`, and its memory goes at the
/// end of the frame, so a node may be removed from within its own callbacks. Nodes reach the engine from `init` on, not
/// in their constructors.
class GameNode : public TesselObject {
public:
    /// Callbacks set on this one node. Each stands in for the virtual method of its name.
    struct Handlers {
        Handler<void()> onClick;
        Handler<void(double)> onTick;
        Handler<void()> layout;
    };

    static void describe(ClassInfo<GameNode>& info);
    GameNode();
    ~GameNode() override;
    /// Builds the description's `children` and `components`.
    void init(const Table& desc) override;
    std::string toString() const override;

    Engine& engine() const { return *context; }
    Scene* scene() const;
    GameNode* parent() const { return parentNode; }

    // Building.

    /// Builds a child from a description, laid over the style that its `setup` names. `class` defaults to "Sprite".
    GameNode& newChild(const Table& desc);
    /// Builds a child of a C++ class, registered or not; the description's `class` is not read.
    template <class T, class... Args>
    T& add(const Table& desc = {}, Args&&... args) {
        return static_cast<T&>(addChild(std::make_unique<T>(std::forward<Args>(args)...), desc));
    }
    GameNode& addChild(std::unique_ptr<GameNode> child, const Table& desc = {});
    Sprite& addSprite(std::string_view imageId = {}, Vec2 at = {}, Anchor anchoredAt = {});
    /// The image may stand as the description's first list item.
    Sprite& addSprite(const Table& desc);
    /// Applies a description's style and fields to this node.
    void setup(const Table& desc);

    // Finding. The walks go over a snapshot, so the tree may change meanwhile; removed nodes are passed over.

    std::vector<GameNode*> children() const;
    /// The children as they are drawn, back to front.
    std::vector<GameNode*> drawOrder() const;
    /// Rises whenever a child is added, removed or moved, so that a finding over the children can be kept until then.
    std::uint64_t childrenChanges() const { return childChanges; }
    /// This node and all below it, parents first.
    std::vector<GameNode*> subtree();
    /// Gives the first result of `visit(node)` that counts as true.
    template <class Visit>
    auto traverse(Visit&& visit) -> decltype(visit(*this)) {
        for (GameNode* node : subtree()) {
            if (node->isDeleted()) continue;
            if (auto result = visit(*node)) return result;
        }
        return {};
    }
    /// Calls `visit` for every node of class `T` below this one.
    template <class T, class Visit>
    void forEachDescendant(Visit&& visit) {
        for (GameNode* node : subtree()) {
            if (T* match = dynamic_cast<T*>(node); match && node != this && !node->isDeleted()) visit(*match);
        }
    }
    /// The first node of that name anywhere below this one; null when there is none or it is no `T`.
    template <class T = GameNode>
    T* getChild(std::string_view childName) const {
        return dynamic_cast<T*>(findChild(childName));
    }
    /// As `getChild`, but a missing node is a `Fault`.
    template <class T = GameNode>
    T& child(std::string_view childName) const {
        T* found = getChild<T>(childName);
        if (!found) failMissingChild(childName);
        return *found;
    }
    template <class T>
    T* ancestor() const {
        for (GameNode* node = parentNode; node; node = node->parentNode) {
            if (T* match = dynamic_cast<T*>(node)) return match;
        }
        return nullptr;
    }

    // Rearranging.

    /// Deletes the node with all below it.
    void remove();
    void removeChildren();
    /// Moves the node under another parent; its fields stay as they are.
    void moveUnder(GameNode& newParent);
    /// Moves the node under another parent without moving it on screen.
    void becomeChildOf(GameNode& newParent);
    /// Changes the anchor without moving the node or its children on screen.
    void relocateAnchor(Anchor newAnchor);
    void bringToFront();
    void sendToBack();
    void moveBehind(GameNode& sibling);
    void moveInFrontOf(GameNode& sibling);

    // Geometry.

    /// The size that was set, or else the size of the node's content.
    Vec2 size() const;
    void setSize(Vec2 newSize);
    void setScale(double factor) { scale = {factor, factor}; }
    /// The box in the node's own space.
    Rect localBounds() const;
    /// The upright rectangle round the box, in the parent's space.
    Rect bounds() const;
    Rect screenBounds() const;
    /// The upright rectangle on the screen round a box in the node's own space.
    Rect screenBoundsOf(const Rect& local) const;
    /// The upright rectangle in the node's own space round a box on the screen.
    Rect localBoundsOf(const Rect& onScreen) const;
    /// From the node's own space to its parent's.
    Transform localTransform() const;
    Transform globalTransform() const;
    /// From the node's own space to the screen, and back.
    Vec2 toGlobal(Vec2 local) const { return globalTransform().apply(local); }
    Vec2 toLocal(Vec2 global) const { return globalTransform().inverse().apply(global); }
    /// Whether a screen point lies in the node's `hitArea`, or else its box.
    virtual bool isInside(Vec2 global) const;
    /// Visible, as are all its ancestors.
    bool isShown() const;

    // Animation. Animations run side by side, never replace each other, and end with their node.

    AnimationHandle animate(std::vector<Step> steps);
    AnimationHandle animate(std::string animationName, std::vector<Step> steps);
    /// Calls `callback` once, after a delay.
    AnimationHandle after(double ms, Handler<void()> callback);
    /// Calls `callback` after `ms`, then again after each interval that it returns, until it returns none.
    AnimationHandle doEvery(double ms, Handler<std::optional<double>()> callback);
    void cancelAnimation(AnimationHandle animation);
    void cancelAnimation(std::string_view animationName);
    void removeAllModifiers();
    bool isAnimating() const;

    // Driven by the engine.

    /// Runs the click handler, or else `onClick`.
    void click();
    /// Lays out this node and all below it.
    void layoutTree();
    void drawTree(Canvas& canvas) const;
    /// The frontmost shown node at or below this one that takes a press at the screen point.
    virtual GameNode* pick(Vec2 global);
    /// The node of this subtree whose own picture is seen on top at a screen point, or null. A picture counts where it
    /// has pixels and is at least half opaque. One that is not nearly opaque is seen through, and counts only if it is
    /// `wanted` or a part of it; so is a plain fill, a veil, short of full opacity.
    const GameNode* pictureAt(Vec2 global, const GameNode* wanted = nullptr) const;

    /// Whether a press at the screen point is this node's: by default, when it is clickable and the point is inside.
    virtual bool wantsPointer(Vec2 global) const;
    /// A scene hears of every press before it is picked, whatever then takes it.
    virtual void notePress(Vec2) {}
    /// The node that took a press gets its moves and its release, wherever those are. All points are screen points.
    virtual void onPointerDown(Vec2 global);
    virtual void onPointerMove(Vec2 global);
    /// By default, a release inside the node clicks it.
    virtual void onPointerUp(Vec2 global);
    /// The press ended without a release: the window lost the focus, or a dialog opened.
    virtual void onPointerCancel();
    virtual void onHover(bool isOver);
    /// Returns whether the click was handled.
    virtual bool onClick();
    /// Offers a named command, such as a button's, to this node and then to its ancestors until one returns true.
    bool sendCommand(std::string_view command, GameNode& sender);

    std::string name;
    Vec2 position;
    /// Added to y on screen, but not for depth sorting: negative lifts the node off the floor.
    double z = 0;
    Vec2 scale{1, 1};
    /// Radians, clockwise.
    double rotation = 0;
    /// Shear: how far x shifts per unit of y, and y per unit of x.
    Vec2 skew;
    Anchor anchor;
    /// Where absent, the anchor.
    std::optional<Anchor> pivot;
    /// Flips mirror the node's own picture within its box, not its children.
    bool flipHorizontal = false;
    bool flipVertical = false;
    /// Draws the node at whole window pixels.
    bool roundPos = false;

    bool visible = true;
    double alpha = 1;
    Color color;
    /// Whether `color` also tints the nodes below.
    bool tintsChildren = false;
    /// Additive blending passes on to the nodes below.
    Blend blend = Blend::Normal;
    /// In the parent's space; it clips the nodes below too, and their clicks.
    std::optional<Rect> clipRect;

    /// Siblings are drawn by rising layer, and within a layer in their order.
    int layer = 0;
    /// Within a layer, children are drawn by their y plus `floor` instead.
    bool sortsByDepth = false;
    double floor = 0;

    bool clickable = false;
    /// In the node's own space.
    std::optional<Rect> hitArea;
    /// Stops the ticks and animations of this node and all below it.
    bool paused = false;
    /// The node is removed at its next tick.
    bool obsolete = false;
    Handlers handlers;

protected:
    virtual Vec2 contentSize() const;
    /// Draws the node's own picture in its own space, already flipped and tinted. Drawing changes no game state.
    virtual void draw(Canvas& canvas) const;
    /// Whether `draw` paints an opaque pixel at a point of the same space.
    virtual bool paintsAt(Vec2 local) const;
    /// Whether it paints one colour all over.
    virtual bool isPlainFill() const { return false; }
    /// Changes the canvas for this node and all below it, for effects that leave the fields and hit tests alone.
    virtual void applyEffects(Canvas& canvas) const;
    /// The class's own work of each frame; it runs whether or not a handler replaces `onTick`.
    virtual void tick(double ms);
    virtual void onTick(double ms);
    /// Called once the node is built, and again whenever the screen changes size. Data names one of
    /// `SceneManager::layouts` in `layout` instead.
    virtual void layout();
    /// Called just before the node is deleted, parents first, while the tree is still whole.
    virtual void onRemove();
    virtual bool handleCommand(std::string_view command, GameNode& sender);

private:
    friend class SceneManager;

    Table withStyle(const Table& desc) const;
    GameNode& build(std::unique_ptr<GameNode> child, const Table& styledDesc);
    AnimationHandle startAnimation(std::string animationName, std::unique_ptr<Modifier> modifier);
    void runLayout();
    void update(double ms);
    void advanceAnimations(double ms);
    void startFreshAnimations();
    void collect(std::vector<GameNode*>& nodes, bool skipPaused);
    bool hasOwnDrawOrder() const;
    const GameNode* pictureAt(Vec2 global, const GameNode* wanted, double opacity,
                              const Transform& parentTransform) const;
    GameNode* findChild(std::string_view childName) const;
    [[noreturn]] void failMissingChild(std::string_view childName) const;
    std::unique_ptr<GameNode> detach();
    void attachAt(GameNode& newParent, const GameNode* before);

    Engine* context = nullptr;
    GameNode* parentNode = nullptr;
    std::vector<std::unique_ptr<GameNode>> childNodes;
    std::uint64_t childChanges = 0;
    std::vector<std::unique_ptr<ModifierRoot>> animations;
    std::optional<double> setWidth;
    std::optional<double> setHeight;
    bool isBeingRemoved = false;
};

}  // namespace cw
