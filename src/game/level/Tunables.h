#pragma once

#include <map>
#include <string>
#include <string_view>

namespace cw {

/// Factors and addends on tunable values, by the value's name.
struct ValueModifiers {
    double apply(std::string_view id, double value) const;

    std::map<std::string, double> multipliers;
    std::map<std::string, double> adders;
};

}  // namespace cw
