#include "core/Strings.h"

#include <algorithm>

namespace cw::strings {
namespace {

constexpr std::string_view digits = "0123456789";

std::string_view takeFront(std::string_view& text, std::size_t length) {
    const std::string_view front = text.substr(0, length);
    text.remove_prefix(front.size());
    return front;
}

int compareBytes(std::string_view a, std::string_view b) {
    return a == b ? 0 : a < b ? -1 : 1;
}

int compareDigitRuns(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return compareBytes(a, b);
    takeFront(a, a.find_first_not_of('0'));
    takeFront(b, b.find_first_not_of('0'));
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return compareBytes(a, b);
}

}  // namespace

std::optional<std::pair<std::size_t, std::size_t>> contains(std::string_view text, std::string_view wanted,
                                                            std::size_t start) {
    const std::size_t at = text.find(wanted, std::max<std::size_t>(start, 1) - 1);
    if (at == text.npos) return {};
    return std::pair(at + 1, at + wanted.size());
}

std::vector<std::string> split(std::string_view text, char delimiter) {
    if (text.starts_with(delimiter)) text.remove_prefix(1);
    std::vector<std::string> fields;
    do {
        fields.emplace_back(takeFront(text, text.find(delimiter)));
    } while (!takeFront(text, 1).empty());
    return fields;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) text.append(i > 0 ? separator : "").append(parts[i]);
    return text;
}

int naturalCompare(std::string_view a, std::string_view b) {
    const auto takeWords = [](std::string_view& text) { return takeFront(text, text.find_first_of(digits)); };
    const auto takeDigits = [](std::string_view& text) { return takeFront(text, text.find_first_not_of(digits)); };
    while (!a.empty() || !b.empty()) {
        if (const int order = compareBytes(takeWords(a), takeWords(b))) return order;
        if (const int order = compareDigitRuns(takeDigits(a), takeDigits(b))) return order;
    }
    return 0;
}

}  // namespace cw::strings
