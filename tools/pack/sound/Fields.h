#pragma once

#include <algorithm>
#include <initializer_list>

#include "core/Convert.h"

namespace cw::pack {

/// A misspelt setting would go unheard, so it is a `Fault`.
inline void requireKnownFields(const Table& table, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : table.fields()) {
        require(std::ranges::count(known, key.toString()) > 0, "Unknown field \"" + key.toString() + "\"");
    }
}

/// Runs `work`, naming `place` in any `Fault` that it throws.
template <class Work>
auto within(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const Fault& cause) {
        throw Fault(place + ": " + cause.what());
    }
}

}  // namespace cw::pack
