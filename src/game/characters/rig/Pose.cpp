/*
 * Reads key-frame poses from records and works out the stance at any frame between the keys.
 * Reading lays a record over what the pose already holds, so a pose copied from another keeps
 * whatever its own record leaves out.
 */
#include "game/characters/rig/Pose.h"

#include <algorithm>

#include "core/Convert.h"
#include "core/Curves.h"

namespace cw {

Pose::Partner Pose::Partner::fromTable(const Table& record) {
    return {fieldOf<std::string>(record, "look"), fieldOf<std::string>(record, "pose"), fieldOf<double>(record, "x")};
}

void Pose::read(const Table& record, Resources& resources, const Faces& faces) {
    base.read(record, resources, faces);
    // Inherited keys get the record's common fields too. If the record lists keys of its own,
    // these replace the inherited ones below and start from the updated base.
    for (Stance& key : keys) key.read(record, resources, faces);
    if (!record.list().empty()) {
        keys.assign(record.list().size(), base);
        for (std::size_t i = 0; i < keys.size(); ++i) keys[i].read(record.list()[i].table(), resources, faces);
        // Two frames for each key unless "frames" says otherwise, which is why that field is read
        // afterwards.
        frameCount = static_cast<int>(2 * keys.size());
    }
    readField(record, "frames", frameCount);
    readField(record, "loops", loops);
    readField(record, "posture", posture);
    readField(record, "facing", facing);
    readField(record, "partner", partner);
    require(frameCount > 0, "A pose needs at least one frame");
}

Stance Pose::at(double frame) const {
    const int count = static_cast<int>(keys.size());
    if (count == 1) return keys.front();

    const double wrapped = math::mod(frame, frameCount);
    // With 4 keys and 8 frames, frame 6 of a loop is at place 3, the last key, and then heads for
    // the first. Without a loop, frame 7 is at place 3. The inner max keeps a pose of one frame
    // from dividing by zero.
    const double place =
        loops ? wrapped * count / frameCount : std::min(wrapped / std::max(frameCount - 1, 1), 1.0) * (count - 1);
    const int index = static_cast<int>(place);
    const double t = place - index;
    const auto key = [&](int offset) -> const Stance& {
        // Adding count keeps the remainder from going negative at offset -1. Without a loop, the
        // end keys stand in for the neighbours they lack.
        return keys[loops ? (index + offset + count) % count : std::clamp(index + offset, 0, count - 1)];
    };

    // A Catmull-Rom curve, as a blend of the two parabolas that meet between the keys.
    const Stance straight = mix(t, key(0), key(1));
    // The parabola through keys -1, 0 and 1; the next one goes through 0, 1 and 2. The weights t +
    // 1 and t - 1 lie outside 0 to 1, so mix must carry a line on past its ends.
    const Stance leaving = mix((1 - t) / 2, straight, mix(t + 1, key(-1), key(0)));
    const Stance arriving = mix(t / 2, straight, mix(t - 1, key(1), key(2)));
    return mix(t, leaving, arriving);
}

}  // namespace cw
