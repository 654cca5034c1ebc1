#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/GameNode.h"
#include "game/characters/Direction.h"
#include "game/characters/rig/Look.h"
#include "game/characters/rig/Skeleton.h"
#include "game/characters/rig/Stance.h"

namespace cw {

class RigLibrary;
struct Appearance;
struct Pose;

/// A person drawn from cut-outs, about 320 units tall, with the origin between the feet. It draws no ground shadow.
///
/// A figure has no playback clock: its owner calls `show` each tick. An unknown look, pose or emotion is reported as a
/// fault, and the default look, the standing pose or the pose's own face is shown instead.
class Figure : public GameNode {
public:
    using Posture = cw::Posture;

    static constexpr double seatHeight = Skeleton::seatHeight;
    static constexpr double bedHeight = Skeleton::bedHeight;

    static void describe(ClassInfo<Figure>& info);
    void init(const Table& desc) override;

    /// A record of script/people, such as "ambrel" or "room1_senior_male".
    void setLook(std::string_view id);
    const std::string& look() const { return lookId; }

    /// Shows a pose at a position counted in frames from 0. It may be fractional, and wraps round at `frameCount`. A
    /// change of pose is blended briefly. A name may end in a facing, as "work_up" does, which overrules `direction`.
    void show(std::string_view pose, double frame = 0);
    bool hasPose(std::string_view pose) const;
    int frameCount(std::string_view pose) const;

    /// A face laid over the pose's own; "" for none.
    void setEmotion(std::string_view face);
    const std::string& emotion() const { return emotionName; }

    /// Puts the appearance `value` into the slot `id`: it swaps or adds a cut-out, or changes the arms or the walk.
    /// One that means nothing for people, such as "stationary", changes nothing.
    void setAppearance(std::string_view id, std::string_view value);
    void removeAppearance(std::string_view id);

    /// These are in the figure's own space, for the pose as it is now.
    Vec2 headTop() const;
    Vec2 headCenter() const;
    Rect bodyBounds() const;
    /// The body as it stands now; building it is the dear part, so ask it once for several of its points.
    Skeleton skeleton() const { return skeletonOf(stance()); }
    /// Where the middle of the tray is, just above the palm. The owner draws it, behind the figure.
    Vec2 trayPosition() const;

    Direction direction = Direction::Down;
    /// One arm holds up the tray, while the rest of the pose plays on.
    bool carrying = false;
    /// Keeps somebody in a chair or a bed through poses that are made for standing, such as "happy" or "wave". The
    /// poses "sit" and "lay" and their families need no help.
    Posture posture = Posture::Standing;

protected:
    void tick(double ms) override;
    void draw(Canvas& canvas) const override;
    /// A person fills the middle of the box round them.
    bool paintsAt(Vec2 local) const override {
        const Rect box = bodyBounds();
        return box.contains(local) && std::abs(local.x - box.center().x) < 0.3 * box.width;
    }

private:
    const RigLibrary& library() const;
    void drawPartner(Canvas& canvas) const;
    void dress();
    void choosePose();
    /// The pose at its frame, with the appearances, the tray and the emotion laid over it.
    Stance wantedStance() const;
    Stance stance() const;
    Skeleton skeletonOf(const Stance& held) const;

    std::string lookId = "default";
    std::string poseName = "stand";
    std::string emotionName;
    std::map<std::string, const Appearance*, std::less<>> appearances;

    /// The appearances and the look's lasting one, in the order they are laid on.
    std::vector<const Appearance*> worn;
    Look dressed;
    Look partnerLook;
    const Pose* shownPose = nullptr;
    std::optional<Direction> poseFacing;
    double poseFrame = 0;
    const Face* emotionFace = nullptr;

    Stance blendedFrom;
    double blendLeftMs = 0;
    double ageMs = 0;
    /// Differs between looks, so that a room does not breathe and blink as one.
    double rhythmOffsetMs = 0;
};

}  // namespace cw
