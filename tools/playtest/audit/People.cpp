/*
 * Checks the names that data gives for poses, faces, appearances and looks. It first has the rig
 * library dress every look and every appearance, then goes through the collected strings and lets
 * the field that holds each one decide what it has to name. Some fields accept more than one sort
 * of name, and a string is a fault only when none of them fits.
 */
#include <algorithm>
#include <span>

#include "engine/resources/Resources.h"
#include "game/Game.h"
#include "game/characters/rig/RigLibrary.h"
#include "playtest/audit/Audit.h"

namespace cw::playtest {
namespace {

/// The fields that name a person's pose; "animation" may also name one of a room object.
constexpr std::array poseFields{"animation",          "anim",           "patientAnimation",
                                "treatmentAnimation", "idleAnimations", "restockAnimation"};

constexpr std::array emotionFields{"emotion", "deliveryEmotion", "deliveryEmotions"};
// Two of these fields end in "Emotion" but have to name an appearance or an object's picture; the
// name of a face is not enough.
constexpr std::array appearanceFields{"appearance",          "appearanceValue",          "deliveryAppearance",
                                      "deliveryAppearances", "deliveryDeliveredEmotion", "deliveryMissedEmotion"};

bool isAmong(std::span<const char* const> fields, const std::string& key) {
    return std::ranges::find(fields, key) != fields.end();
}

// The last part of a dotted name will do: where "coat.red" is known, "red" passes and "ed" does
// not.
bool isKnownAppearance(const std::vector<std::string>& known, const std::string& name) {
    return std::ranges::any_of(known,
                               [&](const std::string& each) { return each == name || each.ends_with("." + name); });
}

/// An object shows the image "<its image>_<animation or appearance>".
bool isObjectAnimation(const std::vector<std::string>& imageIds, const std::string& name) {
    // The underscore and the colon mark where the name starts and stops: "bed_shake:ward" has
    // "shake" but not "shak".
    return std::ranges::any_of(imageIds, [&](const std::string& id) { return id.find("_" + name + ":") != id.npos; });
}

}  // namespace

void checkPeople(Audit& audit) {
    // Reading the library and dressing a look report their own bad records and missing cut-outs.
    const RigLibrary& rig = audit.game.rig();
    // The results are dropped; dressing is done for the faults that it reports.
    for (const std::string& look : rig.lookIds()) rig.dress(look);
    const std::vector<std::string> appearances = rig.appearanceNames();
    for (const std::string& name : appearances) rig.dress("default", std::array{rig.findAppearance(name)});

    const std::vector<std::string> imageIds = audit.game.resources().imageIds();
    for (const DataString& string : audit.strings) {
        if (string.text.empty()) continue;
        const auto flag = [&](const std::string& kind) {
            // The id is the name without its place, so a name that is missing in several modules
            // is printed once for each kind.
            audit.flag(kind, string.text, "Missing " + kind + " \"" + string.text + "\" (" + string.place + ")");
        };
        const bool namesPose = isAmong(poseFields, string.key);
        if (namesPose && !rig.findPose(string.text).pose && !isObjectAnimation(imageIds, string.text)) flag("pose");
        const bool isAppearance = isKnownAppearance(appearances, string.text);
        if (isAmong(emotionFields, string.key) && !rig.findFace(string.text) && !isAppearance) flag("face");
        if (isAmong(appearanceFields, string.key) && !isAppearance && !isObjectAnimation(imageIds, string.text))
            flag("appearance");
        if (string.key == "look" && !rig.hasLook(string.text)) flag("look");
    }
}

}  // namespace cw::playtest
