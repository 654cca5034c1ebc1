#pragma once

#include "game/minigames/MinigameNode.h"

namespace cw {

/// Tap the air out of a syringe. Every tap knocks bubbles loose in every group, and more in a group that it hits. In
/// the boss battle the syringe is a heart, and what comes loose bursts.
class BubbleTap : public MinigameNode {
public:
    struct Bubble {
        Handle<Sprite> sprite;
        double radius = 0;
        bool released = false;
    };
    struct Group {
        int startTaps = 1;
        /// What is left of them.
        int taps = 1;
        /// They come loose from the back.
        std::vector<Bubble> bubs;
    };

    static void describe(ClassInfo<BubbleTap>& info);

    const std::vector<Group>& groups() const { return bubbleGroups; }
    /// The bubble that the tutorial wants tapped next, if any.
    Sprite* requiredBubble() const { return required.get(); }
    double tapRadius() const;

protected:
    void onShow() override;
    void onStart() override;
    void onTick(double ms) override;
    void onTouchBegin(Vec2 at) override;

private:
    /// A group as a variation lists it, in the syringe's units.
    struct GroupDesc {
        Vec2 centre;
        double scale = 1;
        int num = 1;
        int taps = 1;
        std::optional<double> distance;
        std::optional<double> deviation;

        static GroupDesc fromTable(const Table& table);
    };
    /// What one tap has done.
    struct Tap {
        bool tookPart = false;
        bool hit = false;
        bool loosened = false;
        Handle<Sprite> largest;
        Handle<Sprite> smallest;

        void consider(Sprite& candidate);
    };

    void addFluid();
    Group buildGroup(const GroupDesc& desc);
    void tapGroup(Group& group, Vec2 inSyringe, double radius, Tap& tap);
    void releaseBubble(Bubble& bubble);
    void startWobble(Sprite& bubble);
    void burst(Sprite& bubble);
    void updateFloating(Bubble& bubble, double ms);
    void advanceTutorial(const Tap& tap);
    void requireBubble(Sprite* bubble, int step);

    int missTaps = 0;
    int hitTaps = 0;
    double hitRadius = 0;
    Table syringeDesc;
    std::string background;
    std::vector<std::string> bubbleImages;
    std::vector<GroupDesc> positions;
    std::optional<double> distance;
    std::optional<double> deviation;

    Handle<Sprite> syringe;
    Handle<Sprite> fluid;
    Vec2 restPoint;
    std::vector<Group> bubbleGroups;
    Handle<Sprite> required;
};

}  // namespace cw
