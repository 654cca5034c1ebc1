#include <algorithm>

#include "engine/resources/Resources.h"
#include "game/Game.h"
#include "game/characters/rig/RigLibrary.h"
#include "playtest/audit/Audit.h"

namespace cw::playtest {
namespace {

/// The fields that name a person's pose; "animation" may also name one of a room object.
constexpr std::array poseFields{"animation",          "anim",           "patientAnimation",
                                "treatmentAnimation", "idleAnimations", "restockAnimation"};

/// An object plays the image "<its image>_<animation>".
bool isObjectAnimation(const std::vector<std::string>& imageIds, const std::string& name) {
    return std::ranges::any_of(imageIds, [&](const std::string& id) { return id.find("_" + name + ":") != id.npos; });
}

}  // namespace

void checkPeople(Audit& audit) {
    // Reading the library and dressing a look report their own bad records and missing cut-outs.
    const RigLibrary& rig = audit.game.rig();
    for (const std::string& look : rig.lookIds()) rig.dress(look);
    for (const std::string& name : rig.appearanceNames()) rig.dress("default", std::array{rig.findAppearance(name)});

    const std::vector<std::string> imageIds = audit.game.resources().imageIds();
    for (const DataString& string : audit.strings) {
        if (string.text.empty()) continue;
        const auto flag = [&](const std::string& kind) {
            audit.flag(kind, string.text, "Missing " + kind + " \"" + string.text + "\" (" + string.place + ")");
        };
        const bool namesPose = std::ranges::find(poseFields, string.key) != poseFields.end();
        if (namesPose && !rig.findPose(string.text).pose && !isObjectAnimation(imageIds, string.text)) flag("pose");
        if (string.key == "emotion" && !rig.findFace(string.text)) flag("face");
        if (string.key == "look" && !rig.hasLook(string.text)) flag("look");
    }
}

}  // namespace cw::playtest
