#pragma once

#include <cstddef>
#include <string_view>

#include "core/Table.h"

namespace cw {

class Engine;

/// Writes each event as a line of JSON to analytics.log, which starts again once it has grown to `maxLogBytes`.
class Analytics {
public:
    static constexpr std::size_t maxLogBytes = 1 << 20;

    explicit Analytics(Engine& owner) : engine(owner) {}

    void firebaseTrackEvent(std::string_view name, const Table& parameters = {}, std::string_view extra = "");
    void playTestTrackEvent(std::string_view name);

private:
    void record(Table event);

    Engine& engine;
};

}  // namespace cw
