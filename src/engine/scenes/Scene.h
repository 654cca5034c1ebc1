#pragma once

#include "engine/nodes/GameNode.h"
#include "engine/scenes/Dialog.h"
#include "platform/InputEvent.h"

namespace cw {

/// One screen of the game. Its space is the screen's, and its box fills the screen.
class Scene : public GameNode {
public:
    /// Values of `layer` for a scene's children.
    static constexpr int hudLayer = 10;
    static constexpr int coverLayer = 20;
    static constexpr int dialogLayer = 30;
    static constexpr int overlayLayer = 40;

    /// Builds the description's `guiHud` too.
    void init(const Table& desc) override;

    /// `class` defaults to "Dialog".
    Dialog& openDialog(const Table& desc);
    template <class T, class... Args>
    T& openDialog(const Table& desc = {}, Args&&... args) {
        return static_cast<T&>(showDialog(add<T>(desc, std::forward<Args>(args)...)));
    }
    /// Opens an entry of the global table `dialogs`.
    Dialog& openNamedDialog(std::string_view dialogName);
    /// The frontmost dialog that is not closing.
    Dialog* topDialog() const;
    bool hasModalDialog() const;

    /// Called once the transition has uncovered the scene.
    virtual void onEntered();
    /// By default, Escape goes to the top dialog's `onBack`, or else to the scene's.
    virtual void onKey(Key key);
    virtual void onBack();
    virtual void onFocusLost();
    /// Whether the screen only waits for the player's choice, with nothing on it that the player must follow closely;
    /// where frames cost much, it is drawn less often.
    virtual bool onlyWaitsForPlayer() const { return false; }

protected:
    Vec2 contentSize() const override;

private:
    friend class SceneManager;

    Dialog& showDialog(GameNode& node);
    /// Pauses what lies behind the frontmost dialog that asks for it, and wakes it again afterwards.
    void pauseBehindDialogs();

    std::vector<Handle<Dialog>> dialogs;
    std::vector<Handle<GameNode>> pausedByDialog;
};

}  // namespace cw
