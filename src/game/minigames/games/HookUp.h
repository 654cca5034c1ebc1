#pragma once

#include "core/Convert.h"
#include "game/minigames/MinigameNode.h"

namespace cw {

/// Drag each plug into the slot that shows its design. A connected plug starts a trace on the monitor.
class HookUp : public MinigameNode {
public:
    struct Plug {
        /// The design, counted from 1.
        int id = 0;
        Handle<Sprite> node;
        /// Hidden while the plug sits in its slot.
        Handle<Sprite> head;
        /// The design on the head.
        Handle<Sprite> cover;
        Handle<Sprite> cable;
        /// Where the cable starts, in the game's units, and the socket drawn there.
        Vec2 socketAt;
        Handle<Sprite> socket;
        Handle<Sprite> slot;
        Handle<Sprite> graph;
        Handle<Sprite> graphFlash;
        /// The ms into the trace's sweep.
        double clipTimer = 0;
        bool plugged = false;
    };

    static void describe(ClassInfo<HookUp>& info);

    /// From the top of their column down.
    const std::vector<Plug>& plugs() const { return allPlugs; }
    /// The plugs' slots and the empty ones.
    int slotCount() const { return cols * rows; }

protected:
    void onShow() override;
    void onStart() override;
    void onTick(double ms) override;
    void onTouchBegin(Vec2 at) override;
    void onTouchMove(Vec2 at) override;
    void onTouchEnd(Vec2 at) override;
    void onResidentClick() override;

private:
    Plug buildPlug(int design, int index, int count);
    Sprite& addSlot(int design);
    void layOutSlots(std::vector<Sprite*> slots);
    /// From back to front.
    std::vector<Plug*> sortedPlugs();
    bool canTake(const Plug& plug) const;
    bool isAtSlot(const Plug& plug) const;
    void moveHeldPlug(Vec2 to);
    void updatePlugs();
    void connect(Plug& plug);
    void sweep(Plug& plug, double ms);
    void say(int number, int expression, Vec2 at, bool needsAnswer = false);
    void pointAtPlug(int messageNumber, int expression, Vec2 at);
    void tutorialOnTake();
    void tutorialOnRelease(bool hasConnected);

    double maxPlugDistance = 0;
    double acceptedSlotDistance = 0;
    int plugVariations = 0;
    std::vector<Color> traceColors;
    int cols = 1;
    int rows = 1;
    Range numPlugs;
    Range numDecoys;
    int decoyVariations = 0;

    std::vector<Plug> allPlugs;
    Plug* held = nullptr;
};

}  // namespace cw
