/*
 * Looks up texts by key in the global `texts` table, falls back to English, and fills in values
 * and numbers. A language's texts are gathered by running its pack's modules against a scratch
 * table; `setLanguage` then copies the result into the globals, while the English fallback is read
 * once and kept apart. The symbols in numbers are texts too, so `toNumberString` also goes through
 * `getText`.
 */
#include "engine/text/Texts.h"

#include <fmt/core.h>

#include <cmath>

#include "core/Convert.h"
#include "core/Log.h"
#include "core/TableOps.h"
#include "engine/Modules.h"

namespace cw {
namespace {

/// The modules that a pack's manifest names, by their `exeOrder`. Of two texts with one key, the later one wins.
std::multimap<int, std::string> textModulesOf(const Modules& pack) {
    Table manifest;
    pack.dofile("script/LocalizedCompiledResources", manifest);
    std::multimap<int, std::string> paths;
    for (const auto& [path, record] : manifest["resourceList"].table().fields()) {
        if (record["class"] == "Tessel") paths.emplace(fieldOf<int>(record.table(), "exeOrder"), path.string());
    }
    return paths;
}

}  // namespace

Texts::Texts(Modules& gameModules, Table& gameGlobals, Log& output)
    : modules(gameModules), globals(gameGlobals), log(output) {}

std::string Texts::getText(std::string_view key) {
    if (hasText(key)) return globals["texts"][key].toString();
    if (!englishPack) englishPack = readPack("en");
    if (!englishPack->has(key)) {
        log.fault(fmt::format("Unknown text id: '{}'", key));
        return std::string(key);
    }
    // Warns once for a key until the language changes, while the fault above is logged on each
    // call.
    if (reportedFallbacks.emplace(key).second) {
        log.warning(fmt::format("Language '{}' has no text '{}'; showing the English one", language(), key));
    }
    return (*englishPack)[key].toString();
}

bool Texts::hasText(std::string_view key) const {
    return !globals["texts"][key].isAbsent();
}

std::string Texts::format(std::string_view key, std::initializer_list<Value> values) {
    return substitute(getText(key), values);
}

std::string Texts::substitute(std::string_view text, std::initializer_list<Value> values) {
    constexpr std::string_view placeholder = "%s";
    std::string result;
    for (const Value& value : values) {
        // The search goes on behind the placeholder just filled, so a "%s" inside a value stays as
        // it is. With the one value 3, "%s of %s" becomes "3 of %s"; values left over are dropped.
        const std::size_t at = text.find(placeholder);
        if (at == text.npos) break;
        result.append(text.substr(0, at)).append(value.toString());
        text.remove_prefix(at + placeholder.size());
    }
    return result.append(text);
}

std::string Texts::toNumberString(double number, bool grouping, int fractionDigits) {
    constexpr std::size_t groupSize = 3;
    std::string text = fmt::format("{:.{}f}", std::abs(number), fractionDigits);
    // A number that rounds to zero gets no minus: -0.4 without decimals is "0".
    const bool isNegative = number < 0 && text.find_first_not_of("0.") != text.npos;
    std::size_t wholeDigits = std::min(text.find('.'), text.size());
    if (wholeDigits < text.size()) text.replace(wholeDigits, 1, getText("FRACTION_SYMBOL"));
    // Works from the right, so that an inserted symbol does not shift the places still to come:
    // 1234567 gets one at index 4, then one at index 1.
    for (; grouping && wholeDigits > groupSize; wholeDigits -= groupSize) {
        text.insert(wholeDigits - groupSize, getText("DIGIT_GROUPING_SYMBOL"));
    }
    return isNegative ? "-" + text : text;
}

const std::string& Texts::language() const {
    return modules.language();
}

void Texts::setLanguage(std::string_view code) {
    // Both packs are read before anything changes, so a failure there leaves the present language
    // and its texts in place.
    const Table oldPack = code == language() ? Table() : readPack(language());
    const Table newPack = readPack(code);
    modules.selectLanguage(code);
    modules.dofile("script/language");

    // The table also holds texts that belong to no pack, so only the old pack's keys go.
    Table& texts = globals.ensureTable("texts");
    for (const auto& [key, text] : oldPack.fields()) texts.set(key, {});
    table::copy_into(texts, newPack);
    reportedFallbacks.clear();
    ++languageChanges;
}

std::string Texts::languageName(std::string_view code) const {
    return readPack(code)["LANGUAGE_NAME"].toString();
}

Table Texts::readPack(std::string_view code) const {
    // The language is selected on a copy, which lets English be read while another language stays
    // active.
    Modules pack = modules;
    pack.selectLanguage(code);
    Table scope{{"texts", Table()}};
    for (const auto& [order, path] : textModulesOf(pack)) pack.dofile(path, scope);
    return std::move(scope["texts"].table());
}

}  // namespace cw
