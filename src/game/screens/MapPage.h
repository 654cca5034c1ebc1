#pragma once

#include "engine/nodes/GameNode.h"

namespace cw {

class Progress;

/// One department's page of the map: its hall, its title on the sign named "sign", and its fifteen levels along the
/// line on the floor, with the heroine beside the furthest. Its origin is the middle of its top edge; script/scenes/Map
/// gives the route.
class MapPage : public GameNode {
public:
    explicit MapPage(int shownEpisode) : episode(shownEpisode) {}
    void init(const Table& desc) override;

    const int episode;
    GameNode& sign() const { return child("sign"); }

private:
    void addLevels(const Progress& progress);
    void addHeroine(Vec2 besideNode, bool isMirrored);
};

}  // namespace cw
