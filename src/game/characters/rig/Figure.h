#pragma once

#include <string>
#include <string_view>

#include "engine/nodes/GameNode.h"
#include "game/characters/Direction.h"

namespace cw {

/// A person drawn from cut-outs, about 320 units tall, with the origin between the feet. It draws no ground shadow.
///
/// A figure has no playback clock: its owner calls `show` each tick. An unknown look, pose or emotion is reported as a
/// fault, and the default look, the standing pose or the pose's own face is shown instead.
class Figure : public GameNode {
public:
    /// Standing, on a seat `seatHeight` above the origin, or in a bed with the hips at the origin.
    enum class Posture { Standing, Sitting, Lying };

    static constexpr double seatHeight = 85;

    static void describe(ClassInfo<Figure>& info);

    /// A record of script/people, such as "ambrel" or "room1_senior_male".
    void setLook(std::string_view id);
    const std::string& look() const;

    /// Shows a pose at a position counted in frames from 0. It may be fractional, and wraps round at `frameCount`. A
    /// change of pose is blended briefly. A name may end in a facing, as "work_up" does, which overrules `direction`.
    void show(std::string_view pose, double frame = 0);
    bool hasPose(std::string_view pose) const;
    int frameCount(std::string_view pose) const;

    /// A face laid over the pose's own; "" for none.
    void setEmotion(std::string_view face);
    const std::string& emotion() const;

    /// Puts the appearance `value` into the slot `id`: it swaps or adds a cut-out, or changes the arms or the walk.
    /// One that means nothing for people, such as "stationary", changes nothing.
    void setAppearance(std::string_view id, std::string_view value);
    void removeAppearance(std::string_view id);

    /// These are in the figure's own space, for the pose as it is now.
    Vec2 headTop() const;
    Rect bodyBounds() const;
    /// The palm on which the middle of the tray rests. The tray itself is the owner's to draw.
    Vec2 trayPosition() const;

    Direction direction = Direction::Down;
    /// One arm holds up the tray, while the rest of the pose plays on.
    bool carrying = false;
    /// Keeps somebody in a chair or a bed through poses that are made for standing, such as "happy" or "wave". The
    /// poses "sit" and "lay" and their families need no help.
    Posture posture = Posture::Standing;
};

}  // namespace cw
