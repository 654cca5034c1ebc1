#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/Table.h"

namespace cw {

class Log;
class Modules;

/// The texts of the active language, which live in the global table `texts`.
class Texts {
public:
    Texts(Modules& gameModules, Table& gameGlobals, Log& output);

    /// A key that the active language lacks gives the English text, with a warning. One that English lacks too is a
    /// fault and gives the key itself.
    std::string getText(std::string_view key);
    /// Whether the active language has the key.
    bool hasText(std::string_view key) const;
    /// The key's text with its placeholders filled: `format("MOUSE_FOUND_FMT", {10})`.
    std::string format(std::string_view key, std::initializer_list<Value> values);
    /// Puts the values in place of each "%s" in turn. Every other character stands as itself.
    static std::string substitute(std::string_view text, std::initializer_list<Value> values);
    /// A number written with the language's symbols: 12,345 or 12.345.
    std::string toNumberString(double number, bool grouping = true, int fractionDigits = 0);

    const std::string& language() const;
    /// Loads a language's texts in place of the present ones; `Settings::setLanguage` switches images and title too.
    /// Throws a `Fault` for a code without a pack.
    void setLanguage(std::string_view code);
    /// Goes up with each `setLanguage`, so that whatever shows a text can tell when to look it up again.
    int revision() const { return languageChanges; }
    /// What a language calls itself. `Modules::languages` lists the codes.
    std::string languageName(std::string_view code) const;

private:
    Table readPack(std::string_view code) const;

    Modules& modules;
    Table& globals;
    Log& log;
    /// Read when it is first needed.
    std::optional<Table> englishPack;
    std::set<std::string, std::less<>> reportedFallbacks;
    int languageChanges = 0;
};

}  // namespace cw
