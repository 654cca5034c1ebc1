#pragma once

#include "engine/nodes/GameNode.h"

namespace cw {

/// The things collected in a story, as a row of icons on a plate that slides in from the screen's left edge.
class InventoryBar : public GameNode {
public:
    /// The scene's own, made on first use.
    static InventoryBar& of(Scene& scene);
    void init(const Table& desc) override;

    /// With `maxItems` above 0 the bar has that many slots, and when they are full the oldest icon gives way.
    void addIcon(std::string_view imageId, int maxItems = -1);
    /// Slides in, and out again after `ms`.
    void showFor(double ms);
    std::vector<std::string> icons() const;

private:
    void arrange(std::size_t slotCount);

    Handle<GameNode> plate;
    Handle<GameNode> slots;
    std::vector<Handle<Sprite>> items;
};

}  // namespace cw
