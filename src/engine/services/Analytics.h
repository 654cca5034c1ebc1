#pragma once

#include <string_view>

#include "core/Table.h"

namespace cw {

class Engine;

/// Writes each event as a line of JSON to analytics.log.
class Analytics {
public:
    explicit Analytics(Engine& owner) : engine(owner) {}

    void firebaseTrackEvent(std::string_view name, const Table& parameters = {}, std::string_view extra = "");
    void playTestTrackEvent(std::string_view name);

private:
    void record(Table event);

    Engine& engine;
};

}  // namespace cw
