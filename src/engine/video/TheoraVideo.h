#pragma once

#include "engine/nodes/GameNode.h"

namespace cw {

class Texture;
class VideoDecoder;

/// Shows a movie, stretched over its box. Its time follows the game's ticks, and only the frames that are drawn are
/// decoded. A missing or damaged movie is reported, shows nothing, and ends at the first tick after `play`.
class TheoraVideo : public GameNode {
public:
    static void describe(ClassInfo<TheoraVideo>& info);
    TheoraVideo();
    ~TheoraVideo() override;
    void init(const Table& desc) override;

    /// Plays from the beginning. Before that, the first frame stands still; after the end, the last.
    void play();
    bool isPlaying() const { return playing; }

    /// Below the data folder, as in "video/vq3.ogv". It is opened when the node is built.
    std::string file;
    /// Makes the box as many units large as the movie has pixels.
    bool autoSize = false;
    bool loop = false;
    /// The id of a sound to play in place of the movie's own.
    std::string customStream;
    /// Not called while the movie loops. It may remove the node.
    Handler<void()> onEndReached;

protected:
    Vec2 contentSize() const override;
    void draw(Canvas& canvas) const override;
    bool paintsAt(Vec2 local) const override { return localBounds().contains(local); }
    void tick(double ms) override;

private:
    void open();
    void startSound();
    double durationMs() const;

    std::unique_ptr<VideoDecoder> decoder;
    bool playing = false;
    double elapsedMs = 0;
    mutable std::unique_ptr<Texture> picture;
    mutable int frameInPicture = -1;
};

}  // namespace cw
