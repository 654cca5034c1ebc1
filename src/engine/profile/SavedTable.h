#pragma once

#include <string>

#include "core/Table.h"
#include "platform/Files.h"

// A saved table is one `return {...}`, so a file that was cut short anywhere fails to read.

namespace cw {

/// Parses the file as data. Throws a `Fault` when it is missing, unreadable or damaged.
Table loadTable(const std::string& path);
/// Atomic, and logs a failure. A table that would not read back, such as one with an infinite number, is refused.
WriteError saveTable(const Table& table, const std::string& path, Log& log);

}  // namespace cw
