#pragma once

#include "core/Convert.h"
#include "engine/nodes/GameNode.h"

namespace cw {

struct Image;

/// Plays one `emitter` of a particle `library`; script/Particles has them and explains their fields.
class ParticleEffect : public GameNode {
public:
    static void describe(ClassInfo<ParticleEffect>& info);
    void init(const Table& desc) override;

    /// Starts the effect, or starts it again.
    void play();
    /// From `play` until the last particle has gone.
    bool isPlaying() const { return playing; }
    /// Runs the effect ahead.
    void addInitialTime(double ms);
    void neverMaxIdleTime() { maxIdleTime.reset(); }

    /// Switched off, the effect makes no new particles and dies out.
    bool emitterEnabled = true;
    bool removeWhenFinished = true;
    bool loop = false;
    double speedMultiplier = 1;
    /// The effect ends when it has been hidden for this many ms.
    std::optional<double> maxIdleTime;

protected:
    void tick(double ms) override;
    void draw(Canvas& canvas) const override;

private:
    /// One kind of particle of an emitter.
    struct Spray {
        std::string imageId;
        int count = 0;
        double rate = 0;
        double duration = 0;
        Range life{600, 600};
        Vec2 area;
        Range speed;
        Range angle{0, 360};
        double gravity = 0;
        double drag = 0;
        Range size{1, 1};
        double growth = 1;
        Range spin;
        std::vector<Color> tints{colors::white};
        Blend blend = Blend::Normal;
        bool trails = false;

        static Spray fromTable(const Table& table);
    };
    struct Speck {
        Vec2 position;
        Vec2 velocity;
        double size;
        double rotation;
        double spin;
        double life;
        Color tint;
        double age = 0;
    };
    struct Stream {
        Spray spray;
        const Image* image;
        std::vector<Speck> specks;
        /// The fraction of a particle that is due.
        double owed = 0;
    };

    void simulate(double ms);
    void leaveTrailsBehind();
    bool isEmitting(const Spray& spray) const;
    void emit(Stream& stream);
    void end();

    std::string library = "effects:particles";
    std::string emitter;
    bool playsAtOnce = true;
    std::vector<Stream> streams;
    bool playing = false;
    bool isBurstDue = false;
    double elapsed = 0;
    double hiddenTime = 0;
    std::optional<Vec2> lastScreenPosition;
};

}  // namespace cw
