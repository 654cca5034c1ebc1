/*
 * Collects the fields that share a keyword into one `WorkStyle`, building each field name from the
 * keyword and a suffix.
 */
#include "game/objects/WorkStyle.h"

#include "core/Convert.h"
#include "core/TesselObject.h"

namespace cw {

WorkStyle WorkStyle::of(const TesselObject& object, std::string_view keyword) {
    const auto read = [&]<class T>(const char* suffix, T& target) {
        const Value value = object.getField(std::string(keyword) + suffix);
        // An absent field leaves the default of `WorkStyle` in place.
        if (!value.isAbsent()) target = fromValue<T>(value);
    };
    WorkStyle style;
    // These suffixes are the ones listed in `WorkStyle::suffixes`; the two lists must change
    // together.
    read("Duration", style.duration);
    read("Direction", style.direction);
    read("Animation", style.animation);
    read("Cycles", style.play.cycles);
    read("FrameTime", style.play.frameTime);
    read("WhenFinished", style.play.whenFinished);
    read("Sound", style.sound);
    read("Loop", style.loop);
    return style;
}

}  // namespace cw
