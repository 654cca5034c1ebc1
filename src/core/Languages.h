#pragma once

#include <array>
#include <string_view>

namespace cw {

/// The folders of the language packs.
inline constexpr std::array<std::string_view, 12> languageCodes{"de", "en", "es", "fr", "id", "it",
                                                                "ja", "ko", "nl", "pl", "pt", "ru"};

}  // namespace cw
