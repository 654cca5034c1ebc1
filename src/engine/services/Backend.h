#pragma once

#include <optional>
#include <string_view>

#include "core/Table.h"

namespace cw {

class Engine;

/// Answers the endpoints of script/QuenwellManager for a single player, whose statistics it keeps in statistics.dat.
class Backend {
public:
    explicit Backend(Engine& owner) : engine(owner) {}

    /// Takes the name of an endpoint's global, such as "EndPointSetUserData". Nothing when the request failed, as a
    /// social login always does here.
    std::optional<Table> request(std::string_view endpoint, const Table& body = {});

private:
    Table statistics() const;
    std::string path() const;

    Engine& engine;
};

}  // namespace cw
