#pragma once

#include "engine/nodes/Sprite.h"

namespace cw {

/// A window over the scene, opened with `Scene::openDialog`. Its body is its `background` image or the nine-slice frame
/// that `painter` describes. Its buttons arrive by name in `handleCommand`; "close" and "button_close" close it.
class Dialog : public Sprite {
public:
    enum class Phase { Opening, Open, Closing };

    static void describe(ClassInfo<Dialog>& info);
    void init(const Table& desc) override;

    /// Fades the dialog away and removes it.
    void close();
    Phase phase() const { return currentPhase; }

    /// The Escape key; by default it presses the close button when there is one.
    virtual void onBack();

    GameNode* pick(Vec2 global) override;
    bool wantsPointer(Vec2 global) const override;
    void onPointerDown(Vec2 global) override;
    void onPointerMove(Vec2 global) override;
    void onPointerUp(Vec2 global) override;

    /// Keeps every press from the scene behind.
    bool modal = true;
    /// Also stops the scene behind, and the dialogs below.
    bool pausesScene = false;
    /// Closes at a press beside it.
    bool popup = false;
    bool doDarkenBackground = true;
    /// Where absent, a dialog is centred unless it has a layout of its own.
    std::optional<bool> autoCenter;
    /// Can be dragged by its body.
    bool movable = false;
    /// Called when the dialog has gone after `close`.
    Handler<void()> onClosed;

protected:
    /// Called once the dialog is built and placed, before it pops in.
    virtual void onShow();
    virtual void onShowAnimationFinished();
    bool handleCommand(std::string_view command, GameNode& sender) override;
    Vec2 contentSize() const override;
    void applyEffects(Canvas& canvas) const override;
    void layout() override;
    void onRemove() override;

private:
    friend class Scene;

    void show();
    double fadeTime() const;

    Phase currentPhase = Phase::Opening;
    /// From 0, gone, to 1, fully there.
    double presence = 0;
    Vec2 minSize;
    TablePtr painter;
    Handle<Sprite> shade;
    std::optional<Vec2> grabOffset;
};

}  // namespace cw
