#pragma once

#include <string_view>

#include "core/Value.h"

namespace cw {

/// The globals that expression text can reach. The `Engine` is one.
class GlobalScope {
public:
    virtual ~GlobalScope() = default;

    virtual Value getGlobal(std::string_view name) = 0;
    virtual void setGlobal(std::string_view name, const Value& value) = 0;
};

}  // namespace cw
