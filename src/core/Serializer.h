#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Table.h"

namespace cw {

class GlobalScope;
class Log;

inline constexpr int neverCompact = -1;

struct SerializeOptions {
    /// By default a line feed, or nothing when the compact level is 0.
    std::optional<std::string> endAppend;
    /// Where a value that is absent or false is looked up under its name.
    GlobalScope* globals = nullptr;
    /// Hears of what could not be written.
    Log* log = nullptr;
};

/// Table text that rebuilds `value` under `name`: a line for each field, in natural order. Tables from the nesting
/// level `compactFrom` on (the root's is 1) are written as constructors; `serialize("", desc, 0)` suits a message.
///
/// A table may overrule that with the keys `__allowCompactSerialize` and `__allowInlineSerialize`, which are not
/// written. A key that is a table, an object or a function throws a `Fault`.
std::string serialize(std::string_view name, const Value& value, int compactFrom = neverCompact,
                      const SerializeOptions& options = {});

/// The text of a file that assigns the table; `saveStringToFile` writes it.
std::string serializeTable(std::string_view rootName, const Table& table, int compactFrom = neverCompact);
/// The text of a file that returns the table.
std::string serializeTableReturnStyle(const Table& table);

namespace table {
/// One line, for debugging: {1,2,name="a"}.
std::string tostring(const Value& value);
}  // namespace table

}  // namespace cw
