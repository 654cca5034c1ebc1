#pragma once

#include <string>
#include <string_view>

#include "platform/Files.h"

namespace cw {

class Engine;

/// The e-mail sign-up. The request for `requestEmailURL` is kept in newsletter.dat and sent nowhere.
class Newsletter {
public:
    explicit Newsletter(Engine& owner) : engine(owner) {}

    /// Whether it has the form name@host.domain.
    static bool isAddress(std::string_view text);
    WriteError signUp(const std::string& address);

private:
    Engine& engine;
};

}  // namespace cw
