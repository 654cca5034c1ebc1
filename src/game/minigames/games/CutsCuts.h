#pragma once

#include "game/minigames/Grip.h"
#include "game/minigames/MinigameNode.h"

namespace cw {

/// Pull glass out of a limb. A shard travels along its cut's axis, with a sideways play that grows as it comes out,
/// and counts when it is let go with its tip clear of the skin.
class CutsCuts : public MinigameNode {
public:
    /// All its points are in the cut's own space, in which a shard is pulled upwards.
    struct Cut {
        bool isOut() const { return shard->position.y < clipY; }

        /// Its position is its tip's.
        Handle<Sprite> shard;
        Vec2 origin;
        /// The skin line.
        double clipY = 0;
        /// The sideways play at the start, and what it gains for each unit pulled.
        double move = 0;
        double slope = 0;
        bool done = false;
    };

    static void describe(ClassInfo<CutsCuts>& info);

    const std::vector<Cut>& cuts() const { return builtCuts; }

protected:
    void onShow() override;
    void onStart() override;
    void onTouchBegin(Vec2 at) override;
    void onTouchMove(Vec2 at) override;
    void onTouchEnd(Vec2 at) override;

private:
    struct CutDesc {
        Vec2 centre;
        double rotation = 0;
        double slope = 0;
        double move = 0;
        std::string image;
        std::string shardImage;
        double depth = 0;
        double clipY = 0;
        Table overlay;

        static CutDesc fromTable(const Table& table);
    };

    Cut buildCut(const CutDesc& desc);
    Vec2 inCutSpace(const Cut& cut, Vec2 at) const;
    void takeOut(Cut& cut, Vec2 at);
    void showDirection();
    void removeShoveArrow();
    void advanceTutorial();

    std::string limb;
    std::vector<CutDesc> cutDescs;

    std::vector<Cut> builtCuts;
    Cut* held = nullptr;
    Grip grip;
    Handle<Sprite> shoveArrow;
};

}  // namespace cw
