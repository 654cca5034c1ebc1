/*
 * Shows one Figure child, scaled and shifted so that the resting head of its look keeps a fixed
 * place in the box. A new look has that head measured again, layout turns the measure into scale
 * and position, and each tick moves the pose on and lays out anew.
 */
#include "game/characters/rig/Portrait.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "game/Game.h"
#include "game/characters/rig/Figure.h"
#include "game/characters/rig/RigLibrary.h"

namespace cw {

namespace {

constexpr Vec2 naturalSize{200, 220};
/// The part of the figure that shows, in its units from the middle of the head.
constexpr double shownAbove = 88;
constexpr double shownBelow = 112;
constexpr double frameMs = 150;

}  // namespace

void Portrait::describe(ClassInfo<Portrait>& info) {
    info.property(
        "look", [](const Portrait& self) { return self.person->look(); }, &Portrait::setLook);
    info.property(
        "face", [](const Portrait& self) { return self.person->emotion(); }, &Portrait::setFace);
    info.property(
        "pose", [](const Portrait& self) { return self.poseName; }, &Portrait::setPose);
}

void Portrait::init(const Table& desc) {
    GameNode::init(desc);
    // Goes through setLook even if no look was given, because restingHead is measured only there.
    setLook(figure().look());
}

Figure& Portrait::figure() {
    if (!person) person = &add<Figure>();
    return *person;
}

void Portrait::setLook(std::string_view id) {
    figure().setLook(id);
    // Measured on a default stance and not on the playing pose, so a bow moves the head within the
    // picture, not the picture with it.
    restingHead = Skeleton({}, Game::of(*this).rig().dress(id).build, Direction::Down, Posture::Standing).headCenter();
    layout();
}

void Portrait::setFace(std::string_view face) {
    figure().setEmotion(face);
}

void Portrait::setPose(std::string_view pose) {
    poseName = pose;
    poseMs = 0;
    figure().show(pose);
}

Vec2 Portrait::contentSize() const {
    return naturalSize;
}

void Portrait::tick(double ms) {
    poseMs += ms;
    const Pose* pose = Game::of(*this).rig().findPose(poseName).pose;
    const double frame = poseMs / frameMs;
    // Six frames without a loop stop at frame 5, after 750 ms; Pose::at would wrap frame 6 round
    // to 0.
    person->show(poseName, pose && !pose->loops ? std::min(frame, pose->frameCount - 1.0) : frame);
    layout();
}

void Portrait::layout() {
    const Rect box = localBounds();
    const double zoom = box.height / (shownAbove + shownBelow);
    person->setScale(zoom);
    // A box 220 high gives a zoom of 1.1 and puts the middle of the head 96.8 below the top edge.
    person->position = Vec2{box.center().x, box.y + shownAbove * zoom} - restingHead * zoom;
    person->clipRect = box.grown(box.height).moved({0, -box.height});
}

}  // namespace cw
