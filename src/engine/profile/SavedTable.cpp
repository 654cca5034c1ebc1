#include "engine/profile/SavedTable.h"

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

}  // namespace

Table loadTable(const std::string& path) {
    const auto text = readFile(path);
    require(text.has_value(), "Cannot read '" + path + "'");
    return parse(*text, path);
}

WriteError saveTable(const Table& table, const std::string& path, Log& log) {
    std::string text;
    try {
        text = serializeTableReturnStyle(table);
        parse(text, path);
    } catch (const Fault& failure) {
        log.fault("Error writing file '" + path + "': " + failure.what());
        return failure.what();
    }
    return saveStringToFile(text, path, log);
}

}  // namespace cw
