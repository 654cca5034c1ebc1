#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/characters/Direction.h"
#include "game/objects/Playback.h"

namespace cw {

class TesselObject;

/// The fields of an object that one keyword selects: for "work" they are `workDuration`, `workAnimation` and so on.
struct WorkStyle {
    static WorkStyle of(const TesselObject& object, std::string_view keyword);
    /// What follows the keyword in the names of the fields.
    static constexpr std::array<std::string_view, 8> suffixes{"Duration",  "Direction",    "Animation", "Cycles",
                                                              "FrameTime", "WhenFinished", "Sound",     "Loop"};

    std::optional<double> duration;
    std::optional<Direction> direction;
    std::string animation;
    /// A negative frame time stretches the animation over the work.
    PlayOptions play;
    std::string sound;
    std::string loop;
};

/// How a character shows that work on an object cannot start. Data names the fields `wrongDuration` and so on.
struct Refusal {
    /// 0 or less for no refusal animation.
    double duration = 800;
    std::string animation = "shakeno";
    int cycles = 2;
    WhenFinished whenFinished = WhenFinished::Default;
    double frameTime = -1;
    bool isBlocking = false;
    std::optional<Direction> direction;
    std::string soundId;
};

}  // namespace cw
