#include "core/Serializer.h"

#include <algorithm>
#include <set>

#include "core/GlobalScope.h"
#include "core/Lexer.h"
#include "core/Log.h"
#include "core/Strings.h"

namespace cw {
namespace {

constexpr std::size_t maxInlineItems = 30;
constexpr std::string_view compactMarker = "__allowCompactSerialize";
constexpr std::string_view inlineMarker = "__allowInlineSerialize";

using Lines = std::vector<std::string>;

std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\' || c == '\n') quoted += '\\';
        quoted += c == '\r' ? "\\r" : c == '\0' ? "\\000" : std::string_view(&c, 1);
    }
    return quoted + '"';
}

bool isLiteral(const Value& value) {
    return value.isNumber() || value.isBoolean() || value.isString();
}

std::string literalText(const Value& value) {
    return value.isNumber() || value.isBoolean() ? value.toString() : quote(value.toString());
}

bool isMarker(const Value& key) {
    return key.isString() && (key.string() == compactMarker || key.string() == inlineMarker);
}

/// A bare name, or else the key in square brackets.
std::string keyText(const Value& key) {
    if (!isLiteral(key)) throw Fault("Trying to serialize a key that is a " + std::string(key.kindName()));
    const bool isBare = key.isString() && isIdentifier(key.string()) && !isReservedWord(key.string());
    return isBare ? key.string() : "[" + literalText(key) + "]";
}

bool isNaturallyBefore(const std::string& a, const std::string& b) {
    return strings::naturalCompare(a, b) < 0;
}

bool fitsInline(const Table& table) {
    bool fits = table.list().size() <= maxInlineItems && !table[inlineMarker].isFalse();
    table.forEach([&](const Value&, const Value& value) { fits = fits && !value.isTable() && !value.isString(); });
    return fits;
}

class Serializer {
public:
    Serializer(int compactLevel, Log* output) : compactFrom(compactLevel), log(output) {}

    void addValue(const std::string& path, const Value& value, int level) {
        if (isLiteral(value)) return addLine(path, literalText(value));
        if (!value.isTable()) return;
        if (!paths.contains(&value.table())) return addTable(path, value.table(), level);
        if (const auto first = referenceTo(value)) addLine(path, *first);
    }

    void addTable(const std::string& path, const Table& table, int level) {
        paths.emplace(&table, path);
        if (isCompact(table, level)) return addLine(path, compactText(table, ""));
        addLine(path, path + " or {}");

        // Going in the order of the lines puts a shared table before the lines that refer to it.
        std::vector<std::pair<std::string, Value>> fields;
        table.forEach([&](const Value& key, const Value& value) {
            const std::string step = keyText(key);
            if (!isMarker(key)) fields.emplace_back(path + (step.starts_with('[') ? "" : ".") + step, value);
        });
        std::stable_sort(fields.begin(), fields.end(),
                         [](const auto& a, const auto& b) { return isNaturallyBefore(a.first, b.first); });
        for (const auto& [fieldPath, value] : fields) addValue(fieldPath, value, level + 1);
    }

    std::string compactText(const Table& table, const std::string& indent) {
        paths.emplace(&table, "");
        const bool isInline = fitsInline(table);
        const std::string inner = indent + '\t';
        Lines entries;
        for (const Value& item : table.list()) {
            if (const auto text = compactValue(item, inner)) entries.push_back(*text);
        }
        const std::size_t listLength = entries.size();
        for (const auto& [key, value] : table.fields()) {
            const auto text = isMarker(key) ? std::nullopt : compactValue(value, inner);
            if (text) entries.push_back(keyText(key) + (isInline ? "=" : " = ") + *text);
        }
        std::stable_sort(entries.begin() + listLength, entries.end(), isNaturallyBefore);

        if (entries.empty()) return "{}";
        if (isInline) return "{ " + strings::join(entries, ", ") + ", }";
        return "{\n" + inner + strings::join(entries, ",\n" + inner) + ",\n" + indent + "}";
    }

    /// Each table's fields are already in natural order. Sorting the lines as a whole would not do: "a0 = a" sorts
    /// before "a = a or {}", which it refers to.
    std::string sortedLines() const { return strings::join(lines, "\n"); }

private:
    void addLine(const std::string& path, const std::string& text) {
        lines.push_back(path.empty() ? text : path + " = " + text);
    }

    bool isCompact(const Table& table, int level) const {
        if (table.empty()) return false;
        return table.has(compactMarker) ? table[compactMarker].isTrue() : compactFrom >= 0 && level >= compactFrom;
    }

    std::optional<std::string> compactValue(const Value& value, const std::string& indent) {
        if (!value.isTable()) return literalText(value);
        return paths.contains(&value.table()) ? referenceTo(value) : compactText(value.table(), indent);
    }

    std::optional<std::string> referenceTo(const Value& written) const {
        const std::string& path = paths.at(&written.table());
        if (!path.empty()) return path;
        if (log) log->error("Error: value marked as 'illegal' (" + table::tostring(written) + ")");
        return {};
    }

    int compactFrom;
    Log* log;
    Lines lines;
    /// The tables written so far. One inside compact text has no path.
    std::map<const Table*, std::string> paths;
};

std::string debugText(const Value& value, std::set<const Table*>& written) {
    if (!value.isTable()) return value.isString() ? quote(value.string()) : value.toString();
    if (!written.insert(&value.table()).second) return "<table>";
    Lines items;
    for (const Value& item : value.table().list()) items.push_back(debugText(item, written));
    for (const auto& [key, item] : value.table().fields()) {
        const bool isBare = key.isString() && isIdentifier(key.string());
        const std::string name = isBare ? key.string() : "[" + debugText(key, written) + "]";
        items.push_back(name + "=" + debugText(item, written));
    }
    return "{" + strings::join(items, ",") + "}";
}

}  // namespace

std::string serialize(std::string_view name, const Value& value, int compactFrom, const SerializeOptions& options) {
    const Value subject = value.isTrue() ? value : options.globals ? options.globals->getGlobal(name) : Value();
    if (subject.isAbsent()) {
        if (options.log) options.log->error("Variable '" + std::string(name) + "' does not exist");
        return "";
    }
    Serializer serializer(compactFrom, options.log);
    serializer.addValue(std::string(name), subject, 1);
    return serializer.sortedLines() + options.endAppend.value_or(compactFrom == 0 ? "" : "\n");
}

std::string serializeTable(std::string_view rootName, const Table& table, int compactFrom) {
    Serializer serializer(compactFrom, nullptr);
    serializer.addTable(std::string(rootName), table, 1);
    return serializer.sortedLines() + (compactFrom == 0 ? "\n" : "\n\n");
}

std::string serializeTableReturnStyle(const Table& table) {
    return "return " + Serializer(0, nullptr).compactText(table, "") + "\n";
}

std::string table::tostring(const Value& value) {
    std::set<const Table*> written;
    return value.isTable() ? debugText(value, written) : value.toString();
}

}  // namespace cw
