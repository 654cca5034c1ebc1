#pragma once

#include "engine/nodes/Sprite.h"
#include "game/characters/Direction.h"
#include "game/objects/Playback.h"

namespace cw {

class BaseLevel;
class Game;

/// A sprite of a room: it has named animations and looks, casts a shadow, and hears the level's broadcasts.
///
/// Its image is the most specific one that exists in `section` of "<base>_<appearance>_<animation>",
/// "<base>_<animation>", "<base>_<appearance>" and "<base>". An animation without an image of its own plays the frames
/// of the plain one.
class SpriteExt : public Sprite {
public:
    static void describe(ClassInfo<SpriteExt>& info);
    void init(const Table& desc) override;

    Game& game() const;
    /// A `Fault` for a sprite outside any level.
    BaseLevel& level() const;

    // Looks.

    const std::string& base() const { return baseName; }
    const std::string& section() const { return sectionName; }
    void setBase(std::string newBase);
    void setBase(std::string newBase, std::string newSection);
    /// Puts a look into the slot `id`. Of several, the one of the highest `worth` shows, and then the latest.
    virtual void setAppearance(std::string_view id, std::string_view value, double worth = 0);
    virtual void removeAppearance(std::string_view id);
    bool hasAppearance(std::string_view id) const;
    /// Each slot as "<id>=<look>", the one that shows first.
    std::vector<std::string> appearanceSlots() const;

    // Named animations.

    void playAnimation(std::string_view animation, const PlayOptions& options = {});
    /// Follows later changes of `defaultCycles` and `defaultFrameTime`.
    void playDefaultAnimation();
    /// Stretches the animation just started to last `ms`.
    void matchFrameTimeTo(double ms) { playback.stretchTo(ms); }
    /// True while counted cycles run; never for an endless loop.
    bool isCyclingAnimation() const { return playback.isCycling(); }
    void finishCycleAnimation();
    const std::string& currentAnimation() const { return playback.name; }
    double currentFrameTime() const { return playback.options.frameTime; }
    void setCurrentFrameTime(double ms) { playback.options.frameTime = ms; }

    // Sound. An empty id plays nothing.

    void playSample(std::string_view id);
    /// One loop a sprite: a new one ends the old, and it ends with the sprite.
    void loopSample(std::string_view id, double volume = 1, double pan = 0, double pitch = 1);
    void stopLoopSample();
    bool isLoopingSample() const;

    // The level's broadcasts, in the order of their coming.

    virtual void onPreInitializeLevel() {}
    /// Every object of the room exists now. A sprite that joins the level later hears this as it is added.
    virtual void onLevelInitialized() {}
    virtual void onProductsInitialized() {}
    virtual void onShiftStarted() {}
    /// An "object" trigger that names this sprite.
    virtual void handleTrigger(std::string_view type, Table& meta);

    /// The part of the floor that the sprite blocks now, in room units.
    std::optional<Rect> blockedFloor() const;

    Direction direction = Direction::Down;
    /// A face laid over a character's pose; "" for none.
    std::string emotion;

    std::string defaultAnimation;
    int defaultCycles = 0;
    double defaultFrameTime = usualFrameTime;

    /// An image drawn on the floor under the sprite.
    std::string shadowResource;
    bool shadowVisible = true;
    /// From the sprite's position; people walk round it while the sprite is visible.
    std::optional<Rect> footprint;
    /// Takes clicks in story mode too.
    bool clickableDuringStory = false;

protected:
    struct Appearance {
        std::string id;
        std::string value;
        double worth = 0;
    };

    void tick(double ms) override;
    void draw(Canvas& canvas) const override;
    void drawShadow(Canvas& canvas, double opacity) const;

    /// Picks the picture for the base and the appearances, and gives the number of frames of the animation in it.
    virtual int chooseLook(std::string_view animation);
    /// Shows where the playback stands.
    virtual void showPlayback();
    void refreshLook();

    Playback playback;
    /// The one that shows comes first.
    std::vector<Appearance> appearances;
    /// False while the description is being copied.
    bool isBuilt = false;

private:
    void setImageId(const std::string& id);
    void setAppearanceFromData(std::string_view id, std::string_view value, std::optional<double> worth);
    void endFinishedAnimation();

    std::string baseName;
    std::string sectionName;
    bool isPlayingDefault = false;
};

}  // namespace cw
