/*
 * Keeps the current scene as the only child of a root node and drives it frame by frame. A change
 * through `gotoScene` only stores a builder and starts the transition; `update` advances that,
 * builds the new scene when the screen is covered and calls `onEntered` when it is uncovered
 * again. Each frame then updates the nodes, starts fresh animations and, last, frees removed
 * nodes. Input goes to the pointer, the keyboard focus or the scene.
 */
#include "engine/scenes/SceneManager.h"

#include <utility>

#include "core/Convert.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"

namespace cw {
namespace {

constexpr std::string_view defaultTransition = "defaultTransition";

void fillScreen(GameNode& node) {
    node.setSize(node.engine().unitSize());
}

void centerOnScreen(GameNode& node) {
    node.position = node.engine().unitSize() / 2;
}

}  // namespace

SceneManager::SceneManager(Engine& owner)
    : layouts{{"fullScreen", fillScreen}, {"screenCenter", centerOnScreen}},
      engine(owner),
      root(std::make_unique<GameNode>()),
      nextTransition(defaultTransition) {
    root->context = &engine;
}

SceneManager::~SceneManager() = default;

Scene* SceneManager::current() const {
    return root->childNodes.empty() ? nullptr : static_cast<Scene*>(root->childNodes.front().get());
}

Table SceneManager::createScene(std::string_view name) const {
    const Value& desc = engine.globals["scenes"][name];
    require(desc.isTable(), "Unknown scene '" + std::string(name) + "'");
    Table completed = desc.table();
    completed.setDefault("class", "Scene");
    completed.setDefault("name", name);
    return completed;
}

void SceneManager::setTransition(std::string_view name) {
    nextTransition = name;
}

void SceneManager::gotoScene(Table desc) {
    gotoScene([desc = std::move(desc)](GameNode& parent) { parent.newChild(desc); });
}

void SceneManager::gotoScene(SceneBuilder build) {
    const std::string styleName = std::exchange(nextTransition, defaultTransition);
    // With no scene to hide, the transition starts fully covered, so the next update builds the
    // scene at once and only the uncovering is seen.
    transition.begin(fieldOf<Transition::Style>(engine.globals["transitions"].table(), styleName), !current());
    nextScene = std::move(build);
    pointer.cancel();
}

void SceneManager::clear() {
    pointer.cancel();
    keyboardFocus = nullptr;
    root->removeChildren();
}

void SceneManager::replaceScene(const SceneBuilder& build) {
    clear();
    engine.resources().releaseUnused();
    build(*root);
    // A builder that adds nothing, several nodes or something other than a scene leaves the root
    // empty, because `current` casts the first child to a scene unchecked.
    if (root->childNodes.size() != 1 || !dynamic_cast<Scene*>(root->childNodes.front().get())) {
        clear();
        throw Fault("A scene change must build exactly one scene");
    }
    layout();
}

Scene& SceneManager::enterScene() {
    Scene& scene = *current();
    scene.onEntered();
    return scene;
}

void SceneManager::update(double ms) {
    engine.log.guard([&] { advanceTransition(ms); });
    tickNodes(ms);
    // A first step taken now, not a frame later, keeps a node that is to fade or grow in from flashing up.
    for (const auto& node : std::exchange(freshlyAnimated, {})) {
        if (node) node->startFreshAnimations();
    }
    // This comes last because `ticking` holds plain pointers: a node removed during the updates
    // must still exist when its turn comes and `isDeleted` is asked.
    removed.clear();
}

void SceneManager::advanceTransition(double ms) {
    const Transition::Event event = transition.advance(ms);
    // The builder is taken out before it runs, so a `gotoScene` called while the new scene is
    // being built keeps its own builder.
    if (event == Transition::Event::Covered) replaceScene(std::exchange(nextScene, nullptr));
    // There may be no scene here, when the build failed or `clear` was called during the
    // uncovering.
    if (event == Transition::Event::Finished && current()) enterScene();
}

void SceneManager::tickNodes(double ms) {
    if (!current()) return;
    current()->pauseBehindDialogs();
    ticking.clear();
    // The nodes are gathered before any is updated, so updates may add or remove children freely;
    // a node added now is first updated in the next frame.
    current()->collect(ticking, true);
    for (GameNode* node : ticking) {
        if (!node->isDeleted()) engine.log.guard([&] { node->update(ms); });
    }
}

void SceneManager::draw(Canvas& canvas) const {
    root->drawTree(canvas);
    transition.draw(canvas, engine.unitSize());
}

void SceneManager::layout() {
    root->layoutTree();
}

void SceneManager::handleInput(const InputEvent& event) {
    using Type = InputEvent::Type;
    Scene* scene = current();
    // Input is dropped while the old scene is being covered, but reaches the new one as soon as
    // the uncovering starts.
    if (!scene || transition.isCovering()) return;
    switch (event.type) {
        case Type::PointerDown:
            return pointer.press(*scene, event.position);
        case Type::PointerMove:
            return pointer.move(*scene, event.position);
        case Type::PointerUp:
            return pointer.release(event.position);
        case Type::KeyDown:
        case Type::Text:
            // Only key presses that the focus did not use go on to the scene; unused text is
            // dropped.
            if (!keyboardFocus(event) && event.type == Type::KeyDown) scene->onKey(event.key);
            return;
        case Type::FocusLost:
            pointer.cancel();
            return scene->onFocusLost();
        default:
            return;
    }
}

}  // namespace cw
