#pragma once

#include <map>
#include <string>

#include "core/Convert.h"

namespace cw {

/// A picture of the patient's skin, as data gives it: an image id for each skin tone, or one id for them all.
class SkinImages {
public:
    static SkinImages fromValue(const Value& value) {
        SkinImages images;
        if (value.isString()) {
            images.forAll = value.string();
        } else {
            images.byTone = cw::fromValue<std::map<std::string, std::string>>(value);
        }
        return images;
    }

    /// A tone without an image is a `Fault`.
    const std::string& forTone(const std::string& skinTone) const {
        if (!forAll.empty()) return forAll;
        const auto found = byTone.find(skinTone);
        require(found != byTone.end(),
                "This minigame does not have an option for this skin tone: \"" + skinTone + "\".");
        return found->second;
    }

private:
    std::string forAll;
    std::map<std::string, std::string> byTone;
};

}  // namespace cw
