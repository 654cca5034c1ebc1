/*
 * Checks that the images, sounds, styles and texts named in the data exist. Small tests first
 * decide what a string refers to, either by its form, "name:section", or by the field that holds
 * it; each check then looks up the strings that are its own and flags those not found.
 */
#include <algorithm>
#include <cctype>

#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Texts.h"
#include "game/Game.h"
#include "playtest/audit/Audit.h"

namespace cw::playtest {
namespace {

// Takes an unsigned char because `std::isalnum` is undefined for negative values, which the bytes
// of a UTF-8 letter may be as plain char.
bool isIdCharacter(unsigned char character) {
    return std::isalnum(character) || character == '_' || character == '#' || character == '-';
}

/// The section of a text that has the form of a resource id, "name:section"; empty for any other text.
std::string_view sectionOf(std::string_view text) {
    // Splits at the first colon. A second colon or a space is no id character, so "Note: well
    // done" has no section.
    const std::size_t colon = text.find(':');
    if (colon == text.npos || colon == 0) return {};
    const std::string_view section = text.substr(colon + 1);
    const bool isId =
        std::ranges::all_of(text.substr(0, colon), isIdCharacter) && std::ranges::all_of(section, isIdCharacter);
    return isId ? section : std::string_view();
}

/// Whether a field is named `word` or ends in it: "image" and "cursorImage" both hold an image.
bool isFieldFor(const DataString& string, std::string word) {
    if (string.text.empty()) return false;
    if (string.key == word) return true;
    // The capital keeps the match to whole words of a camel-case name: "cursorImage" ends in
    // "Image", but "preimage" does not.
    word.front() = static_cast<char>(std::toupper(word.front()));
    return string.key.ends_with(word);
}

bool isAudioSection(std::string_view section) {
    return section == "sound" || section == "music";
}

bool namesImage(const DataString& string) {
    const std::string_view section = sectionOf(string.text);
    // A section outweighs the field: "bell:sound" is no image even in a field called `image`. Only
    // a text without one is judged by its field.
    return section.empty() ? isFieldFor(string, "image") : !isAudioSection(section) && section != "particles";
}

bool namesSound(const DataString& string) {
    // `soundId` needs a test of its own, as "clickSoundId" does not end in "Sound".
    return isAudioSection(sectionOf(string.text)) || isFieldFor(string, "sound") || isFieldFor(string, "soundId");
}

bool namesText(const DataString& string) {
    return std::ranges::any_of(std::array{"textId", "headerId", "txtId", "yesId", "noId"},
                               [&](const char* word) { return isFieldFor(string, word); });
}

void flagMissing(Audit& audit, const std::string& kind, const DataString& string) {
    audit.flag(kind, string.text, "Missing " + kind + " \"" + string.text + "\" (" + string.place + ")");
}

}  // namespace

void checkImages(Audit& audit) {
    Resources& resources = audit.game.resources();
    for (const DataString& string : audit.strings) {
        if (!namesImage(string) || resources.hasImage(string.text)) continue;
        // A bare name may get its section from the tables round it: "bed" under the section "ward"
        // is also looked up as "bed:ward".
        if (!string.section.empty() && resources.hasImage(string.text + ":" + string.section)) continue;
        flagMissing(audit, "image", string);
    }
}

void checkSounds(Audit& audit) {
    for (const DataString& string : audit.strings) {
        if (namesSound(string) && !audit.game.sound().hasSound(string.text)) flagMissing(audit, "sound", string);
    }
}

void checkStyles(Audit& audit) {
    const Value& setups = audit.game.globals["setups"];
    for (const DataString& string : audit.strings) {
        // Styles go by the exact field name, so a key that merely ends in "Setup" is passed over.
        if (string.key == "setup" && !setups[string.text].isTable()) flagMissing(audit, "style", string);
    }
}

void checkTextKeys(Audit& audit) {
    for (const DataString& string : audit.strings) {
        // Looks in the English texts, the language in which each check starts; what other packs
        // lack is left to `checkLanguagePacks`.
        if (namesText(string) && !audit.game.texts().hasText(string.text)) flagMissing(audit, "text", string);
    }
}

}  // namespace cw::playtest
