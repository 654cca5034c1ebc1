#pragma once

#include "core/Convert.h"
#include "game/minigames/MinigameNode.h"

namespace cw {

/// Drag pieces of film onto their places on a light box. On its way a piece shrinks, straightens, rises and lands.
class MatchXRay : public MinigameNode {
public:
    struct Scan {
        Handle<Sprite> piece;
        Handle<Sprite> shadow;
        /// Lights the place up as the piece comes near.
        Handle<Sprite> highlight;
        Vec2 start;
        double startRotation = 0;
        Vec2 place;
        bool done = false;
    };

    static void describe(ClassInfo<MatchXRay>& info);

    const std::vector<Scan>& scans() const { return allScans; }

protected:
    void onShow() override;
    void onStart() override;
    void onTouchBegin(Vec2 at) override;
    void onTouchMove(Vec2 at) override;
    void onTouchEnd(Vec2 at) override;

private:
    struct Target {
        Vec2 place;
        std::string img;

        static Target fromTable(const Table& table);
    };
    /// Where the pieces lie at first, and how large.
    struct StartLayout {
        double scale = 1;
        std::vector<Vec2> places;

        static StartLayout fromTable(const Table& table);
    };

    void startFlicker();
    Scan buildScan(const Target& target, Vec2 start);
    void positionScan(Scan& scan, Vec2 at) const;
    void accept(Scan& scan);
    void pointAtFirstPiece(int messageNumber, int expression, Vec2 at);
    void pointAtPlace(const Scan& scan);
    void tutorialOnPlaced();

    double acceptedDistance = 0;
    bool snapWhenAccepted = false;
    /// From the fewest places up.
    std::vector<StartLayout> startLayouts;
    Range num;
    bool rotate = false;
    int scanIdx = 1;
    std::vector<Target> targets;

    Handle<Sprite> scanParent;
    Handle<Sprite> hlParent;
    double scanScale = 1;
    std::vector<Scan> allScans;
    Scan* held = nullptr;
    Vec2 grabPoint;
    /// From the held piece's centre to the touch that took it.
    Vec2 grabOffset;
};

}  // namespace cw
