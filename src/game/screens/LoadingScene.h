#pragma once

#include "engine/scenes/Scene.h"

namespace cw {

/// Loads the resource `sections`, one a frame, while its child "bar" fills; then the scene named `next` follows.
class LoadingScene : public Scene {
public:
    static void describe(ClassInfo<LoadingScene>& info);

protected:
    void tick(double ms) override;

private:
    std::vector<std::string> sections;
    std::string next;
    std::size_t loadedCount = 0;
    /// Trails the loading, so that the bar glides.
    double shownFraction = 0;
};

}  // namespace cw
