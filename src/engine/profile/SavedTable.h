#pragma once

#include <optional>
#include <string>

#include "core/Table.h"
#include "platform/Files.h"

// A saved table is one `return {...}`, so a file that was cut short anywhere fails to read.

namespace cw {

/// Parses the file as data. Throws a `Fault` when it is missing, unreadable or damaged, or when it holds more than a
/// saved file can, so that whatever loads can be saved again.
Table loadTable(const std::string& path);
/// The same, but nothing when nothing at all lies at the path. Whatever does lie there and is no file that can be read,
/// such as a folder or a pipe, is damaged.
std::optional<Table> loadTableIfThere(const std::string& path);
/// Whether the table, saved, would be small enough to read back.
bool fitsInASavedFile(const Table& table);
/// Atomic, and logs a failure. A table that would not read back, such as one with an infinite number or one larger
/// than a saved file may be, is refused.
WriteError saveTable(const Table& table, const std::string& path, Log& log);

}  // namespace cw
