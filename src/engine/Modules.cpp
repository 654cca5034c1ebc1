/*
 * Turns a module path into a file of the data folder and reads, checks or lists such files.
 * `dofile`, `textOf` and `exists` get the file name from `fileOf`, which puts the active
 * language's folder before the modules of a language pack. So `selectLanguage` changes what later
 * calls find, while modules already read stay as they are.
 */
#include "engine/Modules.h"

#include <algorithm>

#include "core/Fault.h"
#include "core/Languages.h"
#include "core/TableReader.h"
#include "platform/Files.h"

namespace cw {
namespace {

constexpr std::string_view extension = ".tbl";
constexpr std::string_view packModules[] = {"script/language", "script/text", "script/EditorText",
                                            "script/LocalizedCompiledResources", "script/LocalizedExtraResources"};

bool isAmong(std::span<const std::string_view> words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

Modules::Modules(std::string dataFolder, Table& gameGlobals)
    : dataDir(std::move(dataFolder) + "/"), globals(gameGlobals) {}

Value Modules::dofile(std::string_view path, Table& scope, bool mandatory) const {
    // Only absence is excused for an optional module; malformed text in a file that exists still
    // throws.
    if (!mandatory && !exists(path)) return {};
    return readTableText(textOf(path), fileOf(path), scope);
}

std::string Modules::textOf(std::string_view path) const {
    const std::string file = dataDir + fileOf(path);
    std::optional<std::string> text = readFile(file);
    require(text.has_value(), "Cannot read '" + file + "'");
    return std::move(*text);
}

bool Modules::exists(std::string_view path) const {
    return fileExists(dataDir + fileOf(path));
}

// Searches the folder as given, without the language step of `fileOf`.
std::vector<std::string> Modules::list(std::string_view folder) const {
    std::vector<std::string> paths;
    for (const std::string& name : listFiles(dataDir + std::string(folder))) {
        if (!name.ends_with(extension)) continue;
        paths.push_back(std::string(folder) + "/" + name.substr(0, name.size() - extension.size()));
    }
    return paths;
}

std::span<const std::string_view> Modules::languages() {
    return languageCodes;
}

bool Modules::isLanguage(std::string_view code) {
    return isAmong(languageCodes, code);
}

void Modules::selectLanguage(std::string_view code) {
    // Checked before the assignment, so a refused code leaves the previous language active.
    require(isLanguage(code), "Unknown language '" + std::string(code) + "'");
    activeLanguage = code;
}

std::string Modules::fileOf(std::string_view path) const {
    // With "en" active, "script/text" becomes "en/script/text.tbl", while "script/Constants" stays
    // "script/Constants.tbl".
    const std::string folder = isAmong(packModules, path) ? activeLanguage + "/" : "";
    return folder + std::string(path).append(extension);
}

}  // namespace cw
