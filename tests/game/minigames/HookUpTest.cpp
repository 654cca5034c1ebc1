/*
 * Drags plugs to slots and checks the connecting distance, the layout of the waiting column, the
 * slot pictures and the drawing of the cables. The plugs are held by reference, so the checks see
 * their state change as the drags go on. Positions in the game's own units go through the
 * fixture's conversion before they serve as touches.
 */
#include "game/minigames/games/HookUp.h"

#include <gmock/gmock.h>

#include <cmath>

#include "core/Curves.h"
#include "support/MinigameTest.h"

namespace cw {
namespace {

using HookUpTest = MinigameTest;

TEST_F(HookUpTest, APlugConnectsOnlyNearItsOwnSlot) {
    const auto& plugs = open<HookUp>({"HookUp", 11}).plugs();
    const HookUp::Plug& plug = plugs.front();
    drag(at(plug.node->position), at(plugs.back().slot->position));
    // The offsets of 82 here and 78 below enclose the connecting distance: the first must fail and
    // the second must score.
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
        // Neighbours are compared by their screen bounds, which take in the shrinking that the
        // full column gets.
        EXPECT_FALSE(plugs[i].head->screenBounds().overlaps(plugs[i - 1].head->screenBounds())) << i;
    }
    const HookUp::Plug& first = plugs.front();
    EXPECT_LT(first.cover->scale.x, 1);
    press(first.node->screenBounds().center());
    // Pressing alone restores full size; no movement is needed.
    EXPECT_EQ(first.head->scale.x, 1);
    EXPECT_EQ(first.cover->scale.x, 1);
    release(first.node->screenBounds().center());
}

TEST_F(HookUpTest, NoDecoyShowsTheDesignOfAPlug) {
    auto& panel = open<HookUp>({"HookUp", 6});
    std::map<std::string, int> shown;
    // Counting every sprite by its image shows a design used twice, whichever slot carries it.
    // Indexing the map with an image that was not found gives 0, so the comparison fails cleanly
    // instead of throwing.
    panel.forEachDescendant<Sprite>([&](const Sprite& sprite) { ++shown[sprite.imageId()]; });
    EXPECT_EQ(shown["hookup_slot_open:minigames"], 16);
    for (const auto& plug : panel.plugs()) EXPECT_EQ(shown["hookup_slot" + std::to_string(plug.id) + ":minigames"], 1);
}

TEST_F(HookUpTest, EachCableRunsFromItsOwnSocketBesideItsPlugToWhereverThePlugIs) {
    auto& panel = open<HookUp>({"HookUp", 14});
    const auto& plugs = panel.plugs();
    // The cable is drawn from its anchor at the plug for 980 units of its picture, on a little into the socket.
    const auto farEnd = [&](const HookUp::Plug& plug) { return panel.toLocal(plug.cable->toGlobal({0, 980})); };
    const auto expectCableInItsSocket = [&](const HookUp::Plug& plug) {
        // The cable may end between 6 and 10 units from the socket's place, which leaves room for
        // the last bit drawn into the socket.
        EXPECT_NEAR(math::distance(farEnd(plug), plug.socketAt), 8, 2);
        EXPECT_NEAR(math::distance(panel.toLocal(plug.socket->toGlobal({0, 0})), plug.socketAt), 0, 1);
    };
    for (std::size_t i = 0; i < plugs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plugs[i].socketAt.y, plugs[i].node->position.y) << "level with where it waits";
        if (i > 0) {
            // Sockets go down the side in the order of the plugs, so the cables start out
            // uncrossed.
            EXPECT_GT(plugs[i].socketAt.y, plugs[i - 1].socketAt.y);
        }
        expectCableInItsSocket(plugs[i]);
    }

    const HookUp::Plug& first = plugs.front();
    drag(at(first.node->position), at(first.slot->position));
    ASSERT_TRUE(first.plugged);
    expectCableInItsSocket(first);
    const HookUp::Plug& last = plugs.back();
    // With the plug on its own socket the cable has almost no length, where a direction or scale
    // found by division could turn into NaN or infinity. isfinite rejects both.
    drag(at(last.node->position), at(last.socketAt));
    EXPECT_TRUE(std::isfinite(last.cable->rotation) && last.cable->scale.y >= 0) << "a plug held on its socket";
}

}  // namespace
}  // namespace cw
