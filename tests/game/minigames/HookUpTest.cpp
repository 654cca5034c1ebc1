#include "game/minigames/games/HookUp.h"

#include <gmock/gmock.h>

#include "support/MinigameTest.h"

namespace cw {
namespace {

using HookUpTest = MinigameTest;

TEST_F(HookUpTest, APlugConnectsOnlyNearItsOwnSlot) {
    const auto& plugs = open<HookUp>({"HookUp", 11}).plugs();
    const HookUp::Plug& plug = plugs.front();
    drag(at(plug.node->position), at(plugs.back().slot->position));
    drag(at(plug.node->position), at(plug.slot->position + Vec2{82, 0}));
    EXPECT_EQ(container->score, 0);

    drag(at(plug.node->position), at(plug.slot->position + Vec2{78, 0}));
    EXPECT_EQ(container->score, 1);
    EXPECT_TRUE(plug.graph->visible);
    drag(at(plug.node->position), at({800, 50}));
    EXPECT_EQ(plug.node->position, plug.slot->position) << "a connected plug stays";
}

TEST_F(HookUpTest, AFullColumnKeepsItsWaitingPlugsApartAndAHeldOneFullSize) {
    const auto& plugs = open<HookUp>({"HookUp", 14}).plugs();
    ASSERT_EQ(plugs.size(), 6u);
    for (std::size_t i = 1; i < plugs.size(); ++i) {
        EXPECT_FALSE(plugs[i].head->screenBounds().overlaps(plugs[i - 1].head->screenBounds())) << i;
    }
    const HookUp::Plug& first = plugs.front();
    EXPECT_LT(first.cover->scale.x, 1);
    press(first.node->screenBounds().center());
    EXPECT_EQ(first.head->scale.x, 1);
    EXPECT_EQ(first.cover->scale.x, 1);
    release(first.node->screenBounds().center());
}

TEST_F(HookUpTest, NoDecoyShowsTheDesignOfAPlug) {
    auto& panel = open<HookUp>({"HookUp", 6});
    std::map<std::string, int> shown;
    panel.forEachDescendant<Sprite>([&](const Sprite& sprite) { ++shown[sprite.imageId()]; });
    EXPECT_EQ(shown["hookup_slot_open:minigames"], 16);
    for (const auto& plug : panel.plugs()) EXPECT_EQ(shown["hookup_slot" + std::to_string(plug.id) + ":minigames"], 1);
}

TEST_F(HookUpTest, APlugInTheCableCornerHasACableOfNoLength) {
    const HookUp::Plug& plug = open<HookUp>({"HookUp", 1}).plugs().front();
    drag(at(plug.node->position), at({-20, 1040}));
    EXPECT_EQ(plug.node->position, (Vec2{0, 1028}));
    EXPECT_EQ(plug.cable->scale.y, 0);
}

}  // namespace
}  // namespace cw
