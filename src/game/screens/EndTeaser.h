#pragma once

#include "engine/nodes/Sprite.h"

namespace cw {

/// The closing page `blueprints.teaser_text1`: two lines round a button that opens the game's social page.
class EndTeaser : public Sprite {
protected:
    void layout() override;
    bool handleCommand(std::string_view command, GameNode& sender) override;
};

}  // namespace cw
