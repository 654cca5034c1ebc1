#pragma once

#include <cstddef>

#include "core/Value.h"

namespace cw {

class Analytics;
class Engine;

/// The switches in the global `defaultValues`. A fetch delivers the object in remote-config.json, if there is one.
class RemoteConfig {
public:
    RemoteConfig(Engine& owner, Analytics& events) : engine(owner), analytics(events) {}

    const Value& value(std::string_view key) const;
    /// Far more than the game has switches.
    static constexpr std::size_t maxReportedValues = 100;

    /// `OV.firebaseRemoteConfigFetch`: each delivered value replaces its default, and the first `maxReportedValues`
    /// are reported.
    void fetch();
    /// Sends the event "<key>_<value>", unless either is absent.
    void valueUpdated(const Value& key, const Value& newValue);

private:
    Engine& engine;
    Analytics& analytics;
};

}  // namespace cw
