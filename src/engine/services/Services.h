#pragma once

#include "engine/services/Achievements.h"
#include "engine/services/Analytics.h"
#include "engine/services/Backend.h"
#include "engine/services/Links.h"
#include "engine/services/Newsletter.h"
#include "engine/services/RemoteConfig.h"

namespace cw {

/// The online services. All but the links are local stand-ins on files in the saved-data folder, so nothing leaves the
/// machine.
struct Services {
    explicit Services(Engine& engine)
        : analytics(engine),
          remoteConfig(engine, analytics),
          backend(engine),
          achievements(engine),
          links(engine),
          newsletter(engine) {}

    Analytics analytics;
    RemoteConfig remoteConfig;
    Backend backend;
    Achievements achievements;
    Links links;
    Newsletter newsletter;
};

}  // namespace cw
