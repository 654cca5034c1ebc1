#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cw::pack {

/// A fingerprint (FNV-1a) of everything that a result is made from.
class Hash {
public:
    /// This fingerprint with one more ingredient.
    [[nodiscard]] Hash with(std::string_view bytes) const {
        Hash next = *this;
        for (const unsigned char byte : bytes) next.mix(byte);
        next.mix(bytes.size());
        return next;
    }
    [[nodiscard]] Hash with(Hash other) const { return with(other.text()); }

    std::string text() const { return std::to_string(value); }

private:
    void mix(std::uint64_t part) { value = (value ^ part) * 0x100000001b3; }

    std::uint64_t value = 0xcbf29ce484222325;
};

}  // namespace cw::pack
