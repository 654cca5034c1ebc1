#pragma once

#include <array>

namespace cw {

/// Standing, on a seat above the origin, or in a bed with the hips at the origin and nothing shown below them.
enum class Posture { Standing, Sitting, Lying };

constexpr auto enumNames(Posture) {
    return std::array{"standing", "sitting", "lying"};
}

}  // namespace cw
