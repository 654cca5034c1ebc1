#pragma once

#include <string_view>

#include "core/Table.h"

namespace cw {

/// Reads table text into `globals`. The text is data and nothing in it is ever run. It holds comments, assignments to
/// paths (`a.b[1]["c"] = value`) and at most one closing `return value`, which gives the result.
///
/// A value is a literal, a table constructor, a path that was assigned earlier (a table is then shared), `x or {}`, or
/// arithmetic on numbers and `math.pi`. Tables nest at most 64 deep and never in a circle.
///
/// Malformed text throws a `Fault` that begins with "<fileName>:<line>: ".
Value readTableText(std::string_view text, std::string_view fileName, Table& globals);

}  // namespace cw
