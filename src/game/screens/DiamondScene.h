#pragma once

#include "game/screens/RoamingScene.h"

namespace cw {

struct Present;

/// The staff lounge, which counts the diamonds. A present that is not owned stands there in a box, "<name>_box", that
/// a click buys and unwraps.
class DiamondScene : public RoamingScene {
public:
    void init(const Table& desc) override;

    /// Brings an owned decoration to life; only the fish tank has any.
    void animateUpgrade(std::string_view upgrade);

private:
    void addBox(const Present& present);
    void unwrap(const Present& present, GameNode& box);
    void addSwimmer(const std::string& swimmerName);
    void showRibbons();
};

}  // namespace cw
