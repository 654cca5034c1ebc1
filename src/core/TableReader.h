#pragma once

#include <memory>
#include <string>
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

/// Reads one text in pieces, each of which fails alone, into the same globals. The limits of a text hold for all the
/// pieces together, and a piece costs no more for those that came before it.
class TableTextReader {
public:
    TableTextReader(std::string fileName, Table& globals);
    TableTextReader(const TableTextReader&) = delete;
    ~TableTextReader();

    /// Reads a piece as `readTableText` reads a text; what it stored before it failed stays stored.
    Value read(std::string_view piece, int firstLine = 1);

    struct Memory;

private:
    std::string name;
    std::unique_ptr<Memory> memory;
};

}  // namespace cw
