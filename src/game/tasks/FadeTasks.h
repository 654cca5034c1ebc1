#pragma once

#include "core/Color.h"
#include "game/tasks/LevelTask.h"

namespace cw {

/// Fades a cover over the screen in, holds it and fades it out. The cover is built from a `blueprint`, or is the
/// scene's child `spriteName`; the description may give it a `color`, an `image` with its `section`, a `draw` mode, a
/// `width` and a `height`. With `wait` false the fade goes on by itself.
class FadeScreenTask : public LevelTask {
public:
    static void describe(ClassInfo<FadeScreenTask>& info);

    /// Keeps a fade that has just turned the screen black from uncovering it again, for a scene that is being left.
    static void holdOpaqueCovers(GameNode& scene);

    /// In ms.
    double fadeIn = 0;
    double fadeDelay = 0;
    double fadeOut = 0;
    bool removeAtEnd = true;
    /// Otherwise the cover hangs on the level's floater layer, behind the balloons.
    bool parentIsScene = true;
    std::string blueprint = "defaultFade";
    std::string spriteName;

protected:
    virtual GameNode& makeCover();

    bool start() override;
    bool skip() override;
    void cancel() override;

private:
    Color coverColor() const;
    std::string imageId() const;
    void fitToScreen(GameNode& node) const;
    void fade(GameNode& node) const;

    Handle<GameNode> cover;
};

/// Fades a column of credits, without waiting. The fields `header1` to `header10` are text keys; the lines under a
/// header are the texts "<header>_1" and so on. `headerSetup<n>` and `textSetup<n>` name other styles for a block.
class CreditsTask : public FadeScreenTask {
public:
    void init(const Table& desc) override;

protected:
    GameNode& makeCover() override;

private:
    /// Both return the y below what they added.
    double addBlock(GameNode& column, int number, double y);
    double addRow(GameNode& column, const std::string& textId, const std::string& style, double y, double usualStep);
};

/// Fades a loudspeaker into each lower corner, without waiting.
class ShowSpeakersTask : public FadeScreenTask {
public:
    void init(const Table& desc) override;

protected:
    GameNode& makeCover() override;
};

}  // namespace cw
