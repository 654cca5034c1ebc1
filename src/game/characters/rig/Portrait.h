#pragma once

#include <string>
#include <string_view>

#include "engine/nodes/GameNode.h"

namespace cw {

class Figure;

/// The head and shoulders of any look, breathing and blinking. It fills the height of its box, 200 by 220 unless a size
/// is set, and is cut off at the bottom edge only. Data sets `look`, `face` and `pose`.
class Portrait : public GameNode {
public:
    static void describe(ClassInfo<Portrait>& info);
    void init(const Table& desc) override;

    void setLook(std::string_view id);
    /// A name from script/people/faces; "" leaves the face to the pose.
    void setFace(std::string_view face);
    /// Plays a pose over and over, or once if it is no loop; the hands show where they come up to the chest.
    void setPose(std::string_view pose);
    /// For the direction and the appearances.
    Figure& figure();

protected:
    Vec2 contentSize() const override;
    void tick(double ms) override;
    void layout() override;

private:
    /// Made on first use, since a description's fields arrive before `init`.
    Figure* person = nullptr;
    std::string poseName = "stand";
    double poseMs = 0;
    /// Where the look's head is while it stands; the picture is framed on that.
    Vec2 restingHead;
};

}  // namespace cw
