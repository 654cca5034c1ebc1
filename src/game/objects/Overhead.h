#pragma once

#include "engine/nodes/GameNode.h"

namespace cw {

class Object;

/// An icon that bobs over an object, on the level's balloon layer. It follows its owner and goes with it.
///
/// The description gives `image`, and may give `balloon` (the icon stands in a small balloon), `offset`, `frameTime`,
/// `soundId` and `showDuringStory` (the icon's frames also play in story mode). A tap on the icon is a tap on its
/// owner, where the owner takes taps: what a courier holds up over their head is what the player reaches for.
class Overhead : public GameNode {
public:
    Overhead(Object& over, const Table& look);
    void init(const Table& desc) override;

    Sprite& icon() const { return *iconSprite; }
    /// Shrinks away and removes itself.
    void popOut();

    bool wantsPointer(Vec2 global) const override;
    /// As its owner is clicked.
    void onPointerDown(Vec2 global) override;
    void onPointerUp(Vec2 global) override;
    bool onClick() override;

protected:
    void tick(double ms) override;

private:
    void follow();

    Handle<Object> owner;
    Table style;
    Vec2 offset;
    Handle<Sprite> iconSprite;
    double age = 0;
};

}  // namespace cw
