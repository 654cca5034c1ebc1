/*
 * Paints a person from a finished stance, skeleton and look, and decides only what covers what.
 * The order of the calls is the depth: what is painted later lies on top, so arms and hands are
 * split over several passes round the torso and the head. Each step enters its own space before it
 * draws, counted from the root space that is stored at the start, so it does not matter which
 * space the step before it left. Limbs are made of two small pictures, a bone and a joint,
 * stretched to measure.
 */
#include "game/characters/rig/FigurePainter.h"

#include "core/Curves.h"
#include "engine/Canvas.h"

namespace cw {

namespace {

using View = Skeleton::View;

constexpr double degrees = pi / 180;
constexpr Color inkColor = Color::hex(0x4a3550);
constexpr double inkWidth = 4.3;
constexpr double armWidth = 17.5;
constexpr double legWidth = 24;
constexpr double seatedSkirtShare = 0.62;
constexpr double seatedHemShare = 0.48;
/// Crouching this low gathers a coat as sitting does.
constexpr double deepCrouchRise = -70;
constexpr double bareLimbShare = 0.8;
/// How much of its first bone an open stroke leaves without an outline.
constexpr double openShare = 0.3;
/// The width of "body#joint", and both the width and the length of "body#bone".
constexpr double strokePieceSize = 28;

// How far things on the head move when it is turned or lowered all the way, in units.
constexpr double faceTurnShift = 16;
constexpr double hairTurnShift = 13;
constexpr double faceNodShift = 7;
constexpr double headRadius = 56;
/// Beyond this turn, the near ear lies over the outline of the head.
constexpr double earShowingTurn = 0.4;
constexpr Vec2 earPlace{56, 11};
constexpr Cutout::Turn torsoTurn{.shift = 11, .radius = 37};

constexpr std::size_t farToNear[] = {Stance::left, Stance::right};

/// The space whose y axis runs from `origin` along `direction`.
Transform along(Vec2 origin, Vec2 direction) {
    // Straight down, (0, 1), gives no rotation, and (1, 0) a quarter turn that lays the y axis
    // along x. A direction of no length needs no special case, as atan2 is defined for two zeros.
    return Transform::translation(origin) * Transform::rotation(std::atan2(-direction.x, direction.y));
}

Transform mirroredIf(bool isMirrored) {
    return Transform::scaling(isMirrored ? -1 : 1, 1);
}

}  // namespace

// The subject's parts are kept by reference and must outlive the painter. `isRear` reads
// `skeleton`, and `seenSide` reads `isRear`, so the members must stay declared in this order.
FigurePainter::FigurePainter(Canvas& target, const Subject& subject)
    : canvas(target),
      body(subject.body),
      look(subject.look),
      stance(subject.stance),
      skeleton(subject.skeleton),
      blink(subject.blink),
      isRear(skeleton.view == View::Rear),
      seenSide(isRear ? Cutout::Side::Rear : Cutout::Side::Front) {}

void FigurePainter::paint() {
    const Canvas::Scope scope(canvas);
    canvas.fadeAsOne();
    // Set before the root transform comes in, so the edge stays level with the bed however the
    // body is tilted.
    if (skeleton.posture == Posture::Lying) canvas.clip(Rect::fromEdges(-1000, -1000, 1000, -Skeleton::bedHeight));
    // Every call of enter() starts from this, so it must be set before the first piece is painted.
    rootSpace = canvas.state.transform * skeleton.root;

    if (!isRear) paintHairBehind();
    for (const std::size_t side : farToNear) {
        const Skeleton::Limb& arm = skeleton.arms[side];
        // An arm in front still needs the outline round its shoulder, where that stands out from the body.
        paintArm(side, Start::Closed);
        if (arm.endInFront) continue;
        paintProp(side);
        paintHand(side);
    }
    if (skeleton.posture != Posture::Lying) paintLegs();
    paintTorso();
    if (!isRear) paintHead();
    for (const std::size_t side : farToNear) {
        const Skeleton::Limb& arm = skeleton.arms[side];
        // If only the hand is in front, the upper arm stays behind the torso and the forearm alone
        // is painted again over it. If the shoulder is in front too, the whole arm is.
        if (arm.rootInFront) {
            paintArm(side, Start::Open);
        } else if (arm.endInFront) {
            paintForearm(side);
        }
    }
    // From behind, long hair falls over the shoulders.
    if (isRear) paintHead();
    // A pass of its own, after both arms and the head, so that a hand raised to the face covers it
    // and neither arm covers the other hand.
    for (const std::size_t side : farToNear) {
        if (!skeleton.arms[side].endInFront) continue;
        paintProp(side);
        paintHand(side);
    }
}

void FigurePainter::paintHairBehind() {
    paintTail();
    paintOnHead(look.hair, Cutout::Side::Extra);
}

void FigurePainter::paintTail() {
    const Vec2 knot = isRear ? Vec2{-10 * skeleton.headTurn, -34} : Vec2{-42 - 6 * skeleton.headTurn, -44};
    // The swing comes after the move to the knot, so the tail turns about the point where it is
    // tied.
    enter(skeleton.head * Transform::translation(knot) * Transform::rotation(skeleton.hairSwing));
    look.tail.cutout.draw(canvas, look.tail.color, seenSide);
}

void FigurePainter::paintLegs() {
    const Vec2 leftHip = skeleton.legs[Stance::left].root, rightHip = skeleton.legs[Stance::right].root;
    // Joins the hips first, so that no gap shows between the tops of the legs.
    paintStroke({leftHip, rightHip}, legWidth * look.build.limbs, look.legs.color, Start::Closed);
    // The leg painted last lies on top: from the side that is the right one, otherwise the left
    // one if its foot is in front.
    const bool isLeftNearer = skeleton.view != View::Side && skeleton.legs[Stance::left].endInFront;
    paintLeg(isLeftNearer ? Stance::right : Stance::left);
    paintLeg(isLeftNearer ? Stance::left : Stance::right);
}

void FigurePainter::paintLeg(std::size_t side) {
    const Skeleton::Limb& leg = skeleton.legs[side];
    const double width = legWidth * look.build.limbs;
    paintLimb(leg, width, look.legs, Start::Closed);
    // Seen from the front, the thigh of a sitter comes towards the viewer, so it is painted once
    // more over the shin, and a little wider.
    if (skeleton.posture == Posture::Sitting && skeleton.view == View::Front) {
        const Color& lap = look.legs.cover == Cover::None ? look.skin : look.legs.color;
        paintStroke({leg.root, leg.joint}, width + 3, lap, Start::Closed);
    }

    const bool isSide = skeleton.view == View::Side;
    // Follows the build at six tenths of its strength: limbs of 1.5 give 1.3. Only the width of a
    // shoe changes.
    const double size = math::lerp(0.6, 1.0, look.build.limbs);
    enter(Transform::translation(leg.end) * Transform::rotation(isSide ? leg.pitch : 0) * Transform::scaling(size, 1) *
          mirroredIf(!isSide && (side == Stance::right) != isRear));
    look.shoes.cutout.draw(canvas, look.shoes.color, isSide ? Cutout::Side::Extra : seenSide);
}

void FigurePainter::paintTorso() {
    const bool isSeated = skeleton.posture == Posture::Sitting;
    const Cutout::Turn skirtTurn = skeleton.view == View::Side ? torsoTurn : Cutout::Turn();
    Cutout::Turn turn = skirtTurn;
    // A rise of -35 is half way, which squared is 0.25 and leaves a hem share of 0.87. Squaring
    // lets a slight crouch hardly touch the coat.
    const double lowered = isSeated ? 1 : math::clamp(stance.rise / deepCrouchRise, 0, 1);
    turn.hemShare = math::lerp(lowered * lowered, 1.0, seatedHemShare);
    enter(skeleton.torso);
    body.neck.drawTurned(canvas, look.skin, Cutout::Side::Front, turn);
    look.top.cutout.drawTurned(canvas, look.top.color, seenSide, turn);
    // The skirt is shortened as a whole instead of below the origin only, so it takes the turn
    // without the hem share.
    enter(skeleton.torso * Transform::scaling(1, isSeated ? seatedSkirtShare : 1));
    look.skirt.cutout.drawTurned(canvas, look.skirt.color, Cutout::Side::Front, skirtTurn);
    enter(skeleton.torso);
    for (const Look::Piece* piece : {&look.coat, &look.neckwear}) {
        piece->cutout.drawTurned(canvas, piece->color, seenSide, turn);
    }
}

void FigurePainter::paintHead() {
    // Both ears go under the head; past the threshold, the near one is painted a second time on
    // top.
    for (const double sign : {-1.0, 1.0}) paintEar(sign);
    paintOnHead({look.head, look.skin}, Cutout::Side::Front);
    if (isRear) {
        paintOnHead(look.hair, seenSide);
        paintOnHead(look.hat, seenSide);
        paintTail();
    } else {
        if (std::abs(skeleton.headTurn) > earShowingTurn) paintEar(-math::sign(skeleton.headTurn));
        paintFace();
    }
}

void FigurePainter::paintEar(double sign) {
    // Both ears move inwards as the head turns: the far one behind it, the near one on to it.
    const double inwards = std::abs(skeleton.headTurn) * (sign * skeleton.headTurn > 0 ? 16 : 1);
    enter(skeleton.head * Transform::translation({sign * (earPlace.x - inwards), earPlace.y}) * mirroredIf(sign < 0));
    body.ear.draw(canvas, look.skin);
}

void FigurePainter::paintFace() {
    // The stance must have a face whenever the head is not seen from behind.
    const Face& face = *stance.face;
    // A blink replaces the eyes alone; brows, mouth and extras stay those of the expression.
    const Face& eyes = blink && face.blinks ? *blink : face;
    const double turn = skeleton.headTurn;
    // A full turn slides the features by 16 and narrows them to 0.8; a full nod moves them by 7
    // and flattens them to 0.94.
    const Transform features = skeleton.head *
                               Transform::translation({faceTurnShift * turn, faceNodShift * skeleton.headNod}) *
                               Transform::scaling(1 - 0.2 * std::abs(turn), 1 - 0.06 * std::abs(skeleton.headNod));
    enter(features);
    look.marks.cutout.draw(canvas, look.marks.color);
    (look.hasLashes ? eyes.eyesWithLashes : eyes.eyes).draw(canvas);
    // The nose stands out from the face, so it goes further: by 3 at a full turn, which the
    // narrowing makes 2.4.
    enter(features * Transform::translation({3 * turn, 0}));
    body.nose.draw(canvas);
    paintOnHead(look.beard, seenSide);
    // paintOnHead() leaves the plain space of the head behind, so the features' space has to be
    // entered again after each use of it.
    enter(features);
    face.mouth.draw(canvas);
    look.mask.cutout.draw(canvas, look.mask.color);
    paintOnHead(look.hair, seenSide);
    // The brows come after the hair, so a fringe does not hide them.
    enter(features);
    (look.hasBushyBrows ? face.bushyBrows : face.brows).draw(canvas);
    look.glasses.cutout.draw(canvas, look.glasses.color);
    paintOnHead(look.hat, seenSide);
    enter(features);
    for (const Cutout& extra : face.extras) extra.draw(canvas);
}

void FigurePainter::paintOnHead(const Look::Piece& piece, Cutout::Side side) {
    enter(skeleton.head);
    // The middle of the piece slides with the turn, while what lies 56 or more from the axis
    // stays, so hair and hats keep to the outline of the head.
    piece.cutout.drawTurned(canvas, piece.color, side, {hairTurnShift * skeleton.headTurn, headRadius});
}

void FigurePainter::paintArm(std::size_t side, Start start) {
    paintLimb(skeleton.arms[side], armWidth * look.build.limbs, look.sleeves, start);
}

void FigurePainter::paintForearm(std::size_t side) {
    const Skeleton::Limb& arm = skeleton.arms[side];
    // A short sleeve ends above the elbow, so the forearm counts as bare, with the thinner width
    // that paintLimb() gives skin.
    const bool isBare = look.sleeves.cover != Cover::Long;
    paintStroke({arm.joint, arm.end}, armWidth * look.build.limbs * (isBare ? bareLimbShare : 1),
                isBare ? look.skin : look.sleeves.color, Start::Open);
}

void FigurePainter::paintHand(std::size_t side) {
    const Skeleton::Limb& arm = skeleton.arms[side];
    const Stance::Arm& held = stance.arms[side];
    const double size = math::lerp(0.6, 1.0, look.build.limbs);
    const bool isMirrored = skeleton.view != View::Side && (side == Stance::right) != isRear;
    // Read from the right: size, bend of the wrist, mirroring, then the place on the forearm. As
    // the bend comes before the mirroring, equal angles bend the two hands symmetrically.
    enter(along(arm.end, arm.end - arm.joint) * mirroredIf(isMirrored) * Transform::rotation(held.wrist * degrees) *
          Transform::scaling(size, size));
    held.shape.draw(canvas, look.skin);
}

void FigurePainter::paintProp(std::size_t side) {
    constexpr double wristToGrip = 6;
    const Skeleton::Limb& arm = skeleton.arms[side];
    const Stance::Arm& held = stance.arms[side];
    // Props point forwards, or else towards the middle of the body.
    const bool isMirrored = skeleton.view != View::Side && (side == Stance::left) != isRear;
    // Only the place of the grip follows the forearm. The angle of the prop is counted in the
    // skeleton's space, so bending the arm does not tilt it.
    const Vec2 grip = along(arm.end, arm.end - arm.joint).apply({0, wristToGrip});
    enter(Transform::translation(grip) * mirroredIf(isMirrored) * Transform::rotation(held.propAngle * degrees));
    held.prop.draw(canvas);
}

void FigurePainter::paintLimb(const Skeleton::Limb& limb, double width, const Look::Cloth& cloth, Start start) {
    if (cloth.cover == Cover::Long) return paintStroke({limb.root, limb.joint, limb.end}, width, cloth.color, start);
    paintStroke({limb.root, limb.joint, limb.end}, width * bareLimbShare, look.skin, start);
    if (cloth.cover == Cover::None) return;

    const double wide = width + 2;
    // The sleeve covers 0.72 of the upper bone, and its outline runs one ink width further to draw
    // the hem. On a bone of 43 the cloth ends at 30.96 and the ink at 35.26. The lower bound of 1
    // avoids a division by zero when the bone has no length.
    const Vec2 upper = limb.joint - limb.root, hem = limb.root + upper * 0.72;
    const Vec2 hemLine = hem + upper * (inkWidth / std::max(math::magnitude(upper), 1.0));
    paintBone(paintStart(limb.root, limb.joint, wide, start), hemLine, wide + 2 * inkWidth, inkColor);
    paintJoint(limb.root, wide, cloth.color);
    paintBone(limb.root, hem, wide, cloth.color);
}

void FigurePainter::paintStroke(std::initializer_list<Vec2> points, double width, const Color& color, Start start) {
    // Needs at least two points, since the start of the outline is worked out from the first pair.
    const Vec2* point = points.begin();
    const double outer = width + 2 * inkWidth;
    const Vec2 first = paintStart(point[0], point[1], width, start);
    for (std::size_t i = 1; i < points.size(); ++i) {
        paintBone(i == 1 ? first : point[i - 1], point[i], outer, inkColor);
        paintJoint(point[i], outer, inkColor);
    }
    // The filling begins at the very first point even if the stroke is open. There it covers what
    // lies below without a line between them, which makes the arm grow out of the body.
    for (std::size_t i = 0; i < points.size(); ++i) {
        paintJoint(point[i], width, color);
        if (i > 0) paintBone(point[i - 1], point[i], width, color);
    }
}

Vec2 FigurePainter::paintStart(Vec2 from, Vec2 to, double width, Start start) {
    if (start == Start::Closed) {
        paintJoint(from, width + 2 * inkWidth, inkColor);
        return from;
    }
    // An open outline starts 0.3 along the bone. A dot of ink on each side rounds its cut end,
    // centred in the line: at a width of 17.5, 10.9 from the axis.
    const Transform opening = along(math::lerp(openShare, from, to), to - from);
    for (const double sign : {-1.0, 1.0})
        paintJoint(opening.apply({sign * (width + inkWidth) / 2, 0}), inkWidth, inkColor);
    return opening.origin;
}

void FigurePainter::paintBone(Vec2 from, Vec2 to, double width, const Color& color) {
    // The picture is 28 square and centred, so a bone 56 long and 14 wide scales it by 2 along and
    // 0.5 across.
    enter(along((from + to) / 2, to - from) *
          Transform::scaling(width / strokePieceSize, math::distance(from, to) / strokePieceSize));
    body.bone.draw(canvas, color);
}

void FigurePainter::paintJoint(Vec2 at, double width, const Color& color) {
    enter(Transform::translation(at) * Transform::scaling(width / strokePieceSize, width / strokePieceSize));
    body.joint.draw(canvas, color);
}

void FigurePainter::enter(const Transform& space) {
    // Replaces the transform instead of adding to it, so calls do not pile up; the scope in
    // paint() puts the caller's back.
    canvas.state.transform = rootSpace * space;
}

}  // namespace cw
