#pragma once

#include <string_view>

namespace cw::fuzz {

/// The readers of text that the player may have edited, or that a crash may have cut short. Each takes any bytes at
/// all: a file that makes no sense is reported or passed over, and anything else, such as a save that does not read
/// back, aborts, so that the fuzzer and the replay of its cases both see it.
using Target = void (*)(std::string_view bytes);

void tableText(std::string_view bytes);
void profile(std::string_view bytes);
void highScores(std::string_view bytes);

struct NamedTarget {
    std::string_view name;
    Target run;
};
/// Their names are the folders of tests/fuzz/cases.
inline constexpr NamedTarget targets[] = {{"tableText", tableText}, {"profile", profile}, {"highScores", highScores}};

}  // namespace cw::fuzz
