#pragma once

#include "game/minigames/MinigameNode.h"
#include "game/minigames/SkinImages.h"

namespace cw {

class TargetDot;

/// Close cuts by leading a thread from point to point. A cut that has been begun must be finished before another.
class Stitch : public MinigameNode {
public:
    /// A wound as a variation lists it.
    struct WoundDesc {
        std::string image;
        Vec2 position;
        double scale = 1;
        double rotation = 0;
        /// In the image's own units, in stitching order; each pair is one stitch across the cut.
        std::vector<Vec2> stitches;

        static WoundDesc fromTable(const Table& table);
        Sprite& addSpriteTo(GameNode& parent) const;
    };
    struct Wound {
        bool isDone() const { return pointsMade == dots.size(); }
        /// The marker of the next point to make.
        TargetDot& currentDot() const { return *dots[pointsMade]; }

        Handle<Sprite> sprite;
        /// In stitching order; each pair is one stitch across the cut. Those of made points are gone.
        std::vector<Handle<TargetDot>> dots;
        std::size_t pointsMade = 0;
        /// Runs from the last made point to the finger.
        Handle<Sprite> thread;
        /// The stitch that has just been closed.
        Handle<Sprite> prevThread;
    };

    static void describe(ClassInfo<Stitch>& info);

    const std::vector<Wound>& wounds() const { return builtWounds; }
    /// The wound that is being stitched, or else the first unfinished one; null when all are done.
    const Wound* nextWound() const;

    /// The markers stay hidden until `revealMarkers`, or until a point is made all the same.
    void hideMarkers();
    void revealMarkers();

protected:
    void onShow() override;
    void onStart() override;
    void onTouchBegin(Vec2 at) override;
    void onTouchMove(Vec2 at) override;
    void onTouchEnd(Vec2 at) override;
    void onFinish() override;

private:
    void updateLocation(Wound& wound, Vec2 at);
    void makeCurrentPoint(Wound& wound);
    void passThread(Wound& wound, Vec2 through);
    void checkWoundFinished();
    void advanceTutorial(const Wound& wound);

    double radius = 0;
    double phoneRadius = 0;
    SkinImages skin;
    std::vector<WoundDesc> woundDescs;

    std::vector<Wound> builtWounds;
    Wound* currentWound = nullptr;
    bool areMarkersHidden = false;
};

}  // namespace cw
