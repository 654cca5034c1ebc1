/*
 * Rebuilds the figurine from the trophy's models: one with a `look` becomes a Figure in its
 * stance, any other a plain node.
 */
#include "game/screens/TrophyObject.h"

#include "game/characters/rig/Figure.h"
#include "game/rewards/Trophies.h"

namespace cw {
namespace {

constexpr Color silhouette = Color::hex(0x1c1426);

}  // namespace

void TrophyObject::show(const Trophy& trophy, bool isWon) {
    // Without this, a second call would pile the new models onto the old.
    removeChildren();
    for (const Value& model : trophy.models.list()) {
        if (!model.table().has("look")) {
            newChild(model.table());
            continue;
        }
        add<Figure>(model.table()).show(model["stance"].string());
    }
    tintsChildren = true;
    color = isWon ? Color() : silhouette;
}

}  // namespace cw
