#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/characters/Direction.h"
#include "game/characters/rig/Posture.h"
#include "game/characters/rig/Stance.h"

namespace cw {

/// A named movement or expression that anybody can perform: key frames, evenly spaced, with a smooth curve through
/// them.
struct Pose {
    /// Somebody else who is drawn as a part of the pose, as in a hug.
    struct Partner {
        static Partner fromTable(const Table& record);

        std::string look;
        std::string pose;
        /// Where the partner stands; the performer stands as far to the other side.
        double x = 0;
    };

    /// Lays a record of script/poses over this pose.
    void read(const Table& record, Resources& resources, const Faces& faces);
    /// The frame wraps round at `frameCount`.
    Stance at(double frame) const;

    /// What the keys have in common.
    Stance base;
    std::vector<Stance> keys{Stance()};
    int frameCount = 1;
    /// A loop runs on from its last key into its first. Any other pose reaches its last key on its last frame.
    bool loops = true;
    std::optional<Posture> posture;
    std::optional<Direction> facing;
    std::optional<Partner> partner;
};

}  // namespace cw
