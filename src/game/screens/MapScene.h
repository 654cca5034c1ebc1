#pragma once

#include "engine/scenes/Scene.h"

namespace cw {

class MapPage;

/// The hub between days. It shows one department's `MapPage` at a time, under the tallies, the tabs that turn the pages
/// ("tab1" to "tab6") and the buttons to the other scenes, which bear those scenes' names.
class MapScene : public Scene {
public:
    void init(const Table& desc) override;
    void onEntered() override;
    void onBack() override;

    int episode() const;
    bool isTurningPage() const { return leavingPage != nullptr; }
    void turnTo(int newEpisode);

protected:
    bool handleCommand(std::string_view command, GameNode& sender) override;

private:
    int episodeToOpenOn() const;
    void showTallies();
    void showTabs();

    Handle<MapPage> page;
    Handle<MapPage> leavingPage;
};

}  // namespace cw
