#pragma once

#include <map>
#include <string>

namespace cw::pack {

class Build;

/// Fills the `<text data-text="KEY">` elements of images with the words of one language.
class Lettering {
public:
    /// Reads the pack's texts; English stands in for what it lacks.
    Lettering(const Build& build, std::string language);

    /// The image with this language's words and size. A key that no pack has is a `Fault`.
    std::string fill(const std::string& svg) const;

private:
    std::string language;
    std::map<std::string, std::string> texts;
};

/// Shrinks each text that exceeds its `data-max-width` or `data-max-height`. This lays the texts out, so it is slow.
std::string fitLettering(const std::string& svg);

}  // namespace cw::pack
