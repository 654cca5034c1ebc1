#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace cw {

/// A failed assertion. It ends the callback it is thrown in, never the game: see `Log::guard`.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void require(bool condition, std::string_view message) {
    if (!condition) throw Fault(std::string(message));
}

}  // namespace cw
