#pragma once

#include "game/characters/rig/RigLibrary.h"
#include "game/characters/rig/Skeleton.h"

namespace cw {

/// Draws one person once, back to front. Arms and legs are strokes rather than pictures: the whole outline first and
/// then the whole filling, so that they bend without a seam.
class FigurePainter {
public:
    /// `blink` holds the shut eyes while the person blinks, and is null otherwise.
    struct Subject {
        const RigLibrary::BodyParts& body;
        const Look& look;
        const Stance& stance;
        const Skeleton& skeleton;
        const Face* blink;
    };

    FigurePainter(Canvas& target, const Subject& subject);
    void paint();

private:
    /// Whether a stroke's outline goes round its start, or the stroke grows out of what lies below.
    enum class Start { Closed, Open };

    void paintHairBehind();
    void paintTail();
    void paintLegs();
    void paintLeg(std::size_t side);
    void paintTorso();
    void paintHead();
    /// -1 for the ear on the left of the picture, 1 for the other.
    void paintEar(double sign);
    void paintFace();
    void paintArm(std::size_t side, Start start);
    void paintForearm(std::size_t side);
    void paintHand(std::size_t side);
    void paintProp(std::size_t side);
    void paintOnHead(const Look::Piece& piece, Cutout::Side side);

    void paintLimb(const Skeleton::Limb& limb, double width, const Look::Cloth& cloth, Start start);
    void paintStroke(std::initializer_list<Vec2> points, double width, const Color& color, Start start);
    /// Finishes the near end of an outline, and gives the point from which that runs on.
    Vec2 paintStart(Vec2 from, Vec2 to, double width, Start start);
    void paintBone(Vec2 from, Vec2 to, double width, const Color& color);
    void paintJoint(Vec2 at, double width, const Color& color);
    /// Makes `space`, which is given in the skeleton's, the one that is drawn in.
    void enter(const Transform& space);

    Canvas& canvas;
    const RigLibrary::BodyParts& body;
    const Look& look;
    const Stance& stance;
    const Skeleton& skeleton;
    const Face* blink;
    const bool isRear;
    const Cutout::Side seenSide;
    Transform rootSpace;
};

}  // namespace cw
