#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scenes/Pointer.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/Transition.h"

namespace cw {

/// Owns the node tree: runs the current scene, changes to the next, and routes input into it.
class SceneManager {
public:
    /// Adds the new scene to the root it is given.
    using SceneBuilder = Handler<void(GameNode& root)>;

    explicit SceneManager(Engine& owner);
    ~SceneManager();

    /// Null before the first scene.
    Scene* current() const;

    /// The description of an entry of the global table `scenes`.
    Table createScene(std::string_view name) const;
    /// Names the entry of the global table `transitions` for the next change; after it, "defaultTransition" holds
    /// again.
    void setTransition(std::string_view name);
    /// Covers the screen, replaces the scene and uncovers it. The old scene runs on, without input, until it is
    /// covered.
    void gotoScene(Table desc);
    void gotoScene(SceneBuilder build);
    bool isChangingScene() const { return transition.isRunning(); }
    /// Replaces the scene at once.
    template <class T = Scene, class... Args>
    T& showScene(const Table& desc = {}, Args&&... args) {
        replaceScene([&](GameNode& parent) { parent.add<T>(desc, std::forward<Args>(args)...); });
        return static_cast<T&>(enterScene());
    }
    /// Removes the scene at once. A game calls this before its own members go, since nodes may use them to the last.
    void clear();

    void update(double ms);
    void draw(Canvas& canvas) const;
    void layout();
    /// The position of the event is in screen units here.
    void handleInput(const InputEvent& event);

    Pointer pointer;
    /// Gets typed text and keys before the scene, while a field is being edited; returns whether it used them.
    Handler<bool(const InputEvent&)> keyboardFocus;
    /// The layouts that descriptions can name in `layout`.
    std::map<std::string, Handler<void(GameNode&)>, std::less<>> layouts;

private:
    friend class GameNode;

    void replaceScene(const SceneBuilder& build);
    Scene& enterScene();
    void advanceTransition(double ms);
    void tickNodes(double ms);

    Engine& engine;
    std::unique_ptr<GameNode> root;
    Transition transition;
    std::string nextTransition;
    SceneBuilder nextScene;
    std::vector<GameNode*> ticking;
    /// Nodes whose animations have yet to take their first step.
    std::vector<Handle<GameNode>> freshlyAnimated;
    /// Removed nodes, until the end of the frame.
    std::vector<std::unique_ptr<GameNode>> removed;
    AnimationHandle lastAnimation = 0;
};

}  // namespace cw
