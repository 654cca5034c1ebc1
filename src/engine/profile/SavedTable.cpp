/*
 * Turns tables into file text and back, with the same checks both ways. Loading parses the text
 * and then serializes the result to measure it; saving serializes, measures and parses before
 * anything is written. Both rely on `parse` and `requireSavable`, which throw a `Fault` that only
 * `saveTable` turns into a returned error.
 */
#include "engine/profile/SavedTable.h"

#include "core/Lexer.h"
#include "core/Log.h"
#include "core/Serializer.h"
#include "core/TableReader.h"

namespace cw {
namespace {

Table parse(std::string_view text, const std::string& path) {
    Table scope;
    const Value result = readTableText(text, path, scope);
    require(result.isTable(), path + ": The file holds no table");
    return result.table();
}

// The text and the byte order mark together may reach the limit exactly.
bool fitsInASavedFile(const std::string& text) {
    return text.size() + byteOrderMark.size() <= maxSavedFileBytes;
}

/// What a saved file can hold. Text that repeats what it read earlier can hold a table larger than itself.
void requireSavable(const std::string& text, const std::string& path) {
    require(fitsInASavedFile(text), path + ": The table is too large to be saved");
}

}  // namespace

bool fitsInASavedFile(const Table& table) {
    return fitsInASavedFile(serializeTableReturnStyle(table));
}

Table loadTable(const std::string& path) {
    auto table = loadTableIfThere(path);
    require(table.has_value(), "Cannot read '" + path + "': There is no such file");
    return std::move(*table);
}

std::optional<Table> loadTableIfThere(const std::string& path) {
    const auto text = readSavedFile(path);
    if (!text) return {};
    Table table = parse(*text, path);
    requireSavable(serializeTableReturnStyle(table), path);
    return table;
}

WriteError saveTable(const Table& table, const std::string& path, Log& log) {
    std::string text;
    try {
        text = serializeTableReturnStyle(table);
        requireSavable(text, path);
        // The parsed table is dropped: the call is there for the `Fault` it may throw while the
        // old file is still untouched.
        parse(text, path);
    } catch (const Fault& failure) {
        log.fault("Error writing file '" + path + "': " + failure.what());
        return failure.what();
    }
    return saveStringToFile(text, path, log);
}

}  // namespace cw
