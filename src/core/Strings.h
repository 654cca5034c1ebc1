#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Operations on texts, counted in bytes.
namespace cw::strings {

inline bool starts_with(std::string_view text, std::string_view start) {
    return text.starts_with(start);
}

/// An empty ending matches only an empty text.
inline bool ends_with(std::string_view text, std::string_view ending) {
    return ending.empty() ? text.empty() : text.ends_with(ending);
}

/// The first and last position, counted from 1, of the first match at or after `start`. The search is plain.
std::optional<std::pair<std::size_t, std::size_t>> contains(std::string_view text, std::string_view wanted,
                                                            std::size_t start = 1);

/// Empty fields are kept, except one before a leading delimiter.
std::vector<std::string> split(std::string_view text, char delimiter);
std::string join(const std::vector<std::string>& parts, std::string_view separator);

/// -1, 0 or 1, with runs of digits compared as numbers: "item2" comes before "item10", and "7" equals "07".
int naturalCompare(std::string_view a, std::string_view b);

}  // namespace cw::strings
