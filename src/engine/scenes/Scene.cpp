/*
 * Opens dialogs as children of the scene and keeps a list of handles to them in opening order, so
 * the back of the list is the frontmost dialog. Escape, the search for a modal dialog and the
 * pausing of what lies behind all read that list. The pausing is worked out afresh on each call,
 * from the dialogs that are there at that moment.
 */
#include "engine/scenes/Scene.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "core/Convert.h"
#include "engine/Engine.h"
#include "engine/scenes/SceneManager.h"

namespace cw {

void Scene::init(const Table& desc) {
    GameNode::init(desc);
    if (desc.has("guiHud")) newChild(desc["guiHud"].table()).layer = hudLayer;
}

Vec2 Scene::contentSize() const {
    return engine().unitSize();
}

Dialog& Scene::openDialog(const Table& desc) {
    Table completed = desc;
    completed.setDefault("class", "Dialog");
    return showDialog(newChild(completed));
}

Dialog& Scene::openNamedDialog(std::string_view dialogName) {
    const Value& desc = engine().globals["dialogs"][dialogName];
    require(desc.isTable(), "Unknown dialog '" + std::string(dialogName) + "'");
    return openDialog(desc.table());
}

Dialog& Scene::showDialog(GameNode& node) {
    try {
        auto* dialog = dynamic_cast<Dialog*>(&node);
        require(dialog, node.toString() + " is not a dialog");
        // Handles of dialogs that are gone compare equal to null; they are dropped here so that
        // the list does not grow with every dialog opened.
        std::erase(dialogs, nullptr);
        dialogs.emplace_back(dialog);
        // A node behind that holds the current press would otherwise go on receiving its moves and
        // release.
        if (dialog->modal) engine().scenes().pointer.cancel();
        dialog->show();
        return *dialog;
    } catch (const Fault&) {
        // A dialog that failed to open must not stay to block the scene.
        node.remove();
        throw;
    }
}

Dialog* Scene::topDialog() const {
    for (const auto& dialog : dialogs | std::views::reverse) {
        if (dialog && dialog->phase() != Dialog::Phase::Closing) return dialog.get();
    }
    return nullptr;
}

bool Scene::hasModalDialog() const {
    return std::ranges::any_of(dialogs, [](const auto& dialog) { return dialog && dialog->modal; });
}

void Scene::pauseBehindDialogs() {
    // Waking everything first means that a dialog which has gone, or no longer pauses, leaves
    // nothing asleep.
    for (const auto& node : std::exchange(pausedByDialog, {})) {
        if (node) node->paused = false;
    }
    const auto frontToBack = dialogs | std::views::reverse;
    const auto pausing =
        std::ranges::find_if(frontToBack, [](const auto& dialog) { return dialog && dialog->pausesScene; });
    if (pausing == frontToBack.end()) return;

    // Within the dialog layer, the children that come before the shade sleep, or before the dialog
    // itself when it has no shade. Lower layers sleep whatever their order, and higher ones stay
    // awake.
    const GameNode* firstAwake = (*pausing)->shade ? static_cast<GameNode*>((*pausing)->shade.get()) : pausing->get();
    bool isBehind = true;
    for (GameNode* node : children()) {
        isBehind = isBehind && node != firstAwake;
        const bool sleeps = node->layer < dialogLayer || (node->layer == dialogLayer && isBehind);
        // A node that was already paused for another reason is not listed, so the next call does
        // not wake it.
        if (sleeps && !std::exchange(node->paused, true)) pausedByDialog.emplace_back(node);
    }
}

void Scene::onKey(Key key) {
    if (key != Key::Escape) return;
    Dialog* dialog = topDialog();
    dialog ? dialog->onBack() : onBack();
}

void Scene::onEntered() {}
void Scene::onBack() {}
void Scene::onFocusLost() {}

}  // namespace cw
