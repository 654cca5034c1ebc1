#pragma once

#include "engine/nodes/GameNode.h"

namespace cw {

struct Trophy;

/// A trophy's figurine, standing on the origin; a silhouette until it is won.
class TrophyObject : public GameNode {
public:
    void show(const Trophy& trophy, bool isWon);
};

}  // namespace cw
