#pragma once

#include <array>

namespace cw {

/// The origin is on the floor in each. Of somebody in a bed, nothing shows below the hips, where the blanket lies.
enum class Posture { Standing, Sitting, Lying };

constexpr auto enumNames(Posture) {
    return std::array{"standing", "sitting", "lying"};
}

}  // namespace cw
