#pragma once

#include <string_view>

#include "core/Table.h"

namespace cw {

/// Reads table text into `globals`. The text is data and nothing in it is ever run: it holds assignments of literals
/// and table constructors, `x = x or {}`, comments, and at most one closing `return`, whose value is the result.
/// Malformed text throws a `Fault` that begins with "<fileName>:<line>: ".
Value readTableText(std::string_view text, std::string_view fileName, Table& globals);

}  // namespace cw
