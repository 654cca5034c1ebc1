#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Table.h"

namespace cw {

/// Finds and reads the game's data modules. The module "script/Constants" is the file script/Constants.tbl of the data
/// folder; the four modules of a language pack come from the active language's folder.
class Modules {
public:
    Modules(std::string dataFolder, Table& gameGlobals);

    /// Reads a module into the globals, anew on each call, and gives what it returns. Malformed text throws a `Fault`,
    /// and so does a missing file when it is `mandatory`.
    Value dofile(std::string_view path, bool mandatory = true) const { return dofile(path, globals, mandatory); }
    /// The same with `scope` in place of the globals: the module sees and assigns nothing else.
    Value dofile(std::string_view path, Table& scope, bool mandatory = true) const;

    /// A module as it is written. Throws a `Fault` for a missing file.
    std::string textOf(std::string_view path) const;
    bool exists(std::string_view path) const;
    /// The module paths directly inside a folder, sorted: "script/levels" gives "script/levels/ward_1" and so on.
    std::vector<std::string> list(std::string_view folder) const;

    /// The codes of the twelve language packs.
    static std::span<const std::string_view> languages();
    static bool isLanguage(std::string_view code);
    const std::string& language() const { return activeLanguage; }
    /// Only selects the folder; `Texts::setLanguage` switches the game. Throws a `Fault` for a code without a pack.
    void selectLanguage(std::string_view code);

private:
    /// Below the data folder.
    std::string fileOf(std::string_view path) const;

    std::string dataDir;
    Table& globals;
    std::string activeLanguage = "en";
};

}  // namespace cw
