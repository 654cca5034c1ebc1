#pragma once

#include "game/minigames/MinigameNode.h"
#include "game/minigames/TapTargets.h"

namespace cw {

class BossHeart;

/// The last stage of the boss battle: tap the targets to make the heart beat, while the screen grows dark.
///
/// It ends on a black screen, which it leaves to the story: the container does not close, but lets its task end.
class Heartbeat : public MinigameNode {
public:
    static void describe(ClassInfo<Heartbeat>& info);

    /// Until this, the stage does nothing.
    void begin(BossHeart& stoppedHeart);
    /// Those that have not been tapped, oldest first.
    std::vector<GameNode*> targets() const { return circles.open(); }
    /// How much of the screen's light is gone, from 0 to 1.
    double darkness() const { return black ? black->alpha : 0; }

protected:
    void onTick(double ms) override;
    void onTouchBegin(Vec2 at) override;
    void onRemove() override;

private:
    /// Where the story plays the battle, and takes over from its black screen.
    struct StoryPlace {
        int episode = 0;
        int day = 0;
        /// Empty for any.
        std::string sceneClass;

        static StoryPlace fromTable(const Table& table);
    };

    void addTarget();
    void onGoodTap(Vec2 at);
    void darkenTo(double share, double ms);
    void comment(int beats);
    void closeInTheDark();
    bool isInStory() const;

    int beatsNeeded = 1;
    /// A tap uses up the nearest target within the first, and is good within the second.
    double registerRadius = 0;
    double acceptedRadius = 0;
    std::vector<Vec2> punches;
    std::vector<StoryPlace> storyPlaces;

    Handle<BossHeart> heart;
    /// Lies over the container, and holds the darkness and the heroine's words above it.
    Handle<GameNode> cover;
    Handle<Sprite> black;
    TapTargets circles;
    double whackTimer = 0;
    std::size_t whackIndex = 0;
};

}  // namespace cw
