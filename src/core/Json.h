#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Value.h"

namespace cw {

/// A table with nothing outside its list part is an array, any other an object. Nothing for a function. Throws a
/// `Fault` for a key that is not a string, a table that contains itself and a function inside a table.
std::optional<std::string> serializeToJSON(const Value& value, bool addWhitespace = false);

/// Null reads as absent. Throws a `Fault` for text that is malformed or nested too deeply.
Value parseJSON(std::string_view text);

}  // namespace cw
