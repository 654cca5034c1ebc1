/*
 * Holds the state of one person and works out the stance afresh whenever it is drawn or measured.
 * A change of look or appearance rebuilds the outfit and then chooses the pose again, since an
 * appearance may swap it; a new pose name only chooses the pose. The stance is the pose at its
 * frame with breath, appearances, tray and emotion laid on, mixed with an earlier stance while a
 * blend runs. Both the measures and the painter take the skeleton built from it.
 */
#include "game/characters/rig/Figure.h"

#include <algorithm>
#include <functional>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Canvas.h"
#include "game/Game.h"
#include "game/characters/rig/FigurePainter.h"

namespace cw {

namespace {

constexpr double blendMs = 140;
constexpr double breathMs = 3100;
constexpr double breathDepth = 1.3;
constexpr double blinkMs = 120;
/// Two blinks on periods that do not divide each other look irregular.
constexpr double blinkPeriodsMs[] = {4700, 11300};
constexpr Vec2 wristToTray{0, -17};
constexpr std::string_view emotionSlot = "(emotion)";
/// Any other pose is a gesture.
constexpr std::string_view plainPoses[] = {"stand", "walk", "run", "sit", "lay"};

// Gives 120 to 4120, which lies past the blink at the start of both periods and short of the next
// one. The look "a" gives 97 + 120 = 217. The cast keeps a letter from counting as negative where
// char is signed.
double rhythmOffsetOf(std::string_view lookId) {
    unsigned offset = 0;
    for (const char letter : lookId) offset = (offset * 31 + static_cast<unsigned char>(letter)) % 4001;
    return blinkMs + offset;
}

// An appearance normally replaces the whole arm. A loose one leaves a gesture its arm, and lends
// its prop and hand shape only if the gesture holds nothing there.
void holdArms(Stance& stance, const Appearance& appearance, bool isGesturing) {
    for (const std::size_t side : {Stance::left, Stance::right}) {
        const std::optional<Stance::Arm>& held = appearance.arms[side];
        if (!held) continue;
        Stance::Arm& arm = stance.arms[side];
        if (!appearance.isLoose || !isGesturing) {
            arm = *held;
        } else if (!arm.prop) {
            arm.prop = held->prop;
            arm.shape = held->shape;
        }
    }
}

bool holdsProp(const Appearance* appearance) {
    return std::ranges::any_of(appearance->arms, [](const auto& arm) { return arm && arm->prop; });
}

}  // namespace

void Figure::describe(ClassInfo<Figure>& info) {
    info.property("look", &Figure::look, &Figure::setLook);
    info.property("emotion", &Figure::emotion, &Figure::setEmotion);
    info.property(
        "pose", [](const Figure& self) { return self.poseName; },
        [](Figure& self, const std::string& pose) { self.show(pose); });
    info.field("direction", &Figure::direction);
    info.field("carrying", &Figure::carrying);
    info.field("posture", &Figure::posture);
}

void Figure::init(const Table& desc) {
    GameNode::init(desc);
    dress();
}

void Figure::setLook(std::string_view id) {
    lookId = id;
    rhythmOffsetMs = rhythmOffsetOf(id);
    dress();
}

void Figure::show(std::string_view pose, double frame) {
    if (pose != poseName) {
        poseName = pose;
        choosePose();
    }
    // Set after the pose is chosen, because a blend that starts there must still read the old pose
    // at the old frame.
    poseFrame = frame;
}

bool Figure::hasPose(std::string_view pose) const {
    return library().findPose(pose).pose;
}

int Figure::frameCount(std::string_view pose) const {
    const Pose* found = library().findPose(pose).pose;
    return found ? found->frameCount : 1;
}

void Figure::setEmotion(std::string_view face) {
    emotionName = face;
    // A face comes before an appearance of the same name, which is looked up only if no face is
    // found and then goes into a slot of its own.
    emotionFace = library().findFace(face);
    const bool isAppearance = !emotionFace && library().findAppearance(face, lookId);
    setAppearance(emotionSlot, isAppearance ? face : "");
    if (!emotionFace && !isAppearance && !face.empty()) engine().log.fault("Unknown emotion: " + emotionName);
}

void Figure::setAppearance(std::string_view id, std::string_view value) {
    const Appearance* appearance = library().findAppearance(value, lookId);
    if (!appearance) return removeAppearance(id);
    appearances[std::string(id)] = appearance;
    dress();
}

void Figure::removeAppearance(std::string_view id) {
    if (appearances.erase(std::string(id))) dress();
}

Vec2 Figure::headTop() const {
    return skeletonOf(stance()).headTop();
}

Vec2 Figure::headCenter() const {
    return skeletonOf(stance()).headCenter();
}

Rect Figure::bodyBounds() const {
    return skeletonOf(stance()).bounds();
}

Vec2 Figure::trayPosition() const {
    Stance held = stance();
    // The arm is raised here even if nothing is carried, so the answer does not depend on
    // `carrying`.
    held.arms[Stance::left] = library().trayArm();
    const Skeleton skeleton = skeletonOf(held);
    return skeleton.root.apply(skeleton.arms[Stance::left].end + wristToTray);
}

void Figure::tick(double ms) {
    ageMs += ms;
    blendLeftMs = std::max(blendLeftMs - ms, 0.0);
}

void Figure::draw(Canvas& canvas) const {
    // With an offset of 217, the first period gives a blink from an age of 4483 ms to 4603 ms.
    const bool isBlinking = std::ranges::any_of(
        blinkPeriodsMs, [this](double period) { return math::mod(ageMs + rhythmOffsetMs, period) < blinkMs; });
    const Stance held = stance();
    const Skeleton skeleton = skeletonOf(held);
    const Face* blink = isBlinking && ageMs > 0 ? library().findFace("blink") : nullptr;
    const Canvas::Scope scope(canvas);
    // The two stand on either side of the origin. The partner is painted first, so it lies behind,
    // and its place is counted from the origin before that is moved for the figure itself.
    if (shownPose->partner) {
        drawPartner(canvas);
        canvas.state.transform = canvas.state.transform * Transform::translation({-shownPose->partner->x, 0});
    }
    FigurePainter(canvas, {library().body, dressed, held, skeleton, blink}).paint();
}

void Figure::drawPartner(Canvas& canvas) const {
    const Pose::Partner& partner = *shownPose->partner;
    const auto [pose, facing] = library().findPose(partner.pose);
    if (!pose) return;
    // The partner keeps step by sharing the frame, but has no breath, blend, appearances or blink
    // of its own.
    const Stance held = pose->at(poseFrame);
    const Skeleton skeleton(held, partnerLook.build, facing.value_or(direction), Posture::Standing);
    const Canvas::Scope scope(canvas);
    canvas.state.transform = canvas.state.transform * Transform::translation({partner.x, 0});
    FigurePainter(canvas, {library().body, partnerLook, held, skeleton, nullptr}).paint();
}

const RigLibrary& Figure::library() const {
    return Game::of(*this).rig();
}

void Figure::dress() {
    worn.clear();
    if (const Appearance* lasting = library().findLastingAppearance(lookId)) worn.push_back(lasting);
    // The map yields the slots in the order of their names, not in the order in which they were
    // set.
    for (const auto& [id, appearance] : appearances) worn.push_back(appearance);
    // The later one wins, and an empty carrying grip must not drop the load.
    std::ranges::stable_partition(worn, std::not_fn(holdsProp));
    dressed = library().dress(lookId, worn);
    choosePose();
}

void Figure::choosePose() {
    std::string_view wanted = poseName;
    for (const Appearance* appearance : worn) {
        // Each swap is looked up under the name asked for, so swaps do not chain, and the last one
        // worn wins.
        if (const auto swap = appearance->poses.find(poseName); swap != appearance->poses.end()) wanted = swap->second;
    }
    RigLibrary::FoundPose found = library().findPose(wanted);
    if (!found.pose) {
        engine().log.fault("Unknown pose: " + poseName);
        found = library().findPose("stand");
    }
    // This must come before `shownPose` changes, since stance() reads it. During a blend it gives
    // the mixed stance, so another change goes on from there. A figure that has not ticked yet
    // takes its pose at once.
    if (found.pose != shownPose && ageMs > 0) {
        blendedFrom = stance();
        blendLeftMs = blendMs;
    }
    if (found.pose != shownPose && found.pose->partner) partnerLook = library().dress(found.pose->partner->look);
    shownPose = found.pose;
    poseFacing = found.facing;
}

Stance Figure::wantedStance() const {
    Stance wanted = shownPose->at(poseFrame);
    wanted.shrug += breathDepth * std::sin(2 * pi * (ageMs + rhythmOffsetMs) / breathMs);
    // The name asked for decides, even if an appearance swapped the pose. A gesture keeps its own
    // face against an appearance, but not against an emotion, which is laid on last.
    const bool isGesturing = std::ranges::find(plainPoses, poseName) == std::end(plainPoses);
    for (const Appearance* appearance : worn) {
        holdArms(wanted, *appearance, isGesturing);
        if (appearance->face && !isGesturing) wanted.face = appearance->face;
    }
    if (carrying) wanted.arms[Stance::left] = library().trayArm();
    if (emotionFace) wanted.face = emotionFace;
    return wanted;
}

Stance Figure::stance() const {
    if (blendLeftMs <= 0) return wantedStance();
    // The weight of the old stance falls from 1 to 0 over 140 ms; with 70 ms left, both count
    // half.
    return mix(math::scurve(blendLeftMs / blendMs), wantedStance(), blendedFrom);
}

Skeleton Figure::skeletonOf(const Stance& held) const {
    // A facing or posture that belongs to the pose overrules the figure's own.
    return {held, dressed.build, poseFacing.value_or(direction), shownPose->posture.value_or(posture)};
}

}  // namespace cw
