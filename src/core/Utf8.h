#pragma once

#include <string>
#include <string_view>

namespace cw {

/// Each malformed sequence becomes the replacement character, U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace cw
